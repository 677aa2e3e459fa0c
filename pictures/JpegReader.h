// Reading a player's JPEG file through libjpeg, without ever letting libjpeg end the process.
#pragma once

#include "RgbImage.h"

#include <cstdint>
#include <span>

// Decodes a whole JPEG file (greyscale, colour or CMYK). Throws PictureError for a damaged,
// truncated or oversized file; libjpeg's warnings about corrupt data count as damage too,
// since the picture it would hand back has grey holes in it.
RgbImage DecodeJpeg(std::span<const std::uint8_t> file);
