// Showing a pixel buffer with Qt; for the Qt backend's own sources.
#pragma once

#include "vcl/PixelBuffer.h"

#include <QImage>

// A QImage over the buffer's own memory, no copy: valid while the buffer lives unchanged in
// size. `ratio` is the screen pixels per logical pixel the image is drawn at.
QImage ScreenImageOf(const TPixelBuffer& pixels, qreal ratio = 1);
