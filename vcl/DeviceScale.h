// Layout pixels on a screen with more (or fewer) device pixels: one rule for every backend that
// draws in device pixels or maps a device pixel back, so that a press lands on the layout pixel
// drawn under it. Pure arithmetic: tests check every scale without a screen that has it.
#pragma once

#include "vcl/Rect.h"

// Device pixels per layout pixel, as the fraction Device / Layout: a Windows screen at 120 DPI
// is 120/96, a Qt window at device pixel ratio 1.5 is 144/96.
struct TDeviceScale {
    int Device = 96;
    int Layout = 96;

    // The layout's own density, 96 dots per inch.
    static constexpr int DesignDpi = 96;
    static constexpr TDeviceScale OfDpi(int dpi) { return {dpi, DesignDpi}; }
    // A toolkit's device pixel ratio, to the nearest 1/96.
    static TDeviceScale OfRatio(double ratio);
    // More device pixels than layout pixels: a picture stretched from a larger source is drawn
    // from that source (SharpStretch).
    bool Magnifies() const { return Device > Layout; }
    friend bool operator==(const TDeviceScale&, const TDeviceScale&) = default;
};

// A layout length or place in device pixels, rounded to the nearest, half away from zero (as
// Windows' MulDiv rounds).
int DeviceLength(int layout, TDeviceScale scale);
// The layout pixel a device pixel shows: device pixel d shows layout pixel
// floor(d * Layout / Device), so that every layout pixel gets at least one device pixel and a
// press lands on the layout pixel drawn under it. Works for negative places too (the mouse held
// outside a control).
int LayoutPixelOf(int device, TDeviceScale scale);
// The first device pixel that shows layout pixel `value` (or lies past it).
int FirstDevicePixelOf(int value, TDeviceScale scale);
// The device pixels that show the layout pixels of `rect`.
TRect DeviceRectOf(const TRect& rect, TDeviceScale scale);
// A measured device length back in layout pixels, rounded up so that text is never cut.
int LayoutLengthOf(int device, TDeviceScale scale);
