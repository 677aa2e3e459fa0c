// Sizes between the layout's pixels at 96 dots per inch and the screen's device pixels. Pure
// arithmetic, so tests check every DPI without a screen that has it.
#pragma once

#include "vcl/Rect.h"

inline constexpr int DesignDpi = 96;

// A layout length or place at this DPI, rounded to the nearest pixel as MulDiv rounds.
int ScaleToDpi(int value, int dpi);
// The layout pixel a device pixel shows: device pixel d shows layout pixel floor(d * 96 / dpi),
// so that every layout pixel gets at least one device pixel and a click lands on the layout
// pixel drawn under it. Works for negative places too (the mouse held outside a control).
int LayoutPixelOf(int device, int dpi);
// The first device pixel that shows layout pixel `value` (or lies past it): ceil(value * dpi / 96).
int FirstDevicePixelOf(int value, int dpi);
// The device pixels that show the layout pixels of `rect`.
TRect DeviceRectOf(const TRect& rect, int dpi);
// A measured device length back in layout pixels, rounded up so that text is never cut.
int LayoutLengthOf(int device, int dpi);
