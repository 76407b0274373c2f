#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb or TigerVNC's Xvnc (whose keyboard auto-repeat runs on
# other timing), on an idle machine or with every core kept busy, since timing faults hide when idle.
# usage: on_x_server.sh xvfb|xvnc idle|busy command [argument...]
set -euo pipefail
kind=$1 load=$2
shift 2

case $kind in
xvfb) server=(Xvfb -screen 0 1280x1024x24) ;;
xvnc) server=(Xvnc -geometry 1280x1024 -depth 24 -SecurityTypes None -rfbport -1 -localhost) ;;
*) echo "on_x_server.sh: unknown server '$kind'" >&2; exit 2 ;;
esac

pids=()
display_file=$(mktemp)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it takes connections.
"${server[@]}" -nolisten tcp -ac -displayfd 3 3>"$display_file" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "on_x_server.sh: $kind did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

if [ "$load" = busy ]; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        pids+=($!)
    done
fi

"$@"
