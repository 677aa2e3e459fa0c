// The player's hands on the Win32 window: mouse messages sent to the control's window as the
// window system routes them (to the window holding the capture, else to the shown, enabled
// window under the point, never past a modal box), pixels read back from the window's device
// context.
#include "tests/support/PlayerHands.h"

#include "vcl/win32/WindowsHeaders.h"
#include "vcl/Forms.h"
#include "vcl/win32/Win32HandleOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

HWND HandleOf(const TControl* control)
{
    const HWND window = Win32HandleOf(control);
    EXPECT_NE(window, nullptr) << "the control has no window";
    return window;
}

// Handles what is queued for this thread, as the loop would, without ending any loop.
void DeliverPending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));  // it is the loop's, not ours
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct ButtonMessages {
    UINT Down, Up, DoubleClick;
    WPARAM Key;
};

ButtonMessages MessagesOf(TMouseButton button)
{
    switch (button) {
    case mbRight: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    case mbMiddle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    case mbLeft: break;
    }
    return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
}

// The mouse buttons the player holds down, as every mouse message reports them.
WPARAM held = 0;

// The player's clock, which the backend reads for the time of a press: a message sent carries
// none of its own. Separate clicks lie further apart than the desktop's double-click time, the
// two of a double-click 1 ms, so no test waits and none depends on the machine's speed.
std::int64_t playerClock = 0;
const bool clockInPlace = (SetInputClock([] { return playerClock; }), true);

void AfterAClick() { playerClock += static_cast<std::int64_t>(GetDoubleClickTime()) + 1; }

// A point of the layout in the window's device pixels: the backend scales by the window's DPI.
POINT DevicePoint(HWND window, Point at)
{
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    return {MulDiv(at.X, dpi, 96), MulDiv(at.Y, dpi, 96)};
}

BOOL CALLBACK ListWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The window the system gives the mouse at this screen point, among this thread's windows: the
// top one there, none when that one is disabled (a modal box disables its owner), and in it the
// deepest child there that is shown and enabled. Other programs' windows do not count: a test
// running beside this one may show its window at the same place. The desktop's windows are
// listed in their order at once: walked one at a time (GW_HWNDNEXT), the walk ends early when
// such a test closes the window it stands on, and this thread's window below is never reached.
HWND WindowAt(POINT onScreen)
{
    std::vector<HWND> tops;
    EnumWindows(ListWindow, reinterpret_cast<LPARAM>(&tops));
    for (const HWND top : tops) {
        RECT frame{};
        if (GetWindowThreadProcessId(top, nullptr) != GetCurrentThreadId() || !IsWindowVisible(top) ||
            !GetWindowRect(top, &frame) || !PtInRect(&frame, onScreen))
            continue;
        if (!IsWindowEnabled(top)) return nullptr;
        HWND window = top;
        for (;;) {
            POINT inside = onScreen;
            ScreenToClient(window, &inside);
            const HWND child = ChildWindowFromPointEx(window, inside, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            if (!child || child == window) return window;
            window = child;
        }
    }
    return nullptr;
}

// Whether the window system would send a mouse message at this client point to the window: the
// window holding the capture gets them all.
bool Reaches(HWND window, POINT at)
{
    if (const HWND captured = GetCapture()) return captured == window;
    POINT onScreen = at;
    ClientToScreen(window, &onScreen);
    return WindowAt(onScreen) == window;
}

void Send(HWND window, UINT message, POINT at)
{
    // Client coordinates travel as signed 16-bit numbers: left of the window is negative.
    const LPARAM where = MAKELPARAM(static_cast<WORD>(static_cast<short>(at.x)), static_cast<WORD>(static_cast<short>(at.y)));
    SendMessageW(window, message, held, where);
}

void PressAt(HWND window, POINT at, TMouseButton button, bool secondOfDouble = false)
{
    const ButtonMessages messages = MessagesOf(button);
    playerClock += 1;
    const bool reaches = Reaches(window, at);
    held |= messages.Key;
    if (!reaches) return;
    Send(window, WM_MOUSEMOVE, at);
    // A window without CS_DBLCLKS gets a plain press for the second click of a double-click.
    const bool wantsDouble = (GetClassLongPtrW(window, GCL_STYLE) & CS_DBLCLKS) != 0;
    Send(window, secondOfDouble && wantsDouble ? messages.DoubleClick : messages.Down, at);
}

void ReleaseAt(HWND window, POINT at, TMouseButton button)
{
    const ButtonMessages messages = MessagesOf(button);
    playerClock += 1;
    held &= ~messages.Key;
    if (Reaches(window, at)) Send(window, messages.Up, at);
}

}  // namespace

