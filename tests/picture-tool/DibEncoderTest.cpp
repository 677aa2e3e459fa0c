// The bitmap layout the game's loader and the resource tools expect, byte by byte.
#include "picture-tool/BmpReader.h"
#include "picture-tool/DibEncoder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Encodes small images and compares the bytes with sizes and offsets worked out by hand: a 40-byte
// header, then rows stored bottom-up in blue, green, red order and padded to four bytes. Two
// little-endian helpers read the header fields; they don't check bounds, so the size assertion has
// to come before the reads. The file form is checked as 14 more bytes in front of the same DIB,
// then by decoding it back to an equal image.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is cast before the shift because, as an int, a value of 128 or more would reach
    // the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

TEST(Dib, HeaderDescribesA24BitBottomUpBitmap)
{
    const std::vector<std::uint8_t> dib = EncodeDib(FlatImage(3, 2, 1, 2, 3));
    ASSERT_EQ(dib.size(), 40u + 2 * 12);
    EXPECT_EQ(U32(dib, 0), 40u);                    // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<std::int32_t>(U32(dib, 4)), 3);
    EXPECT_EQ(static_cast<std::int32_t>(U32(dib, 8)), 2);  // positive: bottom-up
    EXPECT_EQ(U16(dib, 12), 1);                     // planes
    EXPECT_EQ(U16(dib, 14), 24);                    // bits per pixel
    EXPECT_EQ(U32(dib, 16), 0u);                    // BI_RGB
    EXPECT_EQ(U32(dib, 20), 24u);                   // pixel bytes
    EXPECT_EQ(U32(dib, 32), 0u);                    // no colour table
}

TEST(Dib, StoresTheBottomRowFirstInBlueGreenRedWithZeroPadding)
{
    RgbImage image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* p = image.At(x, y);
            // Every channel gets its own value, so a swapped row, column or channel shows: x = 2,
            // y = 1 gives 121, 122, 123.
            p[0] = static_cast<std::uint8_t>(10 * x + 100 * y + 1);  // red
            p[1] = static_cast<std::uint8_t>(10 * x + 100 * y + 2);  // green
            p[2] = static_cast<std::uint8_t>(10 * x + 100 * y + 3);  // blue
        }
    const std::vector<std::uint8_t> dib = EncodeDib(image);
    const std::vector<std::uint8_t> rows(dib.begin() + 40, dib.end());
    const std::vector<std::uint8_t> expected = {
        103, 102, 101, 113, 112, 111, 123, 122, 121, 0, 0, 0,  // image row 1 (the bottom)
        3,   2,   1,   13,  12,  11,  23,  22,  21,  0, 0, 0,  // image row 0
    };
    EXPECT_EQ(rows, expected);
}

TEST(Dib, RowsArePaddedToFourBytes)
{
    // Width times 3, rounded up to a multiple of 4: 5 gives 15, so 16, while 4 gives 12 and needs
    // no padding.
    const struct {
        int Width, Stride;
    } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {300, 900}, {301, 904}};
    for (const auto& c : cases) {
        EXPECT_EQ(DibRowStride(c.Width), c.Stride) << c.Width;
        EXPECT_EQ(EncodeDib(FlatImage(c.Width, 3, 9, 9, 9)).size(), 40u + 3u * c.Stride) << c.Width;
    }
}

TEST(BmpFile, IsTheDibBehindAFileHeader)
{
    const RgbImage image = NoiseImage(5, 4, 1);
    const std::vector<std::uint8_t> file = EncodeBmpFile(image), dib = EncodeDib(image);
    // Stops the test on a short file, since std::equal below reads dib.size() bytes from offset 14
    // unchecked.
    ASSERT_EQ(file.size(), 14 + dib.size());
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32(file, 2), file.size());
    EXPECT_EQ(U32(file, 6), 0u);
    EXPECT_EQ(U32(file, 10), 54u);  // pixels start after both headers
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), file.begin() + 14));
}

TEST(BmpFile, ReadsBackAsWrittenAtEveryPadding)
{
    // Widths 1 to 4 need 1, 2, 3 and 0 padding bytes.
    for (int width = 1; width <= 6; ++width) {
        const RgbImage image = NoiseImage(width, 3, static_cast<std::uint32_t>(width));
        EXPECT_TRUE(DecodeBmp(EncodeBmpFile(image)) == image) << "width " << width;
    }
}

}
