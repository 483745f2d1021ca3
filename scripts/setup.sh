#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the fonts need. Safe to run again.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6-dev qt6-translations-l10n
  fonts-ipafont-mincho fonts-ipafont-gothic
  libgdal-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ghostscript libwmf-bin poppler-utils zlib1g-dev
  librsvg2-bin dpkg-dev desktop-file-utils appstream lintian man-db
  chromium chromium-driver
)
missing=()
for p in "${packages[@]}"; do
  # A package whose triggers another install has yet to run is installed.
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q -E 'install ok (installed|triggers-pending|triggers-awaited)' ||
    missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
