// The whole-picture JPEG decode: the pixels come out as 0xFFRRGGBB, top row first, and every
// damaged, cut or oversized picture is a JpegError before anything large is allocated.
#include "jpeg/JpegReader.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four flat quadrants (red, green, blue, white) at the best quality, so their centres decode
// within a step or two of what went in.
Bytes Quadrants(int width, int height)
{
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const bool top = y < height / 2;
        for (int x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = top ? (left ? 255 : 0) : (left ? 0 : 255);
            pixel[1] = top ? (left ? 0 : 255) : (left ? 0 : 255);
            pixel[2] = top ? 0 : 255;
        }
    }
    return EncodeTestJpeg(image, 100);
}

bool Near(std::uint32_t pixel, std::uint32_t want)
{
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 3) return false;
    return true;
}

TEST(JpegPicture, GivesOpaquePixelsTopRowFirstInRedGreenBlueOrder)
{
    const JpegPicture picture = ReadJpegPicture(Quadrants(64, 32));
    ASSERT_EQ(picture.Width, 64);
    ASSERT_EQ(picture.Height, 32);
    ASSERT_EQ(picture.Pixels.size(), 64u * 32u);
    auto at = [&](int x, int y) { return picture.Pixels[static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)]; };
    EXPECT_PRED2(Near, at(8, 4), 0xFFFF0000u);
    EXPECT_PRED2(Near, at(56, 4), 0xFF00FF00u);
    EXPECT_PRED2(Near, at(8, 28), 0xFF0000FFu);
    EXPECT_PRED2(Near, at(56, 28), 0xFFFFFFFFu);
}

TEST(JpegPicture, RefusesPicturesPastItsLimitsWithTheSize)
{
    const Bytes bytes = Quadrants(64, 32);
    const struct {
        const char* Name;
        JpegReadOptions Options;
        bool Refused;
    } cases[] = {
        {"area just enough", {0, 64 * 32, 0}, false},
        {"area one short", {0, 64 * 32 - 1, 0}, true},
        {"side just enough", {64, 0, 0}, false},
        {"side one short", {63, 0, 0}, true},
    };
    for (const auto& c : cases) {
        try {
            ReadJpegPicture(bytes, c.Options);
            EXPECT_FALSE(c.Refused) << c.Name;
        } catch (const JpegError& error) {
            EXPECT_TRUE(c.Refused) << c.Name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("64 x 32 pixels is too large"), std::string::npos) << error.what();
        }
    }
}

TEST(JpegPicture, EveryCutAndEveryDamageIsAJpegError)
{
    const Bytes whole = Quadrants(32, 32);
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        // A copy of just `length` bytes, so a read past it is a fault the sanitizer build sees.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(ReadJpegPicture(cut), JpegError) << "cut at " << length;
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_THROW(ReadJpegPicture(png), JpegError);
    Bytes scrambled = whole;
    for (std::size_t i = whole.size() / 2; i < whole.size() - 2; ++i) scrambled[i] ^= 0x5A;
    EXPECT_THROW(ReadJpegPicture(scrambled), JpegError);
}

}
