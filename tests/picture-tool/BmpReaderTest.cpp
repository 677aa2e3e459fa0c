// The BMP reader against files assembled here field by field: the file header is the reader's
// own; what follows it is the game's bitmap decoder, whose damaged-input tables are in tests/winapi.
#include "picture-tool/BmpReader.h"
#include "picture-tool/PictureError.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `bytes` bytes of value, lowest first, as BMP stores numbers: Put(out, 2835, 4)
// adds 13 0B 00 00. Higher bytes are dropped, so signed fields are cast to their stored width
// first.
void Put(Bytes& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A BMP file described field by field; rows are given in stored order, unpadded.
struct BmpFields {
    // Also picks the layout BuildBmp writes: 12 gives 16-bit sides and three-byte palette entries,
    // other values 32-bit sides and four-byte entries.
    std::uint32_t HeaderSize = 40;  // 12 (OS/2 core), 40, or 108 (v4, masks inside)
    std::int32_t Width = 1;
    std::int32_t Height = 1;  // negative: top-down
    std::uint16_t Planes = 1;
    std::uint16_t Bits = 24;
    std::uint32_t Compression = 0;
    // Written as it stands and never checked against Palette, so a case can make the two disagree.
    std::uint32_t ColoursUsed = 0;
    std::vector<std::array<std::uint8_t, 3>> Palette;  // red, green, blue
    std::vector<std::uint32_t> Masks;                   // after a 40-byte header, or inside a v4 one
    std::vector<Bytes> Rows;
    std::size_t Gap = 0;  // bytes between the colour table and the rows, which the file header skips
};

// Builds the header with its tables, then the padded rows, and only then the 14-byte file header,
// whose size and offset fields need the lengths of both. Nothing is validated, so broken files can
// be built as easily as good ones.
Bytes BuildBmp(const BmpFields& s)
{
    Bytes header;
    Put(header, s.HeaderSize, 4);
    if (s.HeaderSize == 12) {
        Put(header, static_cast<std::uint16_t>(s.Width), 2);
        Put(header, static_cast<std::uint16_t>(s.Height), 2);
        Put(header, s.Planes, 2);
        Put(header, s.Bits, 2);
    } else {
        Put(header, static_cast<std::uint32_t>(s.Width), 4);
        // A height of -2 is stored as FE FF FF FF, the two's complement form that marks top-down
        // rows.
        Put(header, static_cast<std::uint32_t>(s.Height), 4);
        Put(header, s.Planes, 2);
        Put(header, s.Bits, 2);
        Put(header, s.Compression, 4);
        Put(header, 0, 4);  // image size: may be 0 for uncompressed
        Put(header, 2835, 4);
        Put(header, 2835, 4);
        Put(header, s.ColoursUsed, 4);
        Put(header, 0, 4);
        if (s.HeaderSize > 40)
            for (std::uint32_t m : s.Masks) Put(header, m, 4);
        // The fields above fill exactly 40 bytes, so this changes nothing for a 40-byte header.
        // With 108, three masks bring it to 52 and zeros fill the rest.
        header.resize(s.HeaderSize, 0);
    }
    // Here the masks lie outside the size the header states, between it and any palette.
    if (s.HeaderSize == 40)
        for (std::uint32_t m : s.Masks) Put(header, m, 4);
    // Palette is given as red, green, blue but stored as blue, green, red, with a fourth zero byte
    // in all but the core format.
    for (const auto& c : s.Palette) {
        header.push_back(c[2]);
        header.push_back(c[1]);
        header.push_back(c[0]);
        if (s.HeaderSize != 12) header.push_back(0);
    }
    Bytes pixels;
    // Each row is padded to a multiple of 4 bytes. Testing the total length is enough because
    // every earlier row already ended on such a boundary: a 9-byte row grows to 12, the next one
    // ends at 24.
    for (const Bytes& row : s.Rows) {
        pixels.insert(pixels.end(), row.begin(), row.end());
        while (pixels.size() % 4 != 0) pixels.push_back(0);
    }
    // The filler is not zero, so a reader that took the gap for pixels would give wrong colours
    // instead of plausible black.
    header.resize(header.size() + s.Gap, 0xEE);
    Bytes file = {'B', 'M'};
    // Signature 2, size 4, reserved 4 and offset 4 make 14 bytes. For Plain24 the offset is 14 +
    // 40 = 54 and the size 54 + 16 = 70.
    Put(file, 14 + header.size() + pixels.size(), 4);
    Put(file, 0, 4);
    Put(file, 14 + header.size(), 4);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

struct GoodCase {
    std::string Name;
    BmpFields Fields;
    int Width, Height;
    std::vector<std::array<std::uint8_t, 3>> Expected;  // rows from the top
};

std::vector<GoodCase> GoodCases()
{
    std::vector<GoodCase> cases;
    {
        BmpFields s;
        s.Width = 3;
        s.Height = 2;
        s.Rows = {{3, 2, 1, 6, 5, 4, 9, 8, 7}, {30, 20, 10, 60, 50, 40, 90, 80, 70}};  // bottom row first
        cases.push_back({"TwentyFourBitBottomUp", s, 3, 2,
                         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
        // s carries over from case to case in this block. The stored bytes stay the same and only
        // the sign changes, so the expected rows swap.
        s.Height = -2;
        cases.push_back({"TwentyFourBitTopDown", s, 3, 2,
                         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}}});
        // The rows now start at 14 + 40 + 10 = 64, which only the file header tells.
        s.Gap = 10;
        cases.push_back({"RowsWhereTheFileHeaderSaysAfterAGap", s, 3, 2,
                         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}}});
        s.Gap = 0;
        // A table of 1000 four-byte entries would reach far past the end of this 78-byte file, so
        // the count must not move the rows.
        s.ColoursUsed = 1000;  // a colour count at 24 bits with no table stored: the rows follow the header
        cases.push_back({"TwentyFourBitCountingColoursItNeverStores", s, 3, 2,
                         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}}});
    }
    {
        BmpFields s;
        s.Width = 2;
        s.Bits = 32;
        s.Rows = {{3, 2, 1, 0xEE, 30, 20, 10, 0xEE}};  // blue, green, red, unused
        cases.push_back({"ThirtyTwoBitIgnoresTheFourthByte", s, 2, 1, {{1, 2, 3}, {10, 20, 30}}});
    }
    {
        BmpFields s;
        s.Width = 4;
        s.Bits = 16;  // 5-5-5 when no masks are given
        // The words are 7C00, 03E0, 001F and 4210, low byte first. The last holds 16 in each
        // channel, and 16 * 255 / 31 rounds to 132.
        s.Rows = {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}};
        cases.push_back({"SixteenBitFiveFiveFive", s, 4, 1, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {132, 132, 132}}});
    }
    {
        BmpFields s;
        s.Width = 3;
        s.Bits = 16;
        s.Compression = 3;
        // Green has six bits here: the second pixel, 0400, holds 32 of 63, and 32 * 255 / 63
        // rounds to 130.
        s.Masks = {0xF800, 0x07E0, 0x001F};
        s.Rows = {{0x00, 0xF8, 0x00, 0x04, 0x1F, 0x00}};
        cases.push_back({"SixteenBitMasksAfterTheHeader", s, 3, 1, {{255, 0, 0}, {0, 130, 0}, {0, 0, 255}}});
    }
    {
        BmpFields s;
        s.HeaderSize = 108;
        s.Width = 2;
        s.Bits = 32;
        s.Compression = 3;
        s.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the first byte this time
        s.Rows = {{1, 2, 3, 0, 40, 50, 60, 0}};
        cases.push_back({"ThirtyTwoBitMasksInsideAVersionFourHeader", s, 2, 1, {{1, 2, 3}, {40, 50, 60}}});
    }
    {
        BmpFields s;
        s.Width = 3;
        s.Bits = 8;
        // Only three entries are stored instead of 256, so the rows start at 14 + 40 + 12 = 66.
        s.ColoursUsed = 3;
        s.Palette = {{{255, 0, 0}}, {{0, 128, 0}}, {{1, 2, 3}}};
        s.Rows = {{2, 0, 1}};
        cases.push_back({"EightBitShortColourTable", s, 3, 1, {{1, 2, 3}, {255, 0, 0}, {0, 128, 0}}});
    }
    {
        BmpFields s;
        s.Width = 3;
        s.Bits = 4;
        // ColoursUsed stays 0, which stands for the full table of 16 at this depth.
        s.Palette.resize(16);
        for (int i = 0; i < 16; ++i) s.Palette[i] = {static_cast<std::uint8_t>(i * 16), 0, static_cast<std::uint8_t>(255 - i)};
        // The high half of a byte is the left pixel. The low half of 0x70 is past the width of 3
        // and must be ignored.
        s.Rows = {{0x1F, 0x70}};  // pixels 1, 15, 7
        cases.push_back({"FourBitOddWidth", s, 3, 1, {{16, 0, 254}, {240, 0, 240}, {112, 0, 248}}});
    }
    {
        BmpFields s;
        s.Width = 9;
        s.Bits = 1;
        s.Palette = {{{0, 0, 0}}, {{255, 255, 255}}};
        // Bits run from the highest down, so the ninth pixel is the top bit of the second byte.
        s.Rows = {{0xA5, 0x80}};  // 1010 0101 1
        std::vector<std::array<std::uint8_t, 3>> expected;
        for (int bit : {1, 0, 1, 0, 0, 1, 0, 1, 1})
            expected.push_back(bit ? std::array<std::uint8_t, 3>{255, 255, 255} : std::array<std::uint8_t, 3>{0, 0, 0});
        cases.push_back({"OneBitAcrossAByteBoundary", s, 9, 1, expected});
    }
    {
        BmpFields s;
        s.HeaderSize = 12;
        s.Width = 2;
        s.Height = 2;
        s.Bits = 8;
        // A core header has no colour count, so all 256 entries must be stored, three bytes each.
        s.Palette.resize(256, {0, 0, 0});
        s.Palette[1] = {200, 100, 50};
        s.Palette[2] = {5, 6, 7};
        s.Rows = {{1, 2}, {2, 1}};
        cases.push_back({"CoreHeaderWithThreeBytePalette", s, 2, 2, {{5, 6, 7}, {200, 100, 50}, {200, 100, 50}, {5, 6, 7}}});
    }
    return cases;
}

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.Name; }

