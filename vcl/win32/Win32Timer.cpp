// Timers over SetTimer on one hidden message-only window. Its WM_TIMER messages are dispatched
// by whatever loop runs, a message box's nested loop included, and a box disables only its
// owner, never this window.
#include "vcl/win32/Win32Platform.h"

#include <map>

namespace {

std::map<UINT_PTR, std::function<void()>*>& RunningTimers()
{
    static std::map<UINT_PTR, std::function<void()>*> timers;
    return timers;
}

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER) return DefWindowProcW(window, message, wParam, lParam);
    // A tick already queued when its timer stopped finds nothing here.
    const auto found = RunningTimers().find(static_cast<UINT_PTR>(wParam));
    if (found != RunningTimers().end()) (*found->second)();
    return 0;
}

HWND TimerWindow()
{
    static const HWND window = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = TimerWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = TimerClassName;
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, TimerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

class Win32Timer : public NativeTimer {
public:
    explicit Win32Timer(std::function<void()> tick) : tick_(std::move(tick))
    {
        static UINT_PTR nextId = 1;
        id_ = nextId++;
    }

    ~Win32Timer() override { Stop(); }

    void Start(int milliseconds) override
    {
        RunningTimers()[id_] = &tick_;
        SetTimer(TimerWindow(), id_, static_cast<UINT>(milliseconds), nullptr);
    }

    void Stop() override
    {
        if (RunningTimers().erase(id_)) KillTimer(TimerWindow(), id_);
    }

private:
    std::function<void()> tick_;
    UINT_PTR id_;
};

}  // namespace

std::unique_ptr<NativeTimer> Win32Platform::CreateTimer(std::function<void()> tick)
{
    return std::make_unique<Win32Timer>(std::move(tick));
}
