// The browser backend: a message loop of its own over the page's queue of events. The page never
// calls the program; the program takes the next event when it is ready, from the main loop or
// from a box's nested loop, and hands it to the control, clock or box it concerns.
#include "vcl/web/WebPlatform.h"

#include "vcl/DeviceScale.h"
#include "vcl/Keys.h"
#include "vcl/web/PageCalls.h"
#include "vcl/web/WebControl.h"
#include "vcl/web/host/PageLibraryWait.h"

#include <algorithm>

namespace {

TMouseButton ButtonOf(std::int32_t button)
{
    return button == 2 ? mbRight : button == 1 ? mbMiddle : mbLeft;
}

TShiftState ShiftOf(std::int32_t bits)
{
    TShiftState shift;
    const auto held = [bits](PageHeld bit) { return (bits & static_cast<std::int32_t>(bit)) != 0; };
    if (held(PageHeld::Shift)) shift << ssShift;
    if (held(PageHeld::Ctrl)) shift << ssCtrl;
    if (held(PageHeld::Alt)) shift << ssAlt;
    if (held(PageHeld::Left)) shift << ssLeft;
    if (held(PageHeld::Right)) shift << ssRight;
    if (held(PageHeld::Middle)) shift << ssMiddle;
    return shift;
}

// The page numbers its keys as the stand-in does (PageSeam.txt).
constexpr bool SameKey(PageKey page, TKey key) { return static_cast<int>(page) == static_cast<int>(key); }
static_assert(SameKey(PageKey::Backspace, TKey::Backspace) && SameKey(PageKey::Tab, TKey::Tab) &&
              SameKey(PageKey::Enter, TKey::Enter) && SameKey(PageKey::Escape, TKey::Escape) &&
              SameKey(PageKey::Space, TKey::Space) && SameKey(PageKey::PageUp, TKey::PageUp) &&
              SameKey(PageKey::PageDown, TKey::PageDown) && SameKey(PageKey::End, TKey::End) &&
              SameKey(PageKey::Home, TKey::Home) && SameKey(PageKey::ArrowLeft, TKey::Left) &&
              SameKey(PageKey::ArrowUp, TKey::Up) && SameKey(PageKey::ArrowRight, TKey::Right) &&
              SameKey(PageKey::ArrowDown, TKey::Down) && SameKey(PageKey::Delete, TKey::Delete));

NativeKey KeyOf(const PageEvent& event)
{
    return {static_cast<TKey>(event.Key), ShiftOf(event.Shift), event.Repeat != 0};
}

// The module search's wait for the page's picture library, which the page asks for once the
// window is on the screen: what the window's images drew goes onto their canvases, the window
// goes on the page as it is, and the program is suspended until the file is in place (or known
// to be missing). The game looks for its library as its window is made, before the window is
// shown, so without this the window would wait for the whole file. What the player does
// meanwhile waits in the page's queue for the loop.
void AwaitPageLibrary()
{
    if (!tavelo_library_pending()) return;
    PaintPendingImages();
    tavelo_library_wait();
}

const bool PageLibraryWaitSet = (WaitForPageLibrary = AwaitPageLibrary, true);

}  // namespace

// Named to the linker by vcl/web/CMakeLists.txt, so that this file is always part of the program.
extern "C" const int vcl_web_platform = 1;

Platform& DefaultPlatform()
{
    static auto* const platform = new WebPlatform;
    return *platform;
}

// A page is ended from outside by closing its tab, which ends the program with it: nothing to
// listen for.
void WebPlatform::Start(std::function<void()>) {}

void WebPlatform::RunLoop()
{
    ++loops_;
    while (!quitting_) Dispatch(NextPageEvent());
    --loops_;
    if (loops_ == 0) quitting_ = false;
}

// Outside any loop there is nothing to end, and a quit left standing would end the next box at once.
void WebPlatform::QuitLoop()
{
    if (loops_ > 0) quitting_ = true;
}

void WebPlatform::Stop() { tavelo_page_ended(); }

void WebPlatform::DispatchQueued(bool ticks)
{
    PageEvent event{};
    while (TakeQueuedPageEvent(event, ticks)) Dispatch(event);
    PaintPendingImages();
}

void WebPlatform::Dispatch(const PageEvent& event)
{
    if (watch_) watch_(event);
    switch (event.Kind) {
    case PageEventKind::Tick: RunTimerTick(event.Target); return;
    case PageEventKind::Answer: answers_[event.Target] = event.Value; return;
    case PageEventKind::BoxKey: {
        const auto box = shownBoxes_.find(event.Target);
        if (box == shownBoxes_.end()) return;
        const int button = BoxButtonOfKey(*box->second, KeyOf(event).Key, event.Value != 0);
        if (button >= 0) answers_[event.Target] = box->second->Buttons[static_cast<std::size_t>(button)].Result;
        return;
    }
    default: break;
    }
    WebElement* element = WebElement::OfHandle(event.Target);
    if (!element || !element->Events()) return;
    NativeEvents& events = *element->Events();
    if (event.Kind == PageEventKind::Closed) {
        events.NativeClosed();
        return;
    }
    if (event.Kind == PageEventKind::ScaleChanged) {
        events.NativeScaleChanged();
        return;
    }
    // What the player did before a box opened, still queued, is not for the window the box
    // now blocks.
    if (openBoxes_ > 0) return;
    // The press is back on the layout pixel drawn under it by the stand-in's one rule, at the
    // scale the element was shown at.
    const TDeviceScale scale{std::max(event.Device, 1), std::max(event.Layout, 1)};
    NativeMouse mouse;
    mouse.Button = ButtonOf(event.Button);
    mouse.Shift = ShiftOf(event.Shift);
    mouse.X = LayoutPixelOf(event.X, scale);
    mouse.Y = LayoutPixelOf(event.Y, scale);
    mouse.Milliseconds = event.Milliseconds;
    switch (event.Kind) {
    case PageEventKind::Pressed: events.NativePressed(); break;
    case PageEventKind::MouseDown: events.NativeMouseDown(mouse); break;
    case PageEventKind::MouseUp: events.NativeMouseUp(mouse); break;
    case PageEventKind::KeyDown: events.NativeKeyDown(KeyOf(event)); break;
    case PageEventKind::KeyUp: events.NativeKeyUp(KeyOf(event)); break;
    default: break;
    }
}

std::unique_ptr<NativeWindow> WebPlatform::CreateWindow(NativeEvents& events) { return CreateWebWindow(events); }

std::unique_ptr<NativeControl> WebPlatform::CreateControl(NativeKind kind, NativeEvents& events)
{
    switch (kind) {
    case NativeKind::Button: return CreateWebButton(events);
    case NativeKind::Label: return CreateWebLabel(events);
    case NativeKind::GroupBox: return CreateWebGroupBox(events);
    case NativeKind::Panel: return CreateWebPanel(events);
    case NativeKind::ProgressBar: return CreateWebProgressBar(events);
    case NativeKind::Image: return CreateWebImageView(events);
    }
    return nullptr;
}

void WebPlatform::SetTabOrder(const std::vector<NativeControl*>& chain)
{
    std::vector<int> handles;
    for (NativeControl* control : chain) handles.push_back(PageHandleOfNative(control));
    tavelo_set_tab_order(handles.data(), static_cast<int>(handles.size()));
}

DoubleClickRules WebPlatform::DoubleClick() const { return {500, tavelo_double_click_pixels()}; }
