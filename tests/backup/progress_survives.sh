#!/usr/bin/env bash
# Progress that survives, through the real program: daily snapshots under the launch clock,
# recovery of a broken table, export and import, and the archives that import refuses.
set -euo pipefail
vornic=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
day=86400
start=1766400000  # 2025-12-22 10:40 UTC
fail() { echo "FAIL: $*" >&2; exit 1; }
launch() {  # launch DOCS EPOCH [SCRIPT]
  "$vornic" --headless --script "${3:-$here/launch.vs}" --documents "$1" --now "$2" >"$work/out" 2>&1 ||
    { cat "$work/out" >&2; fail "launch at $2 failed"; }
}
snapshots() { find "$1/backups" -maxdepth 1 -type f -name '*.json' 2>/dev/null | wc -l; }
# A listing of every file under a folder with its content's checksum; progress() leaves out
# the snapshots.
state() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha1sum); }
progress() { (cd "$1" && find . -path ./backups -prune -o -type f -print0 | sort -z | xargs -0 -r sha1sum); }

# Eight days give seven snapshots, the newest kept.
docs=$work/days
mkdir -p "$docs"
printf '{"q1":{"star":2}}' >"$docs/saveProgress.json"
for i in 0 1 2 3 4 5 6 7; do launch "$docs" $((start + i * day)); done
[ "$(snapshots "$docs")" -eq 7 ] || fail "eight days kept $(snapshots "$docs") snapshots, not 7"
[ -f "$docs/backups/20251229-104000.json" ] || fail "the eighth day's snapshot is missing"
[ ! -f "$docs/backups/20251222-104000.json" ] && [ -f "$docs/backups/20251223-104000.json" ] ||
  fail "rotation removed the wrong snapshot"

# Two launches on one calendar day give one snapshot; the next day gives the second.
docs=$work/oneday
mkdir -p "$docs"
printf '{"q1":{"star":1}}' >"$docs/saveProgress.json"
launch "$docs" "$start"
launch "$docs" $((start + 6 * 3600))
[ "$(snapshots "$docs")" -eq 1 ] || fail "two launches on one day kept $(snapshots "$docs") snapshots"
launch "$docs" $((start + 14 * 3600))  # past midnight
[ "$(snapshots "$docs")" -eq 2 ] || fail "the next day took no snapshot"

# A broken saveProgress.json comes back from the snapshot, with the toast, and the broken
# file is kept beside it.
docs=$work/broken
mkdir -p "$docs"
printf '{"q1":{"star":2}}' >"$docs/saveProgress.json"
launch "$docs" "$start"
printf '{"q1":{"sta' >"$docs/saveProgress.json"
launch "$docs" $((start + 3600)) "$here/restored.vs"
kept=$docs/saveProgress.json.broken-20251222-114000
[ -f "$kept" ] || fail "the broken file was not kept: $(ls "$docs")"
[ "$(cat "$kept")" = '{"q1":{"sta' ] || fail "the kept file does not hold the broken bytes"
# The kept name is not one the start-up sweep of interrupted writes removes.
launch "$docs" $((start + 7200))
[ -f "$kept" ] || fail "the start-up sweep removed the kept broken file"

# Export, then import on an empty documents folder, gives the same files.
src=$work/from
dst=$work/to
mkdir -p "$src" "$dst"
printf '{"q1":3,"q2":1}' >"$src/saveProgress.json"
printf '{"q9":1}' >"$src/pastExam.json"
printf '{"q1":"筆記 note"}' >"$src/notebook.json"
printf '{"學測詞彙題":[{"n":"110","w":1,"r":3,"t":"2025-12-22 10:40"}]}' >"$src/statistics.json"
printf '{"starCount":5,"allStarCount":9}' >"$src/A01_starCount.json"
printf '[0.2,0.4,0.6]' >"$src/rgbs.json"
printf '0.95' >"$src/page07_mode11"
printf '42' >"$src/sumAllNum"
# No window is needed: it runs without a display, and takes the option in either form.
env -u DISPLAY -u WAYLAND_DISPLAY "$vornic" --export-progress="$work/moved.json" --documents "$src" >"$work/out" 2>&1 || fail "export failed"
"$vornic" --import-progress "$work/moved.json" --documents "$dst" >"$work/out" 2>&1 || fail "import failed"
[ "$(progress "$src")" = "$(progress "$dst")" ] || fail "import gave other files: $(diff <(progress "$src") <(progress "$dst"))"
[ -f "$dst/backups/$(ls "$dst/backups" | grep -- '-imported.json$')" ] || fail "no snapshot of the imported progress"

