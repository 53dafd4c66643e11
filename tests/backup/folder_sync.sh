#!/usr/bin/env bash
# Every new name the program gives a progress file (a rename over the old file, or the link
# that gives a new file its name) is followed by a sync of the folder that holds it, watched
# at the system-call level during an import. Skipped where the system cannot be traced.
set -euo pipefail
vornic=$1
command -v strace >/dev/null || { echo "no strace: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
docs=$work/docs
mkdir -p "$docs"
printf '3' >"$docs/sumAllNum"
printf '{"B01":1}' >"$docs/pastExam.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"sumAllNum":"5","saveProgress.json":"{\"q1\":2}"}}' \
  >"$work/archive.json"
# LeakSanitizer cannot run under a tracer; the other checks stay on.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -y -o "$work/trace" -e trace=rename,renameat,renameat2,link,linkat,unlink,unlinkat,fsync \
  "$vornic" --import-progress "$work/archive.json" --documents "$docs" --now 1766400000 >"$work/out" 2>&1 ||
  { grep -q '^strace: .*Operation not permitted' "$work/out" && { echo "cannot trace here: skipped"; exit 77; }
    cat "$work/out" >&2; exit 1; }
# For each name change inside the documents folder, the folder it happened in must be synced
# before the program ends.
awk -v docs="$docs" '
  /(rename|renameat2?|linkat?|unlinkat?)\(/ && index($0, docs) && !/= -1/ {
    line = $0
    sub(/^[0-9]+ +/, "", line)
    # the last path named on the line is the new name (or the removed one)
    n = split(line, parts, "\"")
    target = parts[n - 1]
    if (index(target, docs) != 1) next
    folder = target; sub(/\/[^\/]*$/, "", folder)
    pending[folder] = pending[folder] + 1
    changes++
  }
  /fsync\([0-9]+</ {
    match($0, /<[^>]*>/)
    synced = substr($0, RSTART + 1, RLENGTH - 2)
    pending[synced] = 0
  }
  END {
    if (changes < 3) { print "FAIL: only " changes " name changes seen"; exit 1 }
    for (f in pending) if (pending[f] > 0) { print "FAIL: " pending[f] " name changes in " f " never synced"; exit 1 }
    print "folder sync: " changes " name changes, every folder synced after them"
  }' "$work/trace"
