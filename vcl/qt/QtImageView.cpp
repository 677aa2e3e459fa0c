// Images over a plain widget that paints the graphic the neutral image presents; presenting
// only marks the widget for repainting, so the screen catches up when control goes back to an
// event loop.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtKeys.h"

#include "vcl/DeviceScale.h"
#include "vcl/Graphic.h"
#include "vcl/PixelDrawing.h"
#include "vcl/RepaintArea.h"
#include "vcl/qt/PixelBufferImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(NativeEvents& events) : events_(events) {}

    const TGraphic* Graphic = nullptr;
    QPoint Offset;

    // Marks a part for repainting (TRepaintArea: one rectangle around the parts; one inside it
    // asks Qt for nothing new). The mark is cleared by the repaint; a hidden widget's is too,
    // since showing it repaints it whole.
    void UpdatePart(const TRect& part)
    {
        if (!pending_.Mark(part)) return;
        const TRect& area = pending_.Area();
        update(area.Left, area.Top, area.Width(), area.Height());
    }

    // A picture of opaque pixels that covers the whole control hides what lies behind it, so Qt
    // need not paint the panel and window under it before every repaint.
    void FitOpacity()
    {
        // Pixel buffers are always opaque.
        const bool covers = Graphic && !Graphic->Empty() && Offset.isNull() && Graphic->Width >= width() &&
                            Graphic->Height >= height();
        if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, covers);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        pending_.Clear();
        if (!Graphic || Graphic->Empty()) return;
        QPainter painter(this);
        const TPixelBuffer& pixels = Graphic->Pixels();
        painter.drawImage(Offset, ScreenImageOf(pixels));
        // Where the screen has more pixels than the layout, the part stretched from a larger
        // source is drawn again from that source, over the device pixels that show it.
        const qreal ratio = devicePixelRatioF();
        const TDeviceScale scale = TDeviceScale::OfRatio(ratio);
        TRect dest;
        const TPixelBuffer* source = scale.Magnifies() ? Graphic->StretchSource(dest) : nullptr;
        if (!source) return;
        painter.setClipRect(QRect(Offset, QSize(pixels.Width(), pixels.Height())));
        const TRect device = DeviceRectOf(dest, scale);
        const TPixelBuffer sharp = SharpStretch(*source, device.Width(), device.Height());
        painter.drawImage(Offset + QPoint(dest.Left, dest.Top), ScreenImageOf(sharp, ratio));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (NativeMouse mouse; MouseOf(event, mouse)) events_.NativeMouseDown(mouse);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (NativeMouse mouse; MouseOf(event, mouse)) events_.NativeMouseUp(mouse);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        FitOpacity();
    }

    // Qt sends the second press of what it takes for a double-click as an event of its own; it
    // is a press like any other, and the neutral image decides what it makes.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    static bool MouseOf(const QMouseEvent* event, NativeMouse& mouse)
    {
        switch (event->button()) {
        case Qt::LeftButton: mouse.Button = mbLeft; break;
        case Qt::RightButton: mouse.Button = mbRight; break;
        case Qt::MiddleButton: mouse.Button = mbMiddle; break;
        default: return false;
        }
        mouse.Shift = ShiftOf(event);
        mouse.X = static_cast<int>(std::floor(event->position().x()));
        mouse.Y = static_cast<int>(std::floor(event->position().y()));
        mouse.Milliseconds = static_cast<std::int64_t>(event->timestamp());
        return true;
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

    NativeEvents& events_;
    TRepaintArea pending_;
};

class QtImageView : public QtControl {
public:
    explicit QtImageView(NativeEvents& events) : QtControl(new ImageWidget(events))
    {
        Widget()->setAttribute(Qt::WA_OpaquePaintEvent, false);
        SetAccessibleRole(Widget(), AccessibleRole::Graphic);
        ReportKeys(Widget(), events);
    }

    void Present(const TGraphic* graphic, int left, int top, const TRect& repaint) override
    {
        if (!widget_) return;
        auto* view = static_cast<ImageWidget*>(Widget());
        view->Graphic = graphic;
        view->Offset = QPoint(left, top);
        view->FitOpacity();
        view->UpdatePart(repaint);
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtImageView(NativeEvents& events) { return std::make_unique<QtImageView>(events); }
