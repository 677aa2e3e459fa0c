// Progress bars over msctls_progress32, smooth (the layout's one bar is). MSAA names a progress
// bar by the static text just before it in z-order, its label, not by its own window text; the
// bar has no visible label, so it gets a hidden one, kept just before it whatever reorders it.
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

class Win32ProgressBar : public Win32Control {
public:
    explicit Win32ProgressBar(NativeEvents& events)
        : Win32Control(CreateChildWindow(PROGRESS_CLASSW, PBS_SMOOTH), &events),
          label_(CreateChildWindow(WC_STATICW, SS_NOPREFIX))
    {
        KeepLabelBefore();
    }

    ~Win32ProgressBar() override { DestroyWindow(label_); }

    void SetParent(NativeControl* parent) override
    {
        Win32Control::SetParent(parent);
        ::SetParent(label_, GetParent(Handle()));
        KeepLabelBefore();
    }

    void SetProgress(int min, int max, int position) override
    {
        SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
        SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }

    void SetAccessibleName(const String& name) override { SetWindowTextW(label_, Widen(name).c_str()); }

    void ZOrderChanged() override { KeepLabelBefore(); }

private:
    void KeepLabelBefore() const
    {
        const HWND before = GetWindow(Handle(), GW_HWNDPREV);
        if (before == label_) return;
        SetWindowPos(label_, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    HWND label_;
};

}  // namespace

std::unique_ptr<NativeControl> CreateWin32ProgressBar(NativeEvents& events) { return std::make_unique<Win32ProgressBar>(events); }
