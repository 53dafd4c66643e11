#!/usr/bin/env bash
# Runs two driver scripts, each on a fresh documents folder at the same launch time, and
# passes when both pass and leave exactly the same documents files.
set -euo pipefail
vornic=$1
first=$2
second=$3
a=$(mktemp -d)
b=$(mktemp -d)
trap 'rm -rf "$a" "$b"' EXIT
run() {
  local options
  options=$(sed -n 's/^# options: //p' "$1" | head -1)
  # shellcheck disable=SC2086
  "$vornic" --headless --script "$1" --documents "$2" --now 1766400000 $options
}
run "$first" "$a"
run "$second" "$b"
diff -r "$a" "$b"
