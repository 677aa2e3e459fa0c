// Reading a player's JPEG file through libjpeg, without ever letting libjpeg end the process.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <cstdio>
#include <span>

class RowSink;

// Decodes a JPEG file (greyscale, colour or CMYK) row by row into `sink`, with the orientation
// its EXIF block gives. With a `minimumSide`, libjpeg scales the picture down while decoding, by
// the smallest of 1/8, 2/8 ... 8/8 that still leaves its shorter side at least that long, so a
// huge photo never exists at full size. Before anything is allocated, the header's size is
// checked against MaxImageSide and against what `fileSize` bytes can hold at all. Throws
// PictureError for a damaged, truncated or oversized file; libjpeg's warnings about corrupt
// data count as damage too, since the picture it would hand back has grey holes in it.
void DecodeJpegRows(std::FILE* file, std::uint64_t fileSize, int minimumSide, RowSink& sink);

// The whole file in memory, at full size, as stored (its orientation is not applied).
RgbImage DecodeJpeg(std::span<const std::uint8_t> file);
