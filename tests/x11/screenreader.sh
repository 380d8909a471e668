#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind learner does the lesson by keys with the real screen reader, Orca (see orca.sh).
# Run on a private X server (x11/on-xvfb) with APP naming plumikra and LOCALE_DIR a folder of
# the build tree that holds, or is to hold, the German locale Orca speaks in.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/orca.sh"
source "$here/lib.sh"
APP_PID=''
stop() {
    [ -z "$APP_PID" ] || started "$APP_PID"
    stop_session
}
trap stop EXIT

start_window_manager
start_screen_reader

# Start: the window, the focused button and its description, which names each key and colour.
mark
QT_QPA_PLATFORM=xcb start_app || give_up
hear "the window is announced" "Additive Lumikra Rahmen" || give_up
hear "the focused button is announced" "Mischfarbe bestimmen Druckknopf" || give_up
for choice in "1 rot" "2 grün" "3 blau" "4 gelb" "5 magenta" "6 türkis"; do
    said | grep -qF "Alt+${choice% *} ${choice#* }" ||
        fail "the description at start lacks \"Alt+${choice% *} ${choice#* }\": $(said)"
done
echo "ok: the description at start names Alt+1 to Alt+6 with their colours"

step alt+1
hear "Alt+1 is announced" "rot geklickt" || give_up
step alt+2
hear "Alt+2 is announced" "grün geklickt" || give_up
step Return
hear "the mix is announced" "Mischfarbe: gelb" || give_up
step Tab
hear "the field is read whole" "Mischfarbe Text\. +gelb ausgewählt" || give_up
if said | grep -qwE "gel"; then fail "the field was read without its last letter: $(said)"; fi

# From the field past Close to the reset button.
step Tab
hear "Tab reaches Close" "Close Druckknopf" || give_up
step Tab
hear "Tab reaches the reset button" "Zurücksetzen Druckknopf" || give_up
step space
hear "the reset is announced" "Auswahl zurückgesetzt" || give_up

xdotool key alt+c
expect_exit_zero "the program under Orca"
APP_PID=

[ "$failures" -eq 0 ] || give_up
echo "all screen reader checks passed"
