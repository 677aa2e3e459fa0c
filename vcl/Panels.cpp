// Panels: a raised frame whose line width is the bevel width.
#include "vcl/Panels.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    AttachNative(CurrentPlatform().CreateControl(NativeKind::Panel, *this));
    Native()->SetBevelWidth(bevelWidth_);
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    if (Native()) Native()->SetBevelWidth(width);
}

void TPanel::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "BevelWidth") BevelWidth = value.AsInteger();
    else TWinControl::ReadProperty(name, value);
}
