#!/usr/bin/env bash
# Measures the web page in headless Chromium against a floor page that fetches and decodes the same skin's
# pictures and draws one on a canvas, and prints one Markdown table: time from navigation to the lit unit,
# bytes transferred, processor time in the time of day and in a game, key press to painted canvas, and
# sample asked for to its first frame out of the page's audio graph. bench/web_measure.js says how each
# figure is taken.
#
#   bash bench/web_measure.sh                  # 7 loads of each page, 30 s of each display and of a game
#                                              # with sound
#   bash bench/web_measure.sh --runs 3 --seconds 10
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/web_build.sh >/dev/null
node=build/bench/web-node
mkdir -p "$node"
cp tests/web/package.json tests/web/package-lock.json "$node/"
if ! cmp -s "$node/package-lock.json" "$node/installed.json"; then
    (cd "$node" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp "$node/package-lock.json" "$node/installed.json"
fi
NODE_PATH="$PWD/$node/node_modules" ZENDRATHON_PAGE_DIR="$PWD/build-web/page" exec node bench/web_measure.js "$@"
