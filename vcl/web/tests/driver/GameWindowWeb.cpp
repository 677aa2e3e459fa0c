// The player's hands on the page: the browser's own input (trusted mouse and key events the
// runner dispatches over the DevTools protocol at points of the viewport), so the page hit-tests
// them as a player's: a disabled control drops them, a modal box blocks the rest of the page,
// a canvas holding the pointer gets its events wherever they are. The eyes read what the page
// shows: its elements' boxes and styles, the canvases' pixels, screenshots for the rest.
#include "tests/support/PlayerHands.h"

#include "vcl/web/tests/driver/PageHands.h"

#include "vcl/Color.h"
#include "vcl/Forms.h"
#include "vcl/web/WebHandleOf.h"
#include "vcl/web/WebPlatform.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>

namespace {

int HandleOf(const TControl* control)
{
    const int handle = WebHandleOf(control);
    EXPECT_NE(handle, 0) << "the control has no page element";
    return handle;
}

WebPlatform& Page() { return static_cast<WebPlatform&>(DefaultPlatform()); }

const char* ButtonName(TMouseButton button)
{
    return button == mbRight ? "right" : button == mbMiddle ? "middle" : "left";
}

// The DOM's bits for the buttons held: 1 left, 2 right, 4 middle.
int ButtonBit(TMouseButton button) { return button == mbRight ? 2 : button == mbMiddle ? 4 : 1; }

int held = 0;
std::int64_t playerClock = 0;

std::string MouseAction(const char* type, double x, double y, const char* button, int clickCount)
{
    char action[256];
    std::snprintf(action, sizeof action,
                  R"({"do":"mouse","type":"%s","x":%.3f,"y":%.3f,"button":"%s","buttons":%d,"clickCount":%d,"time":%lld})",
                  type, x, y, button, held, clickCount, static_cast<long long>(NextInputTime()));
    return action;
}

void Request(const std::string& actions) { tavelo_hands_request(("[" + actions + "]").c_str()); }

// One button's press or release at a point. The browser takes the pointer there with it (a
// separate move would wait for the next frame, a sixtieth of a second a click).
std::string Change(double x, double y, TMouseButton button, bool press, int clickCount)
{
    if (press) held |= ButtonBit(button);
    else held &= ~ButtonBit(button);
    return MouseAction(press ? "mousePressed" : "mouseReleased", x, y, ButtonName(button), clickCount);
}

// The presses (true) and releases (false) of a button at a point of a control, in one go as
// a player's quick hand does them, then delivered to the program.
void Mouse(const TControl* control, Point at, TMouseButton button, std::initializer_list<bool> presses)
{
    const int handle = HandleOf(control);
    double point[2] = {0, 0};
    if (!handle || !tavelo_hands_point(handle, at.X, at.Y, point)) return;
    std::string events;
    int count = 0;
    for (const bool press : presses) {
        if (press) ++count;
        events += (events.empty() ? "" : ",") + Change(point[0], point[1], button, press, count);
    }
    Request(events);
    DeliverInput();
}

}  // namespace

