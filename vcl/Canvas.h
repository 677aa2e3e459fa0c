// Drawing on a bitmap's pixels: fill with the brush, copy rectangles, stretch a whole bitmap.
#pragma once

#include "vcl/Color.h"
#include "vcl/Component.h"
#include "vcl/PixelBuffer.h"
#include "vcl/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>

class TBitmap;

class TBrush : public TPersistent {
public:
    String ClassName() const override { return "TBrush"; }
    TColor Color = clWhite;  // always solid
};

// Draws on the pixels of the bitmap that owns it; every change calls OnChange.
class TCanvas : public TPersistent {
public:
    explicit TCanvas(TBitmap* owner);
    ~TCanvas() override;
    String ClassName() const override { return "TCanvas"; }

    // Fills the rectangle, clipped to the image, with the brush colour.
    void FillRect(const TRect& rect);
    // Copies source pixels; the same size is copied row by row, other sizes are stretched like
    // StretchDraw. Pixels whose source or destination falls outside its image are left alone.
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
    // Draws the whole bitmap scaled to the rectangle, nearest pixel, no smoothing: rows and
    // columns are dropped or repeated. Clipped to this image.
    void StretchDraw(const TRect& rect, TBitmap* bitmap);

    // One pixel as 0xRRGGBB, or NoPixel outside the image: for tests and checks, not for drawing.
    std::uint32_t PixelAt(int x, int y) const;
    static constexpr std::uint32_t NoPixel = 0xFFFFFFFFu;

    TBrush* const Brush;
    std::function<void()> OnChange;
    // The rectangle the last operation drew to (not clipped), for OnChange.
    const TRect& LastChange() const { return lastChange_; }

    // The source of the last StretchDraw, at its full resolution, when nothing else has drawn
    // on the image since; nullptr otherwise. `dest` receives the rectangle it was drawn to. A
    // screen with more pixels than the image shows that part from this source (TImage).
    const TPixelBuffer* StretchSource(TRect& dest) const
    {
        dest = stretchDest_;
        return stretchSource_.get();
    }
    // The owner replaced the image's pixels.
    void ForgetStretchSource();

private:
    void Changed();
    TBitmap* owner_;
    // Held, not copied: a later change of the source bitmap goes to a copy of its own.
    std::shared_ptr<const TPixelBuffer> stretchSource_;
    TRect stretchDest_{};
    TRect lastChange_{};
};
