// Whether a window can be shown at all. Qt ends the process with an abort when its platform
// cannot connect; the application asks these questions first, and catches Qt's own verdict
// while it starts (see TApplication::Initialize), so the player gets one clear line instead.
#pragma once

#include "vcl/TextAndNumbers.h"

struct DisplaySettings {
    String Platform;        // QT_QPA_PLATFORM, empty when not set
    String X11Display;      // DISPLAY
    String WaylandDisplay;  // WAYLAND_DISPLAY
};

enum class DisplayNeed {
    None,     // a platform that needs no display server (offscreen, vnc, framebuffer ...)
    Wayland,  // the Wayland platform chosen explicitly: Qt connects itself
    X11,      // an X server must answer
};

DisplayNeed DisplayNeedOf(const DisplaySettings& settings);
DisplaySettings CurrentDisplaySettings();

// Empty when nothing speaks against showing a window; otherwise why not, in a few words.
String DisplayProblem(const DisplaySettings& settings);
// Says why a platform that was expected to work did not start.
String DisplayFailure(const DisplaySettings& settings);
