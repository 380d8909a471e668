#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The page as a screen reader finds it on the Linux accessibility bus (AT-SPI), which Firefox
# and WebKitGTK feed: the window's group of elements in the page, found by its name in the
# browser's web document, and the actions of its controls. Run by the web tests (engines.mjs)
# in the browser's private D-Bus session, it answers one JSON line with one JSON line:
#
#   {"do": "tree", "name": NAME}    the group named NAME: {"window": NODE, "children": [NODE]}
#   {"do": "act", "name": NAME, "role": ROLE, "control": CONTROL, "action": ACTION}
#                                   performs the action of the group's one child with that
#                                   role and name: {"done": ACTION}
#   {"do": "heard"}                 what reached a live region since the last ask:
#                                   {"heard": [{"added": TEXT, "whole": TEXT, "atomic": BOOL}]},
#                                   the text added, the region's whole text then, and whether
#                                   the region is to be read whole (aria-atomic)
#
# where NODE is {"role", "name", "description", "locale", "states", "attributes", "text",
# "children"} as AT-SPI gives them (locale: the language its text is in, null where the bus did
# not answer), role and state names
# as AT-SPI spells them; a child's children are given,
# theirs not. A fault is answered {"error": TEXT}. It ends when its input does.
# Debian's own python3, since pyatspi comes from Debian.
import json
import sys

import pyatspi
from gi.repository import Atspi, GLib

# The object replacement character, which stands for an element in its parent's text.
EMBEDDED = "\ufffc"
heard = []
found = {}


class Fault(Exception):
    pass


def pump():
    """Lets the events that reached the bus in through GLib's main loop."""
    while GLib.MainContext.default().iteration(False):
        pass


def attributes(accessible):
    try:
        pairs = accessible.getAttributes()
    except GLib.GError:
        return {}
    return dict(pair.split(":", 1) for pair in pairs if ":" in pair)


def text(accessible):
    try:
        content = accessible.queryText()
    except NotImplementedError:
        return None
    return content.getText(0, content.characterCount)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def children(accessible):
    return [child for child in accessible if child is not None]


def locale(accessible):
    """Its language, or None where the bus did not tell it (a call that timed out under load):
    an empty locale would pass for the window's, had that failed too."""
    try:
        return Atspi.Accessible.get_object_locale(accessible)
    except GLib.GError:
        return None


def node(accessible, depth):
    state = accessible.getState()
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "locale": locale(accessible),
        "states": sorted(Atspi.StateType(int(kind)).value_nick for kind in state.getStates()),
        "attributes": attributes(accessible),
        "text": text(accessible),
        "children": [node(child, depth - 1) for child in children(accessible)] if depth else [],
    }


def documents():
    """The browser's web documents, breadth first through its applications' windows."""
    queue = children(pyatspi.Registry.getDesktop(0))
    while queue:
        accessible = queue.pop(0)
        if accessible.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
            yield accessible
        else:
            queue.extend(children(accessible))


def group(name):
    """The one element named NAME in a web document, other than the document itself."""
    known = found.get(name)
    if known is not None:
        try:
            if (known.name == name and
                    not known.getState().contains(pyatspi.STATE_DEFUNCT)):
                return known
        except GLib.GError:
            pass
    for document in documents():
        queue = children(document)
        while queue:
            accessible = queue.pop(0)
            if accessible.name == name:
                found[name] = accessible
                return accessible
            queue.extend(children(accessible))
    raise Fault(f"no element named {name!r} in a web document")


def tree(request):
    window = group(request["name"])
    return {"window": node(window, 0),
            "children": [node(child, 1) for child in children(window)]}


def act(request):
    window = group(request["name"])
    matches = [child for child in children(window)
               if child.getRoleName() == request["role"] and child.name == request["control"]]
    if len(matches) != 1:
        raise Fault(f"{len(matches)} children {request['role']} {request['control']!r}")
    names = actions(matches[0])
    if request["action"] not in names:
        raise Fault(f"{request['control']!r} offers the actions {names}, "
                    f"not {request['action']!r}")
    if not matches[0].queryAction().doAction(names.index(request["action"])):
        raise Fault(f"{request['control']!r} refused its action {request['action']!r}")
    return {"done": request["action"]}


def spoken(accessible):
    """An element's text as a screen reader reads it: with the text of the elements it holds
    in place of their object replacement characters, or theirs alone where it has none."""
    own = text(accessible)
    inner = [spoken(child) for child in children(accessible)]
    if own is None:
        return " ".join(inner)
    parts = own.split(EMBEDDED)
    return "".join(part + (f" {inner[i]} " if i < len(inner) else "")
                   for i, part in enumerate(parts[:-1])) + parts[-1]


def region(accessible):
    while accessible is not None and "live" not in attributes(accessible):
        accessible = accessible.parent
    return accessible


def told(event):
    """What reaches a live region: an element added to it, or text into it (not the character
    that stands for an added element, which comes with the element's own event)."""
    try:
        where = attributes(event.source)
        if "container-live" not in where:
            return
        if event.type.startswith("object:children-changed:add"):
            added = spoken(event.any_data) if event.any_data is not None else ""
        elif event.any_data and event.any_data.strip(EMBEDDED):
            added = event.any_data
        else:
            return
        live = region(event.source)
        heard.append({"added": added, "whole": spoken(live) if live is not None else None,
                      "atomic": where.get("container-atomic") == "true"})
    except GLib.GError as error:  # an element that went away meanwhile
        heard.append({"added": None, "error": str(error)})


def listened(request):
    said = heard[:]
    heard.clear()
    return {"heard": said}


COMMANDS = {"tree": tree, "act": act, "heard": listened}


def main():
    pyatspi.Registry.registerEventListener(told, "object:children-changed:add",
                                           "object:text-changed:insert")
    for line in sys.stdin:
        request = json.loads(line)
        pump()
        try:
            answer = COMMANDS[request["do"]](request)
        except (Fault, GLib.GError) as error:
            answer = {"error": str(error)}
        print(json.dumps(answer, ensure_ascii=False), flush=True)


if __name__ == "__main__":
    main()
