# SPDX-License-Identifier: MIT
# A session with the real screen reader, Orca, and Speech Dispatcher, whose generic module
# appends every utterance to a file instead of speaking it. Source it at the top of a test
# script that runs on a private X server (x11/on-xvfb), with LOCALE_DIR a folder of the build
# tree that holds, or is to hold, the German locale Orca speaks in.
#
# Sourced outside the session, it builds that locale and runs the script again inside a session
# private to the run: HOME, the XDG folders, the D-Bus session bus and the accessibility bus
# that it starts. The locale is built with localedef into LOCALE_DIR and found through LOCPATH,
# so the system's locales stay as they are. Inside, it offers start_screen_reader, and hear and
# step to check what Orca says; each waits for what it must hear, then for the speech to
# settle, and none sleeps for a fixed time, so a busy machine only makes the run slower.
set -euo pipefail

if [ "${LUMIKRA_ORCA_SESSION:-}" != 1 ]; then
    : "${LOCALE_DIR:?folder for the German locale}"
    if [ ! -e "$LOCALE_DIR/de_DE.UTF-8/LC_CTYPE" ]; then
        mkdir -p "$LOCALE_DIR"
        building=$(mktemp -d "$LOCALE_DIR/building.XXXXXX")
        localedef -i de_DE -f UTF-8 "$building/de_DE.UTF-8"
        # Another run may have built it meanwhile; either copy will do.
        mv -T "$building/de_DE.UTF-8" "$LOCALE_DIR/de_DE.UTF-8" 2>/dev/null || true
        rm -rf "$building"
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work"/{home,config,data,cache,runtime}
    chmod 700 "$work/runtime"
    status=0
    env -u LANGUAGE -u WAYLAND_DISPLAY -u SPEECHD_ADDRESS -u NO_AT_BRIDGE \
        HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share \
        GSETTINGS_BACKEND=memory LOCPATH="$LOCALE_DIR" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
        WORK="$work" LUMIKRA_ORCA_SESSION=1 dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

transcript=$WORK/transcript
: >"$transcript"
failures=0
# What the run started, ended by stop_session in reverse order.
started_pids=''

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# started PID: ends PID with the session.
started() { started_pids="$1 $started_pids"; }

# Ends what the run started, by its process id; whatever does not end within 5 s is killed.
stop_session() {
    for pid in $started_pids; do
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_session EXIT

# The whole transcript as one line; Speech Dispatcher may hand an utterance over in pieces.
said() { tr '\n' ' ' <"$transcript"; }
# What was said since the last mark.
mark() { since=$(wc -c <"$transcript"); }
said_since_mark() { tail -c +$((since + 1)) "$transcript" | tr '\n' ' '; }

# hears PATTERN [SECONDS]: whether PATTERN (extended regex) is in what was said since the last
# mark within SECONDS (30); once it is, waits for the speech to settle.
hears() {
    local deadline=$((SECONDS + ${2:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if said_since_mark | grep -qE -- "$1"; then
            settle
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# hear WHAT PATTERN [SECONDS]: as hears, and a failure where PATTERN is not heard.
hear() {
    if hears "$2" "${3:-30}"; then
        echo "ok: $1"
        return 0
    fi
    fail "$1: in ${3:-30} s nothing matched /$2/ after: $(said_since_mark)"
    return 1
}

# Speech has settled once the transcript stays unchanged for half a second (up to 10 s): a key
# pressed while Orca still speaks would cut it off.
settle() {
    local size last quiet=0 deadline=$((SECONDS + 10))
    last=$(wc -c <"$transcript")
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
        size=$(wc -c <"$transcript")
        if [ "$size" = "$last" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 5 ] && return 0
        else
            quiet=0 last=$size
        fi
    done
}

# step KEYS...: presses the keys where the focus is and marks what follows as the step's speech.
step() {
    mark
    xdotool key "$@"
}

give_up() {
    echo "--- transcript:" >&2
    cat "$transcript" >&2
    echo "--- Orca's output:" >&2
    tail -n 200 "$WORK/orca.log" >&2 || true
    exit 1
}

# Speech Dispatcher with one output module, the generic one, whose command appends each
# utterance as a line; its audio goes to libao's null driver, as there is no sound card. Then
# Orca as its launcher starts it, less the launcher's check for other Orcas of the same user:
# that check looks across the whole machine, where other test runs may have Orca in sessions of
# their own, and with --replace it would kill them. ORCA_DEBUG=1 writes Orca's debug log to
# orca.log.debug in the session's folder.
start_screen_reader() {
    mkdir -p "$WORK/speech/modules" "$WORK/speech/log"
    echo default_driver=null >"$HOME/.libao"
    cat >"$WORK/speech/speechd.conf" <<CONF
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "de"
AudioOutputMethod "libao"
CONF
    cat >"$WORK/speech/modules/transcript.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$transcript'"
GenericMaxChunkLength 100000
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
CONF
    local socket=$WORK/speech/speechd.sock
    speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speech" \
        --communication-method unix_socket --socket-path "$socket" \
        --log-dir "$WORK/speech/log" >"$WORK/speech/log/stdout" 2>&1 &
    local sd=$!
    started "$sd"
    for _ in $(seq 200); do
        [ -S "$socket" ] && break
        kill -0 "$sd" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -S "$socket" ]; then
        cat "$WORK/speech/log/"* >&2
        fail "Speech Dispatcher did not start"
        exit 1
    fi
    export SPEECHD_ADDRESS=unix_socket:$socket

    ORCA_LOG=$WORK/orca.log /usr/bin/python3 -c '
import os, sys
sys.argv[0] = "orca"
from orca import debug, orca
if os.environ.get("ORCA_DEBUG") == "1":
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(os.environ["ORCA_LOG"] + ".debug", "w")
settings = orca.getSettingsManager()
settings.activate(None, {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
' >>"$WORK/orca.log" 2>&1 &
    started $!
    mark
    hear "Orca is on" "Bildschirmleser an" || give_up
}
