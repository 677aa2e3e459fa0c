// A small BMP reader: every offset and size in the file is checked before it is used.
#include "picture-tool/BmpReader.h"

#include "picture-tool/ByteSource.h"
#include "picture-tool/DibEncoder.h"
#include "picture-tool/LittleEndian.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/RowSink.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiRle8 = 1;
constexpr std::uint32_t BiRle4 = 2;
constexpr std::uint32_t BiBitfields = 3;
constexpr std::uint32_t BiAlphaBitfields = 6;
constexpr std::uint32_t CoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes

[[noreturn]] void Fail(const std::string& why) { throw PictureError(why); }

// One colour channel stored under a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint32_t Max = 0;

    explicit Channel(std::uint32_t mask) : Mask(mask)
    {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        const std::uint32_t bits = mask >> Shift;
        if ((bits & (bits + 1)) != 0) Fail("damaged BMP file: a colour mask has gaps");
        Max = bits;
    }
    std::uint8_t Read(std::uint32_t pixel) const
    {
        if (Max == 0) return 0;
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>((pixel & Mask) >> Shift) * 255 + Max / 2) / Max);
    }
};

struct Layout {
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // negative: rows stored top-down
    int Bits = 0;
    std::uint32_t Compression = BiRgb;
    std::uint32_t ColoursUsed = 0;
    std::array<std::uint32_t, 3> Masks{};
    bool HasMasks = false;
};

}

