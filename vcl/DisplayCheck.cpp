// The X client library is loaded at run time: it is there wherever Qt's X platform works, and
// the program needs no build-time dependency for one probe.
#include "DisplayCheck.h"

#include <dlfcn.h>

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

bool CanConnectToX11(const String& display)
{
    void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool ok = false;
    if (connect && hasError && disconnect) {
        void* connection = connect(display.empty() ? nullptr : display.c_str(), nullptr);
        ok = connection && hasError(connection) == 0;
        if (connection) disconnect(connection);  // an erroneous connection must be freed too
    }
    dlclose(library);
    return ok;
}

String DisplayProblem()
{
    const DisplaySettings settings = CurrentDisplaySettings();
    switch (DisplayNeedOf(settings)) {
    case DisplayNeed::None:
    case DisplayNeed::Wayland: return {};
    case DisplayNeed::X11: break;
    }
    if (settings.X11Display.empty()) return "cannot open the display (is DISPLAY set?)";
    if (!CanConnectToX11(settings.X11Display)) return "cannot open the display " + settings.X11Display;
    return {};
}
