#!/usr/bin/env bash
# Builds Vornic with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there. Any finding fails the test that met it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-4}"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORNIC_SANITIZE=ON -DVORNIC_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build-asan
ctest --output-on-failure -j"$jobs" "$@"
