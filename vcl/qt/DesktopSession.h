// The program as the desktop sees it: one application id, and the platform's texts in the
// desktop's language.
#pragma once

// Names the application for the desktop: the X11 window class and the Wayland app id both
// become the id the build gives (the desktop entry's name), so docks and task switchers match
// the window to its menu entry. Call before the first window is shown.
void JoinDesktopSession();

// Loads Qt's own translations (box buttons and other platform texts) for the system locale,
// from Qt's translations folder; without a catalogue for the locale the texts stay English.
// Returns whether a catalogue was installed.
bool LoadPlatformTranslations();
