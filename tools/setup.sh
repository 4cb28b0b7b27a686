#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the service need.
# As root it runs apt-get; otherwise it prints the apt-get line and stops.
set -eu
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-image-formats-plugins
  libcurl4-openssl-dev libpng-dev zlib1g-dev libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  libcpp-httplib-dev libmicrohttpd-dev libsqlite3-dev libsodium-dev python3-pyftpdlib
  libpq-dev postgresql nginx-light wrk chromium
  fonts-comic-neue fonts-paratype fonts-comfortaa fonts-dejavu-core fonts-liberation2 fonts-noto-core
  xvfb xauth x11-utils weston qt6-wayland qt6-translations-l10n
  clang libclang-rt-14-dev time
  file lintian desktop-file-utils appstream libjpeg-turbo-progs
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:"
  echo "  apt-get update && $line"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$line
