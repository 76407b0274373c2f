#!/usr/bin/env bash
# Builds the simulator (the program alone, not the tests) and starts it from its program folder, with the
# shipped skins.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zendrathon
cd build/program
exec ./zendrathon "$@"
