// Labels as a line of plain text, so captions like "^^" or "<b>" show as written.
#include "vcl/web/WebControl.h"

std::unique_ptr<NativeControl> CreateWebLabel(NativeEvents& events)
{
    return std::make_unique<WebControl>(PageElementKind::Label, &events);
}
