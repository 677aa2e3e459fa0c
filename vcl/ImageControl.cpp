// Images: the native control shows the picture's pixels; drawing only marks it for repainting,
// so the screen catches up when control goes back to an event loop.
#include "vcl/ImageControl.h"

#include "vcl/Bitmap.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"
#include "vcl/JPEGImage.h"

TImage::TImage(TComponent* owner) : TControl(owner), picture_(std::make_unique<TPicture>())
{
    AttachNative(CurrentPlatform().CreateControl(NativeKind::Image, *this));
    picture_->OnChange = [this] { Present(); };
}

TImage::~TImage()
{
    picture_->OnChange = nullptr;
    if (Native()) Native()->Present(nullptr, 0, 0, TRect{});
}

TCanvas* TImage::GetCanvas() const
{
    TGraphic* graphic = picture_->Graphic;
    if (!graphic) {
        auto fresh = std::make_unique<TBitmap>();
        fresh->SetSize(Width, Height);
        fresh->Canvas->Brush->Color = clWhite;
        TBitmap* bitmap = fresh.get();
        picture_->Adopt(std::move(fresh));
        return bitmap->Canvas;
    }
    if (TCanvas* canvas = graphic->DrawingCanvas()) return canvas;
    throw EInvalidGraphicOperation("Can only modify an image if it contains a bitmap");
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    Present();
}

void TImage::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    Present();
}

int TImage::OffsetX() const { return center_ ? (Width - picture_->Width()) / 2 : 0; }
int TImage::OffsetY() const { return center_ ? (Height - picture_->Height()) / 2 : 0; }

void TImage::Present()
{
    if (!Native() || !picture_) return;
    TGraphic* graphic = picture_->Graphic;
    TRect stretchedTo;
    const Shown now{graphic, OffsetX(), OffsetY(), graphic ? graphic->Width : 0, graphic ? graphic->Height : 0,
                    graphic && graphic->StretchSource(stretchedTo)};
    const TRect changed = graphic ? graphic->TakeChangedArea() : TRect{};
    // A slide redraws two cells of the board: only they go to the screen again. A picture drawn
    // from a larger source, now or before, is shown whole: at more pixels than the layout its
    // source's detail covers all of it, and a part repainted alone would no longer match.
    TRect repaint = Rect(0, 0, Width, Height);
    if (now == shown_ && !now.Stretched)
        repaint = changed.IsEmpty() ? TRect{}
                                    : Rect(changed.Left + now.Left, changed.Top + now.Top, changed.Right + now.Left,
                                           changed.Bottom + now.Top);
    shown_ = now;
    Native()->Present(graphic, now.Left, now.Top, repaint);
}

std::uint32_t TImage::PixelAt(int x, int y) const
{
    TGraphic* graphic = picture_->Graphic;
    if (!graphic || graphic->Empty() || !Native()) return TCanvas::NoPixel;
    const int atX = x - OffsetX(), atY = y - OffsetY();
    const TPixelBuffer& pixels = graphic->Pixels();
    if (!pixels.Contains(atX, atY)) return TCanvas::NoPixel;
    return pixels.Pixel(atX, atY) & 0xFFFFFFu;
}

void TImage::NativeMouseDown(const NativeMouse& press)
{
    TShiftState shift = press.Shift;
    if (clicks_.Press(press, CurrentPlatform().DoubleClick())) {
        shift << ssDouble;
        if (press.Button == mbLeft) {
            RunEventHandler([&] {
                if (OnDblClick) OnDblClick(this);
            });
        }
    }
    RunEventHandler([&] {
        if (OnMouseDown) OnMouseDown(this, press.Button, shift, press.X, press.Y);
    });
}

void TImage::NativeMouseUp(const NativeMouse& release)
{
    if (!clicks_.Release(release, Width, Height)) return;
    RunEventHandler([&] {
        if (OnClick) OnClick(this);
    });
}

void TImage::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "Center") {
        Center = value.AsBoolean();
    } else if (name == "Picture.File") {
        // Only JPEG pictures are stored with layouts.
        const std::vector<unsigned char> bytes = ReadEmbeddedFile(value.AsText());
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->LoadFromData(bytes);
        picture_->Adopt(std::move(jpeg));
    } else {
        TControl::ReadProperty(name, value);
    }
}

void TImage::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnClick") OnClick = NotifyHandler(event, handler);
    else if (event == "OnDblClick") OnDblClick = NotifyHandler(event, handler);
    else if (event == "OnMouseDown") OnMouseDown = MouseHandler(event, handler);
    else TControl::BindEvent(event, handler);
}
