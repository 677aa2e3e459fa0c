// Bitmaps and the canvas operations the board drawing relies on, checked pixel by pixel. Plain
// pixel buffers: no window, no display, no toolkit.
#include "tests/support/DibBuilder.h"
#include "tests/support/PeBuilder.h"
#include "tests/support/TempFolder.h"
#include "vcl/Bitmap.h"
#include "vcl/Exception.h"
#include "vcl/PixelDrawing.h"
#include "winapi/LibraryCalls.h"
#include "winapi/ModuleSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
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

TEST(Canvas, CopyRectWithinOneImageReadsThePixelsBeforeTheCopyWhenStretchingOrMovingDown)
{
    TBitmap bitmap;
    Paint(bitmap, 20, 20, Pattern);
    bitmap.Canvas->CopyRect(Rect(0, 5, 20, 20), bitmap.Canvas, Rect(0, 0, 20, 15));  // down by 5 rows
    for (int y = 5; y < 20; ++y) ASSERT_EQ(bitmap.Canvas->PixelAt(7, y), Pattern(7, y - 5)) << y;

    Paint(bitmap, 20, 20, Pattern);
    bitmap.Canvas->CopyRect(Rect(0, 0, 20, 20), bitmap.Canvas, Rect(0, 0, 10, 10));  // doubled over itself
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(bitmap.Canvas->PixelAt(x, y), Pattern(x / 2, y / 2)) << x << "," << y;
}

struct StretchCase {
    const char* What;
    TRect Dest;
    TRect Source;
};

// Stretching by CopyRect, against the rule written out per pixel: destination pixel (x, y) takes
// source pixel (from.Left + (x - dest.Left) * from.Width / dest.Width, likewise y), rounded down,
// when it lies inside the source image, and keeps its colour otherwise.
TEST(Canvas, CopyRectOfAnotherSizeStretchesByTheNearestPixelRule)
{
    const int sourceSize = 60, targetSize = 80;
    const StretchCase cases[] = {
        {"enlarged by uneven factors", Rect(3, 4, 40, 27), Rect(10, 10, 20, 20)},
        {"shrunk by uneven factors", Rect(0, 0, 17, 29), Rect(0, 0, 60, 60)},
        {"source reaching past the left and top", Rect(0, 0, 40, 40), Rect(-5, -7, 15, 13)},
        {"source reaching past the right and bottom", Rect(10, 10, 70, 50), Rect(50, 45, 70, 65)},
        {"destination reaching outside the image", Rect(-20, 60, 100, 95), Rect(0, 0, 30, 30)},
        {"one source pixel over a block", Rect(5, 5, 12, 9), Rect(59, 59, 60, 60)},
    };
    for (const auto& [what, dest, from] : cases) {
        TBitmap source, target;
        Paint(source, sourceSize, sourceSize, Pattern);
        Paint(target, targetSize, targetSize, [](int, int) { return Grey; });
        target.Canvas->CopyRect(dest, source.Canvas, from);
        int drawn = 0, wrong = 0;
        for (int y = 0; y < targetSize; ++y)
            for (int x = 0; x < targetSize; ++x) {
                const bool inDest = x >= dest.Left && x < dest.Right && y >= dest.Top && y < dest.Bottom;
                const int sx = from.Left + (x - dest.Left) * from.Width() / dest.Width();
                const int sy = from.Top + (y - dest.Top) * from.Height() / dest.Height();
                const bool inSource = sx >= 0 && sx < sourceSize && sy >= 0 && sy < sourceSize;
                const std::uint32_t expected = inDest && inSource ? Pattern(sx, sy) : Grey;
                drawn += inDest && inSource;
                wrong += target.Canvas->PixelAt(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_GT(drawn, 0) << what;
    }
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

// A screen with more pixels shows the stretched part from the source the canvas keeps: it must
// stay the pixels that were drawn, whatever happens to the source bitmap afterwards.
TEST(Canvas, TheKeptStretchSourceIsThePictureAsItWasDrawn)
{
    TBitmap picture, preview;
    Paint(picture, 30, 30, Pattern);
    preview.SetSize(10, 10);
    preview.Canvas->StretchDraw(Rect(0, 0, 10, 10), &picture);
    TRect dest;
    ASSERT_NE(preview.Canvas->StretchSource(dest), nullptr);
    EXPECT_EQ(dest, Rect(0, 0, 10, 10));

    picture.Canvas->Brush->Color = clBlack;
    picture.Canvas->FillRect(Rect(0, 0, 30, 30));
    EXPECT_EQ(picture.Canvas->PixelAt(17, 4), 0u);  // the picture itself changed
    const TPixelBuffer* kept = preview.Canvas->StretchSource(dest);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Pixel(17, 4) & 0xFFFFFFu, Pattern(17, 4));
    Paint(picture, 5, 5, [](int, int) { return White; });
    EXPECT_EQ(preview.Canvas->StretchSource(dest)->Width(), 30);

    // Drawing anything else on the preview makes the kept source wrong for it, so it goes.
    preview.Canvas->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(preview.Canvas->StretchSource(dest), nullptr);
}

// The graphic itself says where it was stretched from, for any backend to draw sharp from;
// at the device's pixels the source's own detail shows, at the layout's the stretch's own.
TEST(Canvas, ASharpStretchShowsTheSourcesDetailAtTheDevicesPixels)
{
    TBitmap picture, preview;
    Paint(picture, 30, 30, Pattern);
    preview.SetSize(10, 10);
    preview.Canvas->StretchDraw(Rect(0, 0, 10, 10), &picture);
    const TGraphic& graphic = preview;
    TRect dest;
    const TPixelBuffer* source = graphic.StretchSource(dest);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(dest, Rect(0, 0, 10, 10));

    // Device pixels across the 10 layout pixels: at 1x, 2x and 3x.
    for (const int device : {10, 20, 30}) {
        SCOPED_TRACE(device);
        const TPixelBuffer sharp = SharpStretch(*source, device, device);
        ASSERT_EQ(sharp.Width(), device);
        ASSERT_EQ(sharp.Height(), device);
        for (int i = 0; i < device; ++i) {
            const int from = i * 30 / device;
            EXPECT_EQ(sharp.Pixel(i, i) & 0xFFFFFFu, Pattern(from, from)) << i;
        }
        if (device == 10) {
            // At the layout's own pixels it is StretchDraw's result.
            for (int x = 0; x < 10; ++x) EXPECT_EQ(sharp.Pixel(x, 3) & 0xFFFFFFu, preview.Canvas->PixelAt(x, 3)) << x;
        }
    }
    EXPECT_TRUE(SharpStretch(*source, 0, 5).Empty());

    // A picture not made by stretching has no source to draw sharp from.
    TBitmap plain;
    Paint(plain, 4, 4, Pattern);
    EXPECT_EQ(static_cast<const TGraphic&>(plain).StretchSource(dest), nullptr);
}

TEST(Bitmap, SetSizeMakesAWhiteBitmapAndNothingForASideOfZero)
{
    TBitmap bitmap;
    Paint(bitmap, 3, 3, Pattern);
    bitmap.SetSize(7, 5);
    EXPECT_EQ(bitmap.Width, 7);
    EXPECT_EQ(bitmap.Height, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(bitmap.Canvas->PixelAt(x, y), White) << x << "," << y;
    bitmap.SetSize(7, 0);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width, 0);
    EXPECT_EQ(bitmap.Canvas->PixelAt(0, 0), TCanvas::NoPixel);
}

// A library in a folder of its own, which the module search looks in alone.
class PictureLibrary : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (module_) FreeLibrary(module_);
        ResetModuleSearchFolders();
    }
    HMODULE Load(const std::vector<TestResource>& resources)
    {
        WriteFile(folder_ / "redo_dll.dll", BuildPe(resources).Bytes);
        SetModuleSearchFolders({folder_.Path().string()});
        module_ = LoadLibraryA("redo_dll.dll");
        return module_;
    }

private:
    TempFolder folder_{"bitmap-resources"};
    HMODULE module_ = nullptr;
};

