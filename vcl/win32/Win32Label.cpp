// Labels over the system's STATIC class, one line, with no '&' prefixes, so captions like "^^"
// or "&" show as written; the window text is also what screen readers read.
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

class Win32Label : public Win32Control {
public:
    explicit Win32Label(NativeEvents& events)
        : Win32Control(CreateChildWindow(WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX), &events)
    {
    }

    void SetText(const String& text) override
    {
        const std::wstring wide = Widen(text);
        // A score that stays the same is not worth a repaint.
        wchar_t shown[64];
        if (wide.size() < 64 && GetWindowTextW(Handle(), shown, 64) == static_cast<int>(wide.size()) && wide == shown) return;
        SetWindowTextW(Handle(), wide.c_str());
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWin32Label(NativeEvents& events) { return std::make_unique<Win32Label>(events); }
