// A window held at its size on Wayland by its own hand rather than by limits the compositor
// could contradict.
#include "vcl/qt/WindowSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }

    static constexpr const char* Name = "vcl_size_keeper";
    QSize Maximum;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) return false;
        if (event->type() == QEvent::WindowStateChange && (window_->windowState() & Enlarged)) {
            // Asking the compositor back to normal: it answers with a configure that lets Qt
            // restore the size the window had before.
            QTimer::singleShot(0, window_, [w = window_] { w->setWindowState(w->windowState() & ~Enlarged); });
        } else if (event->type() == QEvent::Resize && !(window_->windowState() & Enlarged)) {
            const QSize size = window_->size();
            if (size.width() > Maximum.width() || size.height() > Maximum.height())
                QTimer::singleShot(0, window_, [this] { window_->resize(window_->size().boundedTo(Maximum)); });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void LimitWindowSize(QWidget* window, QSize minimum, QSize maximum)
{
    window->setMinimumSize(minimum);
    if (!OnWayland()) {
        window->setMaximumSize(maximum);
        return;
    }
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* keeper = static_cast<SizeKeeper*>(window->findChild<QObject*>(SizeKeeper::Name, Qt::FindDirectChildrenOnly));
    if (!keeper) keeper = new SizeKeeper(window);
    keeper->Maximum = maximum;
}
