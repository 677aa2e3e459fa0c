// The one place the program waits: the screen catches up with what the handlers drew, then the
// program is suspended (Asyncify) until the page has an event.
#include "vcl/web/PageEvents.h"

#include "vcl/web/PageCalls.h"
#include "vcl/web/WebControl.h"

PageEvent NextPageEvent()
{
    PaintPendingImages();
    PageEvent event{};
    tavelo_next_event(reinterpret_cast<std::int32_t*>(&event));
    return event;
}

bool TakeQueuedPageEvent(PageEvent& event, bool ticks)
{
    return tavelo_take_event(reinterpret_cast<std::int32_t*>(&event), ticks) != 0;
}
