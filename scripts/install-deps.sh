#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
#   scripts/install-deps.sh run|test|package|bench
set -euo pipefail

common=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libgsf-1-dev libzbar-dev libstb-dev libpq-dev scdoc python3-markdown)
case "${1:-}" in
  run) packages=("${common[@]}" qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsodium-dev libcurl4-openssl-dev) ;;
  test) packages=("${common[@]}" qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsodium-dev googletest libgtest-dev libgmock-dev clang libclang-rt-14-dev libxml2-utils
        libcurl4-openssl-dev python3 python3-aiosmtpd python3-icalendar poppler-utils tinyproxy-bin openssl libimage-exiftool-perl dbus-daemon zint
        dpkg-dev lintian desktop-file-utils appstream shared-mime-info postgresql postgresql-common) ;;
  package) packages=("${common[@]}" qt6-base-dev qt6-tools-dev qt6-l10n-tools libsodium-dev libcurl4-openssl-dev dpkg-dev) ;;
  bench) packages=("${common[@]}" libsodium-dev libcurl4-openssl-dev libpugixml-dev valgrind libimage-exiftool-perl) ;;
  *) echo "usage: $0 run|test|package|bench" >&2; exit 2 ;;
esac

# The tests run a second time under a comma-decimal locale, which has to be generated.
if [ "${1:-}" = test ]; then
  packages+=(locales)
fi
need_locale() {
  [ "${1:-}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && ! need_locale "${1:-}" && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo=(sudo); else
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if need_locale "${1:-}"; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen
fi
