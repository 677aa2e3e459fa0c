// One rule for drawing and for the mouse: device pixel d shows layout pixel floor(d * 96 / dpi).
#include "vcl/win32/DpiScaling.h"

#include <cstdint>

namespace {

// C++ division truncates toward zero, so an inexact negative quotient comes out one too high: -96
// / 144 gives 0, corrected here to -1. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

int ScaleToDpi(int value, int dpi)
{
    // MulDiv's rounding: half away from zero.
    const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
    const std::int64_t half = DesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / DesignDpi : -((-product + half) / DesignDpi));
}

int LayoutPixelOf(int device, int dpi)
{
    return static_cast<int>(FloorDiv(static_cast<std::int64_t>(device) * DesignDpi, dpi));
}

int FirstDevicePixelOf(int value, int dpi)
{
    // The inverse of LayoutPixelOf, rounded up: at 144 dpi layout pixel 1 gives 1.5, so 2, since
    // device pixel 1 still shows layout pixel 0.
    return static_cast<int>(CeilDiv(static_cast<std::int64_t>(value) * dpi, DesignDpi));
}

TRect DeviceRectOf(const TRect& rect, int dpi)
{
    // Edges are converted, not sizes, so rectangles that touch in the layout touch on screen
    // without gap or overlap.
    return {FirstDevicePixelOf(rect.Left, dpi), FirstDevicePixelOf(rect.Top, dpi), FirstDevicePixelOf(rect.Right, dpi),
            FirstDevicePixelOf(rect.Bottom, dpi)};
}

int LayoutLengthOf(int device, int dpi) { return static_cast<int>(CeilDiv(static_cast<std::int64_t>(device) * DesignDpi, dpi)); }
