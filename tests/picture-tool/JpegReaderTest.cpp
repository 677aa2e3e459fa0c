// The JPEG reader: colour, greyscale and CMYK files decode; damaged files are refused and the
// process carries on (libjpeg's default is to print and exit).
#include "picture-tool/JpegImport.h"
#include "picture-tool/RowSink.h"
#include "picture-tool/PictureError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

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
            const auto* c = colours[(y >= side / 2) * 2 + (x >= side / 2)];
            std::copy_n(c, 3, image.At(x, y));
        }
    return image;
}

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
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Left half full magenta and yellow ink (red), right half no ink at all (white).
    std::vector<std::uint8_t> row(16 * 4);
    for (int x = 0; x < 16; ++x) {
        const bool red = x < 8;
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
    const Bytes file(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);

    const RgbImage decoded = DecodeJpeg(file);
    ASSERT_EQ(decoded.Width, 16);
    ExpectNear(decoded.At(2, 8), 255, 0, 0, 10, "inked half");
    ExpectNear(decoded.At(13, 8), 255, 255, 255, 10, "blank half");
}

struct Damage {
    std::string Name;
    Bytes (*Apply)(Bytes);
};

std::vector<Damage> Damages()
{
    return {
        {"CutInHalf", [](Bytes b) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)); }},
        {"EndMarkerMissing", [](Bytes b) { return Bytes(b.begin(), b.end() - 2); }},
        {"OnlyTheStartMarker", [](Bytes b) { return Bytes(b.begin(), b.begin() + 3); }},
        {"GarbageAfterTheStart", [](Bytes b) {
             for (std::size_t i = 2; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37);
             return b;
         }},
        {"UnsupportedPrecision", [](Bytes b) {
             for (std::size_t i = 0; i + 4 < b.size(); ++i)
                 if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // start of frame: length, then precision
                     b[i + 4] = 7;
                     break;
                 }
             return b;
         }},
        {"ZeroWidthFrame", [](Bytes b) {
             for (std::size_t i = 0; i + 8 < b.size(); ++i)
                 if (b[i] == 0xFF && b[i + 1] == 0xC0) {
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
        FAIL() << "decoded without complaint";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(JpegReader, DamagedJpeg, testing::ValuesIn(Damages()), [](const auto& info) { return info.param.Name; });

TEST(JpegReader, EveryCutOfAFileIsRefused)
{
    const Bytes whole = EncodeTestJpeg(NoiseImage(24, 16, 5), 80);
    ASSERT_NO_THROW(DecodeJpeg(whole));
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
        EXPECT_GT(std::string(e.what()).size(), std::string("damaged JPEG file: ").size() + 5);
    }
}

// Records the size the reader decodes at, and checks the rows that follow.
class SizeRecorder : public RowSink {
public:
    void Begin(int width, int height, Orientation) override
    {
        Width = width;
        Height = height;
    }
    void Row(const std::uint8_t*) override { ++Rows; }
    int Width = 0, Height = 0, Rows = 0;
};

struct ScaleCase {
    int Width, Height;
    int DecodedWidth, DecodedHeight;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.Width << "x" << c.Height; }

class DctScaling : public testing::TestWithParam<ScaleCase> {};

TEST_P(DctScaling, DecodesAtTheSmallestEighthThatStillCovers300)
{
    const ScaleCase& c = GetParam();
    const Bytes file = RepeatedBandJpeg(NoiseImage(c.Width, 16, 3), c.Height, 40);
    // Through a real file, as the tool reads it (and as every platform can open one).
    TempFolder folder;
    WriteBytes(folder / "scaled.jpg", file);
    std::FILE* stream = std::fopen((folder / "scaled.jpg").string().c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    SizeRecorder sizes;
    EXPECT_NO_THROW(DecodeJpegRows(stream, file.size(), 300, sizes));
    std::fclose(stream);
    EXPECT_EQ(sizes.Width, c.DecodedWidth);
    EXPECT_EQ(sizes.Height, c.DecodedHeight);
    EXPECT_EQ(sizes.Rows, c.DecodedHeight);
}

INSTANTIATE_TEST_SUITE_P(JpegReader, DctScaling,
                         testing::Values(ScaleCase{16384, 16384, 2048, 2048},  // 1/8
                                         ScaleCase{4000, 3008, 500, 376},      // 1/8
                                         ScaleCase{2400, 2400, 300, 300},      // 1/8, exactly enough
                                         ScaleCase{2000, 1008, 750, 378},      // 3/8: 2/8 leaves 252
                                         ScaleCase{640, 320, 640, 320},        // 7/8 would leave 280
                                         ScaleCase{160, 96, 160, 96}),         // small: as it is
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

TEST(JpegReader, RefusesAHeaderThatClaimsMoreThanTheFileCanHold)
{
    // A real 64 x 64 file whose frame is edited to 9000 x 9000.
    Bytes file = EncodeTestJpeg(NoiseImage(64, 64, 9), 80);
    for (std::size_t i = 2; i + 8 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = file[i + 7] = 9000 >> 8;
            file[i + 6] = file[i + 8] = 9000 & 0xFF;
            break;
        }
    try {
        DecodeJpeg(file);
        FAIL() << "decoded without complaint";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("9000 x 9000 pixels, more than its " + std::to_string(file.size()) +
                                             " bytes can hold"),
                  std::string::npos)
            << e.what();
    }
}

TEST(JpegReader, RefusesAProgressivePictureTooLargeForItsLayers)
{
    // Progressive files keep every coefficient until the last scan: 12000 x 12000 in colour
    // would need about 430 MB, past what the reader lets libjpeg take.
    Bytes file = RepeatedBandJpeg(NoiseImage(12000, 16, 4), 16, 40);
    // Mark the frame progressive and claim the height; the header check passes for a file this
    // size only if the blocks could fit, so give it plenty of bytes.
    for (std::size_t i = 2; i + 8 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 1] = 0xC2;
            file[i + 5] = 12000 >> 8;
            file[i + 6] = 12000 & 0xFF;
            break;
        }
    // Padding before the end-of-image marker, the file's last two bytes.
    file.insert(file.end() - 2, 1200000, 0);
    try {
        DecodeJpeg(file);
        FAIL() << "decoded without complaint";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("too large to decode"), std::string::npos) << e.what();
    }
}

}
