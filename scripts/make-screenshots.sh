#!/usr/bin/env bash
# Makes the screenshots of docs/screenshots/ again from the bundled sample catalogue, on a
# virtual display, so that they follow the window when it changes. A developer runs it after a
# build (it needs xvfb, xdotool and imagemagick):
#   scripts/make-screenshots.sh [BUILD_DIR]   (build/release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program="$build/src/app/invenario"
[ -x "$program" ] || { echo "Build the program first ($program)" >&2; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "Install xvfb, xdotool and imagemagick first" >&2; exit 1; }
done
out="$PWD/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" LC_ALL=C.UTF-8
mkdir -p "$HOME"
cp -r resources/samples/. "$work/"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
"$program" "$work/Sample.invx" >/dev/null 2>&1 &
app=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --class invenario 2>/dev/null | tail -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "The window did not appear" >&2; exit 1; }
sleep 3  # the start-up splash goes
# The main window: the catalogue with its first item selected.
xdotool mousemove 500 330 click 1
sleep 1
# The screen without a window manager is black around the window: cut to the window.
import -window root png:- | convert png:- -trim +repage "$out/main-window.png"
echo "Written: $out/main-window.png"
