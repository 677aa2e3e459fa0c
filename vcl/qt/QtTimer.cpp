// Timers over QTimer. Ticks are events of the thread's loop, so they also arrive inside a modal
// box's nested loop.
#include "vcl/qt/QtPlatform.h"

#include <QTimer>

namespace {

class QtTimer : public NativeTimer {
public:
    explicit QtTimer(std::function<void()> tick)
    {
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    }

    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<NativeTimer> QtPlatform::CreateTimer(std::function<void()> tick)
{
    return std::make_unique<QtTimer>(std::move(tick));
}
