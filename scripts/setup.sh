#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running the simulator need, when any is missing; with
# the argument `web`, also those that the web page needs (Emscripten, and python3 to serve it); with `test`,
# also those that the tests and benchmarks need, the web page's included (Chromium and Node drive it).
# usage: setup.sh [web|test]
set -euo pipefail

packages=(
    build-essential cmake pkg-config dpkg-dev file
    qt6-base-dev libsdl2-dev libsdl2-mixer-dev libxcb1-dev libxcb-xkb-dev libxcb-shape0-dev
    fonts-dejavu-core fonts-liberation2
)
web_packages=(emscripten python3)
case ${1:-} in
"") ;;
web)
    packages+=("${web_packages[@]}")
    ;;
test)
    packages+=(
        "${web_packages[@]}" chromium
        libgtest-dev libgmock-dev libbenchmark-dev clang-format
        desktop-file-utils lintian
        xvfb xauth xdotool x11-utils x11-xserver-utils tigervnc-standalone-server openbox tint2
        mutter xfwm4 xfconf dbus-daemon iproute2
    )
    ;;
*)
    echo "usage: $0 [web|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node.js from outside Debian (NodeSource) brings its own npm, which Debian's npm package would conflict with.
if [ "${1:-}" = test ]; then
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
