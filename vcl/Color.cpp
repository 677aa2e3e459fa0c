// From the handlers' colour values to screen pixels.
#include "vcl/Color.h"

std::uint32_t ColorToRgb(TColor color)
{
    if (color == clBtnFace) return ButtonFaceRgb;
    const auto c = static_cast<std::uint32_t>(color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
