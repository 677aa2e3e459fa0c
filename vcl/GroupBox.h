// A framed group of controls with a title.
#pragma once

#include "vcl/Control.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    String ClassName() const override { return "TGroupBox"; }

protected:
    void SetCaption(String caption) override;
};
