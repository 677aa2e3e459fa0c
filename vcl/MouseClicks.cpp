// Double-clicks as both desktops count them: time from press to press, distance from the first.
#include "vcl/MouseClicks.h"

#include <cstdlib>

bool MouseClicks::Press(const NativeMouse& press, const DoubleClickRules& rules)
{
    if (press.Button == mbLeft) leftHeld_ = true;
    // The time limit is exclusive, the distance inclusive: with 500 ms and 4 pixels, a press 499
    // ms later and 4 pixels off counts, one 500 ms later does not.
    const bool second = lastPress_ && lastPress_->Button == press.Button &&
                        press.Milliseconds - lastPress_->Milliseconds >= 0 &&
                        press.Milliseconds - lastPress_->Milliseconds < rules.Milliseconds &&
                        std::abs(press.X - lastPress_->X) <= rules.Pixels && std::abs(press.Y - lastPress_->Y) <= rules.Pixels;
    if (second) lastPress_.reset();
    else lastPress_ = press;
    return second;
}

bool MouseClicks::Release(const NativeMouse& release, int width, int height)
{
    if (release.Button != mbLeft || !leftHeld_) return false;
    // Cleared before the bounds test, so a release outside ends the press too and the next release
    // needs a new one.
    leftHeld_ = false;
    return release.X >= 0 && release.Y >= 0 && release.X < width && release.Y < height;
}
