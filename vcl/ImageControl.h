// A control that shows a picture and lets handlers draw on it through its canvas.
#pragma once

#include "vcl/Canvas.h"
#include "vcl/Control.h"
#include "vcl/Picture.h"

#include <cstdint>

class TImage : public TControl {
    TPicture* GetPicture() const { return picture_.get(); }
    void SetPicture(TPicture* picture) { picture_->Assign(picture); }
    TCanvas* GetCanvas() const;
    bool GetCenter() const { return center_; }
    void SetCenter(bool center);

public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    String ClassName() const override { return "TImage"; }

    // `Image1->Picture = nullptr` and `Image1->Picture->Assign(nullptr)` both empty the picture.
    Property<&TImage::GetPicture, &TImage::SetPicture> Picture{this};
    // Draws on the picture's bitmap. On an empty picture it first makes a bitmap of the
    // control's own size, white, with a white brush. Raises EInvalidGraphicOperation when the
    // picture holds something other than a bitmap.
    ReadOnlyProperty<&TImage::GetCanvas> Canvas{this};
    // Shows a picture smaller than the control in its middle rather than at the top-left.
    Property<&TImage::GetCenter, &TImage::SetCenter> Center{this};

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // Every press of the left, right or middle button, the second press of a double-click
    // included; X and Y relative to the image, negative or past the edge when the image holds
    // the mouse.
    TMouseEvent OnMouseDown;

    // One pixel of the picture as shown, 0xRRGGBB, or TCanvas::NoPixel where nothing is shown.
    std::uint32_t PixelAt(int x, int y) const;

    void SetBounds(int left, int top, int width, int height) override;
    void ReadProperty(const String& name, const TLayoutValue& value) override;
    void BindEvent(const String& event, const TEventHandler& handler) override;

    // From the native control, each to its handler through the event boundary.
    void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void NativeDoubleClicked() override;
    void NativeClicked() override;

private:
    // Where the picture's top-left corner is shown.
    int OffsetX() const;
    int OffsetY() const;
    // Hands the picture to the native control again, after a change of it or of its place.
    void Present();

    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
};
