// Windows over a QWidget whose size is the client area: the top-level window itself, with the
// window manager's frame around it, or on Wayland the client inside a frameless window of ours
// under our own title strip (WaylandTitleBar.h).
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtKeys.h"
#include "vcl/qt/QtSupport.h"
#include "vcl/qt/WaylandFrame.h"
#include "vcl/qt/WaylandTitleBar.h"
#include "vcl/qt/WindowSize.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

class FormWidget : public QWidget {
public:
    explicit FormWidget(NativeEvents& events) : events_(events) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted()) events_.NativeClosed();
    }

    // The window moved to a screen of another density: the stand-in is told, as it is of a
    // press, and passes it on to the controls inside.
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != shownRatio_) {
            shownRatio_ = devicePixelRatioF();
            events_.NativeScaleChanged();
        }
        return handled;
    }

private:
    NativeEvents& events_;
    qreal shownRatio_ = devicePixelRatioF();
};

class QtWindow : public QtControlOf<NativeWindow> {
public:
    explicit QtWindow(NativeEvents& events) : QtControlOf<NativeWindow>(new FormWidget(events))
    {
        SetAccessibleRole(Widget(), AccessibleRole::Window);
        ReportKeys(Widget(), events);
        if (DrawsOwnTitleBar()) new WaylandFrame(Widget());
    }

    // Our own frame goes with the client area inside it.
    ~QtWindow() override { delete Frame(); }

    TSize ClientExtent() const override { return widget_ ? TSize{widget_->width(), widget_->height()} : TSize{}; }

    void SetClientSize(int width, int height) override
    {
        if (widget_) widget_->resize(width, height);
        if (WaylandFrame* frame = Frame()) frame->FitClient();
    }

    int Left() const override { return Window() ? Window()->x() : 0; }
    int Top() const override { return Window() ? Window()->y() : 0; }

    void Move(int left, int top) override
    {
        if (QWidget* window = Window()) window->move(left, top);
    }

    void CentreOnScreen(int outerWidth, int outerHeight) override
    {
        QWidget* window = Window();
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!window || !screen) return;
        const QRect area = screen->availableGeometry();
        window->move(area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2);
    }

    void SetVisible(bool visible) override
    {
        QWidget* window = Window();
        if (!window) return;
        if (!visible) {
            window->hide();
            return;
        }
        window->show();
    }

    void SetText(const String& text) override
    {
        if (QWidget* window = Window()) window->setWindowTitle(ToQt(text));
    }

    void SetBorderIcons(TBorderIcons icons) override
    {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint;
        if (icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
        if (icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
        if (WaylandFrame* frame = Frame()) frame->TitleBar()->SetParts(icons.Contains(biSystemMenu), icons.Contains(biMinimize));
        else if (widget_) widget_->setWindowFlags(flags);
    }

    void SetColor(TColor color) override
    {
        if (!widget_) return;
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, ToQtColor(color));
        widget_->setPalette(palette);
        widget_->setAutoFillBackground(true);
    }

    bool SetIcon(const std::vector<unsigned char>& bytes, const char* format) override
    {
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        // The format named and no guessing, so Qt goes straight to its decoder instead of loading
        // every image plugin to ask whether the bytes are theirs.
        QImageReader reader(&buffer, QByteArray(format).toLower());
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) return false;
        const QIcon icon(QPixmap::fromImage(image));
        if (QWidget* window = Window()) window->setWindowIcon(icon);
        if (qApp && QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
        return true;
    }

    void LimitClientSize(int minWidth, int minHeight, int maxWidth, int maxHeight) override
    {
        QWidget* window = Window();
        if (!window) return;
        // Our own title strip is part of the window, not of the client area the limits are for.
        const int strip = Frame() ? WaylandTitleBar::Height : 0;
        const auto lower = [](int size, int extra) { return size > 0 ? size + extra : 0; };
        const auto upper = [](int size, int extra) { return size >= 0 ? size + extra : QWIDGETSIZE_MAX; };
        LimitWindowSize(window, {lower(minWidth, 0), lower(minHeight, strip)}, {upper(maxWidth, 0), upper(maxHeight, strip)});
    }

    void Close() override
    {
        if (QWidget* window = Window()) window->close();
    }

private:
    // The top-level window: the client area's widget itself, or our frame around it.
    QWidget* Window() const { return widget_ ? widget_->window() : nullptr; }
    WaylandFrame* Frame() const { return widget_ ? dynamic_cast<WaylandFrame*>(widget_->window()) : nullptr; }
};

}  // namespace

std::unique_ptr<NativeWindow> CreateQtWindow(NativeEvents& events) { return std::make_unique<QtWindow>(events); }
