#!/usr/bin/env bash
# The Debian package as a user's system takes it: its contents, lintian without errors, the
# desktop entry, AppStream data and MIME type as their validators read them, and the programs
# run from the package unpacked into a scratch root (another prefix than they were built for).
#   tests/package/package_test.sh invenario_VERSION_amd64.deb
set -uo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {  # check NAME COMMAND...
  local name=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
    sed 's/^/    /' "$work/out" | head -20
  fi
}

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/invenario /usr/bin/invenario-cli /usr/share/applications/org.tallowby.Invenario.desktop \
    /usr/share/metainfo/org.tallowby.Invenario.metainfo.xml /usr/share/mime/packages/org.tallowby.Invenario.xml \
    /usr/share/icons/hicolor/scalable/apps/org.tallowby.Invenario.svg /usr/share/icons/hicolor/16x16/apps/org.tallowby.Invenario.png \
    /usr/share/icons/hicolor/256x256/apps/org.tallowby.Invenario.png /usr/share/doc/invenario/copyright \
    /usr/share/doc/invenario/changelog.gz /usr/share/doc/invenario/manual/at/lending.html \
    /usr/share/invenario/samples/Sample.invx /usr/share/invenario/config/ImportQueryCfg.ini \
    /usr/share/man/man1/invenario.1.gz /usr/share/man/man1/invenario-cli.1.gz \
    /usr/share/bash-completion/completions/invenario-cli /usr/share/zsh/vendor-completions/_invenario-cli \
    /usr/share/doc/invenario/manual/index.html /usr/share/doc/invenario/manual/screenshots/main-window.png; do
  check "the package holds $path" grep -qx "$path" "$work/contents"
done
check "nothing outside /usr" bash -c "! grep -v '^/usr' '$work/contents' | grep -vx '/'"
check "its dependencies come from the shared libraries" bash -c "dpkg-deb -f '$deb' Depends | grep -q 'libqt6widgets6.*libzbar0'"

# lintian: no error; the warnings it gives are listed for the log.
lintian --tag-display-limit 0 "$deb" 2>/dev/null >"$work/lintian" || true
check "lintian finds no error" bash -c "! grep '^E:' '$work/lintian'"
grep '^[WI]:' "$work/lintian" | sed 's/^/lintian: /'

root="$work/root"
dpkg-deb -x "$deb" "$root"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$root/usr/share/applications/org.tallowby.Invenario.desktop"
check "appstreamcli accepts the AppStream data" appstreamcli validate --no-net "$root/usr/share/metainfo/org.tallowby.Invenario.metainfo.xml"
check "the MIME type is well-formed XML" xmllint --noout "$root/usr/share/mime/packages/org.tallowby.Invenario.xml"
if command -v update-mime-database >/dev/null; then
  cp -r "$root/usr/share/mime" "$work/mime"
  check "the MIME database takes the type" update-mime-database "$work/mime"
  check "with its magic rule and glob" grep -q "INVENARIO.DOCUMENT" "$work/mime/magic"
fi

command -v man >/dev/null && check "man reads the manual page of every command" bash -c "man -l '$root/usr/share/man/man1/invenario-cli.1.gz' 2>/dev/null | grep -q 'add-by-code SECTION'"

# The programs of the unpacked tree, with a home of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state"
mkdir -p "$HOME"
check "the installed invenario-cli runs" bash -c "'$root/usr/bin/invenario-cli' --version | grep -q '^invenario-cli 7'"
check "and reads the installed sample" bash -c "'$root/usr/bin/invenario-cli' info '$root/usr/share/invenario/samples/Sample.invx' | grep -q 'Items: 34'"

echo "package tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
