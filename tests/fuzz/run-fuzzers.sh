#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ in build/fuzz and runs each one for a while
# (FUZZ_SECONDS, 10 by default) on a copy of its seed corpus. Exits non-zero when any
# target crashes; the crashing input is left in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"

build=build/fuzz
seconds="${FUZZ_SECONDS:-10}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVZ_TESTS=OFF -DVZ_BENCH=OFF -DVZ_FUZZ=ON -DVZ_SANITIZE=OFF >/dev/null

targets=()
for source in tests/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=()
for target in "${targets[@]}"; do
    corpus="$work/$target"
    mkdir -p "$corpus"
    if [ -d "tests/fuzz/corpus/$target" ]; then
        cp -r "tests/fuzz/corpus/$target/." "$corpus/"
    fi
    echo "== $target (${seconds}s)"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$root/$build/artifacts/$target-" "$corpus" 2>"$work/$target.log"; then
        tail -n 40 "$work/$target.log"
        failed+=("$target")
    else
        grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$work/$target.log" || true
    fi
done

if [ "${#failed[@]}" -ne 0 ]; then
    echo "fuzz targets that failed: ${failed[*]}" >&2
    exit 1
fi
echo "all fuzz targets ran clean"
