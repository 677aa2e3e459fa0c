// The part every native control of the browser backend shares: one page element that it owns,
// placed and lettered in layout pixels; the page scales the window as a whole.
#pragma once

#include "vcl/Platform.h"
#include "vcl/web/PageCalls.h"

class WebElement {
public:
    WebElement(PageElementKind kind, NativeEvents* events);
    virtual ~WebElement();
    WebElement(const WebElement&) = delete;
    WebElement& operator=(const WebElement&) = delete;

    int Handle() const { return handle_; }
    NativeEvents* Events() const { return events_; }
    // The backend's control behind an element, or nullptr once it is gone.
    static WebElement* OfHandle(int handle);

    void SetParentElement(NativeControl* parent);
    void SetElementFont(const TFont& font);
    TextSize MeasureElementText(const String& text) const;

private:
    int handle_;
    NativeEvents* events_;
};

// The element behind a native control of this backend; 0 for any other.
int PageHandleOfNative(const NativeControl* native);

template <class Interface>
class WebControlOf : public Interface, public WebElement {
public:
    WebControlOf(PageElementKind kind, NativeEvents* events) : WebElement(kind, events) {}

    void SetParent(NativeControl* parent) override { SetParentElement(parent); }
    void SetBounds(int left, int top, int width, int height) override
    {
        tavelo_element_set_bounds(Handle(), left, top, width, height);
    }
    void SetVisible(bool visible) override { tavelo_element_set_visible(Handle(), visible); }
    void SetEnabled(bool enabled) override { tavelo_element_set_enabled(Handle(), enabled); }
    void SetText(const String& text) override { tavelo_element_set_text(Handle(), text.c_str()); }
    void SetAccessibleName(const String& name) override { tavelo_element_set_accessible_name(Handle(), name.c_str()); }
    void SetCursor(TCursor cursor) override { tavelo_element_set_cursor(Handle(), cursor == crHandPoint); }
    void SetFont(const TFont& font) override { SetElementFont(font); }
    TextSize MeasureText(const String& text) const override { return MeasureElementText(text); }
    void SetFocus() override { tavelo_element_focus(Handle()); }
};

using WebControl = WebControlOf<NativeControl>;

// Copies what the images drew since the last call onto their canvases.
void PaintPendingImages();

// The kinds of control, each in a file of its own.
std::unique_ptr<NativeControl> CreateWebButton(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWebLabel(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWebGroupBox(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWebPanel(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWebProgressBar(NativeEvents& events);
std::unique_ptr<NativeControl> CreateWebImageView(NativeEvents& events);
std::unique_ptr<NativeWindow> CreateWebWindow(NativeEvents& events);
