#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for the given time, printing its executions and executions per second. New inputs
# go to build-fuzz/corpus, not to the committed seeds.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(number section exact bending buckling design working file)

scripts/setup.sh fuzz
build=build-fuzz
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOLK_FUZZ=ON -DZOLK_BUILD_WINDOW=OFF -DZOLK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

printf '%-10s %14s %12s\n' target executions "per second"
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t" "$build/findings/$t"
    # A calculation file is read up to 1 MB; the other inputs are short texts.
    options=()
    [[ $t == file ]] && options=(-max_len=1048576)
    "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "fuzz/corpus/$t" \
        >"$build/$t.log" 2>&1 || true
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$t.log")
    printf '%-10s %14s %12s\n' "$t" "${runs:-?}" "${rate:-?}"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|check failed)' "$build/$t.log" || true
done
