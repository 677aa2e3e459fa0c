// Reading a player's .bmp file: uncompressed 1/4/8-bit palette, 16/24/32-bit and bit-field BMPs.
#pragma once

#include "RgbImage.h"

#include <cstdint>
#include <span>

// The largest side a picture may have; larger files are refused rather than trusted with memory.
inline constexpr int MaxImageSide = 16384;

// Decodes a whole .bmp file (file header included). Throws PictureError saying what is wrong
// for a truncated, damaged or unsupported file; never reads outside `file`.
RgbImage DecodeBmp(std::span<const std::uint8_t> file);
