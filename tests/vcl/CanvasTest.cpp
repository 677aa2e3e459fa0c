// Canvas operations the board drawing relies on, checked pixel by pixel.
#include "vcl/Bitmap.h"
#include "vcl/Exception.h"
#include "vcl/ImageControl.h"
#include "vcl/JPEGImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace {

using PixelFunction = std::function<std::uint32_t(int x, int y)>;

// A pattern in which every pixel differs from its neighbours, so a pixel off by one shows.
std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF); }

void Paint(TBitmap& bitmap, int width, int height, const PixelFunction& pixel)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(pixel(x, y));
    bitmap.LoadFromPixels(width, height, pixels.data());
}

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Grey = 0x404040;

TEST(Canvas, FillRectUsesTheBrushAndStopsBeforeRightAndBottom)
{
    TBitmap bitmap;
    Paint(bitmap, 10, 10, [](int, int) { return Grey; });
    bitmap.Canvas->FillRect(Rect(2, 3, 5, 7));  // the default brush is solid white
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 7;
            EXPECT_EQ(bitmap.Canvas->PixelAt(x, y), inside ? White : Grey) << x << "," << y;
        }
    bitmap.Canvas->Brush->Color = clRed;
    bitmap.Canvas->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(bitmap.Canvas->PixelAt(0, 0), 0xFF0000u);
}

TEST(Canvas, FillRectIsClippedToTheImage)
{
    TBitmap bitmap;
    Paint(bitmap, 4, 4, [](int, int) { return Grey; });
    bitmap.Canvas->FillRect(Rect(-5, -5, 2, 2));
    bitmap.Canvas->FillRect(Rect(3, 3, 400, 400));
    bitmap.Canvas->FillRect(Rect(10, 10, 20, 20));  // wholly outside: nothing
    bitmap.Canvas->FillRect(Rect(3, 0, 1, 2));      // right before left: nothing
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool filled = (x < 2 && y < 2) || (x == 3 && y == 3);
            EXPECT_EQ(bitmap.Canvas->PixelAt(x, y), filled ? White : Grey) << x << "," << y;
        }
    EXPECT_EQ(bitmap.Canvas->PixelAt(4, 0), TCanvas::NoPixel);
}

struct CopyCase {
    const char* What;
    TRect Dest;
    TRect Source;
};

// The plain rule, pixel by pixel: a destination pixel takes the source pixel at the same offset
// when both lie inside their images, and keeps its colour otherwise.
TEST(Canvas, CopyRectOfTheSameSizeCopiesPixelForPixelWithinBothImages)
{
    const int sourceSize = 300, targetSize = 300;
    const CopyCase cases[] = {
        {"a 3 x 3 cell inside", Rect(101, 0, 201, 100), Rect(100, 200, 200, 300)},
        {"the far cell of 3 x 3, cut by the image edge", Rect(202, 202, 302, 302), Rect(200, 200, 300, 300)},
        {"the far cell of 7 x 7, flush with the edge", Rect(258, 258, 300, 300), Rect(252, 210, 294, 252)},
        {"source running off its image", Rect(0, 0, 50, 50), Rect(280, 270, 330, 320)},
        {"destination starting left of and above the image", Rect(-10, -20, 40, 30), Rect(0, 0, 50, 50)},
        {"one pixel", Rect(299, 299, 300, 300), Rect(0, 0, 1, 1)},
    };
    for (const auto& [what, dest, source] : cases) {
        TBitmap from, to;
        Paint(from, sourceSize, sourceSize, Pattern);
        Paint(to, targetSize, targetSize, [](int, int) { return Grey; });
        to.Canvas->CopyRect(dest, from.Canvas, source);
        int copied = 0;
        for (int y = 0; y < targetSize; ++y)
            for (int x = 0; x < targetSize; ++x) {
                const int sx = x - dest.Left + source.Left, sy = y - dest.Top + source.Top;
                const bool inDest = x >= dest.Left && x < dest.Right && y >= dest.Top && y < dest.Bottom;
                const bool inSource = sx >= 0 && sx < sourceSize && sy >= 0 && sy < sourceSize;
                const std::uint32_t expected = inDest && inSource ? Pattern(sx, sy) : Grey;
                copied += inDest && inSource;
                if (to.Canvas->PixelAt(x, y) != expected) {
                    ADD_FAILURE() << what << ": pixel " << x << "," << y;
                    goto next;
                }
            }
        EXPECT_GT(copied, 0) << what;
    next:;
    }
}

