// Judged from the environment alone. Probing the X server first was tried and dropped: a
// connection opened and closed just before Qt opens its own makes the server slow to accept,
// and now and then refuse, the next one.
#include "vcl/qt/DisplayCheck.h"

#include <cstdlib>

namespace {

String Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DisplayNeed DisplayNeedOf(const DisplaySettings& settings)
{
    // Qt takes the first platform of a ";"-separated list that works; judge by the first.
    const String first = settings.Platform.substr(0, settings.Platform.find(';'));
    if (first.empty() || first == "xcb") return DisplayNeed::X11;
    if (first.rfind("wayland", 0) == 0) return DisplayNeed::Wayland;
    return DisplayNeed::None;
}

DisplaySettings CurrentDisplaySettings()
{
    return {Env("QT_QPA_PLATFORM"), Env("DISPLAY"), Env("WAYLAND_DISPLAY")};
}

String DisplayProblem(const DisplaySettings& settings)
{
    if (DisplayNeedOf(settings) == DisplayNeed::X11 && settings.X11Display.empty())
        return "cannot open the display (is DISPLAY set?)";
    return {};
}

String DisplayFailure(const DisplaySettings& settings)
{
    switch (DisplayNeedOf(settings)) {
    case DisplayNeed::X11: return "cannot open the display " + settings.X11Display;
    case DisplayNeed::Wayland: return "cannot open the Wayland display " + settings.WaylandDisplay;
    case DisplayNeed::None: break;
    }
    return "cannot start the window system platform " + settings.Platform;
}