void DecodeBmpRows(ByteSource& file, RowSink& sink)
{
    const std::uint64_t size = file.Size();
    // The file header, the longest known info header and the masks that may follow a short one.
    std::array<std::uint8_t, BmpFileHeaderSize + 124 + 16> head{};
    const std::size_t headBytes = static_cast<std::size_t>(std::min<std::uint64_t>(size, head.size()));
    file.Read(0, headBytes, head.data());
    if (size < BmpFileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M')
        Fail(size >= 2 && head[0] == 'B' && head[1] == 'M' ? "truncated BMP file" : "not a BMP file");
    const std::uint8_t* data = head.data();
    const std::uint64_t pixelOffset = GetLe(data + 10, 4);
    const std::uint32_t headerSize = static_cast<std::uint32_t>(GetLe(data + BmpFileHeaderSize, 4));
    if (headerSize != CoreHeaderSize && headerSize != 40 && headerSize != 52 && headerSize != 56 &&
        headerSize != 108 && headerSize != 124)
        Fail("unsupported BMP header (" + std::to_string(headerSize) + " bytes)");
    if (size < BmpFileHeaderSize + headerSize) Fail("truncated BMP file");
    const std::uint8_t* h = data + BmpFileHeaderSize;

    Layout layout;
    int planes = 0;
    if (headerSize == CoreHeaderSize) {
        layout.Width = static_cast<std::int64_t>(GetLe(h + 4, 2));
        layout.Height = static_cast<std::int64_t>(GetLe(h + 6, 2));
        planes = static_cast<int>(GetLe(h + 8, 2));
        layout.Bits = static_cast<int>(GetLe(h + 10, 2));
    } else {
        layout.Width = static_cast<std::int32_t>(GetLe(h + 4, 4));
        layout.Height = static_cast<std::int32_t>(GetLe(h + 8, 4));
        planes = static_cast<int>(GetLe(h + 12, 2));
        layout.Bits = static_cast<int>(GetLe(h + 14, 2));
        layout.Compression = static_cast<std::uint32_t>(GetLe(h + 16, 4));
        layout.ColoursUsed = static_cast<std::uint32_t>(GetLe(h + 32, 4));
    }
    if (planes != 1) Fail("damaged BMP file: plane count is not 1");
    const std::int64_t rows = layout.Height < 0 ? -layout.Height : layout.Height;
    if (layout.Width <= 0 || rows == 0) Fail("damaged BMP file: the picture has no pixels");
    if (layout.Width > MaxImageSide || rows > MaxImageSide) Fail("BMP picture is too large");
    if (layout.Compression == BiRle8 || layout.Compression == BiRle4)
        Fail("unsupported BMP: run-length compressed; save it uncompressed");
    if (layout.Compression != BiRgb && layout.Compression != BiBitfields && layout.Compression != BiAlphaBitfields)
        Fail("unsupported BMP compression (" + std::to_string(layout.Compression) + ")");
    const bool bitsOk = layout.Compression == BiRgb
                            ? (layout.Bits == 1 || layout.Bits == 4 || layout.Bits == 8 || layout.Bits == 16 ||
                               layout.Bits == 24 || layout.Bits == 32)
                            : (layout.Bits == 16 || layout.Bits == 32);
    if (!bitsOk) Fail("unsupported BMP: " + std::to_string(layout.Bits) + " bits per pixel");

    // Bit-field masks sit inside the larger headers, or just after a 40-byte one.
    std::uint64_t tableOffset = BmpFileHeaderSize + headerSize;
    if (layout.Compression != BiRgb) {
        const int maskCount = layout.Compression == BiAlphaBitfields ? 4 : 3;
        const std::uint8_t* masks = h + 40;
        if (headerSize == 40) {
            if (size < tableOffset + 4u * maskCount) Fail("truncated BMP file");
            masks = data + tableOffset;
            tableOffset += 4u * maskCount;
        }
        for (int i = 0; i < 3; ++i) layout.Masks[i] = static_cast<std::uint32_t>(GetLe(masks + 4 * i, 4));
    } else if (layout.Bits == 16) {
        layout.Masks = {0x7C00, 0x03E0, 0x001F};
    } else {
        layout.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }

    std::vector<std::array<std::uint8_t, 3>> palette;
    if (layout.Bits <= 8) {
        const std::uint32_t full = 1u << layout.Bits;
        const std::uint32_t count = layout.ColoursUsed == 0 ? full : layout.ColoursUsed;
        if (count > full) Fail("damaged BMP file: colour table too long");
        const int entrySize = headerSize == CoreHeaderSize ? 3 : 4;
        if (size < tableOffset + static_cast<std::uint64_t>(count) * entrySize) Fail("truncated BMP file");
        std::vector<std::uint8_t> table(static_cast<std::size_t>(count) * entrySize);
        file.Read(tableOffset, table.size(), table.data());
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* e = table.data() + static_cast<std::size_t>(i) * entrySize;
            palette.push_back({e[2], e[1], e[0]});
        }
    }

    const std::uint64_t stride = (static_cast<std::uint64_t>(layout.Width) * layout.Bits + 31) / 32 * 4;
    // The header's size against the file's before anything of that size is allocated.
    if (pixelOffset > size || size - pixelOffset < stride * static_cast<std::uint64_t>(rows))
        Fail("truncated BMP file");

    const Channel red(layout.Masks[0]), green(layout.Masks[1]), blue(layout.Masks[2]);
    const int width = static_cast<int>(layout.Width), height = static_cast<int>(rows);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(stride));
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
    sink.Begin(width, height, Orientation::Upright);
    for (int y = 0; y < height; ++y) {
        const int storedRow = layout.Height < 0 ? y : height - 1 - y;
        file.Read(pixelOffset + stride * static_cast<std::uint64_t>(storedRow), row.size(), row.data());
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = rgb.data() + static_cast<std::size_t>(x) * 3;
            if (layout.Bits <= 8) {
                const int bitPos = x * layout.Bits;
                const int shift = 8 - layout.Bits - bitPos % 8;
                const std::uint32_t index = (row[static_cast<std::size_t>(bitPos / 8)] >> shift) & ((1u << layout.Bits) - 1);
                if (index >= palette.size()) Fail("damaged BMP file: a pixel names a missing colour");
                out[0] = palette[index][0];
                out[1] = palette[index][1];
                out[2] = palette[index][2];
            } else if (layout.Bits == 24) {
                out[0] = row[x * 3 + 2];
                out[1] = row[x * 3 + 1];
                out[2] = row[x * 3];
            } else {
                const int bytes = layout.Bits / 8;
                const auto pixel = static_cast<std::uint32_t>(GetLe(row.data() + static_cast<std::size_t>(x) * bytes, bytes));
                out[0] = red.Read(pixel);
                out[1] = green.Read(pixel);
                out[2] = blue.Read(pixel);
            }
        }
        sink.Row(rgb.data());
    }
}

RgbImage DecodeBmp(std::span<const std::uint8_t> file)
{
    MemorySource source(file);
    WholeImage image;
    DecodeBmpRows(source, image);
    return std::move(image.Image);
}
