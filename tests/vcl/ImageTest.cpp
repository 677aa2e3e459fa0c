// The image control's picture: emptied, drawn on, or holding a picture that cannot be drawn on.
#include "vcl/Bitmap.h"
#include "vcl/Exception.h"
#include "vcl/ImageControl.h"
#include "vcl/JPEGImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF); }

std::unique_ptr<TBitmap> PatternBitmap(int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(Pattern(x, y));
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromPixels(width, height, pixels.data());
    return bitmap;
}

// Both ways the handlers empty a picture; afterwards the canvas is a fresh white bitmap of the
// control's own size with a white brush, whatever was there before.
TEST(Image, AClearedImageIsAFreshWhiteBitmapOfItsOwnSize)
{
    const std::function<void(TImage&)> clearings[] = {
        [](TImage& image) { image.Picture = nullptr; },
        [](TImage& image) { image.Picture->Assign(nullptr); },
    };
    for (const auto& clear : clearings) {
        for (const auto& [width, height] : {std::pair{300, 300}, std::pair{100, 100}}) {
            TImage image(nullptr);
            image.Width = width;
            image.Height = height;
            image.Canvas->Brush->Color = clBlack;
            image.Canvas->FillRect(Rect(0, 0, width, height));
            ASSERT_EQ(image.PixelAt(width / 2, height / 2), 0u);

            clear(image);
            EXPECT_EQ(image.PixelAt(0, 0), TCanvas::NoPixel);  // empty until drawn on
            image.Canvas->FillRect(Rect(0, 0, 1, 1));
            TGraphic* graphic = image.Picture->Graphic;
            ASSERT_NE(graphic, nullptr);
            EXPECT_EQ(graphic->Width, width);
            EXPECT_EQ(graphic->Height, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) ASSERT_EQ(image.PixelAt(x, y), White) << x << "," << y;
        }
    }
}

TEST(Image, CanvasOfAJpegPictureIsRefused)
{
    TImage image(nullptr);
    image.Width = 50;
    image.Height = 50;
    image.Picture->Adopt(PatternBitmap(4, 4));
    EXPECT_EQ(image.PixelAt(3, 3), Pattern(3, 3));
    EXPECT_NO_THROW(image.Canvas->FillRect(Rect(0, 0, 1, 1)));

    image.Picture->Adopt(std::make_unique<TJPEGImage>());
    EXPECT_THROW(image.Canvas->FillRect(Rect(0, 0, 1, 1)), EInvalidGraphicOperation);
}

// A picture is emptied by assigning nothing; it copies no other picture or graphic.
TEST(Image, APictureTakesNoCopyOfAnotherGraphic)
{
    TImage image(nullptr);
    image.Picture->Adopt(PatternBitmap(4, 4));
    const std::unique_ptr<TBitmap> other = PatternBitmap(2, 2);
    EXPECT_THROW(image.Picture->Assign(other.get()), EConvertError);
    EXPECT_EQ(image.Picture->Width(), 4);
    image.Picture->Assign(image.Picture);  // itself: nothing to do
    EXPECT_EQ(image.Picture->Width(), 4);
}

}  // namespace
