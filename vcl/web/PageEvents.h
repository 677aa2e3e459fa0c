// What happened on the page, one event at a time, in the order the page queued them.
#pragma once

// The event kinds and the record of one event, as the page writes it (tavelo_next_event), are
// declared with the page's side in PageSeam.txt.
#include "vcl/web/PageSeam.h"

// Shows what was drawn since the loop last waited, then waits for the page's next event. Every
// loop, the main one and each box's, waits here and nowhere else, so however deep the boxes are
// nested the program is suspended at one place only.
PageEvent NextPageEvent();
// What the page has queued already, without waiting: the next event, clock ticks passed over
// (left for a loop) unless `ticks`; false when there is none.
bool TakeQueuedPageEvent(PageEvent& event, bool ticks);
