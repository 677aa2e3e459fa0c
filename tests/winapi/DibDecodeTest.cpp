// Decoding bitmap resources: every header size, bit depth and row order gives the pixels stored.
#include "winapi/Dib.h"
#include "tests/support/DibBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t TestWidth = 9;   // odd widths leave padding at the end of every row
constexpr std::int32_t TestRows = 4;

// One bit depth: how its values are stored, and what each stored value must decode to.
struct DepthCase {
    std::string Name;
    int BitCount = 24;
    std::uint32_t Compression = 0;
    std::array<std::uint32_t, 3> Masks{};
    std::vector<std::uint32_t> Palette;
    std::uint32_t ColoursUsed = 0;
    bool NeedsColoursUsed = false;      // a short table, which a 12-byte header cannot describe
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Samples;   // stored value -> 0xAARRGGBB
};

std::vector<std::uint32_t> Ramp(std::size_t count)
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t k = 0; k < count; ++k)
        colours.push_back((k * 37 + 11) % 256 << 16 | (255 - k * 5 % 256) << 8 | (k * 101 + 3) % 256);
    return colours;
}

// Palette cases sample indices spread over the whole table, the last index included.
DepthCase PaletteCase(std::string name, int bits, std::size_t tableSize, std::uint32_t coloursUsed)
{
    DepthCase c{std::move(name), bits, 0, {}, Ramp(tableSize), coloursUsed, coloursUsed != 0, {}};
    for (std::uint32_t index : {0u, 1u, static_cast<std::uint32_t>(tableSize / 2), static_cast<std::uint32_t>(tableSize - 1)})
        c.Samples.push_back({index, 0xFF000000u | c.Palette[index]});
    return c;
}

std::vector<DepthCase> DepthCases()
{
    return {
        PaletteCase("Bits1", 1, 2, 0),
        PaletteCase("Bits4", 4, 16, 0),
        PaletteCase("Bits4ShortTable", 4, 6, 6),
        PaletteCase("Bits8", 8, 256, 0),
        PaletteCase("Bits8ShortTable", 8, 20, 20),
        // 16 bits without masks are 5-5-5; a 5-bit 16 widens to 132 (16 * 255 / 31, rounded).
        {"Bits16Plain", 16, 0, {}, {}, 0, false,
         {{0x7C00, 0xFFFF0000}, {0x03E0, 0xFF00FF00}, {0x001F, 0xFF0000FF}, {0x7FFF, 0xFFFFFFFF},
          {0x8000, 0xFF000000}, {0x4210, 0xFF848484}}},
        {"Bits16Masks565", 16, 3, {0xF800, 0x07E0, 0x001F}, {}, 0, false,
         {{0xF800, 0xFFFF0000}, {0x07E0, 0xFF00FF00}, {0x001F, 0xFF0000FF}, {0x8410, 0xFF848284}, {0x0000, 0xFF000000}}},
        {"Bits24", 24, 0, {}, {}, 0, false,
         {{0x123456, 0xFF123456}, {0xFF0000, 0xFFFF0000}, {0x00FF00, 0xFF00FF00}, {0x0000FF, 0xFF0000FF}, {0xFEDCBA, 0xFFFEDCBA}}},
        // Without masks the top byte of a 32-bit pixel is ignored, whatever it holds.
        {"Bits32Plain", 32, 0, {}, {}, 0, false,
         {{0x5A123456, 0xFF123456}, {0x00FF0000, 0xFFFF0000}, {0xFF0000FF, 0xFF0000FF}, {0x0000FF00, 0xFF00FF00}}},
        {"Bits32MasksSwapped", 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}, {}, 0, false,
         {{0x00332211, 0xFF112233}, {0x000000FF, 0xFFFF0000}, {0xAB00FF00, 0xFF00FF00}}},
        // Ten bits a channel: 512 of 1023 widens to 128.
        {"Bits32Masks1010", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, {}, 0, false,
         {{0x3FF00000, 0xFFFF0000}, {0x000FFC00, 0xFF00FF00}, {0x000003FF, 0xFF0000FF}, {0x20080200, 0xFF808080}}},
    };
}

struct DibCase {
    std::uint32_t HeaderSize;
    DepthCase Depth;
    bool TopDown;
};

std::vector<DibCase> DibCases()
{
    std::vector<DibCase> cases;
    for (std::uint32_t header : {12u, 40u, 52u, 56u, 108u, 124u})
        for (const DepthCase& depth : DepthCases())
            for (bool topDown : {false, true}) {
                // The 12-byte header has unsigned sizes, no masks and no count of table entries.
                const bool core = header == 12;
                if (core && (topDown || depth.BitCount == 16 || depth.BitCount == 32 || depth.NeedsColoursUsed)) continue;
                cases.push_back({header, depth, topDown});
            }
    return cases;
}

// The sample shown at (x, y); the mix of x, y and x*y keeps the top and bottom rows different.
std::size_t SampleAt(int x, int y, std::size_t count)
{
    return static_cast<std::size_t>(x + 3 * y * y + x * y) % count;
}

