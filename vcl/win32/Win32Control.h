// The part every native control of the Win32 backend shares: one child window that it owns,
// placed and lettered in layout pixels (96 DPI) and shown at the window's own DPI.
//
// A control without a parent waits in a hidden parking window (a child window must have some
// parent). Win32 passes fonts on to no child: the neutral control hands each one the font it
// shows, and the control makes it at its window's DPI.
#pragma once

#include "vcl/Platform.h"
#include "vcl/win32/WindowsHeaders.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Win32ControlBase {
public:
    explicit Win32ControlBase(HWND handle, NativeEvents* events = nullptr);
    virtual ~Win32ControlBase();
    Win32ControlBase(const Win32ControlBase&) = delete;
    Win32ControlBase& operator=(const Win32ControlBase&) = delete;

    HWND Handle() const { return handle_; }
    // The backend's control behind a window of its own, or nullptr.
    static Win32ControlBase* OfHandle(HWND handle);

    void SetParentControl(NativeControl* parent);
    void SetLayoutBounds(int left, int top, int width, int height);
    void SetShown(bool visible);
    void SetControlEnabled(bool enabled);
    void SetControlFont(const TFont& font);
    TextSize MeasureLayoutText(const String& text) const;
    void SetControlCursor(TCursor cursor) { cursor_ = cursor; }

    // The DPI the control is shown at: its window's.
    int Dpi() const;
    // Places and letters the control and its children anew at the window's DPI; a control whose
    // letters changed size tells its owner (NativeScaleChanged).
    virtual void FollowDpi();
    // The control's place among its siblings changed (the tab order was set).
    virtual void ZOrderChanged() {}

    NativeEvents* Events() const { return events_; }
    // A font and cursor for the window procedures of the backend's own classes.
    HFONT Font() const { return shownFont_; }
    // Sets the cursor for WM_SETCURSOR over the client area; false to leave it to the system.
    bool ApplyCursor(LPARAM hitTest) const;

protected:
    NativeEvents* events_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

    // A place in the parent's client area, in device pixels.
    virtual void PlaceWindow();

private:
    // Makes the font at the window's DPI and shows it; true when the screen font changed.
    bool ApplyFont();
    // The backend's controls among the window's children.
    std::vector<Win32ControlBase*> Children() const;

    HWND handle_;
    std::wstring fontName_;
    int fontHeight_;
    HFONT shownFont_ = nullptr;
    TCursor cursor_ = crDefault;
};

// The window behind a native control of this backend; nullptr for any other.
HWND Win32HandleOfNative(const NativeControl* native);

// When the mouse message being handled happened, in milliseconds: Windows' own time of it
// (GetMessageTime). A message sent rather than posted carries no time, so a test that sends
// the player's input itself sets the clock read instead (an empty function: Windows' again).
std::int64_t InputMilliseconds();
void SetInputClock(std::function<std::int64_t()> clock);

template <class Interface>
class Win32ControlOf : public Interface, public Win32ControlBase {
public:
    using Win32ControlBase::Win32ControlBase;

    void SetParent(NativeControl* parent) override { SetParentControl(parent); }
    void SetBounds(int left, int top, int width, int height) override { SetLayoutBounds(left, top, width, height); }
    void SetVisible(bool visible) override { SetShown(visible); }
    void SetEnabled(bool enabled) override { SetControlEnabled(enabled); }
    void SetText(const String&) override {}
    // Screen readers read a control's window text (MSAA's name); where the window shows its text
    // as its caption, that caption is its name already.
    void SetAccessibleName(const String&) override {}
    void SetCursor(TCursor cursor) override { SetControlCursor(cursor); }
    void SetFont(const TFont& font) override { SetControlFont(font); }
    TextSize MeasureText(const String& text) const override { return MeasureLayoutText(text); }
    void SetFocus() override { ::SetFocus(Handle()); }
};

using Win32Control = Win32ControlOf<NativeControl>;

// Window classes, the parking window and what every container does for its children.
HINSTANCE BackendInstance();
// Registers the backend's window classes and the common controls once; false when no window
// can be made.
bool PrepareWindowing();
HWND ParkingWindow();
// A new child window of a class, in the parking window until it gets a parent.
HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle = 0);
// WM_COMMAND from a button and the colours children ask their parent for: a container (the
// form, a panel, a group box) answers them all the same way. True when handled.
bool HandleChildMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The brush of the background the controls stand on: the form's colour.
HBRUSH BackgroundBrushOf(HWND window);

// The window procedures of the backend's own classes, each with its kind of control.
LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PanelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ImageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The program's icon: ICON resource 1, the first, which is also what the shell shows for the file.
inline constexpr int ProgramIconId = 1;

// Class names of the backend's own windows.
inline constexpr const wchar_t* FormClassName = L"TaveloForm";
inline constexpr const wchar_t* PanelClassName = L"TaveloPanel";
inline constexpr const wchar_t* ImageClassName = L"TaveloImage";
inline constexpr const wchar_t* ParkingClassName = L"TaveloParking";

// The kinds of control, each in a file of its own.
std::unique_ptr<NativeControl> CreateWin32Button(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWin32Label(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWin32GroupBox(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWin32Panel(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWin32ProgressBar(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWin32ImageView(NativeEvents& events);
std::unique_ptr<NativeWindow> CreateWin32Window(NativeEvents& events);
