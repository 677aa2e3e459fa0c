// The JPEG reader: colour, greyscale and CMYK files decode; damaged files are refused and the
// process carries on (libjpeg's default is to print and exit).
#include "JpegReader.h"
#include "PictureError.h"
#include "PictureTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four flat quadrants: red, green, blue, white.
RgbImage Quadrants(int side)
{
    RgbImage image(side, side);
    const std::uint8_t colours[4][3] = {{220, 30, 30}, {30, 200, 40}, {40, 50, 210}, {250, 250, 250}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The lower half adds 2 and the right half adds 1. In a 64-pixel image (48, 16) gives
            // 0 + 1, green, and (16, 48) gives 2 + 0, blue.
            const auto* c = colours[(y >= side / 2) * 2 + (x >= side / 2)];
            std::copy_n(c, 3, image.At(x, y));
        }
    return image;
}

// JPEG is lossy, so colours are compared within a tolerance, and the text tells which spot was
// off.
void ExpectNear(const std::uint8_t* pixel, int r, int g, int b, int tolerance, const std::string& where)
{
    EXPECT_NEAR(pixel[0], r, tolerance) << where;
    EXPECT_NEAR(pixel[1], g, tolerance) << where;
    EXPECT_NEAR(pixel[2], b, tolerance) << where;
}

TEST(JpegReader, DecodesColourAtFullSize)
{
    const RgbImage decoded = DecodeJpeg(EncodeTestJpeg(Quadrants(64), 95));
    ASSERT_EQ(decoded.Width, 64);
    ASSERT_EQ(decoded.Height, 64);
    // Samples are taken at the centre of each quadrant, far from the edges where compression mixes
    // neighbouring colours.
    ExpectNear(decoded.At(16, 16), 220, 30, 30, 8, "top left");
    ExpectNear(decoded.At(48, 16), 30, 200, 40, 8, "top right");
    ExpectNear(decoded.At(16, 48), 40, 50, 210, 8, "bottom left");
    ExpectNear(decoded.At(48, 48), 250, 250, 250, 8, "bottom right");
}

TEST(JpegReader, DecodesGreyscaleAsEqualChannels)
{
    const RgbImage decoded = DecodeJpeg(EncodeTestJpeg(Quadrants(32), 95, true));
    ASSERT_EQ(decoded.Width, 32);
    for (int i = 0; i < 32 * 32; ++i) {
        // Walks the image row by row: i = 33 is x = 1, y = 1.
        const std::uint8_t* p = decoded.At(i % 32, i / 32);
        ASSERT_EQ(p[0], p[1]);
        ASSERT_EQ(p[1], p[2]);
    }
    // Red's luma is about 0.3 * 220 + 0.59 * 30 + 0.11 * 30.
    EXPECT_NEAR(decoded.At(8, 8)[0], 87, 6);
}

