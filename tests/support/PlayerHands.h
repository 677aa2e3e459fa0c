// The player's hands and eyes on the real window, one implementation per backend
// (GameWindowQt.cpp, GameWindowWin32.cpp): what the window system delivers when the player clicks,
// and what it shows. Everything above them in the tests is the same on every platform.
#pragma once

#include "vcl/Events.h"
#include "vcl/PixelBuffer.h"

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

// What the control shows on screen now, 0xFFRRGGBB, at the layout's scale.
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
