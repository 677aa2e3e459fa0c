// Push buttons over the system's BUTTON class; BN_CLICKED (a click, Space, Enter through the
// dialog manager, a screen reader's default action) reaches the neutral button through the
// container that receives it.
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

class Win32Button : public Win32Control {
public:
    explicit Win32Button(NativeEvents& events)
        : Win32Control(CreateChildWindow(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP), &events)
    {
    }

    void SetText(const String& text) override { SetWindowTextW(Handle(), Widen(text).c_str()); }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWin32Button(NativeEvents& events) { return std::make_unique<Win32Button>(events); }
