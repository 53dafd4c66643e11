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
# With VORNIC_EXPECT_EXIT set the run passes only on exactly that exit code.
if [ -n "${VORNIC_EXPECT_EXIT:-}" ]; then
  rc=0
  # shellcheck disable=SC2086
  "$vornic" --headless --script "$script" --documents "$docs" --now 1766400000 $options || rc=$?
  if [ "$rc" -ne "$VORNIC_EXPECT_EXIT" ]; then
    echo "exit code $rc, expected $VORNIC_EXPECT_EXIT" >&2
    exit 1
  fi
  exit 0
fi
# shellcheck disable=SC2086
exec "$vornic" --headless --script "$script" --documents "$docs" --now 1766400000 $options
