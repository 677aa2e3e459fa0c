// Clocks over the page's setInterval: a tick is queued like any event and runs from whatever loop
// takes it, a box's nested loop included.
#include "vcl/web/WebPlatform.h"

#include "vcl/web/PageCalls.h"

#include <map>

namespace {

std::map<int, std::function<void()>*>& RunningTimers()
{
    static std::map<int, std::function<void()>*> timers;
    return timers;
}

class WebTimer : public NativeTimer {
public:
    explicit WebTimer(std::function<void()> tick) : tick_(std::move(tick))
    {
        static int nextId = 1;
        id_ = nextId++;
    }

    ~WebTimer() override { Stop(); }

    void Start(int milliseconds) override
    {
        RunningTimers()[id_] = &tick_;
        tavelo_timer_start(id_, milliseconds);
    }

    void Stop() override
    {
        if (RunningTimers().erase(id_)) tavelo_timer_stop(id_);
    }

private:
    std::function<void()> tick_;
    int id_;
};

}  // namespace

// A tick already queued when its clock stopped finds nothing here.
void RunTimerTick(int timer)
{
    const auto found = RunningTimers().find(timer);
    if (found != RunningTimers().end()) (*found->second)();
}

std::unique_ptr<NativeTimer> WebPlatform::CreateTimer(std::function<void()> tick)
{
    return std::make_unique<WebTimer>(std::move(tick));
}
