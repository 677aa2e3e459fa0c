// Every click, tick, mouse press and form creation passes here; nothing escapes into Qt.
#include "EventBoundary.h"

#include "Application.h"
#include "Exception.h"

void RunEventHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (Exception& e) {
        Application->ShowException(&e);
    } catch (std::exception& e) {
        Exception wrapped(e.what());
        Application->ShowException(&wrapped);
    } catch (...) {
        Exception wrapped("Unknown exception");
        Application->ShowException(&wrapped);
    }
}
