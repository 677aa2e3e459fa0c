// Group boxes over BUTTON with BS_GROUPBOX. Here the group box is the parent of the controls
// inside it, which Win32's group box never expects: it neither paints its inside nor passes
// on what its children report, so a subclass does both, as every container of the backend does.
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

LRESULT CALLBACK GroupBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    LRESULT result = 0;
    if (HandleChildMessage(window, message, wParam, lParam, result)) return result;
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrushOf(window));
        return 1;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

class Win32GroupBox : public Win32Control {
public:
    explicit Win32GroupBox(NativeEvents& events)
        : Win32Control(CreateChildWindow(WC_BUTTONW, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), &events)
    {
        SetWindowSubclass(Handle(), GroupBoxSubclassProc, 1, 0);
    }

    ~Win32GroupBox() override { RemoveWindowSubclass(Handle(), GroupBoxSubclassProc, 1); }

    void SetText(const String& text) override { SetWindowTextW(Handle(), Widen(text).c_str()); }
};

}  // namespace

std::unique_ptr<NativeControl> CreateWin32GroupBox(NativeEvents& events) { return std::make_unique<Win32GroupBox>(events); }
