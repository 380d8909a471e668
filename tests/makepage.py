#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Usage: makepage.py MAKEPAGE SOURCE_DIR

The page's generator, without a browser: every control of the window's form comes out as an
element at the form's place and size, read here from the form independently, with the heading
and a control's language where the form marks them; in another language, the texts from its
translation under the contexts the window's own would use, mirrored right to left; and a form or template that the page cannot
show whole is refused with a message that names what is wrong, never written as a page that
lacks it."""

import base64
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


# Debian copyright files of the two forms fonts come with: the licence's text in the fonts'
# paragraph, or that paragraph naming the licence and a stand-alone paragraph holding its text
# (with the typewritten dash "--" of the SIL Open Font License's own text). Each with a paragraph of
# Debian's packaging under another licence, and the second with a font of other holders.
FONT_COPYRIGHT = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Test Sans

Files: *
Copyright:
 Copyright (c) 2012 Test Foundry with Reserved Font Name Test.
License: SIL-OFL-1.1
 This Font Software is licensed under the SIL Open Font License,
 Version 1.1.
 .
 SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007
 .
 1) Neither the Font Software nor any of its individual components,in
    Original or Modified Versions, may be sold by itself.

Files: debian/*
Copyright: 2020 Packager
License: GPL-2+
 This package is free software.
"""
FONT_LICENCE_TEXT = """This Font Software is licensed under the SIL Open Font License,
Version 1.1.

SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007

1) Neither the Font Software nor any of its individual components,in
   Original or Modified Versions, may be sold by itself."""
FONT_COPYRIGHT_STANDALONE = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Test

Files: *
Copyright:
  2010,2012-2020, Test Inc.
  2015-2020, Test LLC.
License-Grant:
 This Font Software is licensed under the SIL Open Font License,
 Version 1.1.
License: OFL-1.1

