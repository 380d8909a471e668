#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Usage: makepage.py MAKEPAGE SOURCE_DIR

The page's generator, without a browser: every control of the window's form comes out as an
element at the form's place and size, read here from the form independently; and a form or
template that the page cannot show whole is refused with a message that names what is wrong,
never written as a page that lacks it."""

import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(makepage, source, form, template=None):
    """makepage on FORM (text) with the page's own template, style and script, or TEMPLATE."""
    web = source / "src" / "web"
    with tempfile.TemporaryDirectory(prefix="lumikra-makepage-") as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "form.ui").write_text(form, encoding="utf-8")
        if template is not None:
            (scratch / "page.html").write_text(template, encoding="utf-8")
        out = scratch / "index.html"
        result = subprocess.run(
            [makepage, scratch / "form.ui",
             scratch / "page.html" if template is not None else web / "page.html",
             web / "page.css", web / "page.js", source / "resources", out],
            capture_output=True, text=True)
        page = out.read_text(encoding="utf-8") if out.exists() else None
        return result.returncode, result.stderr, page


def controls(form):
    """Each control of the form with its class and geometry, read with ElementTree."""
    root = ET.fromstring(form).find("widget")
    for widget in root.findall("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        yield widget.get("class"), widget.get("name"), [int(rect.find(k).text)
                                                        for k in ("x", "y", "width", "height")]


def every_control_in_place(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    code, errors, page = run(makepage, source, form)
    check(code == 0 and page, f"the window's own form: exit {code}: {errors}")
    if not page:
        return
    names = []
    for kind, name, (x, y, width, height) in controls(form):
        names.append(name)
        rule = re.search(r"#%s\{([^}]*)\}" % re.escape(name), page)
        check(rule, f"{name}: no rule places it")
        if not rule:
            continue
        box = dict(part.split(":") for part in rule.group(1).split(";"))
        check(box.get("left") == f"{x}px" and box.get("top") == f"{y}px",
              f"{name}: at {box.get('left')},{box.get('top')}, the form says {x},{y}")
        # Captions take the size of their text; every other control the form's size.
        if kind != "AutoSizeLabel":
            check(box.get("width") == f"{width}px" and box.get("height") == f"{height}px",
                  f"{name}: {box.get('width')} by {box.get('height')}, the form says"
                  f" {width} by {height}")
    # The controls in the form's order, each an element of the window.
    found = [m for m in re.findall(r'<\w+ id="(\w+)"', page) if m in names]
    check(found == names, f"the elements come in the order {found}, the form's is {names}")


# A control of each kind the page has no element for, a circle whose press chooses nothing, and
# a template that lacks a field: each must stop the build.
def refusals(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    spinner = form.replace('<widget class="AutoSizeLabel" name="Label3">',
                           '<widget class="QSpinBox" name="Label3">')
    unconnected = form.replace("<slot>Shape2MouseDown(", "<slot>nothing(")
    template = (source / "src" / "web" / "page.html").read_text(encoding="utf-8")
    cases = [
        ("a control of a kind the page cannot show", spinner, None, "QSpinBox"),
        ("a circle whose press chooses no colour", unconnected, None, "Shape2"),
        ("a template without the window", form, template.replace("@WINDOW@", ""), "@WINDOW@"),
        ("a form that is not a form", "<html/>", None, "not a Qt Designer form"),
    ]
    for what, form_text, template_text, named in cases:
        code, errors, page = run(makepage, source, form_text, template_text)
        check(code == 1 and named in errors and page is None,
              f"{what}: exit {code}, page {'written' if page else 'not written'}, said {errors!r}"
              f" (should fail and name {named!r})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    makepage, source = sys.argv[1], pathlib.Path(sys.argv[2])
    every_control_in_place(makepage, source)
    refusals(makepage, source)
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print("ok: every control in place, and each fault refused")


if __name__ == "__main__":
    main()
