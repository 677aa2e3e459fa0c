// Conversions between the handlers' colour values and screen pixels.
#include "vcl/Color.h"

std::uint32_t ColorToRgb(TColor color)
{
    switch (color) {
    case clBtnFace: return ButtonFaceRgb;
    case clWindow: return 0xFFFFFF;
    case clWindowText: return 0x000000;
    default: break;
    }
    const auto c = static_cast<std::uint32_t>(color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TColor RgbToColor(std::uint32_t rgb)
{
    return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}
