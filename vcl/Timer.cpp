// Timers over the platform's clock, whose ticks are events of the loop, so they also arrive
// inside a modal box's nested loop.
#include "vcl/Timer.h"

#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"

// The callback holds this, and timer_ is initialised before enabled_ and interval_, which are
// declared after it; Restart therefore waits for the body, when both have their defaults.
TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(CurrentPlatform().CreateTimer([this] { Tick(); }))
{
    Restart();
}

TTimer::~TTimer() = default;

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
    // A zero or negative interval stops the clock but leaves enabled_ true, so setting a positive
    // one later starts it again.
    if (enabled_ && interval_ > 0) timer_->Start(interval_);
    else timer_->Stop();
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
    // get_if gives null when the handler holds another signature, which ends in ELayoutError.
    if (const auto* h = std::get_if<TNotifyEvent>(&handler)) OnTimer = *h;
    else throw ELayoutError(event + " needs a handler taking (TObject* Sender)");
}
