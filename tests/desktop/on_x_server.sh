#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb or TigerVNC's Xvnc (whose keyboard auto-repeat runs on
# other timing), on an idle machine or with every core kept busy, since timing faults hide when idle; or a
# desktop as users run it: a 1366x768 Xvfb screen under openbox with a 30-pixel tint2 panel at the top or
# the bottom (ZENDRATHON_TEST_PANEL tells the command which).
# usage: on_x_server.sh xvfb|xvfb_1366|xvnc|openbox_top|openbox_bottom idle|busy command [argument...]
set -euo pipefail
kind=$1 load=$2
shift 2

case $kind in
xvfb) server=(Xvfb -screen 0 1280x1024x24) ;;
xvfb_1366) server=(Xvfb -screen 0 1366x768x24) ;;
xvnc) server=(Xvnc -geometry 1280x1024 -depth 24 -SecurityTypes None -rfbport -1 -localhost) ;;
openbox_top | openbox_bottom) server=(Xvfb -screen 0 1366x768x24) ;;
*) echo "on_x_server.sh: unknown server '$kind'" >&2; exit 2 ;;
esac

pids=()
work=$(mktemp -d)
display_file=$work/display
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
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

case $kind in
openbox_*)
    panel=${kind#openbox_}
    export ZENDRATHON_TEST_PANEL=$panel
    # Each under a configuration of its own, away from the user's.
    XDG_CONFIG_HOME=$work openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # The panel comes once the window manager runs, so that it takes the panel's strip at once.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    sed "1a panel_position = $panel center horizontal" "$(dirname "$0")/tint2rc" >"$work/tint2rc"
    panel_in_work_area() {
        area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*, [0-9]*, [0-9]*, [0-9]*\).*/\1/p')
        [ -n "$area" ] && [ "${area##*, }" != 768 ]
    }
    # Ready once the window manager's work area leaves out the panel's strip; a panel that has not come
    # by then (a busy machine) is started once more.
    for attempt in 1 2; do
        XDG_CONFIG_HOME=$work tint2 -c "$work/tint2rc" >/dev/null 2>&1 &
        tint2_pid=$!
        for _ in $(seq 300); do
            panel_in_work_area && break
            sleep 0.1
        done
        panel_in_work_area && break
        kill "$tint2_pid" 2>/dev/null || true
    done
    pids+=("$tint2_pid")
    panel_in_work_area || {
        echo "on_x_server.sh: the panel is not in the work area ($area)" >&2
        exit 1
    }
    ;;
esac

if [ "$load" = busy ]; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        pids+=($!)
    done
fi

"$@"
