#!/usr/bin/env bash
# Configures and builds the project, its tests and benchmarks included, into build/ (the program folder is
# build/program/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
source scripts/quietly.sh
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRATHON_TESTS=ON -DZENDRATHON_BENCH=ON "$@"
cmake --build build -j "$(nproc)"
