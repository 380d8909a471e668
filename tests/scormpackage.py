#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Usage: scormpackage.py PACKAGES CONTROL_DOCUMENTS VERSION TRANSLATIONS

The SCORM 1.2 packages as a learning platform's importer reads them, without a platform: the
German lumikra-VERSION-scorm12.zip in PACKAGES, and lumikra-VERSION-TAG-scorm12.zip for every
language that TRANSLATIONS/languages.txt lists, and no other. Each holds at its root the
manifest, the page as the very bytes of its one file beside it (lumikra-VERSION[-TAG].html),
the licences and the four control documents, identical to those stored in CONTROL_DOCUMENTS
(which are themselves the copies their read-me's sums name). Each manifest validates against
SCORM 1.2's schemas (scormmanifest.xsd, with xmllint), and its references hold, which no schema
checks: the default organization, its one item, the one SCO that item launches, and a file in
the zip for every href; its titles are the window's title in the package's language
(TRANSLATIONS/lumikra_TAG.ts), which a language's package names in its IMS meta-data, as the
title with its xml:lang and as the lesson's language; German's has none.
Broken manifests made from each real one must each be refused, by the check that is there for
their fault."""

import copy
import hashlib
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

IMSCP = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
XSI = "http://www.w3.org/2001/XMLSchema-instance"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
IMSMD = "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1"
NS = {"cp": IMSCP, "md": IMSMD}
SCORMTYPE = f"{{{ADLCP}}}scormtype"
CONTROL_DOCUMENTS = ("imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd", "imsmd_rootv1p2p1.xsd",
                     "ims_xml.xsd")
# What the package holds, every file at its root; a learning platform unpacks it as it is.
LICENCES = {"LICENSE.txt": "MIT License", "LICENSE-fonts.txt": "SIL Open Font License"}
CONTENTS = {"imsmanifest.xml", "index.html", *LICENCES, *CONTROL_DOCUMENTS}
TITLE = "Additive Lumikra"
SCHEMA = pathlib.Path(__file__).with_name("scormmanifest.xsd")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def schema_problems(manifest, control_documents):
    """What xmllint finds wrong with MANIFEST (bytes) against SCORM 1.2's schemas; none if it
    validates. ims_xml.xsd binds the xml namespace as its default, which libxml2 reports as a
    namespace error and then reads it all the same, so the verdict is xmllint's own line."""
    with tempfile.TemporaryDirectory(prefix="lumikra-scorm-") as scratch:
        scratch = pathlib.Path(scratch)
        for name in CONTROL_DOCUMENTS:
            shutil.copyfile(control_documents / name, scratch / name)
        shutil.copyfile(SCHEMA, scratch / SCHEMA.name)
        (scratch / "imsmanifest.xml").write_bytes(manifest)
        result = subprocess.run(["xmllint", "--noout", "--schema", SCHEMA.name, "imsmanifest.xml"],
                                cwd=scratch, capture_output=True, text=True)
    said = (result.stdout + result.stderr).splitlines()
    if result.returncode == 0 and "imsmanifest.xml validates" in said:
        return []
    named = [line for line in said if "imsmanifest.xml" in line]
    return named or [f"xmllint exit {result.returncode}: {' '.join(said)}"]


def reference_problems(manifest, names, title=TITLE, language=None):
    """What a platform's importer would trip over in MANIFEST (bytes) that the schemas let
    pass, with NAMES the files in the package, TITLE the window's title and LANGUAGE the tag
    of a package in another language than German."""
    problems = []
    root = ET.fromstring(manifest)
    metadata = (root.findtext("cp:metadata/cp:schema", namespaces=NS),
                root.findtext("cp:metadata/cp:schemaversion", namespaces=NS))
    # Platforms tell SCORM 1.2 from SCORM 2004 by the schema version.
    if metadata != ("ADL SCORM", "1.2"):
        problems.append(f"the metadata say {metadata}, not ('ADL SCORM', '1.2')")
    resources = {resource.get("identifier"): resource
                 for resource in root.iterfind("cp:resources/cp:resource", NS)}
    for element in root.iter():
        reference = element.get("identifierref")
        if reference is not None and reference not in resources:
            problems.append(f"identifierref {reference!r} names no resource")
        href = element.get("href")
        if href is not None and href not in names:
            problems.append(f"href {href!r} names no file in the package")

    scos = [identifier for identifier, resource in resources.items()
            if resource.get(SCORMTYPE) == "sco"]
    if len(scos) != 1:
        problems.append(f"the SCOs are {scos}, not one")

    # What the learner meets: the default organization, and in it the one item that launches
    # the SCO.
    default = root.find("cp:organizations", NS)
    default = default.get("default") if default is not None else None
    organizations = {organization.get("identifier"): organization
                     for organization in root.iterfind("cp:organizations/cp:organization", NS)}
    if default not in organizations:
        problems.append(f"the default organization {default!r} is none of"
                        f" {sorted(organizations)}")
        return problems
    organization = organizations[default]
    items = list(organization.iter(f"{{{IMSCP}}}item"))
    titles = [organization.find("cp:title", NS)]
    titles += [item.find("cp:title", NS) for item in items]
    said = [None if t is None else t.text for t in titles]
    if set(said) != {title}:
        problems.append(f"the titles are {said}, not {title!r}")
    general = root.find("cp:metadata/md:lom/md:general", NS)
    named = (None, None, None) if general is None else (
        general.findtext("md:title/md:langstring", namespaces=NS),
        general.find("md:title/md:langstring", NS).get(XML_LANG)
        if general.find("md:title/md:langstring", NS) is not None else None,
        general.findtext("md:language", namespaces=NS))
    wanted = (None, None, None) if language is None else (title, language, language)
    if named != wanted:
        problems.append(f"the meta-data name the title, its xml:lang and the language {named},"
                        f" not {wanted}")
    launched = [item.get("identifierref") for item in items]
    if launched != scos[:1]:
        problems.append(f"the default organization's items launch {launched}, not the one SCO"
                        f" {scos[:1]}")
    return problems


def manifest_text(root):
    return ET.tostring(root, encoding="UTF-8", xml_declaration=True)


# Each fault a manifest could be built with, made from the real one, with what its refusal
# must name: the reference checks refuse the first ones, which the schemas let pass, and the
# schemas the last.
def dangling_reference(root):
    root.find(".//cp:item", NS).set("identifierref", "lesson-pages")


def no_default(root):
    root.find("cp:organizations", NS).attrib.pop("default", None)


def default_names_an_item(root):
    # An IDREF to any identifier passes the schema; only an organization's is a default.
    organizations = root.find("cp:organizations", NS)
    organizations.set("default", organizations.find(".//cp:item", NS).get("identifier"))


def launches_a_missing_file(root):
    root.find(".//cp:resource", NS).set("href", "lesson.html")


def lists_a_missing_file(root):
    root.find(".//cp:resource/cp:file", NS).set("href", "lumikra.html")


def second_sco(root):
    resources = root.find("cp:resources", NS)
    second = copy.deepcopy(resources.find("cp:resource", NS))
    second.set("identifier", "more-files")
    resources.append(second)


def item_launches_an_asset(root):
    resources = root.find("cp:resources", NS)
    asset = copy.deepcopy(resources.find("cp:resource", NS))
    asset.set("identifier", "asset-files")
    asset.set(SCORMTYPE, "asset")
    resources.append(asset)
    root.find(".//cp:item", NS).set("identifierref", "asset-files")


def title_in_another_language(root):
    general = root.find("cp:metadata/md:lom/md:general", NS)
    if general is None:
        metadata = root.find("cp:metadata", NS)
        general = ET.SubElement(ET.SubElement(metadata, f"{{{IMSMD}}}lom"), f"{{{IMSMD}}}general")
        ET.SubElement(general, f"{{{IMSMD}}}language")
    general.find("md:language", NS).text = "tlh"


def metadata_last(root):
    metadata = root.find("cp:metadata", NS)
    root.remove(metadata)
    root.append(metadata)


BROKEN = [
    ("an item's identifierref names no resource", dangling_reference, "'lesson-pages'"),
    ("the organizations name no default", no_default, "organization None"),
    ("the default names an item", default_names_an_item, "is none of"),
    ("the SCO launches a file the zip lacks", launches_a_missing_file, "'lesson.html'"),
    ("the SCO lists a file the zip lacks", lists_a_missing_file, "'lumikra.html'"),
    ("a second SCO", second_sco, "not one"),
    ("the one item launches an asset", item_launches_an_asset, "launch ['asset-files']"),
    ("a title in another language", title_in_another_language, "'tlh'"),
    ("the metadata after the resources, which the schema refuses", metadata_last,
     "element metadata: Schemas validity error"),
]


def read_package(package):
    """The zip's files by name, or None where the package cannot be read at all."""
    if not package.is_file():
        check(False, f"no {package}; make web writes it")
        return None
    if not zipfile.is_zipfile(package):
        check(False, f"{package} is no zip")
        return None
    with zipfile.ZipFile(package) as archive:
        entries = archive.infolist()
        names = [entry.filename for entry in entries]
        check(len(names) == len(set(names)), f"the zip holds a name twice: {sorted(names)}")
        check(set(names) == CONTENTS,
              f"the zip holds {sorted(set(names) - CONTENTS)} too many and"
              f" {sorted(CONTENTS - set(names))} too few, all at its root")
        # Stored and deflated are what every unzip reads; a platform unpacks with its
        # language's zip (PHP's, Java's), which need know no other method.
        odd = [entry.filename for entry in entries
               if entry.compress_type not in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED)]
        check(not odd, f"{odd} are packed neither stored nor deflated")
        broken = archive.testzip()
        check(broken is None, f"{broken} in the zip does not unpack to its checksum")
        return {name: archive.read(name) for name in names}


