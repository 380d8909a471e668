#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium, used as a learner uses it: with the mouse, the keyboard, a
touch screen and a screen reader, online and offline.
Usage: webtest.py SITE CASE   (CASE: page, mouse, keyboard, touch, pixels, close, offline,
unsupported, accessibility)"""

import itertools
import sys
import time

from browser import Browser, Failure, Site, check, wait_until

# Window points: the middle of each circle, and of each control.
CIRCLES = {"rot": (47, 96), "grün": (105, 96), "blau": (164, 96),
           "gelb": (45, 172), "magenta": (103, 171), "türkis": (162, 172)}
MIX, FIELD, CLOSE, RESET = (130, 251), (133, 297), (336, 296), (336, 251)

# The mixed colour of every single colour and every pair, and of the cases that matter besides.
EXPECTED = {
    (): "ungültig",
    ("rot",): "ungültig", ("grün",): "ungültig", ("blau",): "ungültig",
    ("gelb",): "gelb", ("magenta",): "magenta", ("türkis",): "türkis",
    ("rot", "grün"): "gelb", ("rot", "blau"): "magenta", ("grün", "blau"): "türkis",
    ("rot", "türkis"): "weiß", ("grün", "magenta"): "weiß", ("blau", "gelb"): "weiß",
    ("rot", "gelb"): "ungültig", ("rot", "magenta"): "ungültig",
    ("grün", "gelb"): "ungültig", ("grün", "türkis"): "ungültig",
    ("blau", "magenta"): "ungültig", ("blau", "türkis"): "ungültig",
    ("gelb", "magenta"): "ungültig", ("gelb", "türkis"): "ungültig",
    ("magenta", "türkis"): "ungültig",
    ("rot", "grün", "blau"): "weiß",
}
ENDED = "Lumikra wurde beendet."


def started(browser, site):
    browser.navigate(site.url)
    browser.wait_for_window()


def field_text(browser, press):
    """The result field's text. The first press into the field after it gains the focus
    selects all of it (the last press was on a button, which took the focus)."""
    press(*FIELD)
    return browser.copied_text()


def mixed(browser, chosen, press):
    """Presses the chosen circles and "Mischfarbe bestimmen", and reads the result."""
    for colour in chosen:
        press(*CIRCLES[colour])
    press(*MIX)
    return field_text(browser, press)


def lesson(browser, press):
    """Every single colour and pair, each mixed and then reset, pressed with `press`."""
    for chosen in itertools.chain([()], itertools.combinations(CIRCLES, 1),
                                  itertools.combinations(CIRCLES, 2), [("rot", "grün", "blau")]):
        text = mixed(browser, chosen, press)
        check(text == EXPECTED[chosen], f"{' + '.join(chosen) or 'nothing'}: {text!r}, "
              f"expected {EXPECTED[chosen]!r}")
        press(*RESET)
        text = field_text(browser, press)
        check(text == "-", f"after the reset from {chosen}: {text!r}")
        press(*RESET)


def window_is_whole(browser):
    x, y, width, height = browser.screen_rect()
    viewport = browser.evaluate("[innerWidth, innerHeight]")
    check((width, height) == (452, 342), f"the window is {width}x{height}, not 452x342")
    check(x >= 0 and y >= 0 and x + width <= viewport[0] and y + height <= viewport[1],
          f"the window ({x},{y} {width}x{height}) is not whole in {viewport}")


def case_page(site):
    with Browser() as browser:
        started(browser, site)
        check(browser.evaluate("document.title") == "Additive Lumikra",
              f"title {browser.evaluate('document.title')!r}")
        icon = browser.evaluate(
            "new Promise((done) => { const image = new Image();"
            " image.onload = () => done(image.naturalWidth); image.onerror = () => done(0);"
            " image.src = document.querySelector('link[rel=icon]').href; })", awaitPromise=True)
        check(icon == 32, f"the favicon did not load ({icon})")
        check(browser.message() == "", f"the page still says {browser.message()!r}")
        window_is_whole(browser)
        # Whatever the page or the browser asks for once it is up, the service worker included.
        browser.pump(2)
        failed = [e["params"] for e in browser.events if e["method"] == "Network.loadingFailed"]
        failed += [e["params"]["response"]["url"] for e in browser.events
                   if e["method"] == "Network.responseReceived"
                   and e["params"]["response"]["status"] >= 400]
        failed += [path for path, status in site.requests if status >= 400]
        check(not failed, f"failed requests: {failed}")


def case_mouse(site):
    with Browser() as browser:
        started(browser, site)
        lesson(browser, browser.click)
        # Any mouse button chooses a circle.
        browser.click(*CIRCLES["rot"], button="right")
        browser.click(*CIRCLES["grün"], button="middle")
        browser.click(*MIX)
        text = field_text(browser, browser.click)
        check(text == "gelb", f"right and middle button on rot and grün: {text!r}")


def case_keyboard(site):
    with Browser() as browser:
        started(browser, site)
        # "Mischfarbe bestimmen" has the focus from the start; Escape changes nothing.
        browser.key("Escape")
        browser.key("Enter")
        browser.key("Tab")
        text = browser.copied_text()
        check(text == "ungültig", f"Enter at start, then Tab to the field: {text!r}")
        # Shift+Tab back to the button; Alt+1 and Alt+2 choose rot and grün.
        browser.key("Tab", shift=True)
        browser.key("1", alt=True)
        browser.key("2", alt=True)
        browser.key("Space")
        browser.key("Tab")
        text = browser.copied_text()
        check(text == "gelb", f"Alt+1, Alt+2, Space: {text!r}")
        # Field, Close, Zurücksetzen: Space resets; the focus wraps round to the first button.
        browser.key("Tab")
        browser.key("Tab")
        browser.key("Space")
        browser.key("Tab")
        browser.key("Tab")
        text = browser.copied_text()
        check(text == "-", f"Space on Zurücksetzen: {text!r}")
        # Alt+3 to Alt+6, each alone.
        for digit, colour in zip("3456", ("blau", "gelb", "magenta", "türkis")):
            browser.key("Tab", shift=True)
            browser.key(digit, alt=True)
            browser.key("Enter")
            browser.key("Tab")
            text = browser.copied_text()
            check(text == EXPECTED[(colour,)], f"Alt+{digit}: {text!r}")
            browser.key("Tab")
            browser.key("Tab")
            browser.key("Space")
            browser.key("Tab")
            browser.key("Tab")
        # Enter in the field does nothing; Alt+C closes from anywhere.
        browser.key("Enter")
        check(browser.screen_rect(), "Enter in the field ended the program")
        browser.key("c", alt=True)
        wait_until("the page to say the program ended", lambda: browser.message() == ENDED)


def case_touch(site):
    for width, height in ((1024, 768), (768, 1024)):
        with Browser(width, height, touch=True) as browser:
            started(browser, site)
            window_is_whole(browser)
            for chosen in (("rot", "grün"), ("türkis",)):
                text = mixed(browser, chosen, browser.tap)
                check(text == EXPECTED[chosen], f"{width}x{height}, tapped {chosen}: {text!r}")
                browser.tap(*RESET)
                text = field_text(browser, browser.tap)
                check(text == "-", f"{width}x{height}, tapped reset: {text!r}")
                browser.tap(*RESET)


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def case_pixels(site):
    with Browser() as browser:
        started(browser, site)
        image = browser.screenshot()
        circles = {"rot": (255, 0, 0), "grün": (0, 255, 0), "blau": (0, 0, 255),
                   "gelb": (255, 255, 0), "magenta": (255, 0, 255), "türkis": (0, 255, 255)}
        for colour, rgb in circles.items():
            found = browser.pixel(*CIRCLES[colour], image)
            check(found == rgb, f"circle {colour} is {found}, not {rgb}")
        # The diagram, 119x118 at (304, 16): a point deep inside each of its regions.
        def picture(x, y):
            return browser.pixel(304 + x * 119 / 500, 16 + y * 118 / 500, image)
        regions = {(252, 100): (255, 0, 0), (363, 300): (0x18, 0xFF, 0x08),
                   (142, 303): (0, 0, 255), (305, 199): (255, 255, 0),
                   (198, 200): (0xFE, 0x02, 0xDF), (252, 291): (0x08, 0xFF, 0xF0),
                   (252, 233): (255, 255, 255), (10, 10): (255, 255, 255),
                   (490, 490): (255, 255, 255)}
        for (x, y), rgb in regions.items():
            found = picture(x, y)
            check(near(found, rgb, 24), f"diagram point ({x}, {y}) is {found}, not {rgb}")
        # Outside every control the window's own background shows, not the page's.
        background = browser.pixel(440, 330, image)
        page = image.getpixel((2, 2))
        check(background != page, f"the window's corner shows the page's colour {page}")


def case_close(site):
    with Browser() as browser:
        started(browser, site)
        browser.click(*CLOSE)
        wait_until("the page to say the program ended", lambda: browser.message() == ENDED)
        check(browser.screen_rect() is None, "the window is still on the page after Close")
        check(browser.evaluate("document.getElementById('restart').hidden") is False,
              "no way to start the program again")
        browser.evaluate("document.getElementById('restart').click()")
        browser.wait_for_window()
        text = mixed(browser, ("grün", "blau"), browser.click)
        check(text == "türkis", f"after starting again: {text!r}")


def case_offline(site):
    with Browser() as browser:
        started(browser, site)
        wait_until("the service worker to control the page",
                   lambda: browser.evaluate("!!navigator.serviceWorker.controller"))
        site.stop()
        browser.call("Network.emulateNetworkConditions",
                     {"offline": True, "latency": 0, "downloadThroughput": -1,
                      "uploadThroughput": -1})
        browser.call("Page.reload", {"ignoreCache": False})
        browser.wait_for_window()
        text = mixed(browser, ("rot", "grün"), browser.click)
        check(text == "gelb", f"offline: {text!r}")


def case_unsupported(site):
    """A browser without WebAssembly, or without WebGL, gets a German message, not a blank
    page."""
    # WebAssembly is taken away before the page's scripts run; WebGL is switched off.
    for flags, script, missing in (([], "delete window.WebAssembly;", "WebAssembly"),
                                   (["--disable-webgl"], "", "WebGL")):
        with Browser(flags=flags) as browser:
            if script:
                browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})
            browser.navigate(site.url)
            said = wait_until(f"the page to say {missing} is missing",
                              lambda: missing in (browser.message() or "") and browser.message())
            check(said.startswith("Dieser Browser kann Lumikra nicht ausführen"), said)
            check(browser.screen_rect() is None, f"without {missing} the window's area is shown")


# The window's controls as a screen reader finds them in the page (Chromium's accessibility
# tree), in the form's order: role, name, the properties that matter (any other of
# AX_PROPERTIES must be absent), and the box in the window that the element lies over: x, y,
# width, height. A caption's size follows its text, so only its place is given. Text is "text".
WINDOW = ("group", "Additive Lumikra", {}, (0, 0, 452, 342))
HOW_TO_CHOOSE = ("Wähle zwei Farben aus: Alt+1 rot, Alt+2 grün, Alt+3 blau, Alt+4 gelb, "
                 "Alt+5 magenta, Alt+6 türkis.")
CONTROLS = [
    ("text", "Ermittlung von Mischfarben", {}, (17, 11, None, None)),
    ("image", "Farbmischung", {}, (304, 16, 119, 118)),
    ("text", "Wähle zwei Farben aus:", {}, (17, 40, None, None)),
    ("checkbox", "rot", {"checked": "false", "keyshortcuts": "Alt+1",
                         "description": "rot (Alt+1)"}, (23, 80, 49, 32)),
    ("checkbox", "grün", {"checked": "false", "keyshortcuts": "Alt+2",
                          "description": "grün (Alt+2)"}, (80, 80, 50, 32)),
    ("checkbox", "blau", {"checked": "false", "keyshortcuts": "Alt+3",
                          "description": "blau (Alt+3)"}, (144, 80, 41, 32)),
    ("text", "rot", {}, (31, 128, None, None)),
    ("text", "grün", {}, (90, 128, None, None)),
    ("text", "blau", {}, (152, 129, None, None)),
    # The focused button is the one Enter presses, as the desktop says too.
    ("button", "Mischfarbe bestimmen", {"focusable": True, "focused": True, "keyshortcuts": "Enter",
                                        "description": HOW_TO_CHOOSE}, (23, 232, 215, 39)),
    ("textbox", "Mischfarbe", {"focusable": True, "readonly": False, "value": "-"},
     (27, 282, 212, 30)),
    ("button", "Close", {"focusable": True, "keyshortcuts": "Alt+C"}, (251, 281, 171, 31)),
    ("button", "Zurücksetzen", {"focusable": True}, (252, 232, 168, 38)),
    ("checkbox", "gelb", {"checked": "false", "keyshortcuts": "Alt+4",
                          "description": "gelb (Alt+4)"}, (26, 154, 38, 36)),
    ("checkbox", "magenta", {"checked": "false", "keyshortcuts": "Alt+5",
                             "description": "magenta (Alt+5)"}, (81, 154, 44, 35)),
    ("checkbox", "türkis", {"checked": "false", "keyshortcuts": "Alt+6",
                            "description": "türkis (Alt+6)"}, (137, 154, 51, 36)),
    ("text", "gelb", {}, (31, 203, None, None)),
    ("text", "magenta", {}, (80, 203, None, None)),
    ("text", "türkis", {}, (149, 203, None, None)),
    ("text", "Farbberechnung klappt so nicht exakt...", {}, (224, 160, None, None)),
    # Where the steps are told: one polite live region, empty at start.
    ("status", "", {"live": "polite", "text": ""}, None),
]
AX_PROPERTIES = ("checked", "keyshortcuts", "focusable", "focused", "readonly", "disabled",
                 "live", "value", "description", "text")

# The lesson through the page's elements: what is activated, then the circles checked, the
# field's value and what the live region says.
LESSON = [
    (("checkbox", "rot"), {"rot"}, "-", "rot geklickt"),
    (("checkbox", "grün"), {"rot", "grün"}, "-", "grün geklickt"),
    (("button", "Mischfarbe bestimmen"), {"rot", "grün"}, "gelb", "Mischfarbe: gelb"),
    (("button", "Zurücksetzen"), set(), "-", "Auswahl zurückgesetzt"),
]
# Tab from "Mischfarbe bestimmen", the focus at start, goes round Qt's focus chain.
TAB_ORDER = [("textbox", "Mischfarbe"), ("button", "Close"), ("button", "Zurücksetzen"),
             ("button", "Mischfarbe bestimmen")]


def window_tree(browser):
    """The window's group in Chromium's accessibility tree and its children, each as
    (role, name, properties, backend DOM node id)."""
    nodes = browser.call("Accessibility.getFullAXTree")["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}

    def field(node, key):
        return node.get(key, {}).get("value")

    def summary(node):
        role, name = field(node, "role"), field(node, "name")
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])
                      if p["name"] in AX_PROPERTIES}
        for key in ("value", "description"):
            if field(node, key):
                properties[key] = field(node, key)
        children = [by_id[c] for c in node.get("childIds", []) if c in by_id]
        text = "".join(field(c, "name") for c in children if field(c, "role") == "StaticText")
        if role == "generic" and text:
            role, name = "text", text
        elif role == "status":
            properties["text"] = text
        return role, name, properties, node.get("backendDOMNodeId")

    windows = [node for node in nodes if not node.get("ignored")
               and (field(node, "role"), field(node, "name")) == WINDOW[:2]]
    check(len(windows) == 1, f"{len(windows)} groups named {WINDOW[1]!r} in the page")
    children = [by_id[c] for c in windows[0].get("childIds", [])
                if c in by_id and not by_id[c].get("ignored")]
    return summary(windows[0]), [summary(child) for child in children]


def on_element(browser, backend_id, function):
    """Calls a JavaScript function on the element of an accessibility node, and returns what it
    returns."""
    element = browser.call("DOM.resolveNode", {"backendNodeId": backend_id})["object"]
    result = browser.call("Runtime.callFunctionOn",
                          {"objectId": element["objectId"], "functionDeclaration": function,
                           "returnByValue": True, "awaitPromise": True})
    if "exceptionDetails" in result:
        raise Failure(f"{function}: {result['exceptionDetails'].get('text')}")
    return result["result"].get("value")


def element_box(browser, backend_id):
    """The element's box in window points."""
    left, top = browser.screen_rect()[:2]
    x, y, width, height = on_element(
        browser, backend_id, "function () { const r = this.getBoundingClientRect();"
        " return [r.x, r.y, r.width, r.height]; }")
    return x - left, y - top, width, height


