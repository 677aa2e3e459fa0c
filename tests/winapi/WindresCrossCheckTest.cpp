// The reader against files made by the standard tools: ImageMagick writes the bitmaps, binutils'
// windres and ld pack them into a PE32+ DLL, and every pixel must come back as it was painted.
#include "tests/support/TempFolder.h"
#include "tests/support/ToolOnPath.h"
#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A 24-bit row takes 39 bytes and is padded to 40, an 8-bit row goes from 13 to 16 and a 4-bit row
// from 7 to 8. A 32-bit row, 52 bytes, already ends on a four-byte boundary.
constexpr int Width = 13;   // odd, so every depth pads its rows
constexpr int Height = 7;

using Pattern = std::function<std::uint32_t(int x, int y)>;   // 0xRRGGBB

// Colour sets sized so ImageMagick picks the depth each variant is meant to test.
std::uint32_t FromSet(int x, int y, int count, std::uint32_t (*colour)(int))
{
    // The product x * y keeps the pattern from repeating evenly along the rows, so shifted or
    // swapped rows show. For x = 2, y = 1 and 11 colours the index is 19 % 11 = 8.
    return colour((x * 7 + y * 3 + x * y) % count);
}
std::uint32_t TwoColours(int x, int y)
{
    // The dark colour is not pure black, so a reader that assumed black and white instead of
    // reading the palette would fail.
    return FromSet(x, y, 2, [](int k) { return k == 0 ? 0xFFFFFFu : 0x0A141Eu; });
}
std::uint32_t ElevenColours(int x, int y)
{
    return FromSet(x, y, 11, [](int k) {
        // k = 1 gives red 23, green 59, blue 187, that is 0x173BBB. Blue falls to 70 at k = 10 and
        // so never turns negative.
        return static_cast<std::uint32_t>((k * 23 % 256) << 16 | ((k * 50 + 9) % 256) << 8 | (200 - k * 13) % 256);
    });
}
std::uint32_t FortyColours(int x, int y)
{
    return FromSet(x, y, 40, [](int k) {
        // Blue is smallest at k = 39, where 255 - 195 leaves 60, so the subtraction stays positive
        // here too.
        return static_cast<std::uint32_t>((k * 6 % 256) << 16 | (k * 37 % 256) << 8 | (255 - k * 5) % 256);
    });
}
// Channels of 0 or 255 only, which survive 5- and 6-bit channels exactly.
std::uint32_t EightPureColours(int x, int y)
{
    return FromSet(x, y, 8, [](int k) {
        // Each bit of k switches one channel: k = 5 has bits 4 and 1 set and gives 0xFF00FF.
        return static_cast<std::uint32_t>((k & 4 ? 0xFF0000 : 0) | (k & 2 ? 0x00FF00 : 0) | (k & 1 ? 0x0000FF : 0));
    });
}
std::uint32_t EveryPixelItsOwn(int x, int y)
{
    // Red reaches at most 12 * 19 = 228 and green 6 * 37 = 222. Neither wraps, so red tells the
    // column and green the row, and no two pixels share a colour.
    return static_cast<std::uint32_t>((x * 19 % 256) << 16 | (y * 37 % 256) << 8 | (x * y * 11 + 5) % 256);
}

struct Variant {
    std::string Resource;       // as written in the .rc file; windres upper-cases it
    std::string Options;        // ImageMagick options and output format
    Pattern Colours;
    std::uint32_t HeaderSize;   // what the written bitmap must have, so the check covers what it says
    int BitCount;
};

// Built once and handed out by reference, so the loop that writes the bitmaps and the loop that
// checks them go through the same list.
const std::vector<Variant>& Variants()
{
    // Options ends with the format prefix, and the test appends the file name directly to it, as
    // in BMP3:Redo00.bmp.
    static const std::vector<Variant> variants = {
        {"Redo00", "-type Palette BMP3:", TwoColours, 40, 1},
        {"redo01", "-type Palette BMP2:", TwoColours, 12, 1},
        {"REDO02", "-type Palette BMP3:", ElevenColours, 40, 4},
        {"redo03", "-type Palette BMP2:", ElevenColours, 12, 4},
        {"redo04", "-type Palette BMP3:", FortyColours, 40, 8},
        {"redo05", "-type Palette BMP:", FortyColours, 124, 8},
        {"redo06", "-type Palette BMP2:", FortyColours, 12, 8},
        {"redo07", "-define bmp:subtype=RGB565 BMP:", EightPureColours, 124, 16},
        {"redo08", "-define bmp:subtype=RGB555 BMP:", EightPureColours, 124, 16},
        {"redo09", "-type TrueColor BMP3:", EveryPixelItsOwn, 40, 24},
        {"redo10", "-type TrueColor BMP2:", EveryPixelItsOwn, 12, 24},
        {"redo11", "-type TrueColor BMP:", EveryPixelItsOwn, 124, 24},
        {"redo12", "-type TrueColorAlpha BMP:", EveryPixelItsOwn, 124, 32},
    };
    return variants;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

bool RunIn(const std::string& folder, const std::string& command)
{
    return std::system(("cd " + Quoted(folder) + " && " + command + " >tools.log 2>&1").c_str()) == 0;
}

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty vector, which
// the size check in the test catches.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string ReadText(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Writes a binary PPM: a short text header, then red, green and blue for each pixel, top row
// first. Each cast keeps only the low eight bits, so 0x173BBB goes out as 17, 3B, BB.
void WritePpm(const std::string& path, const Pattern& colours)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6 " << Width << ' ' << Height << " 255\n";
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t c = colours(x, y);
            out.put(static_cast<char>(c >> 16)).put(static_cast<char>(c >> 8)).put(static_cast<char>(c));
        }
}

