// A .bmp file is a 14-byte file header in front of a bitmap the game's own decoder reads.
#include "picture-tool/BmpReader.h"

#include "picture-tool/ByteSource.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/RowSink.h"
#include "winapi/ByteReader.h"
#include "winapi/Dib.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t FileHeaderSize = 14;

[[noreturn]] void Fail(const std::string& why) { throw PictureError(why); }

// The tool holds one row at a time, so only the side is limited, not the area.
constexpr DibLimits BmpLimits{MaxImageSide, std::int64_t{MaxImageSide} * MaxImageSide};

}

void DecodeBmpRows(ByteSource& file, RowSink& sink)
{
    const std::uint64_t size = file.Size();
    std::array<std::uint8_t, FileHeaderSize + DibHeadBytes> head{};
    const std::size_t headBytes = static_cast<std::size_t>(std::min<std::uint64_t>(size, head.size()));
    file.Read(0, headBytes, head.data());
    const ByteSpan read(head.data(), headBytes);
    if (size < 2 || head[0] != 'B' || head[1] != 'M') Fail("not a BMP file");
    const auto pixelOffset = ReadU32(read, 10);
    if (!pixelOffset) Fail("truncated BMP file");
    if (*pixelOffset < FileHeaderSize) Fail("damaged BMP file: its pixels would start inside the file header");

    // What follows the file header is a bitmap as a resource holds it, except that the file
    // header says where its rows start.
    std::optional<DibRowDecoder> decoder;
    try {
        decoder.emplace(read.subspan(FileHeaderSize), size - FileHeaderSize, BmpLimits,
                        *pixelOffset - FileHeaderSize);
    } catch (const DibError& e) {
        Fail(std::string(e.Truncated() ? "truncated BMP file: " : "damaged or unsupported BMP file: ") + e.what());
    }

    const int width = decoder->Width();
    const int height = decoder->Height();
    std::vector<std::uint8_t> stored(decoder->StoredRowBytes());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width));
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
    sink.Begin(width, height, Orientation::Upright);
    for (int y = 0; y < height; ++y) {
        file.Read(FileHeaderSize + decoder->StoredRowOffset(y), stored.size(), stored.data());
        decoder->DecodeRow(stored.data(), pixels.data());
        // Through plain pointers: a byte written may alias anything, the vectors' own fields too,
        // which would be read again after every byte.
        const std::uint32_t* pixel = pixels.data();
        std::uint8_t* out = rgb.data();
        for (std::size_t x = 0, count = pixels.size(); x < count; ++x) {
            const std::uint32_t value = pixel[x];
            out[3 * x] = static_cast<std::uint8_t>(value >> 16);
            out[3 * x + 1] = static_cast<std::uint8_t>(value >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(value);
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
