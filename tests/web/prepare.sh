#!/usr/bin/env bash
# Builds the web page with Emscripten, installs the tests' driver (puppeteer-core, exactly as the lock file
# says, with no browser of its own) and writes the reference frames.
# usage: prepare.sh <web build folder> <program folder> <node folder> <reference_frames> <reference folder>
set -euo pipefail
web_build=$1 program=$2 node=$3 reference_frames=$4 reference=$5
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

export NODE_PATH=/usr/share/nodejs
source "$source_dir/scripts/quietly.sh"
quietly emcmake cmake -S "$source_dir" -B "$web_build" -DCMAKE_BUILD_TYPE=MinSizeRel -DZENDRATHON_PROGRAM_DIR="$program"
cmake --build "$web_build" -j 2

mkdir -p "$node"
cp "$source_dir/tests/web/package.json" "$source_dir/tests/web/package-lock.json" "$node/"
if ! cmp -s "$node/package-lock.json" "$node/installed.json" 2>/dev/null; then
    (cd "$node" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp "$node/package-lock.json" "$node/installed.json"
fi

"$reference_frames" "$program" "$source_dir/tests/web/scenes.txt" "$reference"
