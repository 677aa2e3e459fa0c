// Watches the X display from outside for the first top-level window that is mapped, so start-up
// can be timed without any code inside the program being timed. Prints "ready" once it listens,
// then "mapped <ns> <window>" (CLOCK_REALTIME) the moment the display reports the map, and exits.
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    // Top-level windows are the root's children: their maps arrive as the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("mapped %lld %lu\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    static_cast<unsigned long>(event.xmap.window));
        std::fflush(stdout);
        break;
    }
    XCloseDisplay(display);
    return 0;
}
