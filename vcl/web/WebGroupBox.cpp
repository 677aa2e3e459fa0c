// Group boxes as <fieldset> with its <legend>, which screen readers take for the group's name.
// The page draws the classic etched frame through the middle of the legend itself, with no
// border of the fieldset's own, so the children sit at their layout places from its corner.
#include "vcl/web/WebControl.h"

std::unique_ptr<NativeControl> CreateWebGroupBox(NativeEvents& events)
{
    return std::make_unique<WebControl>(PageElementKind::GroupBox, &events);
}
