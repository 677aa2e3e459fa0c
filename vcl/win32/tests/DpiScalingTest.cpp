// The layout's 96-DPI pixels on screens of other densities. Wine runs these tests at one DPI
// (its screen's), so the scaling is checked as the arithmetic the backend draws and maps the
// mouse with: places and sizes scale by MulDiv, and a click on a device pixel maps back to the
// layout pixel drawn there, so to the cell under it.
#include "vcl/win32/DpiScaling.h"

#include <gtest/gtest.h>

namespace {

struct ScaledBounds {
    int Dpi;
    TRect Image1;  // left, top, right, bottom of the play area in Panel2, device pixels
    TRect Button1;
};

// Image1 at (7, 7) 300 x 300, Button1 at (328, 291) 56 x 25.
const ScaledBounds Bounds[] = {
    {96, {7, 7, 307, 307}, {328, 291, 384, 316}},
    {120, {9, 9, 384, 384}, {410, 364, 480, 395}},  // 8.75 -> 9, 375, 410, 363.75 -> 364, 70, 31.25 -> 31
    {144, {11, 11, 461, 461}, {492, 437, 576, 475}},  // 10.5 rounds up, as MulDiv does
    {192, {14, 14, 614, 614}, {656, 582, 768, 632}},
};

TEST(DpiScaling, BoundsScaleByMulDiv)
{
    for (const ScaledBounds& row : Bounds) {
        SCOPED_TRACE(row.Dpi);
        const auto scaled = [&](int left, int top, int width, int height) {
            const int l = ScaleToDpi(left, row.Dpi), t = ScaleToDpi(top, row.Dpi);
            return TRect{l, t, l + ScaleToDpi(width, row.Dpi), t + ScaleToDpi(height, row.Dpi)};
        };
        EXPECT_EQ(scaled(7, 7, 300, 300), row.Image1);
        EXPECT_EQ(scaled(328, 291, 56, 25), row.Button1);
        // The layout's font: 8 point, 11 pixels high at 96 DPI.
        EXPECT_EQ(ScaleToDpi(-11, row.Dpi), -((11 * row.Dpi + 48) / 96));
    }
}

struct Click {
    int Dpi;
    int Device;  // a device pixel inside the play area
    int Layout;  // the layout pixel it shows
    int Cell;    // its column on a 7 x 7 board of 42-pixel cells
};

// Around the boundary of cells 0 and 1 (layout pixel 42) and at the far edge.
const Click Clicks[] = {
    {96, 41, 41, 0},   {96, 42, 42, 1},   {96, 299, 299, 6},
    {120, 52, 41, 0},  {120, 53, 42, 1},  {120, 374, 299, 6},  // 42 * 1.25 = 52.5: pixel 53 is the first of cell 1
    {144, 62, 41, 0},  {144, 63, 42, 1},  {144, 449, 299, 6},
    {192, 83, 41, 0},  {192, 84, 42, 1},  {192, 599, 299, 6},
    // The mouse held outside the image, to the left: negative places stay negative.
    {144, -1, -1, -1}, {192, -2, -1, -1},
};

TEST(DpiScaling, AClickMapsBackToTheLayoutPixelAndCellDrawnUnderIt)
{
    for (const Click& click : Clicks) {
        SCOPED_TRACE(testing::Message() << click.Dpi << " dpi, device pixel " << click.Device);
        const int layout = LayoutPixelOf(click.Device, click.Dpi);
        EXPECT_EQ(layout, click.Layout);
        const int cell = layout < 0 ? -1 : std::min(layout / 42, 6);
        EXPECT_EQ(cell, click.Cell);
    }
}

// What is drawn and what is clicked agree for every pixel: the first device pixel of each
// layout pixel maps back to it, the one before to the pixel before, and every layout pixel
// gets at least one device pixel, so no line of a cell's border vanishes.
TEST(DpiScaling, EveryLayoutPixelHasDevicePixelsThatMapBackToIt)
{
    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        SCOPED_TRACE(dpi);
        for (int pixel = -5; pixel <= 300; ++pixel) {
            const int first = FirstDevicePixelOf(pixel, dpi), next = FirstDevicePixelOf(pixel + 1, dpi);
            ASSERT_GE(next - first, 1) << pixel;
            ASSERT_EQ(LayoutPixelOf(first, dpi), pixel);
            ASSERT_EQ(LayoutPixelOf(next - 1, dpi), pixel);
        }
        const TRect cell = DeviceRectOf(Rect(42, 84, 84, 126), dpi);
        EXPECT_EQ(LayoutPixelOf(cell.Left, dpi), 42);
        EXPECT_EQ(LayoutPixelOf(cell.Right - 1, dpi), 83);
        EXPECT_EQ(LayoutPixelOf(cell.Bottom, dpi), 126);
    }
}

TEST(DpiScaling, MeasuredTextIsNeverCutWhenTakenBackToLayoutPixels)
{
    EXPECT_EQ(LayoutLengthOf(48, 96), 48);
    EXPECT_EQ(LayoutLengthOf(61, 120), 49);  // 48.8
    EXPECT_EQ(LayoutLengthOf(60, 120), 48);
    EXPECT_EQ(LayoutLengthOf(97, 192), 49);
}

}  // namespace
