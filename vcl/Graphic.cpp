// Shared pixel storage of bitmaps and JPEG images.
#include "vcl/Graphic.h"

#include <algorithm>
#include <utility>

// Pixels live in a shared buffer that is copied only when a writer finds another holder. Changes
// are merged into one bounding rectangle until a view takes it, and each change runs OnChange.
TGraphic::TGraphic() : pixels_(std::make_shared<TPixelBuffer>()) {}
TGraphic::~TGraphic() = default;

void TGraphic::Changed() { Changed(Rect(0, 0, Width, Height)); }

void TGraphic::Changed(const TRect& area)
{
    // On a picture of 10 by 10, an area from 5,5 to 20,20 is cut to 5,5 to 10,10.
    const TRect clipped = Rect(std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, static_cast<int>(Width)),
                               std::min(area.Bottom, static_cast<int>(Height)));
    if (!clipped.IsEmpty()) {
        if (changedArea_.IsEmpty()) changedArea_ = clipped;
        else changedArea_ = Rect(std::min(changedArea_.Left, clipped.Left), std::min(changedArea_.Top, clipped.Top),
                                 std::max(changedArea_.Right, clipped.Right), std::max(changedArea_.Bottom, clipped.Bottom));
    }
    if (OnChange) OnChange();
}

TPixelBuffer& TGraphic::WritablePixels()
{
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<TPixelBuffer>(pixels_->Copy());
    return *pixels_;
}

// Pixels someone else holds stay theirs; the graphic starts on a buffer of its own.
void TGraphic::ReleasePixels()
{
    // Replacing the buffer leaves other holders' pixels alone; a sole owner empties it in place.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<TPixelBuffer>();
    else *pixels_ = TPixelBuffer();
}

void TGraphic::SetPixels(TPixelBuffer pixels)
{
    ReleasePixels();
    *pixels_ = std::move(pixels);
}
