// The title strip a window draws for itself on Wayland; for the layer's own sources only.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// Whether top-level windows go frameless and draw their own title strip. On Wayland always:
// Qt's own decoration there offers maximising whatever the window's flags say, and where the
// compositor draws the frame instead (through the decoration protocol) it too may offer it, and
// may hand the drawing back to the client at any time. Which of the two happens is only known
// once the window is mapped, too late to choose without rebuilding the window; one strip of our
// own on every Wayland desktop shows exactly the buttons the window asks for, and looks the same
// everywhere. X11 and the offscreen platform keep the window manager's frame.
bool DrawsOwnTitleBar();

// A strip across the top of a frameless window: the window's icon (when asked for), its whole
// title in the application's font, a minimise button (when asked for) and a close button.
// Pressing and dragging the strip moves the window through the compositor. The buttons never
// take the keyboard focus; their names are Qt's own words, in the desktop's language.
class WaylandTitleBar : public QWidget {
public:
    static constexpr int Height = 24;

    WaylandTitleBar(QWidget* window, bool showIcon, bool minimiseButton);
    void SetParts(bool showIcon, bool minimiseButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowWindowTitleAndIcon();

    QWidget* window_;
    QLabel* icon_;
    QLabel* title_;
    QToolButton* minimise_;
    QToolButton* close_;
};
