#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Usage: glossary.py SOURCE_DIR

The read-mes' glossary says what the lesson says: for German and every language of
translations/languages.txt, the row of README.md's table and the rows of README.txt's (in
both its halves) give the six captions, white, invalid and "geklickt" as the translation files
give them, and no language is missing or extra."""

import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# Each word of the glossary: its context in the translation files and its German source.
WORDS = [("Tflumikra", word) for word in ("rot", "grün", "blau", "gelb", "magenta", "türkis")]
WORDS += [("Lumikra", "weiß"), ("Lumikra", "ungültig"), ("messages", "geklickt")]
# Marks of direction that keep a plain-text table's columns in order; never part of a word.
MARKS = dict.fromkeys(map(ord, "\u200e\u200f"))


def words(translation):
    """The glossary's words in the language of TRANSLATION (a .ts file)."""
    found = {}
    for context in ET.parse(translation).getroot().iter("context"):
        for message in context.iter("message"):
            found[context.findtext("name"), message.findtext("source")] = \
                message.findtext("translation")
    return [found.get(word) for word in WORDS]


def markdown_rows(readme):
    """README.md's glossary: each language's tag and its words."""
    rows = {}
    for line in readme.splitlines():
        match = re.match(r"^\| `([a-z]+)` \|(.*)\|$", line)
        if match and line.count("|") == len(WORDS) + 2:
            rows[match[1]] = [cell.strip() for cell in match[2].split("|")]
    return rows


def text_rows(readme, tags):
    """README.txt's glossary, in each of its halves (German, English): each language's words,
    which its two tables give, a row for the captions and one for the rest."""
    parts = {}
    for line in readme.splitlines():
        match = re.match(r"^  ([a-z]+)  (\S.*)$", line)
        if match and match[1] in tags:
            cells = re.split(r"\s{2,}", match[2].translate(MARKS).strip())
            parts.setdefault(match[1], []).append(cells)
    return {tag: [sum(rows[half:half + 2], []) for half in range(0, len(rows), 2)]
            for tag, rows in parts.items()}


def main():
    source = pathlib.Path(sys.argv[1])
    listed = (source / "translations/languages.txt").read_text().splitlines()
    tags = [line.strip() for line in listed if re.match(r"^[a-z]", line)]
    wanted = {"de": [source for _, source in WORDS]}
    for tag in tags:
        wanted[tag] = words(source / f"translations/lumikra_{tag}.ts")
    failures = []
    table = markdown_rows((source / "README.md").read_text(encoding="utf-8"))
    if sorted(table) != sorted(wanted):
        failures.append(f"README.md's glossary has {sorted(table)}, the languages are"
                        f" {sorted(wanted)}")
    text = text_rows((source / "resources/web/README.txt").read_text(encoding="utf-8"), wanted)
    if sorted(text) != sorted(wanted):
        failures.append(f"README.txt's glossary has {sorted(text)}, the languages are"
                        f" {sorted(wanted)}")
    for tag, words_of in wanted.items():
        if tag in table and table[tag] != words_of:
            failures.append(f"README.md, {tag}: {table[tag]}, the translations say {words_of}")
        for half, row in enumerate(text.get(tag, [])):
            if row != words_of:
                failures.append(f"README.txt, half {half + 1}, {tag}: {row}, the translations say"
                                f" {words_of}")
        if tag in text and len(text[tag]) != 2:
            failures.append(f"README.txt has {len(text[tag])} glossaries for {tag}, not one in"
                            " each half")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print(f"PASS: the glossary of both read-mes says what the translations say, in {len(wanted)}"
          " languages")


if __name__ == "__main__":
    main()
