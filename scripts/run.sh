#!/usr/bin/env bash
# Sets up and builds Vornic, then opens it in a window. Extra arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/src/platform/qt/vornic "$@"
