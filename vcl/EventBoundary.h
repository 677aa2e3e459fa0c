// The one way from the event loop into a game handler: whatever the handler throws is shown in
// the application's error box, and the loop goes on.
#pragma once

#include <functional>

void RunEventHandler(const std::function<void()>& handler);
