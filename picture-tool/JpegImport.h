// A player's JPEG through the one JPEG reader (jpeg/), with the tool's size limit, its error and
// the orientation the picture's EXIF block gives.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <cstdio>
#include <span>

class RowSink;

// Decodes a JPEG file row by row into `sink`, scaled down while decoding so its shorter side
// is still at least `minimumSide` (0: full size), with its EXIF orientation. Refuses a picture
// past MaxImageSide a side, or whose header claims more than `fileSize` bytes can hold, before
// anything is allocated. Throws PictureError saying what is wrong.
void DecodeJpegRows(std::FILE* file, std::uint64_t fileSize, int minimumSide, RowSink& sink);

// The whole file in memory, at full size, as stored (its orientation is not applied).
RgbImage DecodeJpeg(std::span<const std::uint8_t> file);
