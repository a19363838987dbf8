#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core and GUI tests, the
# Debian package, then the core tests and the fuzz corpora again under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

echo "== Build and run the core and GUI tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
LC_ALL=C.UTF-8 ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== The same tests under a comma-decimal locale (numbers and dates must not follow it)"
# Messages stay in English, so the tests can read the system's reasons.
LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=C.UTF-8 ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== The Debian package: contents, lintian, the desktop validators, the programs installed elsewhere"
tests/package/package_test.sh "$(scripts/package.sh build/release)"

echo "== Build and run the core tests with AddressSanitizer and UndefinedBehaviorSanitizer"
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DINVENARIO_BUILD_GUI=OFF -DINVENARIO_SANITIZE=ON -DINVENARIO_BUILD_FUZZ=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
