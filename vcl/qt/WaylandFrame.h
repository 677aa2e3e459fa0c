// A form's window on Wayland: a frameless top-level window with the title strip above the
// form's client area; for the layer's own sources only.
#pragma once

#include <QWidget>

class WaylandTitleBar;

// Takes the client widget in (as a child, at the strip's height) and sizes itself to it: the
// client keeps its size and its controls their places, the window is the strip's height taller.
// A close request to the window (the strip's close button or the compositor's) goes to the
// client as its own close event, and the window closes only if the client accepts.
class WaylandFrame : public QWidget {
public:
    explicit WaylandFrame(QWidget* client);

    WaylandTitleBar* TitleBar() const { return titleBar_; }
    // Makes the window as large as the client area and the strip; call after sizing the client.
    void FitClient();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    WaylandTitleBar* titleBar_;
};
