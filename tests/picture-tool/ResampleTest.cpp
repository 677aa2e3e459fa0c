// Fitting a player's picture into the square: which part is kept and how pixels are combined.
#include "tests/support/TestImages.h"
#include "picture-tool/Resample.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Pixel = std::array<std::uint8_t, 3>;

Pixel At(const RgbImage& image, int x, int y)
{
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

// Columns [from, to) painted one colour.
void PaintColumns(RgbImage& image, int from, int to, Pixel colour)
{
    for (int y = 0; y < image.Height; ++y)
        for (int x = from; x < to; ++x) std::copy(colour.begin(), colour.end(), image.At(x, y));
}

constexpr Pixel Red{200, 20, 20}, Green{20, 180, 40}, Blue{30, 40, 220}, Black{0, 0, 0}, White{255, 255, 255};

TEST(CropCentreSquare, KeepsTheMiddleOfAWideImage)
{
    RgbImage wide(9, 3);
    PaintColumns(wide, 0, 3, Red);
    PaintColumns(wide, 3, 6, Green);
    PaintColumns(wide, 6, 9, Blue);
    const RgbImage square = CropCentreSquare(wide);
    ASSERT_EQ(square.Width, 3);
    ASSERT_EQ(square.Height, 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(At(square, i % 3, i / 3), Green) << i;
}

TEST(CropCentreSquare, TakesTheExtraRowOfATallImageFromTheBottom)
{
    RgbImage tall(2, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x) tall.At(x, y)[0] = static_cast<std::uint8_t>(10 * y + x);
    const RgbImage square = CropCentreSquare(tall);
    ASSERT_EQ(square.Width, 2);
    ASSERT_EQ(square.Height, 2);
    EXPECT_EQ(square.At(0, 0)[0], 10);  // rows 1 and 2 of 0..4: one lost above, two below
    EXPECT_EQ(square.At(1, 1)[0], 21);
}

TEST(FitToSquare, CropsATwoColourImageToItsMiddle)
{
    // 400 x 200, black left half, white right half: the square is columns 100..299, so the
    // result is still half black, half white, the edge in the middle.
    RgbImage image(400, 200);
    PaintColumns(image, 0, 200, Black);
    PaintColumns(image, 200, 400, White);
    const RgbImage fitted = FitToSquare(image, 300);
    ASSERT_EQ(fitted.Width, 300);
    ASSERT_EQ(fitted.Height, 300);
    for (int y = 0; y < 300; y += 7) {
        for (int x = 0; x < 148; ++x) ASSERT_EQ(At(fitted, x, y), Black) << x << "," << y;
        for (int x = 152; x < 300; ++x) ASSERT_EQ(At(fitted, x, y), White) << x << "," << y;
    }
}

TEST(ResizeImage, EnlargingKeepsFlatColoursExact)
{
    RgbImage small(2, 2);
    std::copy(Red.begin(), Red.end(), small.At(0, 0));
    std::copy(Green.begin(), Green.end(), small.At(1, 0));
    std::copy(Blue.begin(), Blue.end(), small.At(0, 1));
    std::copy(White.begin(), White.end(), small.At(1, 1));
    const RgbImage big = ResizeImage(small, 300, 300);
    // Inside each source pixel's outer half nothing is mixed in.
    EXPECT_EQ(At(big, 10, 10), Red);
    EXPECT_EQ(At(big, 290, 10), Green);
    EXPECT_EQ(At(big, 10, 290), Blue);
    EXPECT_EQ(At(big, 290, 290), White);
    // Between them the blend stays within the colours it comes from: no ringing.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            for (int c = 0; c < 3; ++c) {
                const int low = std::min({Red[c], Green[c], Blue[c], White[c]});
                const int high = std::max({Red[c], Green[c], Blue[c], White[c]});
                ASSERT_GE(big.At(x, y)[c], low);
                ASSERT_LE(big.At(x, y)[c], high);
            }
}

TEST(ResizeImage, EnlargingASinglePixelFillsTheSquare)
{
    const RgbImage big = ResizeImage(FlatImage(1, 1, 12, 34, 56), 300, 300);
    for (int i = 0; i < 300 * 300; i += 97) EXPECT_EQ(At(big, i % 300, i / 300), (Pixel{12, 34, 56}));
}

TEST(ResizeImage, ShrinkingAveragesEverySourcePixel)
{
    // Thin white lines in every fourth column: a filter that samples between pixels sees only
    // black; averaging gives a quarter of white everywhere.
    RgbImage lines(1200, 1200);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; x += 4) std::copy(White.begin(), White.end(), lines.At(x, y));
    const RgbImage small = ResizeImage(lines, 300, 300);
    for (int i = 0; i < 300 * 300; i += 13) ASSERT_EQ(At(small, i % 300, i / 300), (Pixel{64, 64, 64})) << i;
}

TEST(ResizeImage, ShrinkingWeighsPartlyCoveredPixelsByTheirShare)
{
    const struct {
        std::vector<std::uint8_t> Row;
        int Width;
        std::vector<std::uint8_t> Expected;
    } cases[] = {
        {{0, 0, 0, 210, 0, 0, 0}, 3, {0, 90, 0}},        // the middle output covers 2/3 + 1 + 2/3 pixels
        {{0, 0, 255}, 1, {85}},                          // all three count equally
        {{90, 30, 60, 120, 0, 240}, 4, {70, 50, 80, 160}},  // 1.5 source pixels per output
    };
    for (const auto& c : cases) {
        RgbImage row(static_cast<int>(c.Row.size()), 1);
        for (std::size_t x = 0; x < c.Row.size(); ++x) std::fill_n(row.At(static_cast<int>(x), 0), 3, c.Row[x]);
        const RgbImage small = ResizeImage(row, c.Width, 1);
        for (int x = 0; x < c.Width; ++x) EXPECT_EQ(small.At(x, 0)[1], c.Expected[x]) << "output " << x << " of " << c.Width;
    }
}

TEST(ResizeImage, ShrinkingByAnOddRatioKeepsTheMeanColour)
{
    const RgbImage source = NoiseImage(1013, 877, 3);
    const RgbImage small = ResizeImage(source, 300, 300);
    for (int c = 0; c < 3; ++c) {
        double before = 0, after = 0;
        for (std::size_t i = c; i < source.Pixels.size(); i += 3) before += source.Pixels[i];
        for (std::size_t i = c; i < small.Pixels.size(); i += 3) after += small.Pixels[i];
        EXPECT_NEAR(before / (1013.0 * 877), after / (300.0 * 300), 0.5) << "channel " << c;
    }
}

TEST(ResizeImage, SameSizeIsACopy)
{
    const RgbImage source = NoiseImage(37, 23, 9);
    EXPECT_TRUE(ResizeImage(source, 37, 23) == source);
}

TEST(FitToSquare, RowByRowGivesExactlyTheWholePictureResult)
{
    // The streaming fit must not change a single byte against crop-then-resize.
    const std::vector<std::array<int, 3>> shapes = {
        {500, 300, 300}, {300, 500, 300}, {301, 1000, 300}, {1000, 999, 300}, {150, 100, 300}, {7, 5, 3}, {640, 480, 37}};
    for (const auto& [width, height, side] : shapes) {
        const RgbImage image = NoiseImage(width, height, static_cast<std::uint32_t>(width * 31 + height));
        EXPECT_TRUE(FitToSquare(image, side) == ResizeImage(CropCentreSquare(image), side, side))
            << width << " x " << height << " to " << side;
    }
}

}