class GoodBmp : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodBmp, DecodesToTheExpectedPixels)
{
    const GoodCase& c = GetParam();
    const RgbImage image = DecodeBmp(BuildBmp(c.Fields));
    // The size checks are fatal because the loop below indexes the image by the expected size.
    ASSERT_EQ(image.Width, c.Width);
    ASSERT_EQ(image.Height, c.Height);
    for (int i = 0; i < c.Width * c.Height; ++i) {
        const std::uint8_t* p = image.At(i % c.Width, i / c.Width);
        EXPECT_EQ((std::array<std::uint8_t, 3>{p[0], p[1], p[2]}), c.Expected[i]) << "pixel " << i;
    }
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BmpReader, GoodBmp, testing::ValuesIn(GoodCases()), [](const auto& info) { return info.param.Name; });

// A valid file for the bad cases to spoil in one respect. Its 6-byte rows are padded to 8.
BmpFields Plain24()
{
    BmpFields s;
    s.Width = 2;
    s.Height = 2;
    s.Rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    return s;
}

// The same for a file with a colour table: its two entries take bytes 54 to 61 and the rows start
// at 62.
BmpFields Paletted8()
{
    BmpFields s;
    s.Width = 2;
    s.Height = 2;
    s.Bits = 8;
    s.ColoursUsed = 2;
    s.Palette = {{{0, 0, 0}}, {{255, 255, 255}}};
    s.Rows = {{0, 1}, {1, 0}};
    return s;
}

