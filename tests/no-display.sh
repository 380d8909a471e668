#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program where no display can be opened, or no platform plugin found: one line on stderr
# that says so, with Qt's reason, and names the variables to set; nothing on stdout, exit code
# 1, no abort and no core. Where QT_QPA_PLATFORM chooses a platform that needs no display, it
# still starts, and what Qt said on the way is still shown.
# (fail and wait_for_exit come from the X tests' helpers; no X server is started here.)
source "$(dirname "$0")/x11/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cd "$work/run"

# A display number that names no server.
absent=40000
while [ -e "/tmp/.X$absent-lock" ] || [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
# A compositor's socket that nothing listens on any more.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/wayland-dead"

# expect_one_line WHAT PATTERN ENV...: runs the program in that environment
expect_one_line() {
    local what=$1 pattern=$2 rc=0
    shift 2
    ulimit -c unlimited 2>/dev/null || true
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "$@" "$APP" >out 2>err || rc=$?
    echo "$what: exit code $rc, stderr: $(cat err)"
    [ "$rc" = 1 ] || fail "$what: exit code $rc, not 1"
    [ ! -s out ] || fail "$what: wrote to stdout: $(cat out)"
    [ "$(wc -l <err)" = 1 ] || fail "$what: stderr holds $(wc -l <err) lines"
    grep -q "^plumikra: no display could be opened" err || fail "$what: the line does not say so"
    grep -q "; set DISPLAY to a running X server or WAYLAND_DISPLAY to a running Wayland compositor$" err ||
        fail "$what: the line names no variable to set"
    grep -Eq "$pattern" err || fail "$what: the line does not name $pattern"
    [ "$(ls)" = "$(printf 'err\nout')" ] || fail "$what: left $(ls | xargs)"
}

expect_one_line "DISPLAY and WAYLAND_DISPLAY unset" '\(DISPLAY is not set, WAYLAND_DISPLAY is not set, '
expect_one_line "DISPLAY=:$absent, no server there" "DISPLAY=:$absent, .*could not connect to display :$absent\\b" \
    DISPLAY=":$absent"
expect_one_line "a Wayland socket that no compositor listens on" \
    "WAYLAND_DISPLAY=$work/wayland-dead, .*wl_display" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$work/wayland-dead"
# As on a Wayland desktop without Qt's Wayland client installed.
expect_one_line "a platform plugin that is not installed" \
    'Could not find the Qt platform plugin "lumikra-absent"' QT_QPA_PLATFORM=lumikra-absent

# expect_running WHAT PATTERN ENV...: the program starts in that environment and runs until it
# is ended; Qt's messages from its start, held while QApplication was built, reach stderr once
# each: one line matches PATTERN, unless it is empty.
expect_running() {
    local what=$1 pattern=$2
    shift 2
    # Qt's usual handler writes "category: text", as PATTERN has it.
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u QT_MESSAGE_PATTERN "$@" "$APP" >out 2>err &
    wait_for_exit $!
    echo "$what: $RC, stderr: $(cat err)"
    [ "$RC" = "still running" ] || fail "$what: ended with exit code $RC"
    ! grep -q "no display could be opened" err || fail "$what: said it found no display"
    [ -z "$pattern" ] || [ "$(grep -cE "$pattern" err)" = 1 ] ||
        fail "$what: $(grep -cE "$pattern" err) lines of stderr match $pattern, not 1"
}

# Offscreen needs no display.
expect_running "offscreen" "" QT_QPA_PLATFORM=offscreen
# Where Qt falls back from a platform it cannot find, its warning must not be lost.
expect_running "a platform plugin that is not installed, then offscreen" \
    '^qt\.qpa\.plugin: Could not find the Qt platform plugin "lumikra-absent"' \
    "QT_QPA_PLATFORM=lumikra-absent;offscreen"

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed: no display"
