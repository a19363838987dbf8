#!/usr/bin/env bash
# The Tellico program opens what export-tc writes: the sample exported, opened in that program
# (under Xvfb, over its D-Bus interface) and written back as XML, which must hold every item and
# every loan. It runs only where that program is installed and is skipped elsewhere.
#   tellico_check.sh INVENARIO-CLI SAMPLE.invx
set -uo pipefail
cli=$1
sample=$2
for tool in tellico Xvfb dbus-launch gdbus; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (the check needs the Tellico program)"
        exit 77
    fi
done
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$cli" export-tc "$sample" "$work/sample.tc" >"$work/out" 2>"$work/err" || { cat "$work/err"; exit 1; }
items=$(sed -n 's/^\([0-9]*\) items written.*/\1/p' "$work/out")
loans=$(sed -n 's/.*, \([0-9]*\) loans).*/\1/p' "$work/out")

display=
for number in $(seq 150 199); do
    if [ ! -e "/tmp/.X$number-lock" ]; then display=":$number"; break; fi
done
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
pids+=($!)
eval "$(dbus-launch --sh-syntax)"
DISPLAY="$display" tellico >"$work/tellico.log" 2>&1 &
pids+=($!)
call() { gdbus call --session --timeout 30 --dest org.kde.tellico --object-path /Tellico --method "org.kde.tellico.$@"; }
for _ in $(seq 1 120); do
    gdbus introspect --session --dest org.kde.tellico --object-path /Tellico >/dev/null 2>&1 && break
    sleep 0.5
done
if ! gdbus introspect --session --dest org.kde.tellico --object-path /Tellico >/dev/null 2>&1; then
    echo "skipped: the Tellico program did not come up on the session bus"
    exit 77
fi
call openFile "file://$work/sample.tc" >/dev/null
for _ in $(seq 1 60); do
    call exportXML "$work/back.xml" >/dev/null 2>&1
    [ -s "$work/back.xml" ] && [ "$(grep -c '<entry ' "$work/back.xml")" -gt 0 ] && break
    sleep 0.5
done
entries=$(grep -c '<entry ' "$work/back.xml" 2>/dev/null || echo 0)
loaned=$(grep -c '<loaned>true</loaned>' "$work/back.xml" 2>/dev/null || echo 0)
status=0
if [ "$entries" != "$items" ]; then echo "FAILED: the program read $entries entries of $items"; status=1; fi
if [ "$loaned" != "$loans" ]; then echo "FAILED: the program read $loaned loans of $loans"; status=1; fi
if ! grep -q "<title>" "$work/back.xml"; then echo "FAILED: no titles came back"; status=1; fi
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