struct BadCase {
    std::string Name;
    Bytes File;
    std::string Complaint;  // part of the message the player sees
};

// Overwrites bytes in a finished file, in the same order as Put. There is no bounds check, so at +
// bytes must not pass the end of b.
void SetLe(Bytes& b, std::size_t at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<BadCase> BadCases()
{
    std::vector<BadCase> cases;
    // Takes the fields by value and builds after the change, so the stored offset and file size
    // still agree with the changed picture.
    auto with = [](BmpFields s, auto change) {
        change(s);
        return BuildBmp(s);
    };
    cases.push_back({"FileHeaderOnly", Bytes{'B', 'M', 0, 0}, "truncated"});
    // At 18 bytes this is longer than a file header, so the signature and not the length is what
    // gets it refused.
    cases.push_back({"NotABitmap", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a BMP"});
    Bytes offsetPastEnd = BuildBmp(Plain24());
    // Byte 10 is where the pixel offset is stored, after the signature, file size and reserved
    // field.
    SetLe(offsetPastEnd, 10, 0xFFFFFFF0u, 4);
    cases.push_back({"PixelOffsetPastTheEnd", offsetPastEnd, "past the end"});
    Bytes offsetInFileHeader = BuildBmp(Plain24());
    SetLe(offsetInFileHeader, 10, 6, 4);
    cases.push_back({"PixelOffsetInsideTheFileHeader", offsetInFileHeader, "inside the file header"});
    Bytes offsetInTable = BuildBmp(Paletted8());
    // This points at 58, the second palette entry, 4 bytes before the table ends.
    SetLe(offsetInTable, 10, 14 + 40 + 4, 4);
    cases.push_back({"PixelOffsetInsideTheColourTable", offsetInTable, "inside the header or colour table"});
    // The decoder's refusals reach the player as the tool's error, with the decoder's reason.
    cases.push_back({"RunLengthEncoded", with(Paletted8(), [](BmpFields& s) { s.Compression = 1; }), "run-length"});
    // The tool holds one row at a time, so only a side past 16384 is too large, not an area.
    cases.push_back({"WiderThanTheToolTakes", with(Plain24(), [](BmpFields& s) {
                         s.Width = MaxImageSide + 1;
                         s.Height = 1;
                         // The row is stored in full, so the width alone is at fault and not
                         // missing data.
                         s.Rows = {Bytes(static_cast<std::size_t>(s.Width) * 3, 0)};
                     }),
                     "larger than this program accepts"});
    return cases;
}

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.Name; }

class BadBmp : public testing::TestWithParam<BadCase> {};

// Only PictureError is caught, so any other exception type fails the test too.
TEST_P(BadBmp, IsRefusedWithAReason)
{
    try {
        DecodeBmp(GetParam().File);
        FAIL() << "decoded without complaint";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Complaint), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(BmpReader, BadBmp, testing::ValuesIn(BadCases()), [](const auto& info) { return info.param.Name; });

TEST(BmpReader, EveryCutOfAFileIsRefusedNotOverrun)
{
    for (const Bytes& whole : {BuildBmp(Plain24()), BuildBmp(Paletted8())}) {
        // The whole file must decode first, or the refusals below would prove nothing about the
        // cuts.
        ASSERT_NO_THROW(DecodeBmp(whole));
        // The longest cuts lose only padding of the last row, and even those must be refused.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A copy of exactly `length` bytes, so that reading past it is a fault the
            // sanitizer build reports.
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(DecodeBmp(cut), PictureError) << "length " << length;
        }
    }
}

}
