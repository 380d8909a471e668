#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's files as a server gets them, without a browser.

Usage: pagefiles.py CASE SITE [FONT]
  font            FONT, the cut of Liberation Sans the page carries, has a glyph for every
                  character a learner sees or types, keeps the licence and drops the reserved
                  font names, as the SIL Open Font License asks of a modified font
  precompressed   each FILE.gz and FILE.br in SITE holds exactly FILE, so that a server that
                  sends them sends this build; none is older than FILE, which is how a server's
                  keeper finds a stale copy; they can be read as FILE can; they come in pairs;
                  and every file the page loads has them
"""

import gzip
import pathlib
import re
import subprocess
import sys

from fontTools.ttLib import TTFont

# What a German keyboard types beyond ASCII, and what the window and its colour names show.
TYPED = "äöüÄÖÜß€„“‚‘–…°§µ²³½é"
SHOWN = "Ermittlung von Mischfarben Wähle zwei Farben aus: grün türkis weiß ungültig Zurücksetzen"
# The records that name the family; none may carry a name the licence reserves.
FAMILY_RECORDS = (1, 3, 4, 6, 16, 17)
RESERVED = ("Liberation", "Arimo")
# Files too small or already compressed are sent as they are.
LOADED = ("index.html", "start.js", "plumikra.js", "plumikra.wasm", "sw.js")


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def case_font(site, font_path):
    font = TTFont(font_path)
    cmap = font.getBestCmap()
    wanted = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    wanted |= set(TYPED) | set(SHOWN)
    missing = sorted(c for c in wanted if ord(c) not in cmap)
    if missing:
        fail(f"{font_path} has no glyph for {' '.join(f'U+{ord(c):04X}' for c in missing)}")
    # Far fewer glyphs than the whole font's 2,600: the point of the cut.
    if len(font.getGlyphOrder()) > 400:
        fail(f"{font_path} keeps {len(font.getGlyphOrder())} glyphs")
    # Kerning and hinting stay, so captions measure and look as with the full font. The page's
    # Qt lays text out without HarfBuzz, so the kerning it reads is the TrueType 'kern' table.
    for table in ("kern", "fpgm", "prep"):
        if table not in font:
            fail(f"{font_path} lost its {table} table")
    pairs = font["kern"].kernTables[0].kernTable
    if pairs.get(("A", "V"), 0) >= 0:
        fail(f"{font_path} does not kern A and V")
    names = {record.nameID: record.toUnicode() for record in font["name"].names
             if record.platformID == 3}
    for record in FAMILY_RECORDS:
        for reserved in RESERVED:
            if reserved in names.get(record, ""):
                fail(f"name record {record} keeps the reserved name {reserved!r}:"
                     f" {names[record]!r}")
    if names.get(1) != "Lumikra Sans":
        fail(f"the family is {names.get(1)!r}, not the name the program asks for")
    if "Red Hat" not in names.get(0, "") or "Open Font License" not in names.get(13, ""):
        fail("the copyright or licence record is gone")
    # The page must carry the licence the font is under.
    if "SIL Open Font License" not in (site / "LICENSE-fonts.txt").read_text():
        fail("LICENSE-fonts.txt is not the font's licence")
    print(f"PASS font: {len(cmap)} characters, {len(font.getGlyphOrder())} glyphs")


def unpack(packed):
    if packed.suffix == ".gz":
        return gzip.decompress(packed.read_bytes())
    return subprocess.run(["brotli", "-d", "-c", str(packed)], check=True,
                          stdout=subprocess.PIPE).stdout


def case_precompressed(site):
    copies = sorted(site.glob("*.gz")) + sorted(site.glob("*.br"))
    for name in LOADED:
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
    listed = re.search(r"const files = \[(.*?)\];", (site / "sw.js").read_text()).group(1)
    if ".gz'" in listed or ".br'" in listed:
        fail(f"the service worker names compressed copies: {listed}")
    print(f"PASS precompressed: {len(copies)} copies")


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("font", "precompressed"):
        sys.exit(__doc__)
    site = pathlib.Path(sys.argv[2])
    if sys.argv[1] == "font":
        case_font(site, pathlib.Path(sys.argv[3]))
    else:
        case_precompressed(site)


if __name__ == "__main__":
    main()
