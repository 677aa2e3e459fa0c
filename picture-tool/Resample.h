// Fitting a player's picture to the game's square: centre crop, then a filtered resize.
#pragma once

#include "picture-tool/RgbImage.h"

// The largest centred square of the image (the longer side loses equally at both ends,
// the odd pixel at the far end).
RgbImage CropCentreSquare(const RgbImage& image);

// Resizes each axis on its own: area averaging where it shrinks, so no source pixel is skipped;
// bilinear interpolation between pixel centres where it grows or stays.
RgbImage ResizeImage(const RgbImage& image, int width, int height);

// CropCentreSquare, then ResizeImage to side x side, with the same result; worked row by row
// (SquareFitter) without the cropped copy.
RgbImage FitToSquare(const RgbImage& image, int side);
