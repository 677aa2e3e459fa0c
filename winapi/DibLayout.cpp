// Reads and checks the header of a bitmap resource; nothing is allocated until it has passed.
#include "winapi/DibLayout.h"

#include "winapi/Dib.h"

#include <algorithm>
#include <bit>
#include <string>

namespace {

// Turns a bitmap's header into a DibLayout. The header size picks one of two field layouts, the
// plain fields are checked next, and one running offset then moves past header, masks and colour
// table to the first pixel row. Later steps lean on earlier ones: the bit count is known to be
// valid before it serves as a shift or a factor, and the sides are bounded before row sizes are
// worked out. A failed check throws DibError, marked as truncated when the bytes end too soon.
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitfields = 3;
constexpr std::uint64_t MaskBytes = 12;

// Does not return, and the checks below count on that: the code after a Refuse runs as if the
// refused case did not exist.
[[noreturn]] void Refuse(const std::string& why)
{
    throw DibError(why);
}

// What the header describes runs past the bitmap's bytes.
[[noreturn]] void RefuseCut(const std::string& why)
{
    throw DibError(why, true);
}

std::string Hex(std::uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
    return text;
}

bool KnownHeaderSize(std::uint32_t size)
{
    // 52 and 56 are the rarely seen steps between the 40-byte header and the 108-byte one.
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

void CheckMasks(const DibLayout& layout)
{
    for (std::uint32_t mask : layout.Masks) {
        // countr_zero gives 32 for a zero mask, and shifting a 32-bit value by 32 is undefined.
        if (mask == 0) continue;
        // Shifted down to bit 0, an unbroken run shares no bit with itself plus 1. 0x03E0 gives
        // 0x1F, and 0x1F & 0x20 is 0; 0x0500 gives 5, and 5 & 6 is 4, so it is refused.
        const std::uint32_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0) Refuse("colour mask " + Hex(mask) + " is not one run of bits");
        if (layout.BitCount == 16 && mask > 0xFFFF)
            Refuse("colour mask " + Hex(mask) + " reaches past the 16 bits of a pixel");
    }
}

} // namespace

DibLayout ReadDibLayout(ByteSpan data)
{
    return ReadDibLayout(data, data.size(), DibLimits{});
}

