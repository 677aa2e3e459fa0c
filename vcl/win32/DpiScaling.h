// Sizes between the layout's pixels at 96 dots per inch and the screen's device pixels, in the
// dots per inch Windows speaks of: the stand-in's one rule (vcl/DeviceScale.h) at dpi/96.
#pragma once

#include "vcl/DeviceScale.h"

inline constexpr int DesignDpi = TDeviceScale::DesignDpi;

inline int ScaleToDpi(int value, int dpi) { return DeviceLength(value, TDeviceScale::OfDpi(dpi)); }
inline int LayoutPixelOf(int device, int dpi) { return LayoutPixelOf(device, TDeviceScale::OfDpi(dpi)); }
inline int FirstDevicePixelOf(int value, int dpi) { return FirstDevicePixelOf(value, TDeviceScale::OfDpi(dpi)); }
inline TRect DeviceRectOf(const TRect& rect, int dpi) { return DeviceRectOf(rect, TDeviceScale::OfDpi(dpi)); }
inline int LayoutLengthOf(int device, int dpi) { return LayoutLengthOf(device, TDeviceScale::OfDpi(dpi)); }
