#!/usr/bin/env bash
# Runs the window-manager check (its path is the first argument) under a virtual X server (Xvfb) with a
# small window manager (openbox) that frames its windows. Installs openbox when it is missing and the
# script may (root with apt-get); exits 77 (skipped) with the reason only when no X server or window
# manager can be started.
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
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || skip "the virtual X server did not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
kill -0 "$wm_pid" 2>/dev/null || skip "the window manager did not start: $(tail -n 3 "$work/openbox.log")"

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
"$check"
