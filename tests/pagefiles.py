#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's files as a server gets them, without a browser.

Usage: pagefiles.py CASE SITE [NODE]
       pagefiles.py licences PACKAGES FONT COPYRIGHT [FONT COPYRIGHT]...
  font            every page of SITE (index.html and each language's <tag>/index.html) draws
                  every character it can show (its texts and names, its description, its
                  noscript text, and the lesson's words and messages in its data) from the faces
                  its own style names, WOFF2 each, and none from a font of the system; the
                  German page's face, the cut of Liberation Sans the window's text is drawn in,
                  also has every character a learner types, keeps its kerning for browsers,
                  and keeps the licence and drops the reserved font names, as the SIL Open Font
                  License asks of a modified font
  precompressed   each FILE.gz and FILE.br in SITE holds exactly FILE, so that a server that
                  sends them sends this build; none is older than FILE, which is how a server's
                  keeper finds a stale copy; they can be read as FILE can; they come in pairs;
                  and the page and the service worker have them
  licences PACKAGES FONT COPYRIGHT [FONT COPYRIGHT]...
                  each one file in PACKAGES (lumikra-*.html) opens with a notice that holds,
                  for every font it embeds, that font's copyright lines and the whole text of
                  its licence, as the Debian copyright file COPYRIGHT of the font FONT it was
                  cut from gives them: the SIL Open Font License lets a font be passed on only
                  with both, and a one file is passed on alone
  javascript      every script of the page, and the service worker, parses (node --check with
                  NODE), the page's data parses as JSON, and the service worker keeps every
                  file of SITE for offline use and names no file SITE lacks
"""

import base64
import fnmatch
import gzip
import io
import html.parser
import json
import pathlib
import re
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

# What a German keyboard types beyond ASCII: the field takes what a learner types or pastes.
TYPED = "äöüÄÖÜß€„“‚‘–…°§µ²³½é"
# The records that name the family; none may carry a name the licence reserves.
FAMILY_RECORDS = (1, 3, 4, 6, 16, 17)
RESERVED = ("Liberation", "Arimo")
# The files that compress well; the others (images, the font) are compressed already, and a
# server sends them as they are.
COMPRESSED = ("index.html", "sw.js")


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


class Page(html.parser.HTMLParser):
    """index.html's scripts, the texts and names its elements show or tell, and its style."""

    def __init__(self, path):
        super().__init__()
        self.scripts = []  # (attributes, source)
        self.texts = []
        self.style = ""
        self._in = None
        self._attributes = {}
        self.feed(path.read_text(encoding="utf-8"))
        self.close()

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag in ("script", "style"):
            self._in, self._attributes = tag, attributes
            if tag == "script":
                self.scripts.append((attributes, ""))
        for name in ("aria-label", "aria-description", "title", "alt", "placeholder", "value"):
            if attributes.get(name):
                self.texts.append(attributes[name])
        if tag == "meta" and attributes.get("name") == "description":
            self.texts.append(attributes.get("content", ""))

    def handle_endtag(self, tag):
        if tag == self._in:
            self._in = None

    def handle_data(self, data):
        if self._in == "script":
            attributes, source = self.scripts[-1]
            self.scripts[-1] = (attributes, source + data)
        elif self._in == "style":
            self.style += data
        else:
            self.texts.append(data)


def strings(value):
    """Every string in a JSON value."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


def kerning(font, left, right):
    """What the GPOS 'kern' feature moves the character right by after left, in font units."""
    cmap = font.getBestCmap()
    first, second = cmap[ord(left)], cmap[ord(right)]
    gpos = font["GPOS"].table
    lookups = {index for record in gpos.FeatureList.FeatureRecord
               if record.FeatureTag == "kern" for index in record.Feature.LookupListIndex}
    total = 0
    for index in sorted(lookups):
        for table in gpos.LookupList.Lookup[index].SubTable:
            if table.LookupType == 9:  # an extension, which holds the table itself
                table = table.ExtSubTable
            if table.LookupType != 2 or first not in table.Coverage.glyphs:
                continue
            if table.Format == 1:
                pairs = table.PairSet[table.Coverage.glyphs.index(first)].PairValueRecord
                values = [pair.Value1 for pair in pairs if pair.SecondGlyph == second]
            else:
                row = table.Class1Record[table.ClassDef1.classDefs.get(first, 0)]
                values = [row.Class2Record[table.ClassDef2.classDefs.get(second, 0)].Value1]
            total += sum(getattr(value, "XAdvance", 0) or 0 for value in values if value)
    return total


def faces(page, path):
    """The faces the style of the page at PATH names (@font-face src), each as its file's name
    or "data: URL" and the font: a file beside the page or inside it as a data: URL."""
    found = []
    for rule in re.findall(r"@font-face\s*\{([^}]*)\}", page.style):
        for url in re.findall(r"url\(\s*['\"]?([^'\")]+)['\"]?\s*\)", rule):
            if url.startswith("data:"):
                data = base64.b64decode(url.partition(";base64,")[2])
                name = "a data: URL"
            else:
                file = path.parent / url
                if not file.is_file():
                    fail(f"{path}: the style names {url}, which the site lacks")
                data, name = file.read_bytes(), url
            if data[:4] != b"wOF2":
                fail(f"{path}: {name} is no WOFF2 font")
            found.append((name, TTFont(io.BytesIO(data))))
    if not found:
        fail(f"{path}: the style names no font")
    return found


# Marks of the text's direction, which a browser never draws.
BIDI_MARKS = {"\u200e", "\u200f", "\u061c", *map(chr, range(0x202A, 0x202F)),
              *map(chr, range(0x2066, 0x206A))}


def shown(page):
    """Every character the page can show: its elements' texts and names, its description and
    noscript text, and the messages and results in the page's data."""
    text = "".join(page.texts)
    for attributes, source in page.scripts:
        if attributes.get("type") == "application/json":
            text += "".join(strings(json.loads(source)))
    return {c for c in text if not c.isspace() and c not in BIDI_MARKS}


def families(page):
    """The families the page's own faces are named by, and the first family of every other rule
    of its style that names one (font: or font-family:)."""
    own = set()
    named = []
    for block, body in re.findall(r"(@font-face|[^{}]*)\{([^}]*)\}", page.style):
        for declaration in body.split(";"):
            prop, _, value = declaration.partition(":")
            prop = prop.strip()
            if prop not in ("font", "font-family"):
                continue
            if block.strip() == "@font-face":
                own.add(value.strip().strip("'\""))
                continue
            value = value.strip()
            if prop == "font" and value != "inherit":
                # The family comes last in the shorthand, after the size.
                value = re.sub(r"^.*?\d+(px|pt|em|rem|%)(/\S+)?\s+", "", value)
            named.append((block.strip(), value.split(",")[0].strip().strip("'\"")))
    return own, named


def case_font(site):
    pages = [site / "index.html", *sorted(site.glob("*/index.html"))]
    for path in pages:
        page = Page(path)
        # Nothing of the page is drawn in a face of the system's: every rule that names a family
        # names one of the page's own first.
        own, named = families(page)
        foreign = [(rule, family) for rule, family in named
                   if family not in own and family != "inherit"]
        if foreign:
            fail(f"{path.relative_to(site)}: these rules draw in a face of the system's: {foreign}")
        cmaps = [font.getBestCmap() for _, font in faces(page, path)]
        missing = sorted(c for c in shown(page) if not any(ord(c) in cmap for cmap in cmaps))
        if missing:
            fail(f"{path.relative_to(site)}: no face of its own draws"
                 f" {' '.join(f'{c} U+{ord(c):04X}' for c in missing)}")

    # The German page's face, which the window's text is drawn in.
    page = Page(site / "index.html")
    font_name, font = faces(page, site / "index.html")[0]
    font_path = pathlib.Path(font_name)
    cmap = font.getBestCmap()
    wanted = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    wanted |= set(TYPED)
    missing = sorted(c for c in wanted if ord(c) not in cmap)
    if missing:
        fail(f"{font_path.name} has no glyph for {' '.join(f'U+{ord(c):04X}' for c in missing)}")
    # Far fewer glyphs than the whole font's 2,600: the point of the cut.
    if len(font.getGlyphOrder()) > 400:
        fail(f"{font_path.name} keeps {len(font.getGlyphOrder())} glyphs")
    # Captions measure and look as with the whole font: browsers kern by the OpenType tables.
    for left, right in (("A", "V"), ("T", "e")):
        if "GPOS" not in font or kerning(font, left, right) >= 0:
            fail(f"{font_path.name} does not kern {left} and {right}")
    names = {record.nameID: record.toUnicode() for record in font["name"].names
             if record.platformID == 3}
    for record in FAMILY_RECORDS:
        for reserved in RESERVED:
            if reserved in names.get(record, ""):
                fail(f"name record {record} keeps the reserved name {reserved!r}:"
                     f" {names[record]!r}")
    if names.get(1) != "Lumikra Sans":
        fail(f"the family is {names.get(1)!r}, not Lumikra Sans")
    if "Red Hat" not in names.get(0, "") or "Open Font License" not in names.get(13, ""):
        fail("the copyright or licence record is gone")
    # The page must carry the licence the font is under.
    if "SIL Open Font License" not in (site / "LICENSE-fonts.txt").read_text():
        fail("LICENSE-fonts.txt is not the font's licence")
    print(f"PASS font: every character of {len(pages)} pages from their own faces;"
          f" {font_path.name}, {len(cmap)} characters, {len(font.getGlyphOrder())} glyphs")


def copyright_paragraphs(text):
    """A Debian copyright file's paragraphs, each field with its lines: the value on the field's
    own line first, then its continuation lines, of which " ." is an empty one."""
    paragraphs = []
    for block in re.split(r"\n[ \t]*\n", text.strip()):
        fields, field = {}, None
        for line in block.split("\n"):
            if line[:1] in (" ", "\t"):
                fields[field].append("" if line.strip() == "." else line.strip())
            else:
                field, _, value = line.partition(":")
                fields[field] = [value.strip()]
        paragraphs.append(fields)
    return paragraphs


def names_file(pattern, file):
    """Whether a Files pattern covers the font FILE, whose place in the font's sources is not
    known here: "*" does, and a pattern whose last part is made for such a name."""
    last = pattern.rsplit("/", 1)[-1]
    return pattern == "*" or (last != "*" and fnmatch.fnmatchcase(file, last))


def font_licence(font_file, copyright):
    """The copyright lines of the paragraph of COPYRIGHT (a Debian copyright file's text) that
    covers FONT_FILE, and the text of its licence: that paragraph's own, or the stand-alone
    paragraph of its licence's name."""
    paragraphs = copyright_paragraphs(copyright)
    covering = [p for p in paragraphs if "Files" in p
                and any(names_file(pattern, font_file) for pattern in " ".join(p["Files"]).split())]
    if not covering:
        fail(f"the copyright file of {font_file} has no paragraph for it")
    files = covering[-1]  # the last paragraph that names a file is the one that holds for it
    lines = [line for line in files.get("Copyright", []) if line]
    name, *text = files.get("License", [""])
    if not text:
        text = next((p["License"][1:] for p in paragraphs
                     if "Files" not in p and p.get("License", [""])[0] == name), [])
    if not lines or not "".join(text):
        fail(f"the copyright file of {font_file} gives no copyright or no text of {name!r}")
    return lines, "\n".join(text)


def spaced(text):
    """TEXT with each run of white space as one space, how lines are broken being no part of
    it, and the typewritten dash "--" as the dash it stands for, which a comment must hold in
    its place."""
    return " ".join(text.replace("--", "\u2014").split())


def case_licences(packages, fonts):
    # Each source font by the records its cuts keep as they are: its copyright and trademark.
    sources = {}
    for font_path, copyright_path in fonts:
        records = TTFont(font_path)["name"]
        key = (records.getDebugName(0), records.getDebugName(7))
        sources[key] = (pathlib.Path(font_path).name,
                        pathlib.Path(copyright_path).read_text(encoding="utf-8"))
    files = sorted(packages.glob("lumikra-*.html"))
    if not files:
        fail(f"{packages} holds no one file")
    for path in files:
        page = path.read_text(encoding="utf-8")
        notice = re.search(r'\n<meta charset="utf-8">\n<!--\n(.*?)\n-->\n', page, re.S)
        if not notice:
            fail(f"{path.name} does not open with a notice")
        notice = spaced(notice.group(1))
        embedded = re.findall(r"url\(['\"]?data:font/woff2;base64,([A-Za-z0-9+/=]+)", page)
        if not embedded:
            fail(f"{path.name} embeds no font")
        for data in embedded:
            records = TTFont(io.BytesIO(base64.b64decode(data)))["name"]
            family = records.getDebugName(1)
            key = (records.getDebugName(0), records.getDebugName(7))
            if key not in sources:
                fail(f"{path.name} embeds {family!r}, cut from none of the fonts given")
            font_file, copyright = sources[key]
            lines, text = font_licence(font_file, copyright)
            for line in lines:
                if spaced(line) not in notice:
                    fail(f"{path.name}: the notice lacks {family!r}'s copyright {line!r}")
            if spaced(text) not in notice:
                fail(f"{path.name}: the notice lacks the whole licence of {family!r}"
                     f" (cut from {font_file}), which begins {text[:60]!r}")
        print(f"PASS licences: {path.name}, {len(embedded)} fonts, each with its whole licence")


def unpack(packed):
    if packed.suffix == ".gz":
        return gzip.decompress(packed.read_bytes())
    return subprocess.run(["brotli", "-d", "-c", str(packed)], check=True,
                          stdout=subprocess.PIPE).stdout


def page_folders(site):
    """The site's root, German's, and the folder of each other language, each with its page."""
    return [site] + sorted(folder for folder in site.iterdir()
                           if folder.is_dir() and (folder / "index.html").is_file())


def kept_files(site):
    """The names in the service worker's list of files, which it writes on one line."""
    listed = re.search(r"const files = \[(.*?)\];", (site / "sw.js").read_text())
    if not listed:
        fail("the service worker has no list of files on one line")
    return re.findall(r"'([^']*)'", listed.group(1))


def case_precompressed(site):
    for folder in page_folders(site):
        precompressed(folder)


def precompressed(site):
    copies = sorted(site.glob("*.gz")) + sorted(site.glob("*.br"))
    for name in COMPRESSED:
        for suffix in (".gz", ".br"):
            if not (site / (name + suffix)).is_file():
                fail(f"{name} has no {suffix} beside it")
    for packed in copies:
        plain = packed.with_suffix("")
        if not plain.is_file():
            fail(f"{packed.name} lies beside no file of the page")
        data = plain.read_bytes()
        if unpack(packed) != data:
            fail(f"{packed.name} does not hold this build's {plain.name}")
        if packed.stat().st_size >= len(data):
            fail(f"{packed.name} is no smaller than {plain.name}")
        if packed.stat().st_mtime_ns < plain.stat().st_mtime_ns:
            fail(f"{packed.name} is older than {plain.name}")
        # A server's workers run as a user of their own, and read what they may read of FILE.
        if plain.stat().st_mode & 0o444 & ~packed.stat().st_mode:
            fail(f"{packed.name} may not be read by all who may read {plain.name}")
        other = plain.with_name(plain.name + (".br" if packed.suffix == ".gz" else ".gz"))
        if not other.is_file():
            fail(f"{packed.name} has no {other.name} beside it")
    # The service worker keeps the plain names; the server picks the encoding.
    packed_names = [name for name in kept_files(site) if name.endswith((".gz", ".br"))]
    if packed_names:
        fail(f"the service worker names compressed copies: {packed_names}")
    print(f"PASS precompressed: {len(copies)} copies in {site.name}")


def node_check(node, source, suffix, what):
    with tempfile.TemporaryDirectory(prefix="lumikra-scripts-") as folder:
        script = pathlib.Path(folder) / f"script{suffix}"
        script.write_text(source, encoding="utf-8")
        checked = subprocess.run([node, "--check", str(script)], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True)
    if checked.returncode:
        fail(f"{what} does not parse:\n{checked.stdout}")


def case_javascript(site, node):
    for folder in page_folders(site):
        javascript(folder, node, shared=site)


def javascript(site, node, shared):
    page = Page(site / "index.html")
    scripts = 0
    for number, (attributes, source) in enumerate(page.scripts, 1):
        kind = attributes.get("type", "").lower()
        what = f"index.html's script {number}"
        if kind == "application/json":
            try:
                json.loads(source)
            except ValueError as error:
                fail(f"{what}, the page's data, is not JSON: {error}")
            continue
        if kind not in ("", "text/javascript", "module"):
            fail(f"{what} is of the type {kind!r}, which the test does not know")
        if "src" in attributes:
            what = attributes["src"]
            if not (site / what).is_file():
                fail(f"index.html loads the script {what}, which the site lacks")
            source = (site / what).read_text(encoding="utf-8")
        # A classic script parses as CommonJS does, a module as a module.
        node_check(node, source, ".mjs" if kind == "module" else ".cjs", what)
        scripts += 1
    if not scripts:
        fail("index.html has no script")
    node_check(node, (site / "sw.js").read_text(encoding="utf-8"), ".cjs", "sw.js")

    # What the service worker keeps is what a reload without a network finds: every file of its
    # folder, and the folder's own address, which gives index.html. A language's folder keeps
    # the icons it shares with the root too (../), but no other language's files.
    listed = kept_files(site)
    files = {path.name for path in site.iterdir()
             if path.is_file() and path.suffix not in (".gz", ".br") and path.name != "sw.js"}
    unkept = sorted(files - set(listed))
    if unkept:
        fail(f"{site.name}/sw.js does not keep {', '.join(unkept)}")
    elsewhere = {name for name in set(listed) - files - {"./"}
                 if site != shared and name.startswith("../") and "/" not in name[3:]
                 and (shared / name[3:]).is_file() and name[3:] != "index.html"}
    unknown = sorted(set(listed) - files - elsewhere - {"./"})
    if unknown or "./" not in listed:
        fail(f"{site.name}/sw.js keeps {', '.join(unknown) or 'no ./'}, which the site lacks:"
             " its install fails, and the page is not kept at all")
    print(f"PASS javascript: {scripts} scripts of {site.name}/index.html and sw.js; sw.js keeps "
          f"{len(listed)} files")


def main():
    if sys.argv[1:2] == ["licences"] and len(sys.argv) >= 5 and len(sys.argv) % 2:
        fonts = list(zip(sys.argv[3::2], sys.argv[4::2]))
        case_licences(pathlib.Path(sys.argv[2]), fonts)
        return
    cases = {"font": 3, "precompressed": 3, "javascript": 4}
    if len(sys.argv) < 2 or cases.get(sys.argv[1]) != len(sys.argv):
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[2])
    if sys.argv[1] == "font":
        case_font(site)
    elif sys.argv[1] == "precompressed":
        case_precompressed(site)
    else:
        case_javascript(site, sys.argv[3])


if __name__ == "__main__":
    main()