def node(children, role, name):
    found = [child for child in children if child[:2] == (role, name)]
    check(len(found) == 1, f"{len(found)} elements {role} {name!r} in the window")
    return found[0]


def boxes_lie_on_controls(browser, where):
    """Each element lies over its control's rectangle, and lets the pointer through to the
    canvas there."""
    window, children = window_tree(browser)
    check(element_box(browser, window[3]) == WINDOW[3],
          f"{where}: the window's element covers {element_box(browser, window[3])}")
    for (role, name, _, box), child in zip(CONTROLS, children):
        if box is None:
            continue
        x, y, width, height = element_box(browser, child[3])
        wanted = [b for b in box if b is not None]
        check([x, y, width, height][:len(wanted)] == wanted and width > 0 and height > 0,
              f"{where}: {role} {name!r} lies at {(x, y, width, height)}, not over {box}")
        left, top = browser.screen_rect()[:2]
        hit = browser.evaluate(f"document.elementFromPoint({left + x + width / 2},"
                               f" {top + y + height / 2}).tagName")
        check(hit == "CANVAS", f"{where}: a press on {role} {name!r} reaches {hit}, not the canvas")


def case_accessibility(site):
    """What a screen reader finds in the page, and the lesson done through it."""
    with Browser() as browser:
        started(browser, site)
        browser.call("Accessibility.enable")
        window, children = window_tree(browser)
        check(window[:2] == WINDOW[:2] and window[2] == WINDOW[2], f"the window is {window[:3]}")
        found = [child[:3] for child in children]
        wanted = [control[:3] for control in CONTROLS]
        for got, expected in itertools.zip_longest(found, wanted):
            check(got == expected, f"found {got}, expected {expected}")
        boxes_lie_on_controls(browser, "1024x768")

        # Every change of the live region's text, as a screen reader hears it.
        live = node(children, "status", "")
        on_element(browser, live[3], "function () { window.heard = [];"
                   " new MutationObserver((records) => { for (const r of records)"
                   " if (r.addedNodes.length) window.heard.push(this.textContent); })"
                   ".observe(this, {childList: true, characterData: true, subtree: true}); }")

        def state():
            _, now = window_tree(browser)
            checked = {name for role, name, properties, _ in now
                       if role == "checkbox" and properties.get("checked") == "true"}
            return (checked, node(now, "textbox", "Mischfarbe")[2].get("value"),
                    node(now, "status", "")[2]["text"])

        def step_gives(what, checked, value, said):
            wait_until(f"{what}: {said!r}", lambda: state() == (checked, value, said), timeout=10)
            # A step pressed twice would be told twice.
            time.sleep(0.3)
            heard = browser.evaluate("window.heard.splice(0)")
            check(heard == [said], f"{what}: the live region said {heard}, not once {said!r}")

        # A screen reader's default action is a click on the element.
        caption_box = element_box(browser, node(children, "text", "rot")[3])
        for (role, name), checked, value, said in LESSON:
            _, now = window_tree(browser)
            on_element(browser, node(now, role, name)[3], "function () { this.click(); }")
            step_gives(f"activating {role} {name!r}", checked, value, said)
            if name == "rot":
                _, now = window_tree(browser)
                x, y, width, height = element_box(browser, node(now, "text", "geklickt")[3])
                check((x, y) == caption_box[:2] and width > caption_box[2],
                      f"the caption under rot, now 'geklickt', lies at {(x, y, width, height)};"
                      f" at start {caption_box}")

        def focused():
            _, now = window_tree(browser)
            return [child[:2] for child in now if child[2].get("focused")]

        # The page's focus follows Qt's along Tab and Shift+Tab, and a press on a control.
        for control in TAB_ORDER:
            browser.key("Tab")
            wait_until(f"Tab to {control}", lambda: focused() == [control], timeout=5)
        browser.key("Tab", shift=True)
        wait_until("Shift+Tab to Zurücksetzen",
                   lambda: focused() == [("button", "Zurücksetzen")], timeout=5)
        browser.click(*FIELD)
        wait_until("a press on the field to focus it in the page",
                   lambda: focused() == [("textbox", "Mischfarbe")], timeout=5)
        # A press where no control takes it leaves Qt's focus, and the page's, where it was.
        browser.click(440, 330)
        time.sleep(0.3)
        check(focused() == [("textbox", "Mischfarbe")],
              f"after a press on the window's corner the page's focus is on {focused()}")

        # The lesson by keys, which reach Qt from the focused element: Qt presses the focused
        # button once, and the element is not clicked as well.
        browser.key("Tab", shift=True)
        browser.key("1", alt=True)
        step_gives("Alt+1", {"rot"}, "-", "rot geklickt")
        browser.key("2", alt=True)
        step_gives("Alt+2", {"rot", "grün"}, "-", "grün geklickt")
        browser.key("Enter")
        step_gives("Enter on Mischfarbe bestimmen", {"rot", "grün"}, "gelb", "Mischfarbe: gelb")
        # Focus on an element, as a screen reader moves it, moves Qt's focus there.
        _, now = window_tree(browser)
        on_element(browser, node(now, "button", "Zurücksetzen")[3],
                   "function () { this.focus(); }")
        wait_until("Zurücksetzen to have the focus",
                   lambda: focused() == [("button", "Zurücksetzen")], timeout=5)
        browser.key("Space")
        step_gives("Space on Zurücksetzen", set(), "-", "Auswahl zurückgesetzt")
        # Tab from elsewhere in the page, here a press on its top left corner, comes back to
        # the control with Qt's focus.
        left, top = browser.screen_rect()[:2]
        browser.click(5 - left, 5 - top)
        check(focused() == [], f"a press outside the window left the focus on {focused()}")
        browser.key("Tab")
        wait_until("Tab into the window to reach Zurücksetzen",
                   lambda: focused() == [("button", "Zurücksetzen")], timeout=5)

        # Nothing of it shows, not even the focus: the page looks the same without it. (Last,
        # since the focused element loses the focus when it is hidden.)
        shown = browser.screenshot()
        on_element(browser, window[3], "function () { this.style.visibility = 'hidden'; }")
        check(list(browser.screenshot().getdata()) == list(shown.getdata()),
              "the elements over the window can be seen")

    # Elsewhere in a narrower page, the elements still lie on their controls. This browser hides
    # window.chrome, so Qt takes cut, copy and paste from the window's container instead of the
    # document, as in Firefox and Safari: a text pasted while the field's element has the page's
    # focus reaches the field, once.
    with Browser(520, 700) as browser:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.chrome;"})
        started(browser, site)
        browser.call("Accessibility.enable")
        boxes_lie_on_controls(browser, "520x700")
        browser.evaluate("navigator.clipboard.writeText('Hallo')", awaitPromise=True)
        browser.click(*FIELD)
        wait_until("the field to have the focus",
                   lambda: node(window_tree(browser)[1], "textbox", "Mischfarbe")[2].get("focused"),
                   timeout=5)
        browser.key("v", ctrl=True)
        wait_until("the pasted text in the field",
                   lambda: node(window_tree(browser)[1], "textbox", "Mischfarbe")[2].get("value")
                   == "Hallo", timeout=5)


def main():
    folder, case = sys.argv[1], sys.argv[2]
    try:
        with Site(folder) as site:
            globals()[f"case_{case}"](site)
    except Failure as failure:
        print(f"FAIL {case}: {failure}")
        return 1
    print(f"PASS {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
