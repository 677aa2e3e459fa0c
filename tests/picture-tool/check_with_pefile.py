"""Reads the built picture library with pefile, an independent PE parser, and checks what the
game and Windows rely on: a clean 64-bit resource-only DLL holding the eight bitmaps exactly as
the tool exports them.

Usage: check_with_pefile.py LIBRARY TOOL
"""
import os
import struct
import subprocess
import sys
import tempfile

import pefile

# pefile says these of every DLL without an entry point; nothing else may be said.
ENTRY_POINT_REMARKS = (
    "SizeOfHeaders is smaller than AddressOfEntryPoint",
    "AddressOfEntryPoint lies outside the sections' boundaries",
)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def main(library, tool):
    pe = pefile.PE(library)
    warnings = [w for w in pe.get_warnings() if not w.startswith(ENTRY_POINT_REMARKS)]
    check(warnings == [], "pefile warnings: %r" % warnings)

    fh, oh = pe.FILE_HEADER, pe.OPTIONAL_HEADER
    check(fh.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "machine is not AMD64")
    check(pe.is_dll(), "not marked as a DLL")
    check(fh.Characteristics & 0x0002, "not marked executable image")
    check(oh.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS, "not PE32+")
    check(oh.AddressOfEntryPoint == 0, "has an entry point")
    check(oh.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"], "subsystem is not Windows GUI")
    check(oh.SectionAlignment == 0x1000 and oh.FileAlignment == 0x200, "unexpected alignments")
    check(oh.ImageBase % 0x10000 == 0, "image base not 64 KiB aligned")
    check(pe.verify_checksum(), "checksum does not verify")

    check(len(pe.sections) == 1, "expected one section, found %d" % len(pe.sections))
    section = pe.sections[0]
    check(section.Name.rstrip(b"\0") == b".rsrc", "section is %r" % section.Name)
    check(section.PointerToRawData == oh.SizeOfHeaders, "section data does not follow the headers")
    check(oh.SizeOfHeaders % oh.FileAlignment == 0, "SizeOfHeaders not file-aligned")
    check(section.VirtualAddress % oh.SectionAlignment == 0, "section not section-aligned")
    check(section.SizeOfRawData % oh.FileAlignment == 0, "raw size not file-aligned")
    end = section.VirtualAddress + section.Misc_VirtualSize
    check(oh.SizeOfImage == (end + 0xFFF) // 0x1000 * 0x1000, "SizeOfImage %#x for end %#x" % (oh.SizeOfImage, end))
    check(os.path.getsize(library) == section.PointerToRawData + section.SizeOfRawData, "file size")
    directory = oh.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]]
    check(directory.VirtualAddress == section.VirtualAddress, "resource directory is not the .rsrc section")
    check(directory.Size == section.Misc_VirtualSize, "resource directory size")

    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([tool, "--export-bmp", folder], check=True)
        exported = {}
        for index in range(8):
            with open(os.path.join(folder, "redo%02d.bmp" % index), "rb") as f:
                exported["REDO%02d" % index] = f.read()[14:]  # a resource is the file minus its header

    types = pe.DIRECTORY_ENTRY_RESOURCE.entries
    check([t.id for t in types] == [pefile.RESOURCE_TYPE["RT_BITMAP"]], "resource types %r" % [t.id for t in types])
    names = [str(n.name) for n in types[0].directory.entries]
    check(names == ["REDO%02d" % i for i in range(8)], "bitmap names %r" % names)
    for entry in types[0].directory.entries:
        name = str(entry.name)
        languages = entry.directory.entries
        check(len(languages) == 1, "%s has %d languages" % (name, len(languages)))
        data = languages[0].data.struct
        check(data.OffsetToData % 8 == 0, "%s data not 8-byte aligned" % name)
        blob = pe.get_data(data.OffsetToData, data.Size)
        check(blob == exported.get(name), "%s differs from the exported bitmap" % name)
        size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", blob)
        check((size, width, height, planes, bits, compression) == (40, 300, 300, 1, 24, 0),
              "%s header %r" % (name, (size, width, height, planes, bits, compression)))
        check(len(blob) == 40 + 300 * 900, "%s has %d bytes" % (name, len(blob)))

    for failure in failures:
        print("FAIL:", failure)
    print("checked %s: %s" % (library, "%d problems" % len(failures) if failures else "all good"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
