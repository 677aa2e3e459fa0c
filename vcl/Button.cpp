// Push buttons over QPushButton.
#include "Button.h"

#include "EventBoundary.h"
#include "QtSupport.h"

#include <QPushButton>

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { RunEventHandler([this] { Click(); }); });
    AttachWidget(button);
}

void TButton::Click()
{
    if (OnClick) OnClick(this);
}

void TButton::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    if (auto* button = static_cast<QPushButton*>(Widget())) button->setText(ToQt(caption));
}

void TButton::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnClick") OnClick = NotifyHandler(event, handler);
    else TWinControl::BindEvent(event, handler);
}