// Three by two at 24 bits, rows stored bottom-up as bitmaps usually are (the recipe lists the top row first).
std::vector<std::uint8_t> ThreeByTwoDib()
{
    DibRecipe recipe;
    recipe.Width = 3;
    recipe.Height = 2;
    recipe.Stored = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};
    return BuildDib(recipe);
}

TEST_F(PictureLibrary, ABitmapResourceIsDecodedIntoTheBitmapAndAFailedLoadChangesNothing)
{
    std::vector<std::uint8_t> cut = ThreeByTwoDib();
    cut.resize(cut.size() - 4);  // the top row, stored last, is short
    const HMODULE module = Load({{IdKey(2), NameKey(u"REDO00"), 0x0409, ThreeByTwoDib()},
                                 {IdKey(2), NameKey(u"REDO01"), 0x0409, BytesOf("not a bitmap")},
                                 {IdKey(2), NameKey(u"REDO02"), 0x0409, cut}});
    ASSERT_NE(module, nullptr);

    TBitmap bitmap;
    bitmap.LoadFromResourceName(module, "REDO00");
    ASSERT_EQ(bitmap.Width, 3);
    ASSERT_EQ(bitmap.Height, 2);
    const std::uint32_t expected[2][3] = {{0x102030, 0x405060, 0x708090}, {0xA0B0C0, 0xD0E0F0, 0x010203}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.Canvas->PixelAt(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(bitmap.Pixels().Pixel(0, 0) >> 24, 0xFFu) << "every pixel opaque, as the screen takes it";

    const struct {
        const char* Name;
        std::function<void()> Load;
        const char* Resource;
        bool Damaged;  // else missing
    } failures[] = {
        {"no such resource", [&] { EXPECT_THROW(bitmap.LoadFromResourceName(module, "REDO07"), EResNotFound); }, "REDO07", false},
        {"not a bitmap", [&] { EXPECT_THROW(bitmap.LoadFromResourceName(module, "REDO01"), EInvalidGraphic); }, "REDO01", true},
        {"a bitmap cut short", [&] { EXPECT_THROW(bitmap.LoadFromResourceName(module, "REDO02"), EInvalidGraphic); }, "REDO02", true},
    };
    for (const auto& [what, load, resource, damaged] : failures) {
        // Each failure hands over what failed, for the program to word.
        std::vector<BitmapLoadFailure> told;
        bitmap.OnLoadFailure = [&](const BitmapLoadFailure& failure) { told.push_back(failure); };
        load();
        ASSERT_EQ(told.size(), 1u) << what;
        EXPECT_EQ(told[0].Module, module) << what;
        EXPECT_EQ(told[0].ResourceName, resource) << what;
        EXPECT_EQ(told[0].Damage.empty(), !damaged) << what;
        EXPECT_EQ(bitmap.Width, 3) << what;
        EXPECT_EQ(bitmap.Canvas->PixelAt(2, 1), 0x010203u) << what;
    }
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