void PrintTo(const DibCase& c, std::ostream* out)
{
    *out << c.HeaderSize << "-byte header, " << c.Depth.Name << (c.TopDown ? ", top-down" : ", bottom-up");
}

class DibDecode : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibDecode, GivesTheStoredPixelsTopRowFirst)
{
    const DibCase& c = GetParam();
    DibRecipe recipe;
    recipe.HeaderSize = c.HeaderSize;
    recipe.BitCount = c.Depth.BitCount;
    recipe.Width = TestWidth;
    recipe.Height = c.TopDown ? -TestRows : TestRows;
    recipe.Compression = c.Depth.Compression;
    recipe.Masks = c.Depth.Masks;
    recipe.Palette = c.Depth.Palette;
    recipe.ColoursUsed = c.Depth.ColoursUsed;
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < TestRows; ++y)
        for (int x = 0; x < TestWidth; ++x) {
            const auto& sample = c.Depth.Samples[SampleAt(x, y, c.Depth.Samples.size())];
            recipe.Stored.push_back(sample.first);
            expected.push_back(sample.second);
        }
    std::vector<std::uint32_t> flipped;
    for (int y = TestRows - 1; y >= 0; --y)
        flipped.insert(flipped.end(), expected.begin() + y * TestWidth, expected.begin() + (y + 1) * TestWidth);
    ASSERT_NE(expected, flipped) << "the picture must not read the same upside down, or a wrong row order would go unseen";

    const std::vector<std::uint8_t> dib = BuildDib(recipe);
    const DibImage image = DecodeDib(dib);
    EXPECT_EQ(image.Width, TestWidth);
    EXPECT_EQ(image.Height, TestRows);
    EXPECT_EQ(image.Pixels, expected);

    // Row by row, as a reader of a large file does: only the head and one row at a time at hand,
    // each a copy of just its own bytes so a read past them is a fault the sanitizer build sees.
    const std::vector<std::uint8_t> head(dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(std::min(dib.size(), DibHeadBytes)));
    const DibRowDecoder rows(head, dib.size());
    ASSERT_EQ(rows.Width(), TestWidth);
    ASSERT_EQ(rows.Height(), TestRows);
    std::vector<std::uint32_t> streamed;
    for (std::int32_t y = 0; y < rows.Height(); ++y) {
        const auto at = static_cast<std::ptrdiff_t>(rows.StoredRowOffset(y));
        const std::vector<std::uint8_t> stored(dib.begin() + at, dib.begin() + at + static_cast<std::ptrdiff_t>(rows.StoredRowBytes()));
        std::vector<std::uint32_t> out(static_cast<std::size_t>(rows.Width()));
        rows.DecodeRow(stored.data(), out.data());
        streamed.insert(streamed.end(), out.begin(), out.end());
    }
    EXPECT_EQ(streamed, expected);
}

INSTANTIATE_TEST_SUITE_P(HeaderDepthOrder, DibDecode, ::testing::ValuesIn(DibCases()),
                         [](const ::testing::TestParamInfo<DibCase>& info) {
                             return "Header" + std::to_string(info.param.HeaderSize) + "_" + info.param.Depth.Name +
                                    (info.param.TopDown ? "_TopDown" : "_BottomUp");
                         });

// Bytes written out by hand, so the builder above cannot share a mistake with the decoder.
TEST(DibDecodeBytes, BottomUpRowsAndBlueGreenRedOrder)
{
    const std::vector<std::uint8_t> bytes = {
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,   // size, 2 x 2, 1 plane, 24 bits
        0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // plain rows, 16 bytes of them
        0, 0, 0, 0, 0, 0, 0, 0,                             // no table
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0,           // bottom row, padded to 8 bytes
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, 0,           // top row
    };
    const DibImage image = DecodeDib(bytes.data(), bytes.size());
    EXPECT_EQ(image.Pixels, (std::vector<std::uint32_t>{0xFF131211, 0xFF161514, 0xFF030201, 0xFF060504}));
}

TEST(DibDecodeBytes, OneBitIndicesRunFromTheHighBitAndCoreTablesHoldTriples)
{
    const std::vector<std::uint8_t> bytes = {
        12, 0, 0, 0, 10, 0, 1, 0, 1, 0, 1, 0,   // 12-byte header: 10 x 1, 1 plane, 1 bit
        0x10, 0x20, 0x30, 0xF0, 0xE0, 0xD0,     // two table entries of blue, green, red
        0b10110000, 0b01000000, 0, 0,           // 1 0 1 1 0 0 0 0 | 0 1
    };
    const std::uint32_t a = 0xFF302010;
    const std::uint32_t b = 0xFFD0E0F0;
    EXPECT_EQ(DecodeDib(bytes).Pixels, (std::vector<std::uint32_t>{b, a, b, b, a, a, a, a, a, b}));
}

