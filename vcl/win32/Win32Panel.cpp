// Panels: a window class of our own that paints the background and a raised bevel of the
// panel's width (one raised edge per pixel, highlight above and left, shadow below and right),
// and holds controls.
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

#include <algorithm>

namespace {

class Win32Panel : public Win32Control {
public:
    explicit Win32Panel(NativeEvents& events)
        : Win32Control(CreateChildWindow(PanelClassName, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), &events)
    {
    }

    void SetBevelWidth(int width) override
    {
        bevelWidth_ = width;
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    // A panel shows no text; its window text is only its name for screen readers.
    void SetAccessibleName(const String& name) override { SetWindowTextW(Handle(), Widen(name).c_str()); }

    void Paint(HDC dc) const
    {
        RECT edge;
        GetClientRect(Handle(), &edge);
        const int lines = bevelWidth_ > 0 ? std::max(1, ScaleToDpi(bevelWidth_, Dpi())) : 0;
        for (int i = 0; i < lines; ++i) {
            DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
            InflateRect(&edge, -1, -1);
        }
    }

private:
    int bevelWidth_ = 0;
};

}  // namespace

LRESULT CALLBACK PanelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleChildMessage(window, message, wParam, lParam, result)) return result;
    auto* panel = dynamic_cast<Win32Panel*>(Win32ControlBase::OfHandle(window));
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrushOf(window));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (panel) panel->Paint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (panel && panel->ApplyCursor(lParam)) return TRUE;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<NativeControl> CreateWin32Panel(NativeEvents& events) { return std::make_unique<Win32Panel>(events); }
