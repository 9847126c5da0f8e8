#!/usr/bin/env bash
# Builds and runs every test (AddressSanitizer and UndefinedBehaviorSanitizer on).
set -euo pipefail
cd "$(dirname "$0")"

tools/ensure-packages.sh --test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVZ_SANITIZE=ON -DVZ_TESTS=ON >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

if [ "${CI:-}" = "true" ] && [ -x tests/fuzz/run-fuzzers.sh ]; then
  tests/fuzz/run-fuzzers.sh
fi
