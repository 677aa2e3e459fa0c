// Top-level windows: the ordinary overlapped window with a sizing frame, the frame buttons the
// border icons ask for, its client area sized in layout pixels at its DPI, held at one size by
// WM_GETMINMAXINFO, and moved and re-laid out whole when it meets a screen of another DPI.
#include "vcl/Color.h"
#include "vcl/win32/DpiScaling.h"
#include "vcl/win32/Utf16Text.h"
#include "vcl/win32/Win32Control.h"

namespace {

constexpr const wchar_t* BackgroundProperty = L"TaveloBackground";

DWORD StyleOf(TBorderIcons icons)
{
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (icons.Contains(biSystemMenu)) style |= WS_SYSMENU;
    if (icons.Contains(biMinimize)) style |= WS_MINIMIZEBOX;
    if (icons.Contains(biMaximize)) style |= WS_MAXIMIZEBOX;
    return style;
}

HWND CreateTopLevelWindow()
{
    if (!PrepareWindowing()) return nullptr;
    return CreateWindowExW(WS_EX_CONTROLPARENT, FormClassName, L"", StyleOf({biSystemMenu, biMinimize, biMaximize}), 0, 0,
                           0, 0, nullptr, nullptr, BackendInstance(), nullptr);
}

class Win32Window : public Win32ControlOf<NativeWindow> {
public:
    explicit Win32Window(NativeEvents& events) : Win32ControlOf<NativeWindow>(CreateTopLevelWindow(), &events) {}

    ~Win32Window() override
    {
        RemovePropW(Handle(), BackgroundProperty);
        if (ownBrush_) DeleteObject(ownBrush_);
    }

    // A window has no parent; its place is on the screen.
    void SetParent(NativeControl*) override {}
    void SetBounds(int left, int top, int width, int height) override
    {
        Move(left, top);
        SetClientSize(width, height);
    }

    void SetVisible(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE); }
    void SetText(const String& text) override { SetWindowTextW(Handle(), Widen(text).c_str()); }

    TSize ClientExtent() const override { return {width_, height_}; }
    void SetClientSize(int width, int height) override
    {
        width_ = width;
        height_ = height;
        PlaceWindow();
    }

    int Left() const override { return WindowRect().left; }
    int Top() const override { return WindowRect().top; }
    void Move(int left, int top) override
    {
        SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The frame this system really draws, not the size the layout assumed for it.
    void CentreOnScreen(int, int) override
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
        const RECT outer = WindowRect(), area = monitor.rcWork;
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        Move(area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2);
    }

