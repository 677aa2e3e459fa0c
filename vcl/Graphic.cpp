// Shared pixel storage of bitmaps and JPEG images.
#include "vcl/Graphic.h"

#include <utility>

TGraphic::TGraphic() : pixels_(std::make_shared<TPixelBuffer>()) {}
TGraphic::~TGraphic() = default;

bool TGraphic::Empty() const { return pixels_->Empty(); }

void TGraphic::Changed()
{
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
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<TPixelBuffer>();
    else *pixels_ = TPixelBuffer();
}

void TGraphic::SetPixels(TPixelBuffer pixels)
{
    ReleasePixels();
    *pixels_ = std::move(pixels);
}
