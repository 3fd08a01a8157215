#!/usr/bin/env bash
# Fuzzes the readers of outside input: builds the fuzz targets with clang (libFuzzer, address and
# undefined-behaviour sanitizers), replays each seed corpus whole, then runs every target at once
# for SECONDS (default 60) and prints what each did. Exits non-zero when an input crashes, leaks,
# hangs or breaks a target's check. New inputs go to build/fuzz/corpus/<target>/; an input that
# broke something goes to build/fuzz/artifacts/<target>/ and belongs, with its mend, in
# tests/fuzz/corpus/<target>/.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds=${1:-60}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$source_dir"
cmake --preset fuzz
cmake --build --preset fuzz --parallel "${CORVANTA_JOBS:-$(nproc)}"

out=build/fuzz
targets=()
for seeds in tests/fuzz/corpus/*/; do
    targets+=("$(basename "$seeds")")
done

echo "=== replaying the seed corpora under the sanitizers ==="
for name in "${targets[@]}"; do
    # Each seed once and whole, however long it is.
    "$out/tests/fuzz/fuzz_$name" "tests/fuzz/corpus/$name"/* >"$out/replay_$name.log" 2>&1 ||
        { cat "$out/replay_$name.log"; echo "fuzz_$name fails on its seed corpus"; exit 1; }
    echo "fuzz_$name: $(ls "tests/fuzz/corpus/$name" | wc -l) seeds replayed"
done

echo "=== fuzzing each target for $seconds s ==="
pids=()
for name in "${targets[@]}"; do
    mkdir -p "$out/corpus/$name" "$out/artifacts/$name"
    # Short inputs find most; the long seeds have been replayed whole above.
    "$out/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/artifacts/$name/" \
        "$out/corpus/$name" "tests/fuzz/corpus/$name" >"$out/fuzz_$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    name=${targets[$i]}
    if wait "${pids[$i]}"; then
        stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/fuzz_$name.log" | tail -1 || true)
        echo "fuzz_$name: ${stats:-done}"
    else
        failed=1
        tail -40 "$out/fuzz_$name.log"
        echo "fuzz_$name FAILED: see $out/fuzz_$name.log and $out/artifacts/$name/"
    fi
done
exit "$failed"
