#!/usr/bin/env bash
# The program where no display can be opened: one line on stderr that says so and names the
# variable to set, nothing on stdout, exit code 1, no abort and no core. Where QT_QPA_PLATFORM
# chooses a platform that needs no display, it still starts.
set -euo pipefail
APP=${APP:?path of the plumikra executable}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A display number that names no server.
absent=40000
while [ -e "/tmp/.X$absent-lock" ] || [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done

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
    grep -Eq "$pattern" err || fail "$what: the line does not name $pattern"
    [ -z "$(ls)" ] || [ "$(ls)" = "$(printf 'err\nout')" ] || fail "$what: left $(ls | xargs)"
}

expect_one_line "DISPLAY and WAYLAND_DISPLAY unset" 'set DISPLAY .* or WAYLAND_DISPLAY '
expect_one_line "DISPLAY=:$absent, no server there" "DISPLAY=:$absent\\b.*; set DISPLAY " \
    DISPLAY=":$absent"
expect_one_line "a Wayland socket that is not there" "$work/gone.*; set WAYLAND_DISPLAY " \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$work/gone"

# Offscreen needs no display: the program runs until it is ended.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$APP" 2>err &
pid=$!
for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "offscreen: still running after 2 s"
else
    rc=0
    wait "$pid" || rc=$?
    fail "offscreen: ended with exit code $rc: $(cat err)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed: no display"
