#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#   scripts/run.sh [catalogue.invx]   (the bundled sample catalogue when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINVENARIO_BUILD_TESTS=OFF >/dev/null
cmake --build build/app --target invenario invenario-cli
# Let the desktop open .invx files with this build (for this user only; no root needed).
data="${XDG_DATA_HOME:-${HOME:-}/.local/share}"
if [ -n "${HOME:-}" ] && mkdir -p "$data/applications" "$data/mime/packages" 2>/dev/null; then
  cp resources/linux/invenario-mime.xml "$data/mime/packages/invenario.xml"
  sed -e "s|@EXEC@|$PWD/build/app/src/app/invenario|" -e "s|@ICON@|$PWD/resources/linux/icons/org.tallowby.Invenario.svg|" \
    resources/linux/invenario.desktop.in \
    > "$data/applications/invenario.desktop"
  command -v update-mime-database >/dev/null && update-mime-database "$data/mime" >/dev/null 2>&1 || true
  command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" >/dev/null 2>&1 || true
fi
# Without a file the program opens the bundled sample catalogue, in the desktop's language when
# there is a translated one (chosen as the program chooses its texts: LANGUAGE unless the
# locale is C, then the first of LC_ALL, LC_MESSAGES and LANG).
sample_language() {
  local locale="${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" one
  case "$locale" in C | C.* | POSIX | "") ;; *)
    for one in ${LANGUAGE//:/ }; do
      [ -f "resources/samples/Sample.${one%%_*}.invx" ] && { echo "${one%%_*}"; return; }
    done ;;
  esac
  one="${locale%%[_.@]*}"
  [ -n "$one" ] && [ -f "resources/samples/Sample.$one.invx" ] && echo "$one"
}
if [ $# -eq 0 ]; then
  language="$(sample_language || true)"
  set -- "$PWD/resources/samples/Sample${language:+.$language}.invx"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Invenario is a desktop program; to run it on a virtual display, install"
  echo "the package xvfb and start it with:"
  echo "  xvfb-run -a build/app/src/app/invenario $*"
  exit 1
fi
exec build/app/src/app/invenario "$@"
