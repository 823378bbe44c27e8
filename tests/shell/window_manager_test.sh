#!/usr/bin/env bash
# Runs the window-manager check (its path is the first argument) under a virtual X server (Xvfb) with a
# small window manager (openbox) that frames its windows: all of it on one screen, then the page return
# on two RandR monitors and on three with one starting lower (when xrandr is there), and at a scale factor
# of 1.5. Installs openbox when it is missing and the script may (root with apt-get); exits 77 (skipped)
# with the reason only when no X server or window manager can be started.
set -u
check="$1"
skip() {
    echo "SKIPPED: $*"
    exit 77
}

if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing the virtual X server and the window manager (xvfb, openbox)"
        export DEBIAN_FRONTEND=noninteractive
        apt-get install -y --no-install-recommends xvfb openbox >/dev/null 2>&1 ||
            { apt-get update >/dev/null 2>&1 && apt-get install -y --no-install-recommends xvfb openbox >/dev/null 2>&1; }
    fi
fi
command -v Xvfb >/dev/null || skip "no virtual X server (package xvfb) and it could not be installed"
command -v openbox >/dev/null || skip "no window manager (package openbox) and it could not be installed"

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
stop_servers() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    wm_pid=""
    xvfb_pid=""
}
cleanup() {
    stop_servers
    rm -rf "$work"
}
trap cleanup EXIT
# The servers keep nothing of theirs in the home folder of whoever runs the tests (the check program makes
# a home folder of its own).
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"

# Starts a virtual X server with one screen of the given size and the window manager on it.
start_servers() {
    rm -f "$work/display"
    # The server picks a free display and writes its number to descriptor 3. It keeps its state when its
    # last client leaves (-noreset): otherwise each xrandr call below would take its monitor away with it.
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    # Waited for up to a minute: a busy machine may take a while to start it.
    for _ in $(seq 1 600); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$work/display" ] || skip "the virtual X server did not start: $(tail -n 3 "$work/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$work/display")"
    # Monitors, when asked for ("name WxH+X+Y" each, the first the main one), split the screen.
    shift
    if [ $# -gt 0 ]; then
        local output
        output="$(xrandr | awk '/ connected/ {print $1; exit}')"
        local first=1
        for monitor in "$@"; do
            local name="${monitor%% *}" geometry="${monitor#* }"
            local w="${geometry%%x*}" rest="${geometry#*x}"
            local h="${rest%%+*}" at="${rest#*+}"
            # Sizes in millimetres at 96 dots an inch.
            local mm="${w}/$((w * 254 / 960))x${h}/$((h * 254 / 960))+${at}"
            if [ "$first" = 1 ]; then
                xrandr --setmonitor "$name" "$mm" "$output" || return 1
                first=0
            else
                xrandr --setmonitor "$name" "$mm" none || return 1
            fi
        done
        xrandr --output "$output" --primary >/dev/null 2>&1
        # A monitor the server did not take would leave the check on fewer screens than it names.
        local count
        count="$(xrandr --listmonitors | awk 'NR == 1 {print $2}')"
        if [ "$count" != "$#" ]; then
            echo "The X server shows $count monitors instead of $#:"
            xrandr --listmonitors
            return 1
        fi
    fi
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    kill -0 "$wm_pid" 2>/dev/null || skip "the window manager did not start: $(tail -n 3 "$work/openbox.log")"
}

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
start_servers 1600x1000
"$check"
result=$?
stop_servers

# The return to the pixel again on two monitors of different sizes, the smaller one on the right, and
# at a scale factor of 1.5 on one screen as large as 1600 x 1080 scaled.
if [ "$result" -eq 0 ]; then
    if command -v xrandr >/dev/null; then
        echo "Two monitors: 1920 x 1080 and 1024 x 768 on its right"
        start_servers 2944x1080 "M1 1920x1080+0+0" "M2 1024x768+1920+0" || result=1
        [ "$result" -eq 0 ] && "$check" --gtest_filter='*ToThePixelOnEveryScreen*'
        result=$?
        stop_servers
        if [ "$result" -eq 0 ]; then
            echo "Three monitors: 1920 x 1080, 1024 x 768 on its right, 1280 x 720 beyond that and 360 lower"
            start_servers 4224x1080 "M1 1920x1080+0+0" "M2 1024x768+1920+0" "M3 1280x720+2944+360" || result=1
            [ "$result" -eq 0 ] && "$check" --gtest_filter='*ToThePixelOnEveryScreen*'
            result=$?
            stop_servers
        fi
    else
        echo "No xrandr (package x11-xserver-utils): the checks on several monitors are left out"
    fi
fi
if [ "$result" -eq 0 ]; then
    echo "Scale factor 1.5"
    start_servers 2400x1620
    QT_SCALE_FACTOR=1.5 "$check" --gtest_filter='*ToThePixelOnEveryScreen*'
    result=$?
    stop_servers
fi
exit "$result"
