#!/usr/bin/env bash
# Runs the window on a virtual X server inside a D-Bus session of its own with the
# accessibility bus started there, then lets atspi_quiz.py walk it. Exit code: the walker's.
set -euo pipefail
vornic=$1
walker=$2
if [ -z "${VORNIC_IN_BUS:-}" ]; then
  export VORNIC_IN_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() {
  # The app first, so that it does not write into a removed folder.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/documents"
Xvfb -displayfd 3 -screen 0 1024x1536x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' <"$work/display")"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
# Qt speaks to the bus as soon as it is there, a screen reader running or not.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$vornic" --documents "$work/documents" --platform Win &
pids+=($!)
# The distribution's Python, which has the GObject bindings, whatever python3 comes first.
/usr/bin/python3 "$walker"