TEST(WindresCrossCheck, BitmapsPackedByTheStandardToolsDecodePixelForPixel)
{
    for (const char* tool : {"x86_64-w64-mingw32-windres", "x86_64-w64-mingw32-ld", "cpp", "convert"})
        if (!ToolOnPath(tool))
            GTEST_SKIP() << tool << " is not installed (binutils-mingw-w64-x86-64, cpp and imagemagick make this check)";

    TempFolder folder("windres");
    std::string script;
    for (const Variant& v : Variants()) {
        const std::string bmp = v.Resource + ".bmp";
        WritePpm(folder / (v.Resource + ".ppm"), v.Colours);
        // Compression is turned off so that the rows are stored plainly at the depth under test.
        ASSERT_TRUE(RunIn(folder.Path().string(), "convert " + v.Resource + ".ppm -compress None " + v.Options + bmp))
            << ReadText(folder / "tools.log");
        const auto file = ReadBytes(folder / bmp);
        // The checks below read up to byte 29.
        ASSERT_GT(file.size(), 30u);
        const std::uint32_t header = file[14] | file[15] << 8;
        // The bitmap header starts at byte 14, behind the file header. In the 12-byte form the bit
        // count follows 10 bytes in, at 24; the longer forms have wider size fields, which move it
        // to 28.
        const int bits = header == 12 ? file[24] | file[25] << 8 : file[28] | file[29] << 8;
        ASSERT_EQ(header, v.HeaderSize) << v.Resource << ": ImageMagick wrote another header than this check expects";
        ASSERT_EQ(bits, v.BitCount) << v.Resource << ": ImageMagick wrote another depth than this check expects";
        script += v.Resource + " BITMAP \"" + bmp + "\"\n";
    }
    // Packs the redo09 picture a second time under a number, for the lookup by id at the end.
    script += "42 BITMAP \"redo09.bmp\"\n";
    std::ofstream(folder / "pictures.rc") << script;
    ASSERT_TRUE(RunIn(folder.Path().string(),
                    "x86_64-w64-mingw32-windres --preprocessor=cpp -i pictures.rc -o pictures.o && "
                    "x86_64-w64-mingw32-ld --dll -e 0 -o pictures.dll pictures.o"))
        << ReadText(folder / "tools.log");

    HMODULE module = LoadLibraryA((folder / "pictures.dll").c_str());
    ASSERT_NE(module, nullptr);
    for (const Variant& v : Variants()) {
        // The lookup uses small letters while windres stores capitals, so each variant also
        // exercises matching without regard to case.
        std::string lower = v.Resource;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        HRSRC resource = FindResourceA(module, lower.c_str(), RT_BITMAP);
        ASSERT_NE(resource, nullptr) << lower;
        const DibImage image = DecodeDib(LockResource(LoadResource(module, resource)), SizeofResource(module, resource));
        ASSERT_EQ(image.Width, Width) << lower;
        ASSERT_EQ(image.Height, Height) << lower;
        int wrong = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const std::uint32_t expected = 0xFF000000u | v.Colours(x, y);
                // Decoded pixels run row by row from the top: x = 2, y = 1 is element 15.
                const std::uint32_t seen = image.Pixels[static_cast<std::size_t>(y * Width + x)];
                // Every wrong pixel is counted, but only the first three are reported, so a badly
                // decoded picture does not flood the output.
                if (seen != expected && wrong++ < 3)
                    ADD_FAILURE() << lower << " pixel (" << x << ", " << y << "): " << std::hex << seen << " instead of " << expected;
            }
        EXPECT_EQ(wrong, 0) << lower;
    }
    HRSRC numbered = FindResourceA(module, MAKEINTRESOURCEA(42), RT_BITMAP);
    ASSERT_NE(numbered, nullptr);
    // Element 1 is the pixel at x = 1, y = 0: red 19, green 0, blue 5, so 0xFF130005.
    EXPECT_EQ(DecodeDib(LockResource(LoadResource(module, numbered)), SizeofResource(module, numbered)).Pixels[1],
              0xFF000000u | EveryPixelItsOwn(1, 0));
    EXPECT_EQ(FreeLibrary(module), 1);
}

} // namespace
