// Progress bars over msctls_progress32, smooth (the layout's one bar is). It shows no text, so
// its window text is its name for screen readers.
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

class Win32ProgressBar : public Win32Control {
public:
    explicit Win32ProgressBar(NativeEvents& events) : Win32Control(CreateChildWindow(PROGRESS_CLASSW, PBS_SMOOTH), &events) {}

    void SetProgress(int min, int max, int position) override
    {
        SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
        SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }

    void SetAccessibleName(const String& name) override { SetWindowTextW(Handle(), Widen(name).c_str()); }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWin32ProgressBar(NativeEvents& events) { return std::make_unique<Win32ProgressBar>(events); }
