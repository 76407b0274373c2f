#!/usr/bin/env bash
# The whole process's peak memory and run time for a skin whose 104 elements all name one 2000 by 2000 PNG:
# decoding it for every element against applying the skin, which decodes it once (bench/skin_bench.cpp).
# Prints one Markdown table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
source scripts/quietly.sh
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRATHON_BENCH=ON
quietly cmake --build build -j "$(nproc)" --target bench_skin
echo "| Case | Peak memory (MB) | Time for one application (ms) |"
echo "|---|---|---|"
for case in DecodeForEachElement ApplySkinSharingOnePicture; do
    log=$(mktemp)
    # One application is enough for the peak: each iteration frees what the last one took.
    /usr/bin/time -f "%M" -o "$log" build/bench/bench_skin --benchmark_filter="^BM_${case}\$" \
        --benchmark_min_time=0 --benchmark_format=csv 2>/dev/null >"$log.csv"
    peak_kb=$(tail -n 1 "$log")
    time_ms=$(grep "BM_${case}" "$log.csv" | cut -d, -f3)
    printf "| %s | %d | %.0f |\n" "$case" $((peak_kb / 1024)) "$time_ms"
    rm -f "$log" "$log.csv"
done
