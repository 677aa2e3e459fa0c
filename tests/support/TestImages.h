// Test pictures: flat and noisy images, JPEGs made by libjpeg, EXIF orientation blocks.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <vector>

// A width x height image of one colour.
RgbImage FlatImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Pixels from a fixed pseudo-random sequence.
RgbImage NoiseImage(int width, int height, std::uint32_t seed);

// A baseline JPEG of `image` made with libjpeg, in colour or converted to greyscale; `app1`,
// when given, is written as an APP1 block (an EXIF block starts with "Exif\0\0"); a non-zero
// restartRows puts a restart marker after every that many rows of blocks.
std::vector<std::uint8_t> EncodeTestJpeg(const RgbImage& image, int quality, bool greyscale = false,
                                         const std::vector<std::uint8_t>& app1 = {}, int restartRows = 0);

// A colour JPEG `height` pixels tall (a multiple of 16) whose every 16-row band is `band`
// (band.Height must be 16): libjpeg encodes two bands with a restart marker between them,
// and the second band's data is repeated, so a huge picture costs milliseconds to make.
std::vector<std::uint8_t> RepeatedBandJpeg(const RgbImage& band, int height, int quality);

// An EXIF block holding just the orientation tag, made by libexif, in Motorola (big-endian)
// or Intel byte order.
std::vector<std::uint8_t> ExifOrientationBlock(int orientation, bool bigEndian);