void ShowOnScreen(TForm* form)
{
    form->Show();
    const HWND window = HandleOf(form);
    ASSERT_NE(window, nullptr);
    // Bounded: a window that never shows fails the test instead of hanging it.
    for (int tries = 0; tries < 200 && !IsWindowVisible(window); ++tries) {
        DeliverPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    ASSERT_TRUE(IsWindowVisible(window)) << "the window never showed";
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DeliverPending();
}

bool ShownEnabled(const TControl* control)
{
    const HWND window = HandleOf(control);
    return window && IsWindowEnabled(window);
}

void MousePress(const TControl* control, Point at, TMouseButton button)
{
    if (const HWND window = HandleOf(control)) PressAt(window, DevicePoint(window, at), button);
}

void MouseRelease(const TControl* control, Point at, TMouseButton button)
{
    if (const HWND window = HandleOf(control)) ReleaseAt(window, DevicePoint(window, at), button);
    AfterAClick();
}

void MouseClick(const TControl* control, Point at, TMouseButton button)
{
    MousePress(control, at, button);
    MouseRelease(control, at, button);
}

void MouseDoubleClick(const TControl* control, Point at)
{
    const HWND window = HandleOf(control);
    if (!window) return;
    const POINT device = DevicePoint(window, at);
    PressAt(window, device, mbLeft);
    ReleaseAt(window, device, mbLeft);
    PressAt(window, device, mbLeft, true);
    ReleaseAt(window, device, mbLeft);
    AfterAClick();
}

void ClickMiddleOf(const TControl* control)
{
    const HWND window = HandleOf(control);
    if (!window) return;
    RECT client{};
    GetClientRect(window, &client);
    const POINT middle{client.right / 2, client.bottom / 2};
    PressAt(window, middle, mbLeft);
    ReleaseAt(window, middle, mbLeft);
    AfterAClick();
}

// What a click on the frame's close box becomes.
void PressCloseBox(const TForm* form)
{
    if (const HWND window = HandleOf(form)) SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TPixelBuffer ShownPixels(const TControl* control)
{
    const HWND window = HandleOf(control);
    if (!window) return {};
    UpdateWindow(window);  // the screen catches up with what was drawn, as the loop would let it
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom;
    TPixelBuffer pixels = TPixelBuffer::ForOverwrite(width, height);
    if (pixels.Empty()) return pixels;

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // rows top-down, as the pixel buffer has them
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP copy = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(copy, nullptr) << "no bitmap to read the screen into";
    if (copy) {
        const HGDIOBJ previous = SelectObject(memory, copy);
        EXPECT_TRUE(BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY));
        GdiFlush();
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(bits) + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) pixels.Row(y)[x] = row[x] | 0xFF000000u;  // GDI leaves the top byte 0
        }
        SelectObject(memory, previous);
        DeleteObject(copy);
    }
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