TEST(Canvas, CopyRectWithinOneImageReadsThePixelsBeforeTheCopy)
{
    TBitmap bitmap;
    Paint(bitmap, 8, 1, [](int x, int) { return static_cast<std::uint32_t>(x + 1); });
    bitmap.Canvas->CopyRect(Rect(1, 0, 8, 1), bitmap.Canvas, Rect(0, 0, 7, 1));
    for (int x = 1; x < 8; ++x) EXPECT_EQ(bitmap.Canvas->PixelAt(x, 0), static_cast<std::uint32_t>(x)) << x;
}

TEST(Canvas, StretchDrawRepeatsPixelsWithoutSmoothing)
{
    TBitmap source, target;
    Paint(source, 2, 2, [](int x, int y) { return (x + y) % 2 ? White : 0u; });
    Paint(target, 4, 4, [](int, int) { return Grey; });
    target.Canvas->StretchDraw(Rect(0, 0, 4, 4), &source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.Canvas->PixelAt(x, y), (x / 2 + y / 2) % 2 ? White : 0u) << x << "," << y;
}

TEST(Canvas, StretchDrawDropsRowsAndColumnsWhenShrinking)
{
    TBitmap source, target;
    Paint(source, 300, 300, Pattern);
    Paint(target, 100, 100, [](int, int) { return Grey; });
    target.Canvas->StretchDraw(Rect(0, 0, 100, 100), &source);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(target.Canvas->PixelAt(x, y), Pattern(3 * x, 3 * y)) << x << "," << y;
}

// The finished picture: 300 pixels stretched over 318, of which the image keeps 300.
TEST(Canvas, StretchDrawPastTheEdgeEnlargesAndClips)
{
    TBitmap source, target;
    Paint(source, 300, 300, Pattern);
    Paint(target, 300, 300, [](int, int) { return Grey; });
    target.Canvas->StretchDraw(Rect(0, 0, 318, 318), &source);

    std::set<int> columnsShown;
    for (int x = 0; x < 300; ++x) {
        // Every pixel is exactly some source pixel (no blending), taken from the nearest column.
        const int sx = x * 300 / 318;
        ASSERT_EQ(target.Canvas->PixelAt(x, 150), Pattern(sx, 150 * 300 / 318)) << x;
        columnsShown.insert(sx);
    }
    // 300 destination columns showing 283 source columns: some repeated, the last 17 cut off.
    EXPECT_EQ(columnsShown.size(), 283u);
    EXPECT_EQ(*columnsShown.rbegin(), 282);
}

TEST(Canvas, DrawingOutsideTheImageChangesNothing)
{
    TBitmap source, target;
    Paint(source, 10, 10, Pattern);
    Paint(target, 10, 10, [](int, int) { return Grey; });
    target.Canvas->StretchDraw(Rect(10, 0, 30, 10), &source);
    target.Canvas->CopyRect(Rect(-10, -10, 0, 0), source.Canvas, Rect(0, 0, 10, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(target.Canvas->PixelAt(x, y), Grey);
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
    TBitmap source;
    Paint(source, 4, 4, Pattern);
    image.Picture->Assign(&source);
    EXPECT_EQ(image.PixelAt(3, 3), Pattern(3, 3));
    EXPECT_NO_THROW(image.Canvas->FillRect(Rect(0, 0, 1, 1)));

    TJPEGImage jpeg;
    image.Picture->Assign(&jpeg);
    EXPECT_THROW(image.Canvas->FillRect(Rect(0, 0, 1, 1)), EInvalidGraphicOperation);
}

TEST(Bitmap, LoadFromResourceNameReportsAMissingResource)
{
    TBitmap bitmap;
    Paint(bitmap, 2, 2, Pattern);
    try {
        bitmap.LoadFromResourceName(nullptr, "redo00");
        ADD_FAILURE() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message, "Resource redo00 not found");
    }
    EXPECT_EQ(bitmap.Width, 2);
}

}  // namespace
