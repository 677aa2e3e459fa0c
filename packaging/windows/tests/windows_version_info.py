#!/usr/bin/env python3
"""The version information Windows shows in a file's properties, read back with pefile from the
programs in the release zip (as a player gets them) and from the installer, against the project's
version and the LICENSE's copyright line.

    windows_version_info.py VERSION LICENSE ZIP SETUP.EXE
"""
import re
import shutil
import sys
import zipfile

import pefile


def version_info(name, data):
    """The string table (the first language's) and the fixed file and product versions."""
    pe = pefile.PE(data=data, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        raise AssertionError(f"{name}: no version information")
    fixed = pe.VS_FIXEDFILEINFO[0]
    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            if entry.Key == b"StringFileInfo":
                for table in entry.StringTable:
                    for key, value in table.entries.items():
                        strings.setdefault(key.decode(), value.decode())
    numbers = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    return (strings, numbers(fixed.FileVersionMS, fixed.FileVersionLS),
            numbers(fixed.ProductVersionMS, fixed.ProductVersionLS))


def main():
    version, license_file, zip_name, setup = sys.argv[1:5]
    if shutil.which("makensis") is None:
        print("skipped: makensis is not installed (Debian's nsis), so there are no packages to read")
        return 77
    four = tuple(int(part) for part in version.split(".")) + (0,)
    copyright_line = next(line.strip() for line in open(license_file, encoding="utf-8")
                          if line.startswith("Copyright"))
    copyright_holder = re.sub(r"^Copyright \(c\) [0-9]+ ", "", copyright_line)

    files = {}
    with zipfile.ZipFile(zip_name) as archive:
        for member in archive.namelist():
            if member.lower().endswith(".exe"):
                files[member] = archive.read(member)
    if "Tavelo/tavelo-pictures.exe" not in files:
        raise AssertionError(f"the zip holds no Tavelo/tavelo-pictures.exe: {sorted(files)}")
    files[setup.rsplit("/", 1)[-1]] = open(setup, "rb").read()

    failures = []
    for name, data in sorted(files.items()):
        try:
            strings, file_version, product_version = version_info(name, data)
        except AssertionError as error:
            failures.append(str(error))
            continue
        # What the Details tab shows, and what it must say.
        expected = {
            "ProductName": lambda v: v == "Tavelo",
            "ProductVersion": lambda v: v == version,
            "FileVersion": lambda v: v == version,
            "FileDescription": lambda v: "Tavelo" in v,
            "LegalCopyright": lambda v: v == copyright_line,
            "CompanyName": lambda v: v == copyright_holder,
        }
        for key, good in expected.items():
            if not good(strings.get(key, "")):
                failures.append(f"{name}: {key} is {strings.get(key)!r}")
        for what, numbers in (("file", file_version), ("product", product_version)):
            if numbers != four:
                failures.append(f"{name}: fixed {what} version {numbers} instead of {four}")
        print(f"{name}: {strings.get('ProductName')} {strings.get('ProductVersion')}, "
              f"{strings.get('FileDescription')!r}, {strings.get('LegalCopyright')!r}, "
              f"file version {'.'.join(map(str, file_version))}")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
