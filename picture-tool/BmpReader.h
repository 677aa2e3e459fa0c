// Reading a player's .bmp file: uncompressed 1/4/8-bit palette, 16/24/32-bit and bit-field BMPs.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <span>

class ByteSource;
class RowSink;

// The largest side a picture may have; larger files are refused rather than trusted with memory.
inline constexpr int MaxImageSide = 16384;

// Decodes a whole .bmp file (file header included) and hands its rows, top row first, to
// `sink`; holds one row at a time. The header's sizes are checked against the file's size
// before anything is allocated. Throws PictureError saying what is wrong for a truncated,
// damaged or unsupported file; never reads outside `file`.
void DecodeBmpRows(ByteSource& file, RowSink& sink);

// The same for a file in memory, into one picture.
RgbImage DecodeBmp(std::span<const std::uint8_t> file);