std::string TakePageText(char* text)
{
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

std::int64_t NextInputTime()
{
    if (playerClock == 0) playerClock = static_cast<std::int64_t>(emscripten_get_now()) + 1;
    return ++playerClock;
}

void AfterAClick() { playerClock += CurrentPlatform().DoubleClick().Milliseconds + 1; }

void ClickInViewport(double x, double y)
{
    const std::string press = Change(x, y, mbLeft, true, 1);
    Request(press + "," + Change(x, y, mbLeft, false, 1));
    AfterAClick();
}

void TypeKeyInPage(const char* key, int modifiers, bool repeat)
{
    const std::string name = key;
    const char* code = name == " " ? "Space" : key;
    const int virtualKey = name == "Tab"      ? 9
                           : name == "Enter"  ? 13
                           : name == "Escape" ? 27
                           : name == "Home"   ? 36
                           : name == "End"    ? 35
                                              : 32;
    const char* text = name == "Enter" ? "\\r" : name == " " ? " " : "";
    char actions[640];
    std::snprintf(actions, sizeof actions,
                  R"({"do":"key","type":"keyDown","key":"%s","code":"%s","windowsVirtualKeyCode":%d,"text":"%s",)"
                  R"("modifiers":%d,"autoRepeat":%s},)"
                  R"({"do":"key","type":"keyUp","key":"%s","code":"%s","windowsVirtualKeyCode":%d,"modifiers":%d})",
                  key, code, virtualKey, text, modifiers, repeat ? "true" : "false", key, code, virtualKey, modifiers);
    Request(actions);
}

void DeliverInput() { Page().DispatchQueued(false); }

void ShowOnScreen(TForm* form)
{
    form->Show();
    const int handle = HandleOf(form);
    ASSERT_NE(handle, 0);
    ASSERT_TRUE(tavelo_hands_visible(handle)) << "the window is not on the page";
    LetTheLoopRun();
}

bool ShownEnabled(const TControl* control)
{
    const int handle = HandleOf(control);
    return handle && tavelo_hands_enabled(handle);
}

void MousePress(const TControl* control, Point at, TMouseButton button) { Mouse(control, at, button, {true}); }

void MouseRelease(const TControl* control, Point at, TMouseButton button)
{
    Mouse(control, at, button, {false});
    AfterAClick();
}

void MouseClick(const TControl* control, Point at, TMouseButton button)
{
    Mouse(control, at, button, {true, false});
    AfterAClick();
}

void MouseDoubleClick(const TControl* control, Point at)
{
    Mouse(control, at, mbLeft, {true, false, true, false});
    AfterAClick();
}

void ClickMiddleOf(const TControl* control)
{
    const int handle = HandleOf(control);
    double box[6] = {};
    if (!handle || !tavelo_hands_box(handle, box)) return;
    ClickInViewport(box[0] + box[2] / 2, box[1] + box[3] / 2);
    DeliverInput();
}

// A page has no frame and no close box: the request is queued as the window's own Close queues
// it, the way a desktop's close box arrives.
void PressCloseBox(const TForm* form)
{
    if (const int handle = HandleOf(form)) tavelo_hands_close_request(handle);
    DeliverInput();
}

TPixelBuffer ShownPixels(const TControl* control)
{
    const int handle = HandleOf(control);
    double box[6] = {};
    if (!handle || !tavelo_hands_box(handle, box)) return {};
    LetTheLoopRun();  // the screen catches up with what was drawn, as the loop would let it
    const int width = static_cast<int>(box[4]), height = static_cast<int>(box[5]);
    TPixelBuffer pixels = TPixelBuffer::ForOverwrite(width, height);
    if (pixels.Empty()) return pixels;
    if (tavelo_hands_canvas(handle, pixels.Row(0))) return pixels;
    // Anything else as the browser paints it, one screenshot pixel per layout pixel.
    char shot[256];
    std::snprintf(shot, sizeof shot, R"({"do":"shot","x":%.3f,"y":%.3f,"width":%.3f,"height":%.3f,"scale":%.6f})", box[0],
                  box[1], box[2], box[3], box[4] / box[2]);
    Request(shot);
    int size[2] = {0, 0};
    tavelo_hands_shot(size, nullptr);
    EXPECT_EQ(size[0], width) << "the screenshot's width";
    EXPECT_EQ(size[1], height) << "the screenshot's height";
    if (size[0] != width || size[1] != height) return {};
    tavelo_hands_shot(size, pixels.Row(0));
    return pixels;
}

struct CloseRequestWatch::Hook {
    int Window = 0;
    std::function<void()> Seen;
};

CloseRequestWatch::CloseRequestWatch(const TForm* form, std::function<void()> seen) : hook_(std::make_unique<Hook>())
{
    hook_->Window = HandleOf(form);
    hook_->Seen = std::move(seen);
    Page().WatchEvents([hook = hook_.get()](const PageEvent& event) {
        if (event.Kind == PageEventKind::Closed && event.Target == hook->Window && WebElement::OfHandle(hook->Window))
            hook->Seen();
    });
}

CloseRequestWatch::~CloseRequestWatch() { Page().WatchEvents(nullptr); }

namespace {

const TControl* ControlOfHandle(const TForm* form, int handle)
{
    if (!handle || handle == WebHandleOf(form)) return nullptr;
    for (TComponent* component : form->Components())
        if (auto* control = dynamic_cast<const TControl*>(component); control && WebHandleOf(control) == handle) return control;
    return nullptr;
}

}  // namespace

void FocusOn(const TControl* control)
{
    if (const int handle = HandleOf(control)) tavelo_hands_focus(handle);
}

void TypeKey(const TForm*, Key key, TShiftState shift, bool repeat)
{
    // The browser's bits of the keys held (Input.dispatchKeyEvent): Alt 1, Ctrl 2, Shift 8.
    const int modifiers = (shift.Contains(ssAlt) ? 1 : 0) | (shift.Contains(ssCtrl) ? 2 : 0) | (shift.Contains(ssShift) ? 8 : 0);
    TypeKeyInPage(key == Key::Tab ? "Tab" : key == Key::Home ? "Home" : key == Key::End ? "End" : " ", modifiers, repeat);
    DeliverInput();
}

const TControl* FocusedControl(const TForm* form) { return ControlOfHandle(form, tavelo_hands_focused()); }

void LetTheLoopRun() { Page().DispatchQueued(true); }

std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << place.Left << "," << place.Top << " " << place.Width << "x" << place.Height;
}

