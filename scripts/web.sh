#!/usr/bin/env bash
# Builds the web app (WebAssembly, with the distribution's emscripten) into build-web/site/
# and serves it on the loopback, printing the address. build-web/site/ is plain static files:
# any static host serves it as it is.
#   scripts/web.sh              build, then serve on http://127.0.0.1:8080/ (PORT=... to change)
#   scripts/web.sh --build-only build only
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten node-acorn python3-fonttools python3-brotli librsvg2-bin fonts-noto-cjk fonts-liberation2)
command -v node > /dev/null || packages+=(nodejs)
source scripts/install-packages.sh
install_packages "${packages[@]}"

# emscripten's optimiser needs acorn, which the distribution keeps outside node's own path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The system library cache is written on first use; a user who cannot write it gets a copy.
if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/vornic-emscripten"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$(dirname "$EM_CACHE")"
    cp -r /usr/share/emscripten/cache "$EM_CACHE"
  fi
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web -j"${JOBS:-$(nproc)}"

[ "${1:-}" = "--build-only" ] && exit 0
port=${PORT:-8080}
echo "Vornic is served at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
