// A line of text that sizes itself to its caption.
#pragma once

#include "vcl/Control.h"

class TLabel : public TControl {
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

public:
    explicit TLabel(TComponent* owner);
    String ClassName() const override { return "TLabel"; }

    Property<&TLabel::GetAutoSize, &TLabel::SetAutoSize> AutoSize{this};
    void ReadProperty(const String& name, const TLayoutValue& value) override;
    // Shown at another scale, the text may measure otherwise: the label refits.
    void NativeScaleChanged() override;

protected:
    void SetCaption(String caption) override;
    // Its font changed, e.g. once it is placed in its parent: it refits.
    void ShownFontChanged() override;

private:
    void FitToText();
    bool autoSize_ = true;
};
