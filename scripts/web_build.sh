#!/usr/bin/env bash
# Builds the web page into build-web/page/ with Emscripten: the desktop build's program folder first (the
# page serves its skins and samples), then the WebAssembly module and the page's files.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/quietly.sh
# shellcheck disable=SC2046
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(program_only_choice build)
cmake --build build -j 2 --target program_files
# Debian's emcc runs Node scripts that need Debian's own modules (acorn).
export NODE_PATH=/usr/share/nodejs
quietly emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DZENDRATHON_PROGRAM_DIR="$PWD/build/program"
cmake --build build-web -j 2
