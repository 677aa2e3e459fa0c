// The Win32 backend as a whole; the stand-in reaches it through DefaultPlatform() (Platform.h).
#pragma once

#include "vcl/Platform.h"
#include "vcl/win32/WindowsHeaders.h"

class Win32Platform : public Platform {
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

private:
    // Loops running now: the main loop and the nested loops of open boxes.
    int loops_ = 0;
};

// Class names of the hidden windows of the timers.
inline constexpr const wchar_t* TimerClassName = L"TaveloTimers";
