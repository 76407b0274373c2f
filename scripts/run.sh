#!/usr/bin/env bash
# Builds the simulator and starts it from its program folder, with the shipped skins.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build/program
exec ./zendrathon "$@"
