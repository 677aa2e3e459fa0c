// A clock that calls OnTimer every Interval milliseconds while Enabled.
#pragma once

#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/Platform.h"

#include <memory>

class TTimer : public TComponent {
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int GetInterval() const { return interval_; }
    void SetInterval(int interval);

public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    String ClassName() const override { return "TTimer"; }

    Property<&TTimer::GetEnabled, &TTimer::SetEnabled> Enabled{this};
    // Milliseconds; 0 stops the ticks.
    Property<&TTimer::GetInterval, &TTimer::SetInterval> Interval{this};
    TNotifyEvent OnTimer;

    // Delivers one tick exactly as the event loop does, through the event boundary; nothing
    // happens while the timer is off. Tests use it instead of waiting.
    void Tick();

    void ReadProperty(const String& name, const TLayoutValue& value) override;
    void BindEvent(const String& event, const TEventHandler& handler) override;

private:
    void Restart();
    std::unique_ptr<NativeTimer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
