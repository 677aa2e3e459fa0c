#include "vcl/qt/WaylandFrame.h"

#include "vcl/qt/WaylandTitleBar.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <algorithm>

WaylandFrame::WaylandFrame(QWidget* client)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), client_(client),
      titleBar_(new WaylandTitleBar(this, true, true))
{
    client_->setParent(this);
    client_->move(0, WaylandTitleBar::Height);
    client_->show();  // shown with the window
    // Focus given to the window (a control being disabled hands it there) rests on the client.
    setFocusProxy(client_);
    FitClient();
}

void WaylandFrame::FitClient()
{
    resize(client_->width(), client_->height() + WaylandTitleBar::Height);
}

// The compositor's sizes (a maximised state before it is undone) reach the client too, as a
// window manager's would on X11.
void WaylandFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    titleBar_->setGeometry(0, 0, width(), WaylandTitleBar::Height);
    client_->setGeometry(0, WaylandTitleBar::Height, width(), std::max(height() - WaylandTitleBar::Height, 0));
}

void WaylandFrame::closeEvent(QCloseEvent* event)
{
    QCloseEvent asked;
    QCoreApplication::sendEvent(client_, &asked);
    event->setAccepted(asked.isAccepted());
}
