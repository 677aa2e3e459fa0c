// The three drawing operations on pixel buffers, each written once: the canvas draws with them
// and a backend that shows a picture at more pixels than it has uses the same stretch.
// Rectangles may reach outside either buffer; only pixels inside both are touched.
#pragma once

#include "vcl/PixelBuffer.h"
#include "vcl/Rect.h"

#include <cstdint>

// Fills the part of `rect` inside `target` with `colour` (0xFFRRGGBB).
void FillPixels(TPixelBuffer& target, const TRect& rect, std::uint32_t colour);

// Copies `from` of `source` to the same-sized rectangle at dest.Left, dest.Top of `target`, row
// by row; a pixel whose source or destination lies outside its buffer is left alone. The two
// buffers must be different ones.
void CopyPixels(TPixelBuffer& target, const TRect& dest, const TPixelBuffer& source, const TRect& from);

// Scales `from` of `source` into `dest` of `target`, nearest pixel, no smoothing: destination
// pixel (x, y) takes source pixel (from.Left + (x - dest.Left) * from.Width() / dest.Width(),
// likewise for y), rounded down, so rows and columns are dropped or repeated. Pixels whose source
// lies outside `source` are left alone. The two buffers must be different ones.
void StretchPixels(TPixelBuffer& target, const TRect& dest, const TPixelBuffer& source, const TRect& from);

// A picture stretched from a larger source, at the screen's own pixels: StretchDraw's nearest
// pixel, but from the whole source, so a 300-pixel picture drawn into 100 layout pixels shows
// 200 of its pixels on a screen of twice the density, not 100 pixels doubled. The backend says
// how many device pixels the stretched part covers; empty when none.
TPixelBuffer SharpStretch(const TPixelBuffer& source, int deviceWidth, int deviceHeight);
