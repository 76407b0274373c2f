#!/usr/bin/env bash
# Builds the web page into build-web/page/ and serves it on http://127.0.0.1:8080 (Ctrl+C stops it). The
# page serves the desktop build's skins and samples, so the desktop's program folder is built first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh web
bash scripts/web_build.sh
exec python3 scripts/web_server.py 8080 build-web/page
