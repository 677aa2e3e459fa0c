// Requests to end from outside the window: the session's SIGTERM, Ctrl-C's SIGINT, a closed
// terminal's SIGHUP.
#pragma once

#include <functional>

// From now on each of those signals calls `quit` from the event loop, like any other event, so
// the program ends through its normal shutdown. The signal handler itself only writes a byte to
// a pipe, the one thing that is safe at any moment. A second signal of the same kind, while the
// first is still being honoured, ends the process at once as it would without a handler. A
// signal the process was started with ignored (nohup) stays ignored.
// Needs a running Qt application; call once.
void QuitOnSignals(std::function<void()> quit);
