#!/usr/bin/env python3
"""Reads the resources back out of the linked plumikra.exe, as Explorer and the loader see
them: a 64-bit GUI program whose first icon group MAINICON holds every image of lumikra.ico
unchanged, whose manifest is plumikra.manifest byte for byte, and which has no version
information.

Usage: exe-resources.py plumikra.exe RESOURCES_DIR
"""
import struct
import sys
from pathlib import Path

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
IMAGE_FILE_MACHINE_AMD64 = 0x8664
PE32_PLUS = 0x20B
SUBSYSTEM_WINDOWS_GUI = 2


class PE:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe : pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        # PE32+ keeps its data directories at 112; the resource table is the third.
        self.resource_rva, self.resource_size = struct.unpack_from("<II", data, optional + 112 + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            vsize, va, raw_size, raw_ptr = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((va, max(vsize, raw_size), raw_ptr))

    def offset(self, rva):
        for va, size, raw in self.sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def resources(self):
        """{(type, name): bytes} with the first language of each, types and names as ints or
        strings."""
        if not self.resource_rva:
            return {}
        base = self.offset(self.resource_rva)
        d = self.data

        def entries(directory):
            named, ids = struct.unpack_from("<HH", d, base + directory + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", d, base + directory + 16 + 8 * i)
                if name & 0x80000000:
                    at = base + (name & 0x7FFFFFFF)
                    length = struct.unpack_from("<H", d, at)[0]
                    name = d[at + 2 : at + 2 + 2 * length].decode("utf-16-le")
                yield name, target

        found = {}
        for rtype, names in entries(0):
            for name, langs in entries(names & 0x7FFFFFFF):
                _, leaf = next(entries(langs & 0x7FFFFFFF))
                rva, size = struct.unpack_from("<II", d, base + leaf)
                found[(rtype, name)] = d[self.offset(rva) : self.offset(rva) + size]
        return found


def main():
    exe, resources = Path(sys.argv[1]), Path(sys.argv[2])
    failures = []

    def check(ok, message):
        print(("ok: " if ok else "FAIL: ") + message)
        if not ok:
            failures.append(message)

    pe = PE(exe.read_bytes())
    check(pe.machine == IMAGE_FILE_MACHINE_AMD64 and pe.magic == PE32_PLUS, "a 64-bit (x86-64) PE32+ executable")
    check(pe.subsystem == SUBSYSTEM_WINDOWS_GUI, "the GUI subsystem, so no console window opens beside it")
    res = pe.resources()

    groups = [name for rtype, name in res if rtype == RT_GROUP_ICON]
    # Explorer shows the first group; named entries sort before numbered ones.
    check(groups[:1] == ["MAINICON"], f"MAINICON is the first icon group (groups: {groups})")
    group = res.get((RT_GROUP_ICON, "MAINICON"), b"")

    ico = (resources / "icons" / "lumikra.ico").read_bytes()
    count = struct.unpack_from("<H", ico, 4)[0]
    wanted = {}
    for i in range(count):
        w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        wanted[(w or 256, h or 256)] = (bits, ico[offset : offset + size])

    held = {}
    if len(group) >= 6:
        for i in range(struct.unpack_from("<H", group, 4)[0]):
            w, h, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            held[(w or 256, h or 256)] = (bits, res.get((RT_ICON, icon_id)), size)
    check(sorted(held) == sorted(wanted),
          f"MAINICON holds the sizes of lumikra.ico: {sorted(w for w, _ in held)}")
    for size, (bits, image) in sorted(wanted.items()):
        got = held.get(size)
        check(got is not None and got[0] == bits and got[1] == image and got[2] == len(image),
              f"MAINICON's {size[0]}x{size[1]} image is lumikra.ico's, {bits}-bit, byte for byte")

    manifest = (resources / "windows" / "plumikra.manifest").read_bytes()
    check(res.get((RT_MANIFEST, 1)) == manifest, "manifest 1 is plumikra.manifest byte for byte")
    check(not any(rtype == RT_VERSION for rtype, _ in res), "no version information")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
