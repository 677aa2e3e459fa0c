// The Win32 backend: the thread's message loop with the dialog manager's keys, the real boxes
// and the DPI awareness the program asks for.
#include "vcl/win32/Win32Platform.h"

#include "vcl/win32/MessageBoxCall.h"
#include "vcl/win32/Win32Control.h"
#include "vcl/ApplicationTitle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A top-level window of this backend (a form), not a box or the parking window.
bool IsForm(HWND window) { return window && Win32ControlBase::OfHandle(window) != nullptr; }

BOOL CALLBACK FindShownForm(HWND window, LPARAM found)
{
    if (!IsForm(window) || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The box's owner: the active form, or else a shown one, so that a box opened while the game is
// not in front still blocks the window it speaks for.
HWND BoxOwner()
{
    const HWND active = GetActiveWindow();
    if (IsForm(active)) return active;
    HWND shown = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindShownForm, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

}  // namespace

// Named to the linker by vcl/win32/CMakeLists.txt, so that this file is always part of the program.
extern "C" const int vcl_win32_platform = 1;

Platform& DefaultPlatform()
{
    static auto* const platform = new Win32Platform;
    return *platform;
}

// Requests to end from outside reach the form itself on Windows: taskkill and the taskbar's
// Close send it WM_CLOSE, which ends the game as the close box does, and at log-off the system
// ends the program after WM_ENDSESSION. So `quit` has nothing left to do here.
void Win32Platform::Start(std::function<void()>)
{
    // The manifest asks for this already; a program without it (a test) asks here. The second
    // call of the two fails harmlessly.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (PrepareWindowing() && ParkingWindow()) return;
    std::fprintf(stderr, "%s: cannot create a window\n", ProgramName().c_str());
    std::fflush(stderr);
    std::exit(1);
}

void Win32Platform::RunLoop()
{
    ++loops_;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, the arrows, Space and Enter move between and press the controls of a form.
        const HWND form = GetAncestor(message.hwnd, GA_ROOT);
        if (IsForm(form) && IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    --loops_;
}

// WM_QUIT ends a box's nested loop too, which posts it again for the loop around it, and so on
// out to RunLoop. Outside any loop there is nothing to end, and a quit left queued would end
// the next box at once.
void Win32Platform::QuitLoop()
{
    if (loops_ > 0) PostQuitMessage(0);
}

void Win32Platform::Stop() {}

std::unique_ptr<NativeWindow> Win32Platform::CreateWindow(NativeEvents& events) { return CreateWin32Window(events); }

std::unique_ptr<NativeControl> Win32Platform::CreateControl(NativeKind kind, NativeEvents& events)
{
    switch (kind) {
    case NativeKind::Button: return CreateWin32Button(events);
    case NativeKind::Label: return CreateWin32Label(events);
    case NativeKind::GroupBox: return CreateWin32GroupBox(events);
    case NativeKind::Panel: return CreateWin32Panel(events);
    case NativeKind::ProgressBar: return CreateWin32ProgressBar(events);
    case NativeKind::Image: return CreateWin32ImageView(events);
    }
    return nullptr;
}

// The dialog manager tabs through siblings in z-order: each control goes below the ones before it.
void Win32Platform::SetTabOrder(const std::vector<NativeControl*>& chain)
{
    for (NativeControl* control : chain)
        if (const HWND window = Win32HandleOfNative(control))
            SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (NativeControl* control : chain)
        if (auto* native = dynamic_cast<Win32ControlBase*>(control)) native->ZOrderChanged();
}

TModalResult Win32Platform::ShowBox(const TMessageBox& box)
{
    // A press on the play area may open a box while the image holds the mouse.
    if (GetCapture()) ReleaseCapture();
    ++loops_;
    const TModalResult answer = ShowWin32MessageBox(BoxOwner(), box);
    --loops_;
    return answer;
}

// The double-click rectangle is centred on the first press: half its size either way.
DoubleClickRules Win32Platform::DoubleClick() const
{
    const int half = std::max(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)) / 2;
    return {static_cast<int>(GetDoubleClickTime()), half};
}
