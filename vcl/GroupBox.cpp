// Group boxes: a framed group of controls, titled by its caption.
#include "vcl/GroupBox.h"

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    AttachNative(CurrentPlatform().CreateControl(NativeKind::GroupBox, *this));
}

void TGroupBox::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    if (Native()) Native()->SetText(caption);
}
