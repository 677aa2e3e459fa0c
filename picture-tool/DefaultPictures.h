// The eight pictures the game ships with, painted by code rather than stored.
#pragma once

#include "picture-tool/RgbImage.h"

#include <vector>

// Default picture `index` (0..7, the round minus one), PictureSide pixels square. The same
// index gives the same pixels on every run and every build.
RgbImage PaintDefaultPicture(int index);

// All eight, in round order.
std::vector<RgbImage> PaintDefaultPictures();
