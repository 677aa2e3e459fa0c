// Writing 24-bit device-independent bitmaps.
#include "picture-tool/DibEncoder.h"

#include "picture-tool/LittleEndianWriter.h"

namespace {

// 72 dots per inch, the resolution most tools put in a bitmap; nothing reads it back.
constexpr std::uint32_t PixelsPerMetre = 2835;

}

// Adding 3 before the integer division rounds up: width 5 needs 15 bytes and gets 18 / 4 * 4 = 16,
// while width 4 needs 12 and stays at 12.
int DibRowStride(int width) { return (width * 3 + 3) / 4 * 4; }

std::vector<std::uint8_t> EncodeDib(const RgbImage& image)
{
    const int stride = DibRowStride(image.Width);
    // Counts the padding too: a 5 x 2 picture takes 16 * 2 = 32 bytes, not 30.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride) * image.Height;
    std::vector<std::uint8_t> out;
    out.reserve(DibHeaderSize + pixelBytes);
    PutLe(out, DibHeaderSize, 4);
    PutLe(out, static_cast<std::uint32_t>(image.Width), 4);
    PutLe(out, static_cast<std::uint32_t>(image.Height), 4);  // positive: rows run bottom-up
    PutLe(out, 1, 2);                                         // planes
    PutLe(out, 24, 2);                                        // bits per pixel
    PutLe(out, 0, 4);                                         // BI_RGB, no compression
    PutLe(out, pixelBytes, 4);
    PutLe(out, PixelsPerMetre, 4);
    PutLe(out, PixelsPerMetre, 4);
    PutLe(out, 0, 4);  // no colour table
    PutLe(out, 0, 4);
    for (int y = image.Height - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        // Adds 0 to 3 bytes, one for width 5. Without them every later row would be read shifted,
        // and the data would fall short of the size in the header.
        for (int pad = image.Width * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmpFile(const RgbImage& image)
{
    const std::vector<std::uint8_t> dib = EncodeDib(image);
    std::vector<std::uint8_t> out;
    out.reserve(BmpFileHeaderSize + dib.size());
    out.push_back('B');
    out.push_back('M');
    PutLe(out, BmpFileHeaderSize + dib.size(), 4);
    PutLe(out, 0, 4);  // two reserved words
    // Offset of the pixels from the start of the file, 14 + 40 = 54, fixed because no colour table
    // comes between. It lands at byte 10, where DecodeBmpRows looks for it.
    PutLe(out, BmpFileHeaderSize + DibHeaderSize, 4);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}