# Export from a folder that does not exist, or holds no progress: a message, no archive, and
# no folder made.
rc=0
"$vornic" --export-progress "$work/none.json" --documents "$work/mistyped" >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] && grep -q '^Refused: the documents folder .* does not exist' "$work/err" ||
  fail "export from a missing folder: rc $rc, $(cat "$work/err")"
[ ! -e "$work/mistyped" ] && [ ! -e "$work/none.json" ] || fail "export from a missing folder made files"
mkdir -p "$work/fresh"
printf '學測' >"$work/fresh/select0"
rc=0
"$vornic" --export-progress "$work/none.json" --documents "$work/fresh" >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] && grep -q '^Refused: the documents folder holds no progress' "$work/err" ||
  fail "export of no progress: rc $rc, $(cat "$work/err")"
[ ! -e "$work/none.json" ] || fail "export of no progress wrote an archive"

# Import takes a snapshot of the progress it replaces.
other=$work/other
mkdir -p "$other"
printf '{"old":{"star":1}}' >"$other/saveProgress.json"
printf '{"1":2}' >"$other/B02_starCount.json"
"$vornic" --import-progress "$work/moved.json" --documents "$other" --now "$start" >"$work/out" 2>&1 ||
  fail "import over progress failed"
grep -q '"old' "$other/backups/20251222-104000-before-import.json" || fail "no snapshot of the replaced progress"
grep -qx 'Removed: B02_starCount.json' "$work/out" && grep -q '^Replaced: saveProgress.json$' "$work/out" ||
  fail "the import did not list what it replaced and removed: $(cat "$work/out")"
[ ! -f "$other/B02_starCount.json" ] || fail "a progress file the archive lacks was kept"
cmp -s "$other/saveProgress.json" "$src/saveProgress.json" || fail "import did not replace saveProgress.json"

# Archives that import refuses: a clear message on stderr, a non-zero exit, nothing changed.
bad=$work/bad
mkdir -p "$bad"
good=$(cat "$work/moved.json")
printf '%s' "${good:0:$((${#good} / 2))}" >"$bad/cut-short.json"
printf '%s' "${good/\"version\":1/\"version\":2}" >"$bad/other-version.json"
printf '%s' '{"format":"vornic-progress","files":{}}' >"$bad/no-version.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"../saveProgress.json":"{}"}}' >"$bad/climbs-out.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"sub/saveProgress.json":"{}"}}' >"$bad/folder.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"a.._starCount.json":"{}"}}' >"$bad/dots.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"select0":"學測"}}' >"$bad/not-progress.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"sumAllNum":"1","notebook.json":"{\"q1\":"}}' \
  >"$bad/table-broken.json"
printf '%s' '{"format":"other","version":1,"files":{}}' >"$bad/other-format.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{}}' >"$bad/no-progress.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"sumAllNum":"1","sumAllNum":"2"}}' >"$bad/twice.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"\n_starCount.json":"{}"}}' >"$bad/line-end.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{".hidden_starCount.json":"{}"}}' >"$bad/hidden.json"
printf '%s' '{"format":"vornic-progress","version":1,"files":{"starType":"1e44"}}' >"$bad/out-of-range.json"
: >"$bad/empty.json"
head -c $((65 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$bad/huge.json"
printf '{}' >>"$bad/huge.json"
for archive in "$bad"/*.json "$work/missing.json"; do
  before=$(state "$other")
  rc=0
  "$vornic" --import-progress "$archive" --documents "$other" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -ne 0 ] || fail "$(basename "$archive") was imported"
  grep -q '^Refused: .*nothing was changed' "$work/err" || fail "$(basename "$archive"): no clear message: $(cat "$work/err")"
  echo "$(basename "$archive"): $(grep Refused "$work/err")"
  [ "$(state "$other")" = "$before" ] || fail "$(basename "$archive") changed the documents folder"
done
echo "progress survives: all checks passed"
