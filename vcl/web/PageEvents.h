// What happened on the page, one event at a time, in the order the page queued them.
#pragma once

#include <cstdint>

enum class PageEventKind : std::int32_t { Pressed = 1, MouseDown, MouseUp, Tick, Answer, Closed };

// Eight words, as the page writes them (tavelo_next_event).
struct PageEvent {
    PageEventKind Kind;
    std::int32_t Target;  // the element, clock or box it happened to
    std::int32_t Button;  // 0 left, 1 middle, 2 right, as the page numbers them
    std::int32_t X, Y;    // in the element's layout pixels
    std::int32_t Shift;   // keys and buttons held: 1 Shift, 2 Ctrl, 4 Alt, 8, 16, 32 left, right, middle
    std::int32_t Milliseconds;
    std::int32_t Value;  // a box's answer
};
static_assert(sizeof(PageEvent) == 8 * sizeof(std::int32_t));

// Shows what was drawn since the loop last waited, then waits for the page's next event. Every
// loop, the main one and each box's, waits here and nowhere else, so however deep the boxes are
// nested the program is suspended at one place only.
PageEvent NextPageEvent();
// What the page has queued already, without waiting: the next event, clock ticks passed over
// (left for a loop) unless `ticks`; false when there is none.
bool TakeQueuedPageEvent(PageEvent& event, bool ticks);
