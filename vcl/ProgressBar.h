// A bar that fills from Min to Max as Position advances.
#pragma once

#include "vcl/Control.h"

class TProgressBar : public TWinControl {
    int GetMin() const { return min_; }
    void SetMin(int value);
    int GetMax() const { return max_; }
    void SetMax(int value);
    int GetPosition() const { return position_; }
    void SetPosition(int value);
    int GetStep() const { return step_; }
    void SetStep(int value) { step_ = value; }
    bool GetSmooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }

public:
    explicit TProgressBar(TComponent* owner);
    String ClassName() const override { return "TProgressBar"; }

    Property<&TProgressBar::GetMin, &TProgressBar::SetMin> Min{this};
    Property<&TProgressBar::GetMax, &TProgressBar::SetMax> Max{this};
    // Kept between Min and Max.
    Property<&TProgressBar::GetPosition, &TProgressBar::SetPosition> Position{this};
    Property<&TProgressBar::GetStep, &TProgressBar::SetStep> Step{this};
    // A continuous bar rather than blocks; this look always draws it continuous.
    Property<&TProgressBar::GetSmooth, &TProgressBar::SetSmooth> Smooth{this};

    void ReadProperty(const String& name, const TLayoutValue& value) override;

private:
    void ShowPosition();
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    bool smooth_ = false;
};
