#!/usr/bin/env bash
# Builds the Debian package (invenario_VERSION_amd64.deb) with CPack, and prints its path.
#   scripts/package.sh [BUILD_DIR]   (build/package by default; the test command passes its own)
# Install it with: apt install ./invenario_VERSION_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
scripts/install-deps.sh package
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINVENARIO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/invenario_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/invenario_*_amd64.deb
