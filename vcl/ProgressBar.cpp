// Progress bars; the position is kept here so a read gives what was set.
#include "vcl/ProgressBar.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner)
{
    // Attached first, because ShowPosition does nothing while there is no native control.
    AttachNative(CurrentPlatform().CreateControl(NativeKind::ProgressBar, *this));
    ShowPosition();
}

void TProgressBar::SetMin(int value)
{
    min_ = value;
    // Min pushes Max up rather than being refused, which keeps min_ <= max_ as std::clamp
    // requires: with 0 to 100, Min = 150 gives 150 to 150 and position 150.
    max_ = std::max(max_, min_);
    SetPosition(position_);
}

void TProgressBar::SetMax(int value)
{
    max_ = value;
    min_ = std::min(min_, max_);
    SetPosition(position_);
}

void TProgressBar::SetPosition(int value)
{
    position_ = std::clamp(value, min_, max_);
    ShowPosition();
}

void TProgressBar::ShowPosition()
{
    if (Native()) Native()->SetProgress(min_, max_, position_);
}

void TProgressBar::ReadProperty(const String& name, const TLayoutValue& value)
{
    // These go through the setters, so order counts: Position 200 read before Max 300 is clamped
    // to the default 100.
    if (name == "Min") Min = value.AsInteger();
    else if (name == "Max") Max = value.AsInteger();
    else if (name == "Position") Position = value.AsInteger();
    else if (name == "Step") Step = value.AsInteger();
    else if (name == "Smooth") Smooth = value.AsBoolean();
    else TWinControl::ReadProperty(name, value);
}
