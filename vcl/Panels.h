// A raised panel with a bevel of a chosen width, holding other controls.
#pragma once

#include "vcl/Control.h"

class TPanel : public TWinControl {
    int GetBevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

public:
    explicit TPanel(TComponent* owner);
    String ClassName() const override { return "TPanel"; }

    Property<&TPanel::GetBevelWidth, &TPanel::SetBevelWidth> BevelWidth{this};
    void ReadProperty(const String& name, const TLayoutValue& value) override;

private:
    int bevelWidth_ = 1;
};
