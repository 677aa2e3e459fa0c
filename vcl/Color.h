// Colours as the handlers name them: 0x00BBGGRR for plain colours, or a system colour.
#pragma once

#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
// System colours carry the top bit and resolve through the current look.
inline constexpr TColor clBtnFace = static_cast<TColor>(0x80000001u);

// The button-face grey of the window background.
inline constexpr std::uint32_t ButtonFaceRgb = 0xF0F0F0;

// 0xRRGGBB, the order a screen pixel is read in; system colours resolved.
std::uint32_t ColorToRgb(TColor color);