Files:
 debian/*
Copyright:
  2013-2020, Packager
License: GPL-3+

Files:
 debian/Other/Other-Regular.ttf
Copyright:
  2007, Other Foundry
License: OFL-1.1

License: OFL-1.1
 PREAMBLE
 .
 "Modified Version" refers to any derivative
 made by adding to, deleting, or substituting --
 in part or in whole --
 any of the components of the Original Version.

License: GPL-3+
 This package is free software.
"""
FONT = b"wOF2 stand-in for the window's face"


LRELEASE = "/usr/lib/qt6/bin/lrelease"


def run(makepage, source, form, template=None, font_licence=FONT_COPYRIGHT, licence=None,
        language="de", translations=None):
    """makepage on FORM (text) with the page's own template, style and script, or TEMPLATE, and
    the program's LICENSE or LICENCE, in LANGUAGE, with TRANSLATIONS (ours and the toolkit's, as
    .ts texts) where it is not German. Gives the exit code, what it said, and the pages it wrote:
    index.html and the one file (with imsmanifest.xml as the third, where translated)."""
    web = source / "src" / "web"
    with tempfile.TemporaryDirectory(prefix="lumikra-makepage-") as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "form.ui").write_text(form, encoding="utf-8")
        if template is not None:
            (scratch / "page.html").write_text(template, encoding="utf-8")
        (scratch / "lumikra-sans.woff2").write_bytes(FONT)
        (scratch / "copyright").write_text(font_licence, encoding="utf-8")
        licence_file = source / "LICENSE"
        if licence is not None:
            licence_file = scratch / "LICENSE"
            licence_file.write_text(licence, encoding="utf-8")
        out = scratch / "out"
        out.mkdir()
        translated = []
        for option, ts in zip(("--translation", "--toolkit-translation"), translations or ()):
            (scratch / "t.ts").write_text(ts, encoding="utf-8")
            qm = scratch / f"{option[2:]}.qm"
            subprocess.run([LRELEASE, "-silent", scratch / "t.ts", "-qm", qm], check=True)
            translated += [option, qm]
        # A page in Arabic script has a face of its own for it.
        if language in ("ar", "fa"):
            (scratch / "arabic.woff2").write_bytes(FONT)
            translated += ["--script-font", scratch / "arabic.woff2"]
        result = subprocess.run(
            [makepage, "--form", scratch / "form.ui",
             "--template", scratch / "page.html" if template is not None else web / "page.html",
             "--style", web / "page.css", "--script", web / "page.js",
             "--site-head", web / "site.html", "--resources", source / "resources",
             "--app-manifest", source / "resources/web/manifest.webmanifest.in",
             "--language", language, *translated,
             "--font", scratch / "lumikra-sans.woff2",
             "--icon", source / "resources/icons/hicolor/32x32/apps/org.lumikra.Lumikra.png",
             "--licence", licence_file,
             "--font-licence", f"Liberation Sans=LiberationSans-Regular.ttf={scratch / 'copyright'}",
             "--version", "9.8.7", "--out", out],
            capture_output=True, text=True)
        one_file = "lumikra-9.8.7.html" if language == "de" else f"lumikra-9.8.7-{language}.html"
        names = ["index.html", one_file] + (["imsmanifest.xml"] if translations else [])
        pages = [out / name for name in names]
        pages = [p.read_text(encoding="utf-8") if p.exists() else None for p in pages]
        return result.returncode, result.stderr, pages


def controls(form):
    """Each control of the form with its class and geometry, read with ElementTree."""
    root = ET.fromstring(form).find("widget")
    for widget in root.findall("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        yield widget.get("class"), widget.get("name"), [int(rect.find(k).text)
                                                        for k in ("x", "y", "width", "height")]


def every_control_in_place(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    code, errors, (page, _) = run(makepage, source, form)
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


def moved(form, prop, source_name, target_name):
    """FORM with the property PROP moved from one control to another."""
    root = ET.fromstring(form)
    window = root.find("widget")
    source = window.find(f"widget[@name='{source_name}']")
    moving = source.find(f"property[@name='{prop}']")
    source.remove(moving)
    window.find(f"widget[@name='{target_name}']").append(moving)
    return ET.tostring(root, encoding="unicode")


# Which label is the page's heading, and which control speaks English, the page learns from the
# form: moved to other controls there, the heading and the language move with them in the page.
def heading_and_language(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    elsewhere = moved(moved(form, "headingLevel", "Label1", "Label3"), "locale", "BitBtn1",
                      "bzurueck")
    for what, form_text, heading, english in [
        ("the window's own form", form, "Label1", "BitBtn1"),
        ("the form with the marks moved", elsewhere, "Label3", "bzurueck"),
    ]:
        code, errors, (page, _) = run(makepage, source, form_text)
        check(code == 0 and page, f"{what}: exit {code}: {errors}")
        if not page:
            continue
        headings = re.findall(r'<(h[1-6]) id="(\w+)"', page)
        check(headings == [("h1", heading)],
              f"{what}: the headings are {headings}, the form makes {heading} the one h1")
        languages = re.findall(r'<\w+ id="(\w+)"[^>]* lang="([^"]*)"', page)
        check(languages == [(english, "en")],
              f"{what}: the elements with a language are {languages}, the form gives {english}"
              " English")


def ts(language, contexts):
    """A translation file: CONTEXTS maps each context to its source texts and translations."""
    body = "".join(
        f"<context><name>{name}</name>" + "".join(
            f"<message><source>{escape(source)}</source>"
            f"<translation>{escape(text)}</translation></message>"
            for source, text in messages.items()) + "</context>"
        for name, messages in contexts.items())
    return f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" ' \
           f'language="{language}" sourcelanguage="de">{body}</TS>'


# Another language comes from its translation as the window's retranslateUi() would take it: the
# form's texts under the form's class alone, never a text the form marks untranslatable; the
# lesson's and the page's own texts under theirs; Close in the toolkit's own word, with its key.
# Right to left, the controls are mirrored in the window and the labels keep their right edge.
def translated(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    ours = ts("ar", {
        "Tflumikra": {"Zurücksetzen": "مسح", "rot": "أحمر", "Alt+1": "Alt+9"},
        "Tflumikra2": {"Mischfarbe bestimmen": "امزج"},
        "Lumikra": {"gelb": "أصفر"},
        "messages": {"%1 geklickt": "تم النقر على %1", "%1: %2": "%1 = %2"},
        "page": {"Lumikra neu starten": "أعد التشغيل"},
    })
    toolkit = ts("ar", {"QGnomeTheme": {"&Close": "أ&غلق"}})
    code, errors, (page, one_file, manifest) = run(makepage, source, form, language="ar",
                                                   translations=(ours, toolkit))
    check(code == 0 and page and one_file, f"the form in Arabic: exit {code}: {errors}")
    if not page:
        return
    check('<html lang="ar" dir="rtl">' in page, "the Arabic page is not lang=ar, dir=rtl")
    check(re.search(r'<button id="bzurueck"[^>]*>مسح</button>', page),
          "the reset button is not in Arabic")
    check('id="Shape1" class="circle" role="checkbox" aria-checked="false" tabindex="-1" '
          'aria-label="أحمر" aria-keyshortcuts="Alt+1"' in page,
          "the red circle's name is not its translation, or its key is translated")
    check(re.search(r'<button id="b_mischfarbe"[^>]*>Mischfarbe bestimmen</button>', page),
          "a translation of another class's context reached the form")
    close = re.search(r'<button id="BitBtn1"[^>]*>', page)[0]
    check("أ<u>غ</u>لق" in page and 'aria-keyshortcuts="Alt+غ"' in close
          and "lang=" not in close,
          f"Close is not the toolkit's Arabic word with its key: {close}")
    data = json.loads(re.search(r'id="lesson">(.*?)</script>', page, re.S)[1])
    red_and_green = data["results"][data["mixed"][0b11]]
    check(red_and_green == ["أصفر", "Mischfarbe = أصفر"], f"red and green mix to {red_and_green}")
    check(data["circles"][0]["said"] == "تم النقر على أحمر",
          f"a press on red says {data['circles'][0]['said']!r}")
    check(">أعد التشغيل</button>" in page, "the restart button is not in Arabic")
    # bzurueck is at 252 and 168 wide in the form: its mirror's left edge is 452 - 420.
    check("#bzurueck{left:32px;top:232px;width:168px;height:38px" in page,
          "the reset button is not mirrored")
    check("#l_rot{right:31px;top:128px}" in page, "the red caption does not keep its right edge")
    check(manifest and '<imsmd:langstring xml:lang="ar">Additive Lumikra</imsmd:langstring>'
          in manifest and "<imsmd:language>ar</imsmd:language>" in manifest,
          "the SCORM manifest's meta-data do not name the lesson's language")


# The one file is the site's page with everything it shows inside it: it asks for no file, has
# none of a site's links and no service worker, and opens with the licence notices.
def one_file(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    code, errors, (site_page, page) = run(makepage, source, form)
    check(code == 0 and page, f"the one file: exit {code}: {errors}")
    if not page:
        return
    addresses = re.findall(r'(?:href|src)="([^"]*)"|url\(([^)]*)\)', page)
    addresses = [a or b for a, b in addresses]
    check(addresses, "the one file names neither its icon nor its font")
    outside = [a for a in addresses if not a.strip("'\"").startswith(("data:", "#"))]
    check(not outside, f"the one file asks for {outside}")
    font = "data:font/woff2;base64," + base64.b64encode(FONT).decode()
    check(font in page, "the one file does not hold the font")
    for link in ("manifest", "preload", "apple-touch-icon"):
        check(f'rel="{link}"' not in page, f"the one file links a {link}")
        check(f'rel="{link}"' in site_page, f"the site's page lacks its {link} link")
    lesson = lambda html: json.loads(re.search(r'id="lesson">(.*?)</script>', html, re.S)[1])
    check("serviceWorker" not in lesson(page), "the one file registers a service worker")
    check(lesson(site_page).get("serviceWorker") == "sw.js",
          "the site's page registers no service worker")
    # The notice comes right after the encoding's declaration, which a browser looks for in the
    # first 1024 bytes alone.
    notice = re.search(r'\n<meta charset="utf-8">\n<!--\n(.*?)\n-->\n', page, re.S)
    check(notice and len(page[:notice.start(1)].encode()) <= 1024,
          "the one file does not open with its encoding and then the notice")
    if notice:
        licence = (source / "LICENSE").read_text(encoding="utf-8").strip()
        for text in (licence, "Copyright (c) 2012 Test Foundry with Reserved Font Name Test.",
                     FONT_LICENCE_TEXT):
            check(text in notice[1], f"the notice lacks {text[:40]!r}")
        check("Packager" not in notice[1] and "GPL" not in notice[1],
              "the notice holds the copyright of Debian's packaging")
    # Without the notice and the two data: URLs, the one file is the site's page.
    plain = page[:notice.start(1) - len("<!--\n")] + page[notice.end():] if notice else page
    plain = plain.replace(font, "lumikra-sans.woff2")
    plain = re.sub(r'href="data:image/png;base64,[^"]*"', 'href="favicon.png"', plain)
    site_body = re.sub(r'<link rel="(apple-touch-icon|manifest|preload)"[^>]*>\n', "", site_page)
    site_body = site_body.replace(',"serviceWorker":"sw.js"', "")
    check(plain == site_body,
          "the one file is not the site's page with its files inside it")


# The font's notice from a copyright file that gives the licence's text in a paragraph of its
# own, the paragraph of all files names it, and the grant in a field of its own.
def licence_of_its_own(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    code, errors, (_, page) = run(makepage, source, form, font_licence=FONT_COPYRIGHT_STANDALONE)
    check(code == 0 and page, f"the licence in a paragraph of its own: exit {code}: {errors}")
    if not page:
        return
    notice = re.search(r"<!--\n(.*?)\n-->", page, re.S)[1]
    for text in ("2010,2012-2020, Test Inc.\n2015-2020, Test LLC.",
                 "This Font Software is licensed under the SIL Open Font License,\nVersion 1.1.",
                 "PREAMBLE\n\n\"Modified Version\" refers to any derivative\nmade by adding to,"
                 " deleting, or substituting \u2014\nin part or in whole \u2014\nany of the"
                 " components of the Original Version."):
        check(text in notice, f"the notice from a licence of its own lacks {text[:40]!r}")
    # Two hyphens in a row would make the one file a page that XML cannot read.
    check("--" not in notice, "the notice keeps the licence's \"--\"")
    for other in ("Packager", "Other Foundry", "GPL", "free software"):
        check(other not in notice, f"the notice holds {other!r}, which is not the font's")


# A control of each kind the page has no element for, a circle whose press chooses nothing, and
# a template that lacks a field: each must stop the build.
def refusals(makepage, source):
    form = (source / "src" / "ulumikra.ui").read_text(encoding="utf-8")
    spinner = form.replace('<widget class="AutoSizeLabel" name="Label3">',
                           '<widget class="QSpinBox" name="Label3">')
    unconnected = form.replace("<slot>Shape2MouseDown(", "<slot>nothing(")
    level_zero = re.sub(r'(name="headingLevel" stdset="0">\s*<number>)1<', r"\g<1>0<", form)
    elvish = form.replace('<locale language="English"', '<locale language="Elvish"')
    template = (source / "src" / "web" / "page.html").read_text(encoding="utf-8")
    cases = [
        ("a control of a kind the page cannot show", spinner, None, "QSpinBox"),
        ("a circle whose press chooses no colour", unconnected, None, "Shape2"),
        ("a heading of level 0", level_zero, None, "Label1: no heading level 0"),
        ("a locale of a language Qt does not know", elvish, None, "no language Elvish"),
        ("a template without the window", form, template.replace("@WINDOW@", ""), "@WINDOW@"),
        ("a form that is not a form", "<html/>", None, "not a Qt Designer form"),
    ]
    cases = [case + (FONT_COPYRIGHT,) for case in cases] + [
        ("a font licence that names no copyright", form, None, "no copyright",
         FONT_COPYRIGHT.replace("Files: *", "Files: src/*")),
        ("a font licence without its text", form, None, "lacks the text of its licence OFL-1.1",
         FONT_COPYRIGHT_STANDALONE.split("\nLicense: OFL-1.1\n PREAMBLE")[0]),
    ]
    licence = (source / "LICENSE").read_text(encoding="utf-8")
    cases = [case + (None,) for case in cases] + [
        ('a licence notice with "--", which would end its comment', form, None, '"--"',
         FONT_COPYRIGHT, licence.replace("The Lumikra", "The -- Lumikra")),
    ]
    for what, form_text, template_text, named, font_licence, licence_text in cases:
        code, errors, (page, _) = run(makepage, source, form_text, template_text, font_licence,
                                      licence_text)
        check(code == 1 and named in errors and page is None,
              f"{what}: exit {code}, page {'written' if page else 'not written'}, said {errors!r}"
              f" (should fail and name {named!r})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    makepage, source = sys.argv[1], pathlib.Path(sys.argv[2])
    every_control_in_place(makepage, source)
    heading_and_language(makepage, source)
    one_file(makepage, source)
    translated(makepage, source)
    licence_of_its_own(makepage, source)
    refusals(makepage, source)
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print("ok: every control in place, the heading and the language where the form puts them,"
          " the one file whole with the font's whole licence, and each fault refused")


if __name__ == "__main__":
    main()