TEST(DibDecodeBytes, FourBitIndexPastAShortTableIsBlack)
{
    const std::vector<std::uint8_t> bytes = {
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 4, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 0, 0, 0, 0, 0, 0, 0,                 // one colour used
        0x33, 0x22, 0x11, 0,                    // entry 0
        0x0F, 0, 0, 0,                          // indices 0 and 15
    };
    EXPECT_EQ(DecodeDib(bytes).Pixels, (std::vector<std::uint32_t>{0xFF112233, 0xFF000000}));
}

TEST(DibDecodeBytes, SixteenBitsWithMasksAfterA40ByteHeaderAndASkippedTable)
{
    // At 16 bits a colour count still means a table sits between the masks and the rows.
    const std::vector<std::uint8_t> bytes = {
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 16, 0,
        3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 0, 0, 0, 0, 0, 0, 0,                 // one table entry
        0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0,   // 5-6-5 masks
        0xAA, 0xBB, 0xCC, 0,                    // the table entry, not a pixel
        0x1F, 0x00, 0, 0,                       // pure blue
    };
    EXPECT_EQ(DecodeDib(bytes).Pixels, (std::vector<std::uint32_t>{0xFF0000FF}));
}

} // namespace

namespace {

std::vector<std::uint8_t> OneBitDib(std::int32_t width, std::int32_t height)
{
    DibRecipe recipe;
    recipe.BitCount = 1;
    recipe.Width = width;
    recipe.Height = height;
    recipe.Palette = {0x000000, 0xFFFFFF};
    recipe.Every = 1;
    return BuildDib(recipe);
}

// The game holds a bitmap whole, so its area is limited too; a reader that holds one row at a
// time (the picture tool) gives limits of its own.
TEST(DibRowDecoder, TakesTheLimitsItIsGiven)
{
    const std::vector<std::uint8_t> wide = OneBitDib(16384, 8192);   // 2^27 pixels in 16 MB
    EXPECT_THROW(CheckDib(wide), DibError);
    const DibRowDecoder rows(wide, wide.size(), DibLimits{16384, std::int64_t{16384} * 16384});
    EXPECT_EQ(rows.Width(), 16384);
    EXPECT_EQ(rows.Height(), 8192);

    const std::vector<std::uint8_t> tooWide = OneBitDib(16385, 1);
    EXPECT_NO_THROW(CheckDib(tooWide));
    try {
        DibRowDecoder refused(tooWide, tooWide.size(), DibLimits{16384, std::int64_t{16384} * 16384});
        FAIL() << "a side past the limit was taken";
    } catch (const DibError& error) {
        EXPECT_NE(std::string(error.what()).find("larger than this program accepts"), std::string::npos) << error.what();
    }
}

TEST(DibRowDecoder, ReadsTheRowsWhereItIsToldAndRefusesPlacesOutsideTheBitmap)
{
    std::vector<std::uint8_t> dib = OneBitDib(3, 2);   // 40 + 8 bytes of header and table, 2 rows of 4
    const std::size_t rowsAt = 48;
    dib.insert(dib.begin() + rowsAt, {0xEE, 0xEE, 0xEE, 0xEE});   // a gap before the rows
    const DibRowDecoder rows(dib, dib.size(), DibLimits{}, rowsAt + 4);
    EXPECT_EQ(rows.StoredRowOffset(1), rowsAt + 4);   // bottom-up: the bottom row comes first
    EXPECT_EQ(rows.StoredRowOffset(0), rowsAt + 8);

    const struct {
        const char* Name;
        std::uint64_t Offset;
        const char* Says;
        bool Cut;
    } refusals[] = {
        {"inside the header", 20, "inside the header or colour table", false},
        {"inside the colour table", 44, "inside the header or colour table", false},
        {"past the end", dib.size() + 1, "past the end", true},
        {"too near the end for the rows", dib.size() - 4, "pixel rows need 8 bytes", true},
    };
    for (const auto& r : refusals) {
        try {
            DibRowDecoder refused(dib, dib.size(), DibLimits{}, r.Offset);
            ADD_FAILURE() << r.Name << ": taken";
        } catch (const DibError& error) {
            EXPECT_NE(std::string(error.what()).find(r.Says), std::string::npos) << r.Name << ": " << error.what();
            EXPECT_EQ(error.Truncated(), r.Cut) << r.Name;
        }
    }
}

TEST(DibRowDecoder, RefusesAHeadTooShortToHoldTheHeaderAndTable)
{
    DibRecipe recipe;
    recipe.BitCount = 8;
    recipe.Width = 4;
    recipe.Height = 4;
    recipe.Palette.assign(256, 0x123456);
    recipe.Stored.assign(16, 255);
    const std::vector<std::uint8_t> dib = BuildDib(recipe);
    // A copy of only part of the table: the decoder must not read the rest from past its end.
    const std::vector<std::uint8_t> head(dib.begin(), dib.begin() + 300);
    EXPECT_THROW(DibRowDecoder(head, dib.size()), DibError);
}

} // namespace
