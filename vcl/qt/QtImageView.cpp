// Images over a plain widget that paints the graphic the neutral image presents; presenting
// only marks the widget for repainting, so the screen catches up when control goes back to an
// event loop.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"

#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"
#include "vcl/PixelDrawing.h"
#include "vcl/qt/PixelBufferImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// The stretched source at the screen's own pixels: StretchDraw's nearest pixel, but from the
// full source, so a 300-pixel picture drawn into 100 pixels shows 200 of its pixels on a screen
// of twice the density, not 100 pixels doubled. At a ratio of 1 it is StretchDraw's own result.
TPixelBuffer SharpStretch(const TPixelBuffer& source, const TRect& dest, qreal ratio)
{
    const int width = qRound(dest.Width() * ratio), height = qRound(dest.Height() * ratio);
    if (width <= 0 || height <= 0 || source.Empty()) return {};
    TPixelBuffer result = TPixelBuffer::ForOverwrite(width, height);
    StretchPixels(result, Rect(0, 0, width, height), source, Rect(0, 0, source.Width(), source.Height()));
    return result;
}

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(NativeEvents& events) : events_(events) {}

    const TGraphic* Graphic = nullptr;
    QPoint Offset;
    QSize Size;

    // Marks a part for repainting. The parts of one repaint are kept as one rectangle around
    // them all: a cell is drawn as many small fills, and as many rectangles in the region to
    // repaint would cost more than the pixels they spare.
    void UpdatePart(const QRect& part)
    {
        pending_ = pending_.united(part);
        update(pending_);
    }

    // A picture of opaque pixels that covers the whole control hides what lies behind it, so Qt
    // need not paint the panel and window under it before every repaint.
    void FitOpacity()
    {
        // Pixel buffers are always opaque.
        const bool covers = Graphic && !Graphic->Empty() && Offset.isNull() &&
                            QRect(Offset, QSize(Graphic->Width, Graphic->Height)).contains(rect());
        if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, covers);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        pending_ = QRect();
        if (!Graphic || Graphic->Empty()) return;
        QPainter painter(this);
        const TPixelBuffer& pixels = Graphic->Pixels();
        painter.drawImage(Offset, ScreenImageOf(pixels));
        const qreal ratio = devicePixelRatioF();
        const auto* bitmap = dynamic_cast<const TBitmap*>(Graphic);
        TRect dest;
        const TPixelBuffer* source = bitmap && ratio > 1 ? bitmap->Canvas->StretchSource(dest) : nullptr;
        if (!source) return;
        painter.setClipRect(QRect(Offset, QSize(pixels.Width(), pixels.Height())));
        const TPixelBuffer sharp = SharpStretch(*source, dest, ratio);
        painter.drawImage(Offset + QPoint(dest.Left, dest.Top), ScreenImageOf(sharp, ratio));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (TMouseButton button; ButtonOf(event, button)) events_.NativeMouseDown(button, ShiftOf(event), X(event), Y(event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) events_.NativeClicked();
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
        if (button == mbLeft) events_.NativeDoubleClicked();
        events_.NativeMouseDown(button, ShiftOf(event) << ssDouble, X(event), Y(event));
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

    NativeEvents& events_;
    QRect pending_;
};

class QtImageView : public QtControl {
public:
    explicit QtImageView(NativeEvents& events) : QtControl(new ImageWidget(events))
    {
        Widget()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        SetAccessibleRole(Widget(), AccessibleRole::Graphic);
    }

    void Present(const TGraphic* graphic, int left, int top, const TRect& changed) override
    {
        if (!widget_) return;
        auto* view = static_cast<ImageWidget*>(Widget());
        const QPoint offset(left, top);
        const QSize size = graphic ? QSize(graphic->Width, graphic->Height) : QSize();
        // A slide redraws two cells of the board: only they go to the screen again. Above 1x
        // the sharp preview is drawn from its source as a whole, so it is repainted whole.
        if (graphic && graphic == view->Graphic && offset == view->Offset && size == view->Size &&
            view->devicePixelRatioF() <= 1.0) {
            if (!changed.IsEmpty()) view->UpdatePart(QRect(offset + QPoint(changed.Left, changed.Top), QSize(changed.Width(), changed.Height())));
            return;
        }
        view->Graphic = graphic;
        view->Offset = offset;
        view->Size = size;
        view->FitOpacity();
        view->update();
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtImageView(NativeEvents& events) { return std::make_unique<QtImageView>(events); }
