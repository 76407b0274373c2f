#!/usr/bin/env bash
# Measures the running simulator against a floor (a bare Qt window of the same size repainting at the same
# rate) on a private Xvfb display, and prints one Markdown table: start-up, processor time, peak memory, the
# game tick's timing and key-to-screen latency, the same with a gamepad attached, and how soon a sample the
# game asks for leaves the mixer (SDL's disk driver). bench/measure.cpp says how each figure is taken.
#
#   bash bench/measure.sh                 # 3 runs of 60 s each phase: about 24 minutes
#   bash bench/measure.sh --seconds 10    # a quick look
#   bash bench/measure.sh --runs 5
#
# Other programs running at the same time show in the figures: compare medians of several runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
source scripts/quietly.sh
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRATHON_BENCH=ON
quietly cmake --build build -j "$(nproc)" --target bench_measure
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" build/bench/bench_measure \
    --program-dir "$PWD/build/program" --floor "$PWD/build/bench/bench_floor" \
    --gamepad-shim "$PWD/build/bench/libbench_gamepad_shim.so" "$@"
