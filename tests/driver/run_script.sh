#!/usr/bin/env bash
# Runs one driver script on a fresh documents folder. A script may name extra launch options
# on a line "# options: ...".
set -euo pipefail
vornic=$1
script=$2
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
options=$(sed -n 's/^# options: //p' "$script" | head -1)
# Files the script writes (shots, dumps) land in the test's working folder.
# shellcheck disable=SC2086
exec "$vornic" --headless --script "$script" --documents "$docs" --now 1766400000 $options
