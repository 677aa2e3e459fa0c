// The canvas operations are the pixel-buffer drawing of PixelDrawing.h on the owner's pixels;
// exact to the pixel, which the board's one-pixel lines depend on.
#include "vcl/Canvas.h"

#include "vcl/Bitmap.h"
#include "vcl/PixelDrawing.h"

TCanvas::TCanvas(TBitmap* owner) : Brush(new TBrush), owner_(owner) {}

TCanvas::~TCanvas() { delete Brush; }

void TCanvas::Changed()
{
    if (OnChange) OnChange();
}

void TCanvas::ForgetStretchSource() { stretchSource_.reset(); }

void TCanvas::FillRect(const TRect& rect)
{
    ForgetStretchSource();
    FillPixels(owner_->WritablePixels(), rect, 0xFF000000u | ColorToRgb(Brush->Color));
    lastChange_ = rect;
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source) return;
    ForgetStretchSource();
    // Copying within one image: holding the pixels makes the writes below go to a copy, so
    // overlapping areas read the pixels as they were before.
    const std::shared_ptr<const TPixelBuffer> held = source == this ? owner_->SharedPixels() : nullptr;
    const TPixelBuffer& from = held ? *held : source->owner_->Pixels();
    TPixelBuffer& to = owner_->WritablePixels();
    if (dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height())
        CopyPixels(to, dest, from, sourceRect);
    else
        StretchPixels(to, dest, from, sourceRect);
    lastChange_ = dest;
    Changed();
}

void TCanvas::StretchDraw(const TRect& rect, TBitmap* bitmap)
{
    if (!bitmap) return;
    std::shared_ptr<const TPixelBuffer> source = bitmap->SharedPixels();
    StretchPixels(owner_->WritablePixels(), rect, *source, {0, 0, source->Width(), source->Height()});
    stretchSource_ = std::move(source);
    stretchDest_ = rect;
    lastChange_ = rect;
    Changed();
}

std::uint32_t TCanvas::PixelAt(int x, int y) const
{
    const TPixelBuffer& pixels = owner_->Pixels();
    return pixels.Contains(x, y) ? pixels.Pixel(x, y) & 0xFFFFFFu : NoPixel;
}
