// The browser backend as a whole; the stand-in reaches it through DefaultPlatform() (Platform.h).
#pragma once

#include "vcl/Platform.h"
#include "vcl/web/PageEvents.h"

#include <functional>
#include <map>

class WebPlatform : public Platform {
public:
    void Start(std::function<void()> quit) override;
    void RunLoop() override;
    void QuitLoop() override;
    void Stop() override;

    std::unique_ptr<NativeWindow> CreateWindow(NativeEvents& events) override;
    std::unique_ptr<NativeControl> CreateControl(NativeKind kind, NativeEvents& events) override;
    std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> tick) override;
    void SetTabOrder(const std::vector<NativeControl*>& chain) override;

    TModalResult ShowBox(const TMessageBox& box) override;
    DoubleClickRules DoubleClick() const override;

    // Hands on what the page has queued now, as a loop would, without waiting for more, and
    // shows what was drawn; clock ticks stay queued for a loop unless `ticks`. For the test
    // driver, whose clicks are queued while no loop waits: a desktop delivers them at once.
    void DispatchQueued(bool ticks);
    // Sees every event just before it is handed on (nothing: no one watches).
    void WatchEvents(std::function<void(const PageEvent&)> watch) { watch_ = std::move(watch); }

private:
    // Hands one event to whom it concerns.
    void Dispatch(const PageEvent& event);

    int loops_ = 0;      // loops running now: the main loop and the nested loops of open boxes
    int openBoxes_ = 0;  // of which boxes
    bool quitting_ = false;
    int nextBox_ = 1;
    std::map<int, TModalResult> answers_;  // by box, until its loop takes the answer
    std::map<int, const TMessageBox*> shownBoxes_;  // by box, while it is open
    std::function<void(const PageEvent&)> watch_;
};

// Runs the tick of a running clock; nothing for one stopped since.
void RunTimerTick(int timer);
