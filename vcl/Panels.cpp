// Panels over QFrame: a raised panel frame whose line width is the bevel width.
#include "vcl/Panels.h"

#include "vcl/Accessibility.h"

#include <QFrame>

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(bevelWidth_);
    SetAccessibleRole(frame, AccessibleRole::Pane);
    AttachWidget(frame);
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    if (auto* frame = static_cast<QFrame*>(Widget())) frame->setLineWidth(width);
}

void TPanel::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "BevelWidth") BevelWidth = value.AsInteger();
    else TWinControl::ReadProperty(name, value);
}
