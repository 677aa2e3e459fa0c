// A push button; a press calls OnClick.
#pragma once

#include "vcl/Control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    String ClassName() const override { return "TButton"; }

    TNotifyEvent OnClick;
    // Calls OnClick directly, as a press would, but inside the caller's handler: what it
    // throws goes to the caller.
    void Click();

    void BindEvent(const String& event, const TEventHandler& handler) override;
    // A press from the loop: Click through the event boundary.
    void NativePressed() override;

protected:
    void SetCaption(String caption) override;
};