def stored_control_documents(control_documents):
    """The stored copies are the ones whose sums their read-me gives: nothing reformatted them."""
    sums = dict((name, digest) for digest, name in re.findall(
        r"^([0-9a-f]{64})  (\S+\.xsd)$", (control_documents / "README.md").read_text(), re.M))
    check(set(sums) == set(CONTROL_DOCUMENTS), f"the read-me gives sums for {sorted(sums)}")
    for name in CONTROL_DOCUMENTS:
        digest = hashlib.sha256((control_documents / name).read_bytes()).hexdigest()
        check(sums.get(name) == digest,
              f"{control_documents / name} has the SHA-256 {digest}, its read-me says"
              f" {sums.get(name)}")


def languages(translations):
    """The tags of the languages besides German, and the window's title in each."""
    tags = [line.strip() for line in (translations / "languages.txt").read_text().splitlines()
            if line.strip() and not line.startswith("#")]
    titles = {}
    for tag in tags:
        ts = translations / f"lumikra_{tag}.ts"
        if not ts.is_file():
            check(False, f"{tag} is listed, but there is no {ts}")
            continue
        found = [message.findtext("translation")
                 for context in ET.parse(ts).getroot().iterfind("context")
                 if context.findtext("name") == "Tflumikra"
                 for message in context.iterfind("message")
                 if message.findtext("source") == TITLE]
        check(found, f"{ts} does not translate {TITLE!r}")
        titles[tag] = found[0] if found else None
    return titles


