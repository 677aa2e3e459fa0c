// The player's hands and eyes on the real window, one implementation per backend
// (GameWindowQt.cpp, GameWindowWin32.cpp): what the window system delivers when the player clicks,
// and what it shows. Everything above them in the tests is the same on every platform.
#pragma once

#include "vcl/Events.h"
#include "vcl/PixelBuffer.h"
#include "vcl/Platform.h"
#include "vcl/TextAndNumbers.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

class TControl;
class TForm;

// A pixel of a control, from its top-left corner, at the layout's scale; or a cell's column and row.
struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
std::ostream& operator<<(std::ostream& out, const Point& point);

// Shows the form and returns once the window system has put it on screen.
void ShowOnScreen(TForm* form);

// Whether the window system lets the player use the control now (as opposed to what its
// property says).
bool ShownEnabled(const TControl* control);

// Mouse buttons going down and up over a point of a control, as the window system delivers them:
// nothing reaches a disabled control or a window behind a modal box, and while a button holds
// the mouse on a control its events go there wherever the point lies.
void MousePress(const TControl* control, Point at, TMouseButton button);
void MouseRelease(const TControl* control, Point at, TMouseButton button);
void MouseClick(const TControl* control, Point at, TMouseButton button = mbLeft);
// Two quick clicks of the left button, the second a double-click.
void MouseDoubleClick(const TControl* control, Point at);
// A left click in the middle of a control, as on a push button.
void ClickMiddleOf(const TControl* control);

// The close box of the window's frame.
void PressCloseBox(const TForm* form);

// The keyboard: the focus put on a control as a click or Tab would, a key typed to whatever has
// the focus (with Shift, Ctrl or Alt held; `repeat`: going down again by itself, held down, as
// the desktop repeats a held key), and the control that has it (nullptr: the window itself, on
// no control).
enum class Key { Tab, Space, Home, End };
void FocusOn(const TControl* control);
void TypeKey(const TForm* form, Key key, TShiftState shift = {}, bool repeat = false);
const TControl* FocusedControl(const TForm* form);

// Lets the event loop handle what waits, as it does once a handler returns.
void LetTheLoopRun();

// A control as the window system shows it, at the layout's scale: its place in its parent's
// client area, whether it is the parent's child there, whether it is shown, the font its text
// is drawn in (name, and height as TFont says it: negative for the character height), and
// whether the mouse over it is the hand.
struct Place {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Place&, const Place&) = default;
};
std::ostream& operator<<(std::ostream& out, const Place& place);
Place ShownPlace(const TControl* control);
bool ShownInside(const TControl* child, const TControl* parent);
bool ShownVisible(const TControl* control);
struct ShownFont {
    String Name;
    int Height = 0;
};
ShownFont FontShown(const TControl* control);
bool ShowsHandCursor(const TControl* control);
// The width of a line of text and its height, in the font the label is drawn in.
TextSize TextExtentIn(const TControl* label, const String& text);

// The window's frame as the window system shows it.
struct Frame {
    String Title;
    int ClientWidth = 0, ClientHeight = 0;
    bool Minimize = false, Maximize = false, Close = false;
    bool ButtonFace = false;  // the background is the desktop's button face
    bool Icon = false;              // a 32 x 32 one
};
Frame FrameShown(const TForm* form);
// The player drags the frame to another outer size.
void DragFrameTo(const TForm* form, int width, int height);
// How far the middle of the window's frame lies from the middle of the screen's work area.
Point OffCentre(const TForm* form);

// Counts the times the window system has the control paint itself, while the watch lives.
class PaintWatch {
public:
    explicit PaintWatch(const TControl* control);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    int Paints() const;

    struct Hook;

private:
    std::unique_ptr<Hook> hook_;
};

// What the control shows on screen now, 0xFFRRGGBB, in the screen's pixels (at 96 DPI, the
// layout's).
TPixelBuffer ShownPixels(const TControl* control);

// Calls `seen` each time the window system asks the form to close, before the form acts on it,
// for as long as the watch lives or the window does.
class CloseRequestWatch {
public:
    CloseRequestWatch(const TForm* form, std::function<void()> seen);
    ~CloseRequestWatch();
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    struct Hook;

private:
    std::unique_ptr<Hook> hook_;
};
