// Page elements owned by native controls, found again by their handle when the page reports an
// event: a control gone by then finds nothing, and its event is dropped.
#include "vcl/web/WebControl.h"

#include "vcl/Font.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::unordered_map<int, WebElement*>& ElementsByHandle()
{
    static std::unordered_map<int, WebElement*> elements;
    return elements;
}

}  // namespace

WebElement::WebElement(PageElementKind kind, NativeEvents* events)
    : handle_(tavelo_element_create(static_cast<int>(kind))), events_(events)
{
    ElementsByHandle()[handle_] = this;
}

WebElement::~WebElement()
{
    ElementsByHandle().erase(handle_);
    tavelo_element_destroy(handle_);
}

WebElement* WebElement::OfHandle(int handle)
{
    const auto found = ElementsByHandle().find(handle);
    return found == ElementsByHandle().end() ? nullptr : found->second;
}

void WebElement::SetParentElement(NativeControl* parent) { tavelo_element_set_parent(handle_, PageHandleOfNative(parent)); }

// A negative height is the character height, which is what CSS sizes a font by; a positive one
// is the whole line, of which the character takes about four fifths.
void WebElement::SetElementFont(const TFont& font)
{
    const int height = font.Height;
    const int pixels = height < 0 ? -height : height > 0 ? std::max(1, height * 4 / 5) : -TFont::DefaultHeight;
    const String name = font.Name;
    tavelo_element_set_font(handle_, name.c_str(), pixels);
}

TextSize WebElement::MeasureElementText(const String& text) const
{
    int size[2] = {0, 0};
    tavelo_measure_text(handle_, text.c_str(), size);
    return {size[0], size[1]};
}

int PageHandleOfNative(const NativeControl* native)
{
    const auto* element = dynamic_cast<const WebElement*>(native);
    return element ? element->Handle() : 0;
}
