#!/usr/bin/env bash
# Builds everything and runs every test headless (Qt offscreen, SDL dummy audio, Xvfb for real windows).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure "$@"
