// The orientation tag of a JPEG file's EXIF block, read with libexif.
#pragma once

#include "picture-tool/Orientation.h"

#include <cstdint>
#include <span>

// True when an APP1 block's contents (after its length) start with the EXIF signature.
bool IsExifBlock(std::span<const std::uint8_t> app1);

// The orientation the block's first picture directory gives; Upright when the block is
// damaged, has no orientation tag or holds a value outside 1..8, as photo viewers do.
Orientation ReadExifOrientation(std::span<const std::uint8_t> app1);
