// The preview at the screen's pixel density: from the whole 300-pixel picture at 1.5x and 2x,
// and at 1x exactly the 100 x 100 bitmap the game draws. Run once per scale (CTest sets
// QT_SCALE_FACTOR and EXPECTED_PIXEL_RATIO).
#include "tests/support/GameWindow.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

using PreviewSharpness = GameWindowTest;

TEST_F(PreviewSharpness, ThePreviewShowsTheWholePictureAtTheScreensPixels)
{
    const char* expected = std::getenv("EXPECTED_PIXEL_RATIO");
    ASSERT_NE(expected, nullptr) << "EXPECTED_PIXEL_RATIO must name the scale this run is for";
    QWidget* preview = QtWidgetOf(Form1->Image2);
    const qreal ratio = preview->devicePixelRatioF();
    ASSERT_EQ(ratio, std::atof(expected));

    PressStart();
    const TPixelBuffer& picture = Form1->LevelPicture->Pixels();
    ASSERT_EQ(picture.Width(), 300);
    ASSERT_EQ(picture.Height(), 300);

    // Off screen nothing changes: the game's 100 x 100 bitmap, every third pixel of the picture.
    int offScreenWrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            offScreenWrong += Form1->Image2->PixelAt(x, y) != (picture.Pixel(x * 3, y * 3) & 0xFFFFFFu);
    EXPECT_EQ(offScreenWrong, 0);

    // On screen: device pixel (x, y) of the D x D preview shows picture pixel (x*300/D, y*300/D).
    const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int device = qRound(100 * ratio);
    ASSERT_EQ(shown.size(), QSize(device, device));
    int wrong = 0, unlikeEnlarged = 0;
    for (int y = 0; y < device; ++y) {
        for (int x = 0; x < device; ++x) {
            const QRgb pixel = shown.pixel(x, y) & 0xFFFFFFu;
            wrong += pixel != (picture.Pixel(x * 300 / device, y * 300 / device) & 0xFFFFFFu);
            // What the 100-pixel bitmap blown up would show here.
            unlikeEnlarged += pixel != Form1->Image2->PixelAt(x * 100 / device, y * 100 / device);
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << device * device << " device pixels";
    if (ratio == 1.0) EXPECT_EQ(unlikeEnlarged, 0) << "at 1x the screen is the bitmap itself";
    else EXPECT_GT(unlikeEnlarged, device * device / 10) << "more detail than the 100-pixel bitmap enlarged";
    std::printf("scale %.2f: %d x %d device pixels, %d differ from the enlarged 100-pixel preview\n", ratio, device,
                device, unlikeEnlarged);
}

}  // namespace
