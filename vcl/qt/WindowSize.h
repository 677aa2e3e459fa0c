// Size limits of top-level windows that hold on every platform plugin; for the layer's own
// sources only.
#pragma once

#include <QSize>

class QWidget;

// True on Qt's Wayland platform plugin.
bool OnWayland();

// Keeps the window between the two sizes. Elsewhere these are the window's own limits. On
// Wayland a maximised window must take exactly the size the compositor configures (a smaller
// one ends the connection), and Qt's own title bar offers maximising whatever the window's
// flags say; there the window takes what it is given and is put back to its size at once.
void LimitWindowSize(QWidget* window, QSize minimum, QSize maximum);
