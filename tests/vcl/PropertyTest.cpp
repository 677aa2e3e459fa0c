// Properties read and write through their controls, in the expressions the handlers write, and
// reach the native controls that show them.
#include "tests/support/RecordingPlatform.h"
#include "vcl/Button.h"
#include "vcl/Label.h"
#include "vcl/ProgressBar.h"
#include "vcl/Timer.h"

#include <gtest/gtest.h>

namespace {

// Reads and writes control properties as if they were plain values and, for the button and the
// bar, looks at the recorded native control to see that the change arrived. Each test puts the
// recording platform in place before it builds a control, since the native part is made on it.
// Timer ticks are called by hand, so no test waits for time to pass.
TEST(Property, TextPropertiesTakePartInStringExpressions)
{
    RecordingPlatformInPlace place;
    TLabel label(nullptr);
    label.Caption = "20000";
    // The caption is read and converted before it is written: 20000 - 5 gives 19995.
    label.Caption = IntToStr(StrToInt(label.Caption) - 5);
    EXPECT_TRUE(label.Caption == "19995");
    const String message = "score " + label.Caption + " points";
    EXPECT_EQ(message, "score 19995 points");

    TLabel other(nullptr);
    other.Caption = label.Caption;  // copies the value, not the binding
    label.Caption = "1";
    EXPECT_EQ(static_cast<String>(other.Caption), "19995");
}

TEST(Property, EnabledReachesTheNativeControl)
{
    RecordingPlatformInPlace place;
    TButton button(nullptr);
    // One reference serves the whole test, because the record changes along with the control.
    const NativeRecord& native = place.Platform.Made(NativeKind::Button);
    ASSERT_TRUE(button.Enabled);
    button.Enabled = false;
    EXPECT_FALSE(button.Enabled);
    EXPECT_FALSE(native.Enabled);
    button.Enabled = !button.Enabled;
    EXPECT_TRUE(native.Enabled);
}

TEST(ProgressBar, PositionStaysInsideTheRangeAndShowsOnTheBar)
{
    RecordingPlatformInPlace place;
    TProgressBar bar(nullptr);
    bar.Min = 0;
    bar.Max = 300;
    bar.Position = 0;
    // 300 steps from 0 end exactly on Max. Beyond the range, 301 is held at 300 and -4 at 0.
    for (int tick = 0; tick < 300; ++tick) bar.Position = bar.Position + 1;
    EXPECT_TRUE(bar.Position == bar.Max);
    bar.Position = 301;
    EXPECT_EQ(bar.Position, 300);
    bar.Position = -4;
    EXPECT_EQ(bar.Position, 0);
    bar.Position = 120;
    const NativeRecord& native = place.Platform.Made(NativeKind::ProgressBar);
    EXPECT_EQ(native.Min, 0);
    EXPECT_EQ(native.Max, 300);
    EXPECT_EQ(native.Position, 120);
}

TEST(Timer, TicksOnlyWhileEnabled)
{
    RecordingPlatformInPlace place;
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    timer.Enabled = false;
    // The handler is already set, so the count stays 0 only because Tick respects Enabled.
    timer.Tick();
    EXPECT_EQ(ticks, 0);
    timer.Enabled = true;
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 2);
    timer.Interval = 1000;
    EXPECT_EQ(timer.Interval, 1000);
}

}  // namespace
