"""The round pictures of a picture library, read with pefile (Debian's python3-pefile), apart
from the game's own reader: what the page must show is checked against what the file holds."""

import struct

import pefile


def library_picture(path, name):
    """The bitmap resource `name` (e.g. "REDO00") as rows of 0xRRGGBB, top row first."""
    library = pefile.PE(path)
    for kind in library.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_BITMAP"]:
            continue
        for entry in kind.directory.entries:
            if entry.name is None or str(entry.name).upper() != name.upper():
                continue
            data = entry.directory.entries[0].data.struct
            dib = library.get_data(data.OffsetToData, data.Size)
            return decode_dib(dib)
    raise KeyError(name)


def decode_dib(dib):
    header_size, width, height, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    if bits != 24:
        raise ValueError("a %d-bit picture; the tool writes 24-bit ones" % bits)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        start = header_size + y * stride
        rows.append([(dib[start + x * 3 + 2] << 16) | (dib[start + x * 3 + 1] << 8) | dib[start + x * 3]
                     for x in range(width)])
    return rows[::-1] if height > 0 else rows


def part(pixels, left, top, width, height):
    """The pixels of a rectangle, as one tuple."""
    return tuple(value for line in pixels[top:top + height] for value in line[left:left + width])