DibLayout ReadDibLayout(ByteSpan head, std::uint64_t size, const DibLimits& limits, std::optional<std::uint64_t> pixelOffset)
{
    // Header, masks and table are read from `head`, and all of them end within DibHeadBytes; so
    // with that much of the bitmap at hand, whatever fits in `size` also fits in `head`.
    if (head.size() < std::min<std::uint64_t>(size, DibHeadBytes))
        Refuse("only " + std::to_string(head.size()) + " bytes of the bitmap's header were read");
    const ByteSpan data = head.first(static_cast<std::size_t>(std::min<std::uint64_t>(head.size(), size)));
    const auto headerSize = ReadU32(data, 0);
    if (!headerSize) RefuseCut("bitmap resource of " + std::to_string(size) + " bytes is too short for a header");
    if (!KnownHeaderSize(*headerSize))
        Refuse("bitmap header size " + std::to_string(*headerSize) + " is not one of 12, 40, 52, 56, 108 or 124");
    // Past this check the value() calls on header fields cannot fail: the header is at most 124
    // bytes, so it lies inside both `size` and the part of `head` that must be present.
    if (*headerSize > size)
        RefuseCut("bitmap header of " + std::to_string(*headerSize) + " bytes is larger than the " + std::to_string(size) +
               " bytes of the resource");

    const bool core = *headerSize == CoreHeaderSize;
    DibLayout layout;
    // 64 bits wide, so that negating the lowest 32-bit height, -2147483648, and multiplying the
    // two sides cannot overflow.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t compression = CompressionRgb;
    std::uint64_t coloursUsed = 0;
    if (core) {
        width = ReadU16(data, 4).value();
        height = ReadU16(data, 6).value();
        planes = ReadU16(data, 8).value();
        layout.BitCount = ReadU16(data, 10).value();
        layout.PaletteEntrySize = 3;
    } else {
        // The cast brings back the sign before widening: 0xFFFFFFF0 becomes -16, not 4294967280.
        width = static_cast<std::int32_t>(ReadU32(data, 4).value());
        height = static_cast<std::int32_t>(ReadU32(data, 8).value());
        planes = ReadU16(data, 12).value();
        layout.BitCount = ReadU16(data, 14).value();
        compression = ReadU32(data, 16).value();
        coloursUsed = ReadU32(data, 32).value();
    }

    if (planes != 1) Refuse("bitmap has " + std::to_string(planes) + " colour planes; only 1 is valid");
    const int bits = layout.BitCount;
    const bool validBits = core ? (bits == 1 || bits == 4 || bits == 8 || bits == 24)
                                : (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!validBits) Refuse("bitmap bit count " + std::to_string(bits) + " is not valid");
    if (compression == CompressionRle8 || compression == CompressionRle4)
        Refuse("run-length compressed bitmaps (compression " + std::to_string(compression) + ") are not supported");
    if (compression != CompressionRgb && compression != CompressionBitfields)
        Refuse("bitmap compression " + std::to_string(compression) + " is not supported");
    if (compression == CompressionBitfields && bits != 16 && bits != 32)
        Refuse("colour masks need 16 or 32 bits per pixel, not " + std::to_string(bits));

    if (width <= 0) Refuse("bitmap width " + std::to_string(width) + " is not positive");
    if (height == 0) Refuse("bitmap height is zero");
    // A negative height means the rows are stored top row first.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width > limits.MaxSide || rows > limits.MaxSide || width * rows > limits.MaxPixels)
        Refuse("bitmap of " + std::to_string(width) + " x " + std::to_string(rows) +
               " pixels is larger than this program accepts");
    layout.Width = static_cast<std::int32_t>(width);
    layout.Rows = static_cast<std::int32_t>(rows);
    layout.TopDown = height < 0;

    std::uint64_t offset = *headerSize;
    if (compression == CompressionBitfields) {
        // After a 40-byte header the masks follow it; the longer headers hold them inside.
        const std::uint64_t masksAt = *headerSize == InfoHeaderSize ? offset : InfoHeaderSize;
        if (!Fits(size, masksAt, MaskBytes)) RefuseCut("colour masks run past the end of the resource");
        for (std::size_t k = 0; k < 3; ++k) layout.Masks[k] = ReadU32(data, masksAt + 4 * k).value();
        // Only masks outside the header move the offset: with masks, a 40-byte header puts the
        // table at byte 52, a 108-byte one at 108.
        if (*headerSize == InfoHeaderSize) offset += MaskBytes;
    } else if (bits == 16) {
        layout.Masks = {0x7C00, 0x03E0, 0x001F};
    } else if (bits == 32) {
        layout.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
    CheckMasks(layout);

    // Up to 8 bits, a count of 0 stands for a full table, 16 entries at 4 bits. At higher depths
    // the count is taken as it is, since a table there still pushes the rows back.
    std::uint64_t paletteCount = coloursUsed;
    if (bits <= 8) {
        const std::uint64_t full = std::uint64_t{1} << bits;
        if (coloursUsed > full)
            Refuse("colour table of " + std::to_string(coloursUsed) + " entries is larger than the " +
                   std::to_string(full) + " a " + std::to_string(bits) + "-bit bitmap can use");
        if (coloursUsed == 0) paletteCount = full;
    }
    const std::uint64_t paletteBytes = paletteCount * layout.PaletteEntrySize;
    // A table past 8 bits only moves the rows, which a given pixel offset places by itself.
    if ((bits <= 8 || !pixelOffset) && !Fits(size, offset, paletteBytes))
        RefuseCut("colour table of " + std::to_string(paletteCount) + " entries runs past the end of the resource");
    layout.PaletteOffset = offset;
    layout.PaletteCount = paletteCount;
    offset += paletteBytes;

    if (pixelOffset) {
        // Past 8 bits the table is never read, and some writers count colours they never store.
        const std::uint64_t firstFree = bits <= 8 ? offset : layout.PaletteOffset;
        // A gap before the rows is allowed, an overlap is not: after a 40-byte header and 256
        // four-byte colours, they can start at byte 1064 at the earliest.
        if (*pixelOffset < firstFree)
            Refuse("pixel rows start at byte " + std::to_string(*pixelOffset) + ", inside the header or colour table");
        if (*pixelOffset > size)
            RefuseCut("pixel rows start at byte " + std::to_string(*pixelOffset) + ", past the end of the " +
                  std::to_string(size) + " bytes");
        offset = *pixelOffset;
    }
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take
    // 4 words or 16 bytes. A positive width makes this at least 4, so the division below never
    // meets a zero.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
    // Cannot wrap below zero: the offset has passed either the table's Fits check or the
    // comparison of the given pixel offset with `size`.
    const std::uint64_t available = size - offset;
    // The division counts whole rows only: with a stride of 16, 100 bytes hold 6 rows, and a
    // seventh is refused.
    if (static_cast<std::uint64_t>(rows) > available / stride)
        RefuseCut("pixel rows need " + std::to_string(stride * static_cast<std::uint64_t>(rows)) +
                  " bytes but the resource holds only " + std::to_string(available) + " after the header");
    layout.PixelOffset = offset;
    layout.RowStride = stride;
    return layout;
}