Place ShownPlace(const TControl* control)
{
    int place[4] = {0, 0, 0, 0};
    const int handle = HandleOf(control);
    if (handle) tavelo_hands_place(handle, place);
    return {place[0], place[1], place[2], place[3]};
}

bool ShownInside(const TControl* child, const TControl* parent)
{
    const int handle = HandleOf(child);
    return handle && tavelo_hands_parent(handle) == WebHandleOf(parent);
}

bool ShownVisible(const TControl* control)
{
    const int handle = HandleOf(control);
    return handle && tavelo_hands_visible(handle);
}

// The font the page asks for first, and its size: what the page draws with is the first of
// its families the machine has.
ShownFont FontShown(const TControl* control)
{
    const int handle = HandleOf(control);
    if (!handle) return {};
    int pixels = 0;
    const String name = TakePageText(tavelo_hands_font(handle, &pixels));
    return {name, -pixels};
}

bool ShowsHandCursor(const TControl* control)
{
    const int handle = HandleOf(control);
    return handle && TakePageText(tavelo_hands_cursor(handle)) == "pointer";
}

TextSize TextExtentIn(const TControl* label, const String& text)
{
    int size[2] = {0, 0};
    if (const int handle = HandleOf(label)) tavelo_hands_text_extent(handle, text.c_str(), size);
    return {size[0], size[1]};
}

// A page has no frame: no caption buttons; the page's title is the window's.
Frame FrameShown(const TForm* form)
{
    const int handle = HandleOf(form);
    if (!handle) return {};
    int facts[4] = {0, 0, 0, 0};
    const String title = TakePageText(tavelo_hands_frame(handle, facts));
    return {title, facts[0], facts[1], false, false, false, (facts[2] & 0xFFFFFF) == static_cast<int>(ButtonFaceRgb), facts[3] != 0};
}

// The player makes the browser's view another size.
void DragFrameTo(const TForm*, int width, int height)
{
    char view[128];
    std::snprintf(view, sizeof view, R"({"do":"view","width":%d,"height":%d})", width, height);
    Request(view);
    LetTheLoopRun();
}

Point OffCentre(const TForm* form)
{
    int off[2] = {0, 0};
    if (const int handle = HandleOf(form)) tavelo_hands_off_centre(handle, off);
    return {off[0], off[1]};
}

struct PaintWatch::Hook {
    int Element = 0;
};

PaintWatch::PaintWatch(const TControl* control) : hook_(std::make_unique<Hook>())
{
    hook_->Element = HandleOf(control);
    tavelo_hands_watch_paints(hook_->Element, 1);
}

PaintWatch::~PaintWatch() { tavelo_hands_watch_paints(hook_->Element, 0); }

int PaintWatch::Paints() const { return tavelo_hands_paints(hook_->Element); }
