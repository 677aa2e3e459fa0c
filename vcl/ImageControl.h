// A control that shows a picture and lets handlers draw on it through its canvas.
#pragma once

#include "vcl/Canvas.h"
#include "vcl/Control.h"
#include "vcl/MouseClicks.h"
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

    // From the native control: a press goes to OnMouseDown (after OnDblClick when it is a left
    // double-click's second), a release over the image after a press on it to OnClick; each
    // handler through the event boundary.
    void NativeMouseDown(const NativeMouse& press) override;
    void NativeMouseUp(const NativeMouse& release) override;

private:
    // Where the picture's top-left corner is shown.
    int OffsetX() const;
    int OffsetY() const;
    // Hands the picture to the native control again, after a change of it or of its place,
    // with the part of the control to show anew.
    void Present();

    // What the native control shows, to tell a change of a few pixels from a new picture.
    struct Shown {
        const TGraphic* Graphic = nullptr;
        int Left = 0, Top = 0, Width = 0, Height = 0;
        bool Stretched = false;  // drawn from a larger source where the screen has the pixels
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
    Shown shown_;
    MouseClicks clicks_;
};
