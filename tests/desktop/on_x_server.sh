#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb (1280x1024, or 1366x768 for xvfb_1366) or TigerVNC's Xvnc (whose keyboard auto-repeat runs on
# other timing), on an idle machine or with every core kept busy, since timing faults hide when idle; or a
# desktop as users run it: a 1366x768 Xvfb screen under openbox, mutter (GNOME's window manager) or xfwm4
# (Xfce's, compositing) with a 30-pixel tint2 panel at the top or the bottom, or the same screen twice
# side by side as two monitors, each with a panel at the top. ZENDRATHON_TEST_WM, ZENDRATHON_TEST_PANEL
# and ZENDRATHON_TEST_MONITORS tell the command which.
# usage: on_x_server.sh xvfb|xvfb_1366|xvnc|WM_top|WM_bottom|WM_two idle|busy command [argument...]
#        (WM: openbox, mutter or xfwm4)
set -euo pipefail
kind=$1 load=$2
shift 2

wm= panel= monitors=1
case $kind in
xvfb) server=(Xvfb -screen 0 1280x1024x24) ;;
xvfb_1366) server=(Xvfb -screen 0 1366x768x24) ;;
xvnc) server=(Xvnc -geometry 1280x1024 -depth 24 -SecurityTypes None -rfbport -1 -localhost) ;;
openbox_* | mutter_* | xfwm4_*)
    wm=${kind%_*} panel=${kind#*_}
    server=(Xvfb -screen 0 1366x768x24)
    if [ "$panel" = two ]; then
        # Monitors made with RandR live as long as the server does not reset, which it does when its last
        # client leaves.
        panel=top monitors=2
        server=(Xvfb -screen 0 2732x768x24 -noreset)
    fi
    ;;
*) echo "on_x_server.sh: unknown server '$kind'" >&2; exit 2 ;;
esac
case $panel in "" | top | bottom) ;; *) echo "on_x_server.sh: unknown panel '$panel'" >&2; exit 2 ;; esac

pids=()
# Window managers and what they start (a session bus and its services) run in process groups of their own.
groups=()
work=$(mktemp -d)
display_file=$work/display
cleanup() {
    for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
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

if [ -n "$wm" ]; then
    export ZENDRATHON_TEST_WM=$wm ZENDRATHON_TEST_PANEL=$panel ZENDRATHON_TEST_MONITORS=$monitors
    if [ "$monitors" = 2 ]; then
        # The left monitor holds the server's one output and is the primary one. (A monitor set on the
        # output while it is the only monitor does not take.)
        xrandr --setmonitor right 1366/361x768/203+1366+0 none >/dev/null
        xrandr --setmonitor left 1366/361x768/203+0+0 screen >/dev/null
        xrandr --output screen --primary
        [ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || {
            echo "on_x_server.sh: the two monitors were not made" >&2
            exit 1
        }
    fi
    # Each under a configuration of its own, away from the user's, and without the accessibility bus that
    # GTK programs would start and leave behind.
    own=(env XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" NO_AT_BRIDGE=1)
    start_wm() {
        case $wm in
        openbox) setsid "${own[@]}" openbox --sm-disable >/dev/null 2>&1 & ;;
        mutter) setsid "${own[@]}" dbus-run-session -- mutter --x11 --sm-disable >/dev/null 2>&1 & ;;
        # xfwm4 reads its settings through xfconf, on a session bus.
        xfwm4) setsid "${own[@]}" dbus-run-session -- xfwm4 --compositor=on >/dev/null 2>&1 & ;;
        esac
        groups+=($!)
    }
    wm_runs() {
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }
    # The panel comes once the window manager runs, so that it takes the panel's strip at once. A window
    # manager that has not come up by then (a busy machine) is started once more.
    for attempt in 1 2; do
        start_wm
        for _ in $(seq 300); do
            wm_runs && break
            sleep 0.1
        done
        wm_runs && break
        kill -- "-${groups[-1]}" 2>/dev/null || true
    done
    wm_runs || {
        echo "on_x_server.sh: $wm did not start" >&2
        exit 1
    }
    sed "1a panel_position = $panel center horizontal" "$(dirname "$0")/tint2rc" >"$work/tint2rc"
    panel_in_work_area() {
        area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*, [0-9]*, [0-9]*, [0-9]*\).*/\1/p')
        [ -n "$area" ] && [ "${area##*, }" != 768 ]
    }
    # Ready once the window manager's work area leaves out the panel's strip; a panel that has not come
    # by then (a busy machine) is started once more.
    for attempt in 1 2; do
        "${own[@]}" tint2 -c "$work/tint2rc" >/dev/null 2>&1 &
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
fi

if [ "$load" = busy ]; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        pids+=($!)
    done
fi

"$@"
