# SPDX-License-Identifier: MIT
# Helpers for tests that run the built program on a real X server with a window manager.
# Source it on an X server of its own (see on-xvfb); it starts openbox and offers
# start/drive/close helpers.
set -euo pipefail

TITLE='^Additive Lumikra$'
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Waits for openbox to manage the screen: up to 20 s, as a loaded machine can be slow, and
# starting it again should it have quit early. Its messages are shown only if it never comes.
start_window_manager() {
    local log
    log=$(mktemp)
    for attempt in 1 2 3; do
        openbox >>"$log" 2>&1 &
        local wm=$!
        for _ in $(seq 200); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                rm -f "$log"
                return 0
            fi
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        echo "openbox attempt $attempt did not take the screen" >>"$log"
        kill "$wm" 2>/dev/null || true
    done
    cat "$log" >&2
    rm -f "$log"
    echo "openbox did not start" >&2
    exit 1
}

# start_app [args...]: sets APP_PID and WID (the window of that process). The program's
# stderr stays in the test's output, which CTest shows for a failure: under `make asan` that
# is where a sanitizer's report goes.
start_app() {
    "${APP:?path of the plumikra executable}" "$@" &
    APP_PID=$!
    wait_for_window 10 || { fail "no window appeared for pid $APP_PID"; return 1; }
    sleep 0.3
}

# wait_for_window SECONDS: sets WID to the visible window of APP_PID and activates it, or
# fails once SECONDS have passed without one.
wait_for_window() {
    WID=
    for _ in $(seq $(($1 * 10))); do
        WID=$(xdotool search --all --pid "$APP_PID" --onlyvisible --name "$TITLE" 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || return 1
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
}

# wait_for_exit PID: waits up to 5 s for the process to end and sets RC to its exit code,
# or to "still running" after killing it. (No command substitution: a subshell cannot wait
# for this shell's children.)
wait_for_exit() {
    local pid=$1
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        RC="still running"
        return
    fi
    RC=0
    wait "$pid" || RC=$?
}

expect_exit_zero() {
    wait_for_exit "$APP_PID"
    if [ "$RC" = 0 ]; then echo "ok: $1 ends with exit code 0"; else fail "$1: exit code $RC"; fi
}

# The client area of WID on the screen, as "x,y,width,height".
client_geometry() {
    xwininfo -id "$WID" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width/{w=$NF} /Height/{h=$NF} END{print x","y","w","h}'
}

# click X Y: a left click at window-client coordinates
click() {
    xdotool mousemove --window "$WID" "$1" "$2" click 1
    sleep 0.2
}

# snapshot X Y W H FILE: that part of the window's client area
snapshot() {
    import -window "$WID" -crop "${3}x${4}+${1}+${2}" +repage "$5"
}

changed() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]
}

# changes_within X Y W H BEFORE AFTER: whether that part of the window differs from BEFORE
# within 3 s (AFTER holds the last look), so a slow repaint on a loaded machine still counts.
changes_within() {
    for _ in $(seq 15); do
        snapshot "$1" "$2" "$3" "$4" "$6"
        changed "$5" "$6" && return 0
        sleep 0.2
    done
    return 1
}
