#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The running program as a screen reader sees it over the Linux accessibility bus (AT-SPI):
# find the window, choose red by its circle's press action and green by its toggle action (the
# one Windows screen readers perform on a check box), read the caption, mix, reset and close it
# with the close button's action; the program must end with exit code 0.
# Run as `x11/on-xvfb dbus-run-session -- atspi-session.py`, with APP naming plumikra. The
# program runs on X11 unless QT_QPA_PLATFORM says otherwise; ON_WINDOW, if set, is a shell
# command run once the window is there, which must succeed (the Wayland test looks at the
# compositor's screen with it).
# Debian's own python3 (not one on PATH from elsewhere), since pyatspi comes from Debian.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Additive Lumikra"
program = None
# (circle, checked) as announced by "object:state-changed:checked" events
announced = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    if program and program.poll() is None:
        program.kill()
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    """Asks probe() until it gives something true; events reach the bus a moment late."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except GLib.GError:  # a D-Bus call about an object that went away while we asked
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"gave up waiting for {what}")
        # Events arrive through GLib's main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


def role(accessible):
    return accessible.getRole()


def states(accessible):
    return accessible.getState()


def control(window, roles, name):
    for child in window:
        if child is not None and role(child) in roles and child.name == name:
            return child
    fail(f"no control named {name!r} with role {' or '.join(map(str, roles))}")


def action_names(accessible):
    actions = accessible.queryAction()
    return [actions.getName(i) for i in range(actions.nActions)]


def press(accessible, action="Press"):
    names = action_names(accessible)
    if action not in names:
        fail(f"{accessible.name!r} offers {names}, not {action}")
    accessible.queryAction().doAction(names.index(action))


def field_text(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def main():
    global program
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.setdefault("QT_QPA_PLATFORM", "xcb")
    program = subprocess.Popen([os.environ["APP"]], env=env)
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append((event.source.name, event.detail1)),
        "object:state-changed:checked",
    )
    desktop = pyatspi.Registry.getDesktop(0)

    def our_application():
        for app in desktop:
            if app is not None and app.get_process_id() == program.pid:
                return app

    app = wait_for("the program on the accessibility bus", our_application)

    def our_window():
        for child in app:
            if child is not None and child.name == TITLE:
                return child

    window = wait_for(f"a window named {TITLE!r}", our_window)
    if role(window) not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        fail(f"the window is a {window.getRoleName()}, not a frame or window")
    print(f"ok: application {app.name!r} shows the {window.getRoleName()} {window.name!r}")
    if os.environ.get("ON_WINDOW"):
        if subprocess.run(os.environ["ON_WINDOW"], shell=True).returncode != 0:
            fail(f"{os.environ['ON_WINDOW']} failed with the window open")

    buttonlike = (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
    red = control(window, buttonlike, "rot")
    green = control(window, buttonlike, "grün")
    labels = [c for c in window if c is not None and role(c) == pyatspi.ROLE_LABEL]
    start_names = [label.name for label in labels]
    field = control(window, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY), "Mischfarbe")
    picture = control(window, (pyatspi.ROLE_IMAGE,), "Farbmischung")
    # What the picture shows, for a learner who cannot see it or tell its colours apart.
    for overlap in ("rot und grün gelb", "rot und blau magenta", "grün und blau türkis",
                    "alle drei in der Mitte weiß"):
        if overlap not in picture.description:
            fail(f"the picture's description {picture.description!r} lacks {overlap!r}")
    if states(red).contains(pyatspi.STATE_CHECKED):
        fail("red is checked before anything was pressed")
    if states(red).contains(pyatspi.STATE_FOCUSABLE):
        fail("the circle claims it can take the keyboard focus")
    shortcut = red.queryAction().getKeyBinding(0)
    if shortcut != "Alt+1":
        fail(f"red's press offers the shortcut {shortcut!r}, not 'Alt+1'")
    if action_names(red) != ["Press", "Toggle"]:
        fail(f"red offers the actions {action_names(red)}, not Press and Toggle")

    press(red)
    # The caption under the circle is the one label that changed; its start text is the form's.
    def changed_label():
        changed = [i for i, label in enumerate(labels) if label.name != start_names[i]]
        return changed if len(changed) == 1 else None

    (changed,) = wait_for("one caption to change", changed_label)
    red_caption, red_start = labels[changed], start_names[changed]
    if red_caption.name != "geklickt":
        fail(f'the caption under red reads {red_caption.name!r}, not "geklickt"')
    wait_for("red to be checked", lambda: states(red).contains(pyatspi.STATE_CHECKED))
    wait_for("red's check to be announced", lambda: ("rot", 1) in announced)
    print('ok: pressing the circle "rot" checked it, said so, and its caption reads "geklickt"')

    press(green, "Toggle")
    wait_for("green to be checked by its toggle",
             lambda: states(green).contains(pyatspi.STATE_CHECKED))
    press(control(window, (pyatspi.ROLE_PUSH_BUTTON,), "Mischfarbe bestimmen"))
    wait_for('the field to read "gelb"', lambda: field_text(field) == "gelb")
    print('ok: green chosen by its toggle; red and green mix to "gelb" in the field')

    press(control(window, (pyatspi.ROLE_PUSH_BUTTON,), "Zurücksetzen"))
    wait_for(f"the caption to read {red_start!r} again", lambda: red_caption.name == red_start)
    wait_for("red to be unchecked", lambda: not states(red).contains(pyatspi.STATE_CHECKED))
    wait_for("red's cleared check to be announced", lambda: ("rot", 0) in announced)
    wait_for('the field to read "-"', lambda: field_text(field) == "-")
    print("ok: the reset cleared the caption, the check and the field")

    press(control(window, (pyatspi.ROLE_PUSH_BUTTON,), "Close"))
    try:
        code = program.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("the close button's action left the program running")
    if code != 0:
        fail(f"the program ended with exit code {code}")
    print("ok: the close button's action ends the program with exit code 0")


if __name__ == "__main__":
    try:
        main()
    finally:
        # However the run ended, the program it started does not outlive it.
        if program and program.poll() is None:
            program.kill()
            program.wait()
