// The mark is taken from the window system's first expose event of the window, the moment it
// is mapped and can be drawn, by the same rule as the benchmark's minimal Qt program.
#include "vcl/qt/StartupMark.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class ExposureWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("mapped %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void MarkFirstExposure(QWidget* window)
{
    if (!std::getenv("TAVELO_STARTUP_MARK") || !window) return;
    window = window->window();  // the top-level window that holds it, where there is a frame of ours
    window->winId();  // makes the native window, so the watch is in place before it is mapped
    if (QWindow* handle = window->windowHandle()) handle->installEventFilter(new ExposureWatch);
}
