#!/usr/bin/env bash
# Installs what Vornic needs from the distribution's packages, then configures and builds it
# (optimised) in build/. Safe to run again: installed packages are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-webengine-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libboost-json1.81-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk fonts-liberation2
  xvfb xauth libx11-dev
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0
  locales python3
  emscripten node-acorn python3-fonttools python3-brotli librsvg2-bin chromium
)
# The web build's tests run on node; a machine without it takes the distribution's.
command -v node > /dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' one npm package, at the version the lock file names.
(cd tests/web && npm ci --no-audit --no-fund)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
