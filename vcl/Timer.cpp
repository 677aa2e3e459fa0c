// Timers over QTimer. Ticks are events of the thread's loop, so they also arrive inside a modal
// box's nested loop.
#include "vcl/Timer.h"

#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new QTimer)
{
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    Restart();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int interval)
{
    interval_ = interval;
    Restart();
}

void TTimer::Restart()
{
    if (enabled_ && interval_ > 0) timer_->start(interval_);
    else timer_->stop();
}

void TTimer::Tick()
{
    if (!enabled_) return;
    RunEventHandler([this] {
        if (OnTimer) OnTimer(this);
    });
}

void TTimer::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "Enabled") Enabled = value.AsBoolean();
    else if (name == "Interval") Interval = value.AsInteger();
    else TComponent::ReadProperty(name, value);
}

void TTimer::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event != "OnTimer") return TComponent::BindEvent(event, handler);
    if (const auto* h = std::get_if<TNotifyEvent>(&handler)) OnTimer = *h;
    else throw ELayoutError(event + " needs a handler taking (TObject* Sender)");
}
