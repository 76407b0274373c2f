#!/usr/bin/env bash
# Installs the Debian 12 packages the simulator needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libsdl2-dev libsdl2-mixer-dev libxcb1-dev libxcb-xkb-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    desktop-file-utils dpkg-dev file lintian
    fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool x11-utils tigervnc-standalone-server
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
