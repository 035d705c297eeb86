#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build (see fuzz/CMakeLists.txt), all at once, each for the
# given number of seconds on its seed corpus and its own growing corpus. Any crash, leak,
# timeout or broken promise fails the run; the input that caused it is kept in
# <build>/fuzz/artifacts/ and the target's log is printed. The targets' own output (the
# messages of the libraries they feed damaged files) is dropped: the log holds libFuzzer's
# lines and the sanitizers' reports. Run a target on a kept input to see everything.
#
#   scripts/fuzz.sh <fuzz build dir> <seconds> [target name...]
set -euo pipefail
build="$1"
seconds="$2"
shift 2
bin="$build/fuzz/bin"
work="$build/fuzz"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$bin"/fuzz_*; do
        [ -x "$exe" ] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
    done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $bin" >&2; exit 1; }

mkdir -p "$work/artifacts" "$work/logs"
pids=()
for t in "${targets[@]}"; do
    corpus="$work/corpus/$t"
    mkdir -p "$corpus"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -close_fd_mask=3 -artifact_prefix="$work/artifacts/$t-")
    [ -f "$bin/fuzz_$t.dict" ] && args+=(-dict="$bin/fuzz_$t.dict")
    [ -f "$bin/fuzz_$t.max_len" ] && args+=(-max_len="$(cat "$bin/fuzz_$t.max_len")")
    seed_dirs=()
    [ -d "$work/seeds/$t" ] && seed_dirs+=("$work/seeds/$t")
    "$bin/fuzz_$t" "${args[@]}" "$corpus" "${seed_dirs[@]}" >"$work/logs/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t="${targets[$i]}"
    if wait "${pids[$i]}"; then
        runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/logs/$t.log" | grep -o '[0-9]*$' || true)"
        echo "fuzz $t: ok (${runs:-?} runs)"
    else
        echo "fuzz $t: FAILED (log $work/logs/$t.log)" >&2
        tail -n 40 "$work/logs/$t.log" >&2
        failed=1
    fi
done
exit "$failed"