TEST(JpegReader, DecodesInvertedCmykAsPrintersStoreIt)
{
    // libjpeg writes an Adobe marker for CMYK input; such files hold 255 for "no ink".
    jpeg_compress_struct info{};
    // The compressor keeps a pointer to this object, so it has to live as long as info is in use.
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself and may replace it with a larger one while writing, so
    // buffer and size are not to be read until compression has finished.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, which therefore has to be set before this
    // call; the quality comes after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Left half full magenta and yellow ink (red), right half no ink at all (white).
    std::vector<std::uint8_t> row(16 * 4);
    for (int x = 0; x < 16; ++x) {
        const bool red = x < 8;
        // Cyan and black stay at 255, no ink. Magenta and yellow drop to 0, full ink, in the left
        // half only.
        row[x * 4 + 0] = 255;
        row[x * 4 + 1] = red ? 0 : 255;
        row[x * 4 + 2] = red ? 0 : 255;
        row[x * 4 + 3] = 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Copied after the finishing call, which writes out the last data and sets the final size.
    const Bytes file(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the memory destination's buffer; that is left to
    // the caller.
    std::free(buffer);

    const RgbImage decoded = DecodeJpeg(file);
    ASSERT_EQ(decoded.Width, 16);
    // With inverted values, red follows cyan (255) while green and blue follow magenta and yellow
    // (0).
    ExpectNear(decoded.At(2, 8), 255, 0, 0, 10, "inked half");
    ExpectNear(decoded.At(13, 8), 255, 255, 255, 10, "blank half");
}

// One way to spoil a valid file. Name also becomes part of the test name, so it may hold only
// letters, digits and underscores and must be unique. Apply is a plain function pointer, so its
// lambdas cannot capture anything.
struct Damage {
    std::string Name;
    Bytes (*Apply)(Bytes);
};

std::vector<Damage> Damages()
{
    // Cuts come first, then overwritten bytes. A missing end marker is only a warning to libjpeg,
    // which carries on as if it were there, so refusing that file takes a stricter reader.
    return {
        {"CutInHalf", [](Bytes b) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)); }},
        {"EndMarkerMissing", [](Bytes b) { return Bytes(b.begin(), b.end() - 2); }},
        {"OnlyTheStartMarker", [](Bytes b) { return Bytes(b.begin(), b.begin() + 3); }},
        {"GarbageAfterTheStart", [](Bytes b) {
             // Starts at 2 to keep the start marker; the next bytes become 74 and 111, so no
             // marker follows where one is due.
             for (std::size_t i = 2; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37);
             return b;
         }},
        {"UnsupportedPrecision", [](Bytes b) {
             for (std::size_t i = 0; i + 4 < b.size(); ++i)
                 if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // start of frame: length, then precision
                     // Two marker bytes and two length bytes precede the precision, hence offset
                     // 4. Baseline files use 8 bits.
                     b[i + 4] = 7;
                     break;
                 }
             return b;
         }},
        {"ZeroWidthFrame", [](Bytes b) {
             for (std::size_t i = 0; i + 8 < b.size(); ++i)
                 if (b[i] == 0xFF && b[i + 1] == 0xC0) {
                     // After the precision at offset 4 come two bytes of height and then two of
                     // width, at 7 and 8.
                     b[i + 7] = 0;
                     b[i + 8] = 0;
                     break;
                 }
             return b;
         }},
    };
}

// Test names and failure messages show the damage's name, not its bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.Name; }

class DamagedJpeg : public testing::TestWithParam<Damage> {};

TEST_P(DamagedJpeg, IsRefusedAndTheProcessCarriesOn)
{
    const Bytes file = GetParam().Apply(EncodeTestJpeg(Quadrants(48), 90));
    try {
        DecodeJpeg(file);
        // Reached only if no exception came. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "decoded without complaint";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(JpegReader, DamagedJpeg, testing::ValuesIn(Damages()), [](const auto& info) { return info.param.Name; });

TEST(JpegReader, EveryCutOfAFileIsRefused)
{
    // A tiny image keeps the file short, since the loop decodes once for every possible length.
    const Bytes whole = EncodeTestJpeg(NoiseImage(24, 16, 5), 80);
    // The whole file must decode first; otherwise the refusals below would prove nothing about
    // cutting.
    ASSERT_NO_THROW(DecodeJpeg(whole));
    // Runs from the empty file to one that lacks only its last byte, half of the end marker.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(DecodeJpeg(cut), PictureError) << "length " << length;
    }
}

TEST(JpegReader, SaysWhatLibjpegFoundWrong)
{
    Bytes file = EncodeTestJpeg(Quadrants(16), 90);
    file.resize(file.size() / 2);
    try {
        DecodeJpeg(file);
        FAIL();
    } catch (const PictureError& e) {
        // libjpeg's own wording follows our prefix, so the player learns the actual fault.
        EXPECT_EQ(std::string(e.what()).rfind("damaged JPEG file: ", 0), 0u) << e.what();
        // The prefix has 19 characters, so the message needs at least 25: a bare prefix or a stray
        // character or two does not count as an explanation.
        EXPECT_GT(std::string(e.what()).size(), std::string("damaged JPEG file: ").size() + 5);
    }
}

}
