// Every click, tick, mouse press and form creation passes here; nothing escapes into the toolkit.
#include "vcl/EventBoundary.h"

#include "vcl/Application.h"
#include "vcl/Exception.h"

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
