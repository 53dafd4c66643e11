#!/usr/bin/env bash
# Start-up figure of the real window: the median, over several cold launches under a virtual
# X server, of the time from the process's start to the first painted frame of the first
# screen (the exam-type chooser on a first launch, the home screen once a type is chosen).
# The app's own start-up timer holds the first screen back 400 ms; the figure is reported
# with and without it, with the app's own marks of where the time went.
#
#   bench/startup/first_frame.sh [VORNIC_BINARY] [RUNS]
#
# Each launch is a new process on a new documents folder. Use an optimised build
# (scripts/setup.sh builds one in build/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vornic=${1:-$here/../../build/src/platform/qt/vornic}
runs=${2:-9}
[ -x "$vornic" ] || { echo "no binary at $vornic" >&2; exit 2; }

if [ -z "${VORNIC_BENCH_INNER:-}" ]; then
  # One virtual X server for all launches, as a desktop session has one.
  VORNIC_BENCH_INNER=1 exec xvfb-run -a -s '-screen 0 1600x1200x24 -nolisten tcp' "$0" "$vornic" "$runs"
fi

median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

launch() {  # $1: exam type stored before the launch, or empty for a first launch
  local docs t0 line wall
  docs=$(mktemp -d)
  if [ -n "$1" ]; then printf '%s' "$1" > "$docs/select0"; fi
  t0=$(date +%s%N)
  line=$("$vornic" --documents "$docs" --first-frame 2>/dev/null | grep '^first frame' || true)
  rm -rf "$docs"
  [ -n "$line" ] || { echo "no first frame reported" >&2; exit 1; }
  wall=$(sed -n 's/.*wall clock \([0-9.]*\) ms.*/\1/p' <<<"$line")
  # Measured from outside: the launcher's clock before the exec to the app's at the frame.
  awk -v w="$wall" -v t="$t0" 'BEGIN {printf "outside %.1f\n", w - t / 1e6}'
  # The app's own marks: "first frame N ms after process start (main N, qt N, ...".
  sed -e 's/^first frame \([0-9.]*\) ms after process start (/frame \1, /' -e 's/; wall clock.*//' <<<"$line" |
    tr ',' '\n' | sed -e 's/^ *//' -e 's/ \([0-9.]*\)$/|\1/' -e 's/ /_/g' -e 's/|/ /'
}

report() {  # $1: label, $2: exam type
  local all
  all=$(for _ in $(seq "$runs"); do launch "$2"; done)
  echo "$1 ($runs launches, median ms since process start)"
  for mark in $(awk '{print $1}' <<<"$all" | awk '!seen[$0]++'); do
    printf '  %-12s %7.1f\n' "$mark" "$(awk -v m="$mark" '$1 == m {print $2}' <<<"$all" | median)"
  done
  local frame
  frame=$(awk '$1 == "outside" {print $2}' <<<"$all" | median)
  awk -v f="$frame" 'BEGIN {printf "  first screen without the 400 ms start-up timer: %.1f ms\n", f - 400}'
}

report "chooser, first launch" ""
report "home screen" "學測"
