// One rule for drawing and for the mouse: device pixel d shows layout pixel
// floor(d * Layout / Device).
#include "vcl/DeviceScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds toward zero: -1 / 3 gives 0, which the correction turns into -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

TDeviceScale TDeviceScale::OfRatio(double ratio)
{
    // A ratio of 1.5 gives 144/96. Device stays between 1 and 9600; NaN fails the comparison and
    // gives 1.
    const double device = std::round(ratio * DesignDpi);
    return {device >= 1 ? static_cast<int>(std::min(device, 100.0 * DesignDpi)) : 1, DesignDpi};
}

int DeviceLength(int layout, TDeviceScale scale)
{
    const std::int64_t product = static_cast<std::int64_t>(layout) * scale.Device;
    const std::int64_t half = scale.Layout / 2;
    // For -3 at 144/96, (432 + 48) / 96 is 5, so the result is -5.
    return static_cast<int>(product >= 0 ? (product + half) / scale.Layout : -((-product + half) / scale.Layout));
}

int LayoutPixelOf(int device, TDeviceScale scale)
{
    return static_cast<int>(FloorDiv(static_cast<std::int64_t>(device) * scale.Layout, scale.Device));
}

int FirstDevicePixelOf(int value, TDeviceScale scale)
{
    // At 144/96 layout pixel 1 begins at device pixel 2, since 1.5 rounds up.
    return static_cast<int>(CeilDiv(static_cast<std::int64_t>(value) * scale.Device, scale.Layout));
}

TRect DeviceRectOf(const TRect& rect, TDeviceScale scale)
{
    // Right and Bottom convert like Left and Top, so rectangles that touch in the layout still
    // touch, without gap or overlap.
    return {FirstDevicePixelOf(rect.Left, scale), FirstDevicePixelOf(rect.Top, scale),
            FirstDevicePixelOf(rect.Right, scale), FirstDevicePixelOf(rect.Bottom, scale)};
}

int LayoutLengthOf(int device, TDeviceScale scale)
{
    return static_cast<int>(CeilDiv(static_cast<std::int64_t>(device) * scale.Layout, scale.Device));
}
