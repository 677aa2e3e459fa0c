// Push buttons: a native press reaches OnClick through the event boundary.
#include "vcl/Button.h"

#include "vcl/EventBoundary.h"

// Creates its native button on construction and ties it to this object: presses come in through
// NativePressed, captions go out through SetCaption.
TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    TabStop = true;
    AttachNative(CurrentPlatform().CreateControl(NativeKind::Button, *this));
}

void TButton::Click()
{
    if (OnClick) OnClick(this);
}

void TButton::NativePressed()
{
    RunEventHandler([this] { Click(); });
}

void TButton::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    // With no native control, only the base class receives the caption.
    if (Native()) Native()->SetText(caption);
}

void TButton::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnClick") OnClick = NotifyHandler(event, handler);
    else TWinControl::BindEvent(event, handler);
}