def check_package(packages, version, control_documents, language, title):
    """One package, in LANGUAGE (None: German) with the window's TITLE."""
    suffix = f"-{language}" if language else ""
    files = read_package(packages / f"lumikra-{version}{suffix}-scorm12.zip")
    if files is None or "imsmanifest.xml" not in files:
        return
    for name in CONTROL_DOCUMENTS:
        check(files.get(name) == (control_documents / name).read_bytes(),
              f"{language or 'de'}: the zip's {name} is not the stored one")
    single = packages / f"lumikra-{version}{suffix}.html"
    check(single.is_file() and files.get("index.html") == single.read_bytes(),
          f"the zip's index.html is not {single}")
    for name, says in LICENCES.items():
        check(says in files.get(name, b"").decode("utf-8", "replace"),
              f"{language or 'de'}: the zip's {name} does not say {says!r}")

    manifest = files["imsmanifest.xml"]
    root = ET.fromstring(manifest)
    check(root.get("version") == version,
          f"{language or 'de'}: the manifest's version is {root.get('version')}, not {version}")
    refused = [f"the schemas refuse the manifest: {problem}"
               for problem in schema_problems(manifest, control_documents)]
    refused += [f"the manifest's references: {problem}"
                for problem in reference_problems(manifest, set(files), title, language)]
    for problem in refused:
        check(False, f"{language or 'de'}: {problem}")
    if refused:
        check(False, f"{language or 'de'}: the broken manifests are made from a good one only:"
              " none was tried")
        return

    # The schemas and the references on manifests with one fault each.
    for prefix, namespace in (("", IMSCP), ("adlcp", ADLCP), ("xsi", XSI), ("imsmd", IMSMD)):
        ET.register_namespace(prefix, namespace)
    for what, breaks, named in BROKEN:
        broken = copy.deepcopy(root)
        try:
            breaks(broken)
        except (AttributeError, TypeError, ValueError):
            check(False, f"{language or 'de'}: {what}: cannot be made from this manifest")
            continue
        text = manifest_text(broken)
        problems = schema_problems(text, control_documents)
        problems += reference_problems(text, set(files), title, language)
        check(any(named in problem for problem in problems),
              f"{language or 'de'}: {what}: refused for {problems or 'nothing'}, should be for"
              f" {named!r}")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    packages, control_documents = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    version, translations = sys.argv[3], pathlib.Path(sys.argv[4])
    if not shutil.which("xmllint"):
        sys.exit("FAIL: no xmllint; make web installs it (libxml2-utils, scripts/deps/web.txt)")
    stored_control_documents(control_documents)
    titles = languages(translations)
    wanted = {f"lumikra-{version}-scorm12.zip"}
    wanted |= {f"lumikra-{version}-{tag}-scorm12.zip" for tag in titles}
    found = {package.name for package in packages.glob("lumikra-*-scorm12.zip")}
    check(found == wanted, f"{packages} holds {sorted(found - wanted)} too many and"
          f" {sorted(wanted - found)} too few packages")
    check_package(packages, version, control_documents, None, TITLE)
    for tag, title in titles.items():
        check_package(packages, version, control_documents, tag, title)
    report(version, len(wanted))


def report(version, packages):
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print(f"ok: the {packages} packages lumikra-{version}[-TAG]-scorm12.zip as a platform reads"
          f" them, and {len(BROKEN)} broken manifests made from each refused")


if __name__ == "__main__":
    main()
