#!/usr/bin/env bash
# Builds Vornic with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there. Any finding fails the test that met it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-4}"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORNIC_SANITIZE=ON -DVORNIC_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
base="abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
window='^[Ww]indow\.'
status=0
# Everything but the real window: every check, leaks included.
ASAN_OPTIONS="$base" ctest --output-on-failure -j"$jobs" -E "$window" "$@" || status=1
# The real window loads the system's OpenGL driver and browser engine, whose own leaks and
# mismatched deletes are theirs: those two checks are off there, the others stay.
ASAN_OPTIONS="$base:detect_leaks=0:new_delete_type_mismatch=0" ctest --output-on-failure -j"$jobs" -R "$window" "$@" ||
    status=1
exit $status
