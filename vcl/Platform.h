// The seam between the stand-in and the platform it runs on. The neutral controls keep every
// setting themselves and hand it on to one native control each; a backend (vcl/qt/ on Linux)
// implements these interfaces over its toolkit and defines DefaultPlatform(). Nothing else of
// the stand-in, and nothing of the game, changes with the backend.
//
//   Platform       starts and stops the toolkit, runs the loop, shows the real message boxes,
//                  reads files compiled into the program, makes the native objects below
//   NativeControl  one native control: place, parent, text, visibility, enabling, cursor, font
//   NativeWindow   a top-level window: client size, position, frame buttons, colour, icon
//   NativeTimer    a clock that calls back from the loop, nested loops of open boxes included
//   NativeEvents   what a native control saw, as raw facts (a button or a key went down or up,
//                  the window was asked to close, the scale changed); the neutral control that
//                  owns it implements it, works out clicks and double-clicks itself, decides
//                  what the stand-in does with a key (Keys.h) and passes every game handler
//                  through the event boundary (EventBoundary.h)
#pragma once

#include "vcl/Color.h"
#include "vcl/Dialogs.h"
#include "vcl/Events.h"
#include "vcl/Rect.h"
#include "vcl/Set.h"
#include "vcl/TextAndNumbers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFont;
class TGraphic;

enum TCursor { crDefault, crHandPoint };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;

// The kinds of control the layouts use, besides windows.
enum class NativeKind { Button, Label, GroupBox, Panel, ProgressBar, Image };

// The size of one line of text as measured in a control's font.
struct TextSize {
    int Width = 0;
    int Height = 0;
};

// The size of an area in layout pixels, such as a window's client area.
struct TSize {
    int Width = 0;
    int Height = 0;
};

// A mouse button going down or up over a native control, as the platform delivered it.
struct NativeMouse {
    TMouseButton Button = mbLeft;
    TShiftState Shift;  // keys and mouse buttons held, as the platform reports them
    // Relative to the control, in layout pixels; outside it while the control holds the mouse.
    int X = 0, Y = 0;
    std::int64_t Milliseconds = 0;  // when, on the platform's own input clock
};

// A key going down or up on the native control that has the keyboard focus. A backend reports
// the keys its platform leaves to the program: where the platform moves the focus with Tab
// itself (a desktop's dialog manager), Tab is the platform's and is not reported; a key the
// platform's own control acts on (a button's Space) is reported, and the control still acts.
struct NativeKey {
    TKey Key = TKey::None;
    TShiftState Shift;    // Shift, Ctrl and Alt held
    bool Repeat = false;  // the key went down again by itself, held down (auto-repeat)
};

// When the platform counts a second press as a double-click: the same button again within this
// time of the first press, and no further from it than this in either direction.
struct DoubleClickRules {
    int Milliseconds = 500;
    int Pixels = 2;
};

class NativeEvents {
public:
    virtual void NativePressed() {}  // a push button was pressed (click, Space, screen reader)
    // The left, right or middle button went down or up over the control, or anywhere while the
    // control holds the mouse. The second press of a double-click is a press like the first.
    virtual void NativeMouseDown(const NativeMouse&) {}
    virtual void NativeMouseUp(const NativeMouse&) {}
    virtual void NativeKeyDown(const NativeKey&) {}
    virtual void NativeKeyUp(const NativeKey&) {}
    // The control is shown at another scale (DPI): what it measured may measure otherwise now.
    virtual void NativeScaleChanged() {}
    virtual void NativeClosed() {}  // a window was closed

protected:
    ~NativeEvents() = default;
};

class NativeControl {
public:
    virtual ~NativeControl() = default;

    // A control without a parent is never shown; with one it sits in the parent's client area.
    virtual void SetParent(NativeControl* parent) = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetText(const String& text) = 0;  // the caption a button, label or group box shows
    virtual void SetAccessibleName(const String& name) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    // The font the control shows, its own or the one it follows: the neutral control resolves it.
    virtual void SetFont(const TFont& font) = 0;
    // One line of the text in the font the control shows.
    virtual TextSize MeasureText(const String& text) const = 0;
    // Gives the control the keyboard focus, as Tab does.
    virtual void SetFocus() = 0;

    // For one kind each; the others ignore them.
    virtual void SetBevelWidth(int) {}                  // panel
    virtual void SetProgress(int, int, int) {}          // progress bar: min, max, position
    // Image: shows the graphic with its top-left corner at (left, top), or nothing for nullptr.
    // The graphic stays its owner's; the screen catches up when control returns to the loop.
    // `repaint` is the part of the control (its own coordinates) to show anew, perhaps none.
    // Where the screen has more pixels than the layout, the part of a graphic stretched from a
    // larger source is drawn from that source (SharpStretch, PixelDrawing.h).
    virtual void Present(const TGraphic*, int, int, const TRect&) {}
};

class NativeWindow : public NativeControl {
public:
    // Client area: the inside of the frame, where the controls are placed.
    virtual TSize ClientExtent() const = 0;
    virtual void SetClientSize(int width, int height) = 0;
    // Where the window's outer top-left corner is on the screen.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void Move(int left, int top) = 0;
    // Moves the window so that a frame of this outer size sits in the middle of the screen.
    virtual void CentreOnScreen(int outerWidth, int outerHeight) = 0;
    virtual void SetBorderIcons(TBorderIcons icons) = 0;
    virtual void SetColor(TColor color) = 0;
    // An image file's bytes and its format ("png"); false when they cannot be read.
    virtual bool SetIcon(const std::vector<unsigned char>& bytes, const char* format) = 0;
    // Client sizes; a negative maximum is no limit.
    virtual void LimitClientSize(int minWidth, int minHeight, int maxWidth, int maxHeight) = 0;
    // Asks the window to close, as its close box does; NativeClosed follows once it has.
    virtual void Close() = 0;
};

class NativeTimer {
public:
    virtual ~NativeTimer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Starts the toolkit unless it runs already (tests start their own), with this program's
    // look. Where no window can be shown it says so in one line and ends the process with
    // status 1. From then on a request to end from outside the window calls `quit` from the loop.
    virtual void Start(std::function<void()> quit) = 0;
    // Runs the event loop until QuitLoop.
    virtual void RunLoop() = 0;
    // Ends the event loop, nested loops of open boxes included.
    virtual void QuitLoop() = 0;
    // Ends the toolkit Start started, after the windows are gone.
    virtual void Stop() = 0;

    virtual std::unique_ptr<NativeWindow> CreateWindow(NativeEvents& events) = 0;
    virtual std::unique_ptr<NativeControl> CreateControl(NativeKind kind, NativeEvents& events) = 0;
    virtual std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> tick) = 0;
    // The keyboard focus moves through the controls in this order.
    virtual void SetTabOrder(const std::vector<NativeControl*>& chain) = 0;

    // The real box, modal, in a nested loop; returns the answer.
    virtual TModalResult ShowBox(const TMessageBox& box) = 0;

    // The desktop's double-click settings, read anew at every press.
    virtual DoubleClickRules DoubleClick() const = 0;
};

// The backend linked into the program defines this one; it lives as long as the process.
Platform& DefaultPlatform();
// The platform in use: DefaultPlatform() unless a test has put another in its place.
Platform& CurrentPlatform();
// Puts a platform in place (nullptr: the default again) and returns the one it replaces.
Platform* SetPlatform(Platform* platform);
