// The bitmap forms the tool writes: a bitmap resource (a DIB) and a .bmp file around the same DIB.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <vector>

// Size of the BITMAPINFOHEADER that opens every DIB written here.
inline constexpr int DibHeaderSize = 40;
// Size of the file header a .bmp file puts before the DIB; a resource leaves it out.
inline constexpr int BmpFileHeaderSize = 14;

// Bytes per stored 24-bit row: three per pixel, padded to a multiple of four.
int DibRowStride(int width);

// BITMAPINFOHEADER, then 24-bit BI_RGB rows from the bottom up, blue-green-red, each row padded.
std::vector<std::uint8_t> EncodeDib(const RgbImage& image);

// "BM" file header followed by EncodeDib(image): what image viewers and resource compilers read.
std::vector<std::uint8_t> EncodeBmpFile(const RgbImage& image);