    void SetBorderIcons(TBorderIcons icons) override
    {
        SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(StyleOf(icons)));
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        PlaceWindow();
    }

    void SetColor(TColor color) override
    {
        if (ownBrush_) DeleteObject(ownBrush_);
        ownBrush_ = nullptr;
        HBRUSH brush = GetSysColorBrush(COLOR_BTNFACE);
        if (color != clBtnFace) {
            const std::uint32_t rgb = ColorToRgb(color);
            brush = ownBrush_ = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        }
        SetPropW(Handle(), BackgroundProperty, brush);
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    // The program's icon resource, at the sizes this DPI asks for; the bytes (a PNG) only where
    // the program carries no icon resource, as a test program may not.
    bool SetIcon(const std::vector<unsigned char>& bytes, const char*) override
    {
        const int dpi = Dpi();
        const auto load = [dpi](int metric) {
            const int size = GetSystemMetricsForDpi(metric, static_cast<UINT>(dpi));
            return static_cast<HICON>(
                LoadImageW(BackendInstance(), MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        };
        HICON big = load(SM_CXICON), small = load(SM_CXSMICON);
        if (!big && !bytes.empty()) {
            big = small = CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()), TRUE,
                                                   0x00030000, 0, 0, LR_DEFAULTCOLOR);
        }
        if (!big) return false;
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small ? small : big));
        return true;
    }

    void LimitClientSize(int minWidth, int minHeight, int maxWidth, int maxHeight) override
    {
        minWidth_ = minWidth;
        minHeight_ = minHeight;
        maxWidth_ = maxWidth;
        maxHeight_ = maxHeight;
    }

    void Close() override { SendMessageW(Handle(), WM_CLOSE, 0, 0); }

    void Closed()
    {
        ShowWindow(Handle(), SW_HIDE);
        events_->NativeClosed();
    }

    void LimitTracking(MINMAXINFO& limits) const
    {
        const int dpi = Dpi();
        if (minWidth_ > 0 || minHeight_ > 0) {
            const SIZE outer = OuterSizeOf(minWidth_, minHeight_, dpi);
            if (minWidth_ > 0) limits.ptMinTrackSize.x = outer.cx;
            if (minHeight_ > 0) limits.ptMinTrackSize.y = outer.cy;
        }
        if (maxWidth_ >= 0 || maxHeight_ >= 0) {
            const SIZE outer = OuterSizeOf(std::max(maxWidth_, 0), std::max(maxHeight_, 0), dpi);
            if (maxWidth_ >= 0) limits.ptMaxTrackSize.x = limits.ptMaxSize.x = outer.cx;
            if (maxHeight_ >= 0) limits.ptMaxTrackSize.y = limits.ptMaxSize.y = outer.cy;
        }
    }

    // The screen under the window has another DPI: take the place the system suggests, and the
    // size and layout this DPI gives.
    void MoveToDpi(const RECT& suggested)
    {
        SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        FollowDpi();
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    void Activated(bool active)
    {
        if (!active) {
            const HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus)) focus_ = focus;
            return;
        }
        if (!focus_ || !IsChild(Handle(), focus_) || !IsWindowEnabled(focus_) || !IsWindowVisible(focus_))
            focus_ = GetNextDlgTabItem(Handle(), nullptr, FALSE);
        if (focus_) ::SetFocus(focus_);
    }

protected:
    // The outer size that gives the client area its layout size at the window's DPI.
    void PlaceWindow() override
    {
        const SIZE outer = OuterSizeOf(width_, height_, Dpi());
        SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    RECT WindowRect() const
    {
        RECT outer{};
        GetWindowRect(Handle(), &outer);
        return outer;
    }

    SIZE OuterSizeOf(int clientWidth, int clientHeight, int dpi) const
    {
        RECT frame{0, 0, ScaleToDpi(clientWidth, dpi), ScaleToDpi(clientHeight, dpi)};
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                                 static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), static_cast<UINT>(dpi));
        return {frame.right - frame.left, frame.bottom - frame.top};
    }

    HBRUSH ownBrush_ = nullptr;
    HWND focus_ = nullptr;
    int minWidth_ = 0, minHeight_ = 0, maxWidth_ = -1, maxHeight_ = -1;
};

}  // namespace

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = dynamic_cast<Win32Window*>(Win32ControlBase::OfHandle(window));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    if (HandleChildMessage(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrushOf(window));
        return 1;
    }
    case WM_GETMINMAXINFO:
        form->LimitTracking(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_DPICHANGED:
        form->MoveToDpi(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        form->Activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case DM_GETDEFID: {
        // Enter presses the button that has the focus: the dialog manager asks the window which
        // button is the default, and a plain window has none of its own.
        const HWND focus = GetFocus();
        const auto kind = GetWindowLongPtrW(focus, GWL_STYLE) & BS_TYPEMASK;
        wchar_t className[16] = {};
        if (focus && IsChild(window, focus) && GetClassNameW(focus, className, 16) && lstrcmpiW(className, WC_BUTTONW) == 0 &&
            (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_CLOSE:
        // The window stays until its owner lets it go; closing hides it and tells the owner.
        form->Closed();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::unique_ptr<NativeWindow> CreateWin32Window(NativeEvents& events) { return std::make_unique<Win32Window>(events); }
