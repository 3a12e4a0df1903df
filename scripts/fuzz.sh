#!/usr/bin/env bash
# Builds the fuzzers with clang (the two file formats, and play on from an opened saved game) and
# runs each for FUZZ_SECONDS (default 60) on a copy of its seed corpus in fuzz/corpus, which stays
# untouched; inputs grow to 1200 bytes, room for a saved game and a long script after it. Exits
# non-zero when a fuzzer finds a crash or a failed check; the input that caused it is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANDEL_BUILD_FUZZ=ON -DORVANDEL_BUILD_TESTS=OFF -DORVANDEL_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target fuzz_saved_game fuzz_high_scores \
    fuzz_play_saved_game

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$PWD/$build/findings"
status=0

for pair in fuzz_saved_game:saved_game fuzz_high_scores:high_scores \
    fuzz_play_saved_game:play_saved_game; do
    fuzzer=${pair%%:*}
    corpus=${pair#*:}
    mkdir -p "$work/$corpus" "$findings/$fuzzer"
    cp fuzz/corpus/"$corpus"/* "$work/$corpus/"
    echo "== $fuzzer: ${seconds}s on a copy of fuzz/corpus/$corpus"
    if ! "$build/fuzz/$fuzzer" -max_total_time="$seconds" -max_len=1200 -print_final_stats=1 \
        -artifact_prefix="$findings/$fuzzer/" "$work/$corpus"; then
        echo "== $fuzzer found a problem; see $findings/$fuzzer/" >&2
        status=1
    fi
done

exit "$status"
