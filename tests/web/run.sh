#!/usr/bin/env bash
# Builds the web app and runs its browser tests in headless chromium. Exit 77 (skipped) when
# the machine has no emscripten or chromium; scripts/setup.sh installs both.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
if ! command -v emcc > /dev/null || ! { command -v chromium > /dev/null || [ -n "${VORNIC_CHROMIUM:-}" ]; }; then
  echo "no emscripten or chromium: run scripts/setup.sh" >&2
  exit 77
fi
# One run at a time in a tree: two builds of build-web/ at once would spoil each other.
exec 9> build-web.lock
flock 9
start=$(date +%s)
JOBS=${JOBS:-2} scripts/web.sh --build-only > build-web.log 2>&1 || { tail -40 build-web.log >&2; exit 1; }
echo "web build: $(( $(date +%s) - start )) s"
cd tests/web
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
exec node run_tests.js "$root/build-web/site" "$@"
