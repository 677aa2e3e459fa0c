// Images over a plain widget that paints the picture; drawing only marks it for repainting, so
// the screen catches up when control goes back to an event loop.
#include "vcl/ImageControl.h"

#include "vcl/Accessibility.h"
#include "vcl/Bitmap.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"
#include "vcl/JPEGImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// The stretched source at the screen's own pixels: nearest pixel, as StretchDraw does it, but
// from the full source, so a 300-pixel picture drawn into 100 pixels shows 200 of its pixels on
// a screen of twice the density, not 100 pixels doubled. At a ratio of 1 it is StretchDraw's
// own result.
QImage SharpStretch(const QImage& source, const TRect& dest, qreal ratio)
{
    const int width = qRound(dest.Width() * ratio), height = qRound(dest.Height() * ratio);
    if (width <= 0 || height <= 0 || source.isNull()) return {};
    QImage result(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(static_cast<long long>(y) * source.height() / height)));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) out[x] = in[static_cast<long long>(x) * source.width() / width] | 0xFF000000u;
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        TPicture* picture = owner_->Picture;
        TGraphic* graphic = picture->Graphic;
        if (!graphic || graphic->Empty()) return;
        QPainter painter(this);
        const QImage& image = graphic->Image();
        painter.drawImage(Offset(), image);
        const qreal ratio = devicePixelRatioF();
        auto* bitmap = dynamic_cast<TBitmap*>(graphic);
        TRect dest;
        const QImage* source = bitmap && ratio > 1 ? bitmap->Canvas->StretchSource(dest) : nullptr;
        if (!source) return;
        painter.setClipRect(QRect(Offset(), image.size()));
        painter.drawImage(Offset() + QPoint(dest.Left, dest.Top), SharpStretch(*source, dest, ratio));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (TMouseButton button; ButtonOf(event, button)) owner_->MouseDown(button, ShiftOf(event), X(event), Y(event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) owner_->Click();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        FitOpacity();
    }

    // The second press of a double-click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        TMouseButton button;
        if (!ButtonOf(event, button)) return;
        if (button == mbLeft) owner_->DblClick();
        owner_->MouseDown(button, ShiftOf(event) << ssDouble, X(event), Y(event));
    }

public:
    // A picture of opaque pixels that covers the whole control hides what lies behind it, so Qt
    // need not paint the panel and window under it before every repaint.
    void FitOpacity()
    {
        TGraphic* graphic = owner_->Picture->Graphic;
        const bool covers = graphic && !graphic->Empty() && !graphic->Image().hasAlphaChannel() && Offset().isNull() &&
                            QRect(Offset(), graphic->Image().size()).contains(rect());
        if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, covers);
    }

    QPoint Offset() const
    {
        if (!owner_->Center) return {0, 0};
        TPicture* picture = owner_->Picture;
        return {(width() - picture->Width()) / 2, (height() - picture->Height()) / 2};
    }

private:
    static bool ButtonOf(const QMouseEvent* event, TMouseButton& button)
    {
        switch (event->button()) {
        case Qt::LeftButton: button = mbLeft; return true;
        case Qt::RightButton: button = mbRight; return true;
        case Qt::MiddleButton: button = mbMiddle; return true;
        default: return false;
        }
    }

    static TShiftState ShiftOf(const QMouseEvent* event)
    {
        TShiftState shift;
        const auto keys = event->modifiers();
        if (keys & Qt::ShiftModifier) shift << ssShift;
        if (keys & Qt::ControlModifier) shift << ssCtrl;
        if (keys & Qt::AltModifier) shift << ssAlt;
        const auto buttons = event->buttons();
        if (buttons & Qt::LeftButton) shift << ssLeft;
        if (buttons & Qt::RightButton) shift << ssRight;
        if (buttons & Qt::MiddleButton) shift << ssMiddle;
        return shift;
    }

    static int X(const QMouseEvent* event) { return static_cast<int>(std::floor(event->position().x())); }
    static int Y(const QMouseEvent* event) { return static_cast<int>(std::floor(event->position().y())); }

    TImage* owner_;
};

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner), picture_(std::make_unique<TPicture>())
{
    auto* widget = new ImageWidget(this);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetAccessibleRole(widget, AccessibleRole::Graphic);
    AttachWidget(widget);
    picture_->OnChange = [this] {
        if (auto* w = static_cast<ImageWidget*>(Widget())) {
            w->FitOpacity();
            w->update();
        }
    };
}

TImage::~TImage() { picture_->OnChange = nullptr; }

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
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic)) return bitmap->Canvas;
    throw EInvalidGraphicOperation("Can only modify an image if it contains a bitmap");
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    if (auto* w = static_cast<ImageWidget*>(Widget())) {
        w->FitOpacity();
        w->update();
    }
}

std::uint32_t TImage::PixelAt(int x, int y) const
{
    TGraphic* graphic = picture_->Graphic;
    auto* widget = static_cast<ImageWidget*>(Widget());
    if (!graphic || graphic->Empty() || !widget) return TCanvas::NoPixel;
    const QPoint at = QPoint(x, y) - widget->Offset();
    const QImage& image = graphic->Image();
    if (!image.valid(at)) return TCanvas::NoPixel;
    return image.pixel(at) & 0xFFFFFFu;
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    RunEventHandler([&] {
        if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    });
}

void TImage::DblClick()
{
    RunEventHandler([&] {
        if (OnDblClick) OnDblClick(this);
    });
}

void TImage::Click()
{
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
        TJPEGImage jpeg;
        jpeg.LoadFromData(bytes);
        picture_->Assign(&jpeg);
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
