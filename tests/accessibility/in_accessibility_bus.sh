#!/usr/bin/env bash
# Runs a command on a virtual X server inside a D-Bus session of its own with the
# accessibility bus (AT-SPI) started there, as a desktop with a screen reader has it.
# Exit code: the command's.
set -euo pipefail
if [ -z "${VORNIC_IN_BUS:-}" ]; then
  export VORNIC_IN_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x1536x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(tr -d '\n' <"$work/display")
[ -n "$display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
# On a loaded machine the socket may show a moment after the number is told.
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
# Qt speaks to the bus as soon as it is there, a screen reader running or not.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
