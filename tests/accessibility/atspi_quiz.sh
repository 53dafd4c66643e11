#!/usr/bin/env bash
# The window and the walker, in the accessibility bus's session (in_accessibility_bus.sh).
# The app goes first on the way out, so that it writes nothing into a removed folder.
set -euo pipefail
vornic=$1
walker=$2
docs=$(mktemp -d)
"$vornic" --documents "$docs" --platform Win &
app=$!
rc=0
# The distribution's Python, which has the GObject bindings, whatever python3 comes first.
/usr/bin/python3 "$walker" || rc=$?
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
rm -rf "$docs"
exit "$rc"