struct CloseRequestWatch::Hook {
    HWND Window = nullptr;
    std::function<void()> Seen;

    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
    {
        auto* hook = reinterpret_cast<Hook*>(data);
        if (message == WM_CLOSE) hook->Seen();
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, Watch, 0);
            hook->Window = nullptr;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

CloseRequestWatch::CloseRequestWatch(const TForm* form, std::function<void()> seen) : hook_(std::make_unique<Hook>())
{
    hook_->Seen = std::move(seen);
    hook_->Window = HandleOf(form);
    if (hook_->Window && !SetWindowSubclass(hook_->Window, Hook::Watch, 0, reinterpret_cast<DWORD_PTR>(hook_.get()))) {
        ADD_FAILURE() << "cannot watch the window";
        hook_->Window = nullptr;
    }
}

CloseRequestWatch::~CloseRequestWatch()
{
    if (hook_->Window) RemoveWindowSubclass(hook_->Window, Hook::Watch, 0);
}

namespace {

const TControl* ControlOfWindow(const TForm* form, HWND window)
{
    if (!window || window == Win32HandleOf(form)) return nullptr;
    for (TComponent* component : form->Components())
        if (auto* control = dynamic_cast<const TControl*>(component); control && Win32HandleOf(control) == window) return control;
    return nullptr;
}

int DpiOf(HWND window)
{
    const UINT dpi = GetDpiForWindow(window);
    return dpi ? static_cast<int>(dpi) : 96;
}

}  // namespace

void FocusOn(const TControl* control)
{
    if (const HWND window = HandleOf(control)) SetFocus(window);
}

// Tab goes through the dialog manager, as the loop hands it every key; Space is the focused
// button's own key; any other key goes the loop's way: to the dialog manager, and where it
// leaves the key, to the focused control. Shift, Ctrl and Alt are held in the thread's keyboard
// state, which is what the program reads.
void TypeKey(const TForm* form, Key key, TShiftState shift, bool repeat)
{
    const HWND focus = GetFocus();
    BYTE before[256] = {}, held[256] = {};
    GetKeyboardState(before);
    std::copy(std::begin(before), std::end(before), std::begin(held));
    for (const auto& [flag, code] : {std::pair{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}})
        if (shift.Contains(flag)) held[code] |= 0x80;
    SetKeyboardState(held);
    const WPARAM code = key == Key::Tab ? VK_TAB : key == Key::Home ? VK_HOME : key == Key::End ? VK_END : VK_SPACE;
    const LPARAM down = repeat ? 1 | (1 << 30) : 1, up = static_cast<LPARAM>(0xC0000001u);
    if (key == Key::Tab) {
        MSG tab{focus, WM_KEYDOWN, VK_TAB, down, 0, {}};
        IsDialogMessageW(HandleOf(form), &tab);
    } else if (key == Key::Space) {
        SendMessageW(focus, WM_KEYDOWN, VK_SPACE, down);
        SendMessageW(focus, WM_KEYUP, VK_SPACE, up);
    } else {
        for (MSG message : {MSG{focus, WM_KEYDOWN, code, down, 0, {}}, MSG{focus, WM_KEYUP, code, up, 0, {}}}) {
            if (IsDialogMessageW(HandleOf(form), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    SetKeyboardState(before);
}

const TControl* FocusedControl(const TForm* form) { return ControlOfWindow(form, GetFocus()); }

void LetTheLoopRun() { DeliverPending(); }

std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << place.Left << "," << place.Top << " " << place.Width << "x" << place.Height;
}

Place ShownPlace(const TControl* control)
{
    const HWND window = HandleOf(control);
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    const int dpi = DpiOf(window);
    return {MulDiv(place.left, 96, dpi), MulDiv(place.top, 96, dpi), MulDiv(place.right - place.left, 96, dpi),
            MulDiv(place.bottom - place.top, 96, dpi)};
}

bool ShownInside(const TControl* child, const TControl* parent) { return GetParent(HandleOf(child)) == HandleOf(parent); }

bool ShownVisible(const TControl* control) { return (GetWindowLongPtrW(HandleOf(control), GWL_STYLE) & WS_VISIBLE) != 0; }

ShownFont FontShown(const TControl* control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(control), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !GetObjectW(font, sizeof description, &description)) return {};
    char name[LF_FACESIZE * 3] = {};
    WideCharToMultiByte(CP_UTF8, 0, description.lfFaceName, -1, name, sizeof name, nullptr, nullptr);
    return {name, MulDiv(description.lfHeight, 96, DpiOf(HandleOf(control)))};
}

bool ShowsHandCursor(const TControl* control)
{
    const HWND window = HandleOf(control);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor() == LoadCursorW(nullptr, IDC_HAND);
}

TextSize TextExtentIn(const TControl* label, const String& text)
{
    const HWND window = HandleOf(label);
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), wide.data(), length);
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), length, &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {extent.cx, metrics.tmHeight};
}

Frame FrameShown(const TForm* form)
{
    const HWND window = HandleOf(form);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char utf8[768] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    const auto brush = reinterpret_cast<HBRUSH>(GetPropW(window, L"TaveloBackground"));
    bool icon = false;
    if (const auto big = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))) {
        ICONINFO info{};
        if (GetIconInfo(big, &info)) {
            BITMAP colour{};
            GetObjectW(info.hbmColor, sizeof colour, &colour);
            icon = colour.bmWidth == 32 && colour.bmHeight == 32 && SendMessageW(window, WM_GETICON, ICON_SMALL, 0) != 0;
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    }
    return {utf8,
            client.right,
            client.bottom,
            (style & WS_MINIMIZEBOX) != 0,
            (style & WS_MAXIMIZEBOX) != 0,
            (style & WS_SYSMENU) != 0 && (style & WS_CAPTION) == WS_CAPTION,
            brush == GetSysColorBrush(COLOR_BTNFACE),
            icon};
}

void DragFrameTo(const TForm* form, int width, int height)
{
    SetWindowPos(HandleOf(form), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point OffCentre(const TForm* form)
{
    const HWND window = HandleOf(form);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT& area = monitor.rcWork;
    return {((outer.left + outer.right) - (area.left + area.right)) / 2, ((outer.top + outer.bottom) - (area.top + area.bottom)) / 2};
}

struct PaintWatch::Hook {
    HWND Window = nullptr;
    int Paints = 0;

    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
    {
        auto* hook = reinterpret_cast<Hook*>(data);
        if (message == WM_PAINT) ++hook->Paints;
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, Watch, 1);
            hook->Window = nullptr;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

PaintWatch::PaintWatch(const TControl* control) : hook_(std::make_unique<Hook>())
{
    hook_->Window = HandleOf(control);
    if (hook_->Window && !SetWindowSubclass(hook_->Window, Hook::Watch, 1, reinterpret_cast<DWORD_PTR>(hook_.get()))) {
        ADD_FAILURE() << "cannot watch the control's painting";
        hook_->Window = nullptr;
    }
}

PaintWatch::~PaintWatch()
{
    if (hook_->Window) RemoveWindowSubclass(hook_->Window, Hook::Watch, 1);
}

int PaintWatch::Paints() const { return hook_->Paints; }
