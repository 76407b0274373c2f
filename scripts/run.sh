#!/usr/bin/env bash
# Builds the simulator (the program alone, not the tests) and starts it with the shipped skins.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/quietly.sh
# shellcheck disable=SC2046
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(program_only_choice build)
# Only the work a build does shows, so an up-to-date build leaves the program's own words alone on screen.
cmake --build build -j "$(nproc)" --target zendrathon | sed -E '/^\[ *[0-9]+%\] (Built target|Automatic MOC)/d'
exec build/program/zendrathon "$@"
