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

source scripts/install-packages.sh
install_packages "${packages[@]}"

# The browser tests' one npm package, at the version the lock file names.
(cd tests/web && npm ci --no-audit --no-fund)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
