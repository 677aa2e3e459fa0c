// Push buttons as <button>: the page presses them for a click, Space, Enter or a screen reader,
// and a disabled one takes none of these.
#include "vcl/web/WebControl.h"

std::unique_ptr<NativeControl> CreateWebButton(NativeEvents& events)
{
    return std::make_unique<WebControl>(PageElementKind::Button, &events);
}
