// A bitmap in memory: pixels with a canvas to draw on them.
#pragma once

#include "vcl/BitmapLoadReport.h"
#include "vcl/Canvas.h"
#include "vcl/Graphic.h"
#include "winapi/Win32Types.h"

#include <cstdint>

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    String ClassName() const override { return "TBitmap"; }

    // Draws on this bitmap's pixels; lives as long as the bitmap.
    TCanvas* const Canvas;

    // New size; the pixels are white afterwards.
    void SetSize(int width, int height);
    // Replaces the whole image, size included; pixels are 0x??RRGGBB, rows top-down.
    void LoadFromPixels(int width, int height, const std::uint32_t* pixels);
    // Replaces the whole image with the bitmap resource `name` of `module`; raises EResNotFound
    // and leaves the image unchanged when there is no such resource, EInvalidGraphic when it
    // cannot be decoded, each after telling OnLoadFailure what failed.
    void LoadFromResourceName(HINSTANCE module, const String& name);
    TBitmapLoadFailureEvent OnLoadFailure;
    // The canvas's last StretchDraw source (TCanvas::StretchSource).
    const TPixelBuffer* StretchSource(TRect& dest) const override { return Canvas->StretchSource(dest); }

private:
    friend class TCanvas;  // draws on WritablePixels()
};
