// The layout's pixels on screens of other densities, as every backend that draws in device
// pixels scales them (Windows at its DPI, Qt at its device pixel ratio). A test runs at one
// scale (its screen's), so the scaling is checked as the arithmetic the backends draw and map
// the mouse with: places and sizes scale as MulDiv does, and a click on a device pixel maps
// back to the layout pixel drawn there, so to the cell under it.
#include "vcl/DeviceScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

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

TEST(DeviceScale, BoundsScaleByMulDiv)
{
    for (const ScaledBounds& row : Bounds) {
        SCOPED_TRACE(row.Dpi);
        const TDeviceScale scale = TDeviceScale::OfDpi(row.Dpi);
        const auto scaled = [&](int left, int top, int width, int height) {
            const int l = DeviceLength(left, scale), t = DeviceLength(top, scale);
            return TRect{l, t, l + DeviceLength(width, scale), t + DeviceLength(height, scale)};
        };
        EXPECT_EQ(scaled(7, 7, 300, 300), row.Image1);
        EXPECT_EQ(scaled(328, 291, 56, 25), row.Button1);
        // The layout's font: 8 point, 11 pixels high at 96 DPI.
        EXPECT_EQ(DeviceLength(-11, scale), -((11 * row.Dpi + 48) / 96));
    }
}

// A toolkit's device pixel ratio is the same scale as the DPI that gives it.
TEST(DeviceScale, ARatioIsTheScaleOfItsDpi)
{
    const std::pair<double, int> ratios[] = {{1.0, 96}, {1.25, 120}, {1.5, 144}, {1.75, 168}, {2.0, 192}, {2.5, 240}};
    for (const auto& [ratio, dpi] : ratios) EXPECT_EQ(TDeviceScale::OfRatio(ratio), TDeviceScale::OfDpi(dpi)) << ratio;
    EXPECT_FALSE(TDeviceScale::OfRatio(1.0).Magnifies());
    EXPECT_TRUE(TDeviceScale::OfRatio(1.25).Magnifies());
    EXPECT_EQ(TDeviceScale::OfRatio(0).Device, 1) << "never a scale of nothing";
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

TEST(DeviceScale, AClickMapsBackToTheLayoutPixelAndCellDrawnUnderIt)
{
    for (const Click& click : Clicks) {
        SCOPED_TRACE(testing::Message() << click.Dpi << " dpi, device pixel " << click.Device);
        const int layout = LayoutPixelOf(click.Device, TDeviceScale::OfDpi(click.Dpi));
        EXPECT_EQ(layout, click.Layout);
        const int cell = layout < 0 ? -1 : std::min(layout / 42, 6);
        EXPECT_EQ(cell, click.Cell);
    }
}

// What is drawn and what is clicked agree for every pixel: the first device pixel of each
// layout pixel maps back to it, the one before to the pixel before, and every layout pixel
// gets at least one device pixel, so no line of a cell's border vanishes.
TEST(DeviceScale, EveryLayoutPixelHasDevicePixelsThatMapBackToIt)
{
    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        SCOPED_TRACE(dpi);
        const TDeviceScale scale = TDeviceScale::OfDpi(dpi);
        for (int pixel = -5; pixel <= 300; ++pixel) {
            const int first = FirstDevicePixelOf(pixel, scale), next = FirstDevicePixelOf(pixel + 1, scale);
            ASSERT_GE(next - first, 1) << pixel;
            ASSERT_EQ(LayoutPixelOf(first, scale), pixel);
            ASSERT_EQ(LayoutPixelOf(next - 1, scale), pixel);
        }
        const TRect cell = DeviceRectOf(Rect(42, 84, 84, 126), scale);
        EXPECT_EQ(LayoutPixelOf(cell.Left, scale), 42);
        EXPECT_EQ(LayoutPixelOf(cell.Right - 1, scale), 83);
        EXPECT_EQ(LayoutPixelOf(cell.Bottom, scale), 126);
    }
}

TEST(DeviceScale, MeasuredTextIsNeverCutWhenTakenBackToLayoutPixels)
{
    EXPECT_EQ(LayoutLengthOf(48, TDeviceScale::OfDpi(96)), 48);
    EXPECT_EQ(LayoutLengthOf(61, TDeviceScale::OfDpi(120)), 49);  // 48.8
    EXPECT_EQ(LayoutLengthOf(60, TDeviceScale::OfDpi(120)), 48);
    EXPECT_EQ(LayoutLengthOf(97, TDeviceScale::OfDpi(192)), 49);
}

}  // namespace
