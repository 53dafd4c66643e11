#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and the address and undefined-behaviour
# checks) in build-fuzz/ and runs each for a bounded time: `fuzz/run.sh [SECONDS] [TARGET...]`
# (60 seconds each by default). Without clang it says so and exits 0. A finding stops its
# target, leaves the input in build-fuzz/findings/ and makes the script exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_archive fuzz_continue fuzz_records_keys fuzz_banks fuzz_update_body)
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzz targets are not built"
  exit 0
fi
jobs="${JOBS:-4}"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVORNIC_FUZZ=ON -DVORNIC_BUILD_TESTS=OFF -DVORNIC_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
mkdir -p build-fuzz/findings
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  # The seeds stay as they are; what the run learns goes to its own folder.
  mkdir -p "build-fuzz/corpus/$name"
  echo "== $t for ${seconds}s"
  if ! build-fuzz/fuzz/"$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 \
      "build-fuzz/corpus/$name" "fuzz/corpus/$name" 2>"build-fuzz/$name.log"; then
    status=1
    tail -40 "build-fuzz/$name.log" >&2
  else
    grep -E '^stat::number_of_executed_units|^Done' "build-fuzz/$name.log" || true
  fi
done
exit $status
