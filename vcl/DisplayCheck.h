// Whether a window can be shown at all, decided before Qt is started: Qt ends the process with
// an abort when its platform cannot connect, so the program asks first.
#pragma once

#include "String.h"

struct DisplaySettings {
    String Platform;        // QT_QPA_PLATFORM, empty when not set
    String X11Display;      // DISPLAY
    String WaylandDisplay;  // WAYLAND_DISPLAY
};

enum class DisplayNeed {
    None,        // a platform that needs no display server (offscreen, vnc, framebuffer ...)
    Wayland,     // the Wayland platform chosen explicitly: Qt connects itself
    X11,         // an X server must answer
};

DisplayNeed DisplayNeedOf(const DisplaySettings& settings);
DisplaySettings CurrentDisplaySettings();

// Tries a connection to the X server named by `display` (empty: the default); false when
// none answers or the X client library is missing.
bool CanConnectToX11(const String& display);

// Empty when a window can be shown; otherwise one line saying why not.
String DisplayProblem();
