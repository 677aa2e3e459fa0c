// The common base of pictures that can be shown: a bitmap or a decoded JPEG.
#pragma once

#include "vcl/Component.h"
#include "vcl/PixelBuffer.h"
#include "vcl/Rect.h"

#include <functional>
#include <memory>

class TCanvas;

class TGraphic : public TPersistent {
    int GetWidth() const { return pixels_->Width(); }
    int GetHeight() const { return pixels_->Height(); }

public:
    TGraphic();
    ~TGraphic() override;
    String ClassName() const override { return "TGraphic"; }

    ReadOnlyProperty<&TGraphic::GetWidth> Width{this};
    ReadOnlyProperty<&TGraphic::GetHeight> Height{this};
    bool Empty() const { return pixels_->Empty(); }

    // The pixels, as the screen shows them.
    const TPixelBuffer& Pixels() const { return *pixels_; }
    // The same pixels for a holder that keeps them beyond the next change: a change made while
    // they are held goes to a copy, so the holder keeps what it was given.
    std::shared_ptr<const TPixelBuffer> SharedPixels() const { return pixels_; }
    // Called after every change of the pixels or the size.
    std::function<void()> OnChange;
    // The part of the pixels changed since the last call, in the graphic's own coordinates: what
    // a view that shows it already must show anew. Empty when nothing changed since.
    TRect TakeChangedArea()
    {
        const TRect area = changedArea_;
        changedArea_ = TRect{};
        return area;
    }
    // The larger picture this one was last stretched from as a whole, when nothing else has been
    // drawn on it since; `dest` receives where. A screen with more pixels than the layout shows
    // that part from the source (SharpStretch). nullptr for a picture not made that way.
    virtual const TPixelBuffer* StretchSource(TRect&) const { return nullptr; }
    // The canvas that draws on these pixels, or nullptr for a picture that cannot be drawn on.
    // A plain member: an image asks for it at every drawing call, where a type test would cost
    // more than the call itself.
    TCanvas* DrawingCanvas() const { return drawingCanvas_; }

protected:
    // The whole picture changed (its size, perhaps).
    void Changed();
    // Only this part of it changed; clipped to the picture.
    void Changed(const TRect& area);
    // The pixels for writing; copied first while someone else holds them.
    TPixelBuffer& WritablePixels();
    // Lets go of the pixels held now, so that new ones can take their memory.
    void ReleasePixels();
    void SetPixels(TPixelBuffer pixels);
    void SetDrawingCanvas(TCanvas* canvas) { drawingCanvas_ = canvas; }

private:
    std::shared_ptr<TPixelBuffer> pixels_;
    TRect changedArea_{};
    TCanvas* drawingCanvas_ = nullptr;
};
