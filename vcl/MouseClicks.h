// Clicks and double-clicks worked out from the presses and releases a platform reports, by the
// desktop's own double-click settings: once, here, for every backend.
#pragma once

#include "vcl/Platform.h"

#include <optional>

class MouseClicks {
public:
    // A press: true when it is the second press of a double-click (same button, in time, close).
    // A third press starts afresh, as on the desktops: it is never a double-click's second.
    bool Press(const NativeMouse& press, const DoubleClickRules& rules);
    // A release: true when it makes a click, the left button let go over the control (width x
    // height) after it was pressed there.
    bool Release(const NativeMouse& release, int width, int height);

private:
    std::optional<NativeMouse> lastPress_;  // a press a second one can still make a double-click of
    bool leftHeld_ = false;
};
