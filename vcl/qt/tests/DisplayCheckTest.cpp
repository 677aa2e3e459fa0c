// Deciding, before Qt starts, whether a window can be shown, and what to say when it cannot.
#include "vcl/qt/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// One platform setting and the kind of display server it must be judged to need.
struct NeedCase {
    const char* Platform;
    DisplayNeed Need;
};

TEST(DisplayCheck, OnlyTheXPlatformNeedsAnXServer)
{
    // An empty platform counts as X11. In a semicolon-separated list the expected answer is that
    // of the first name: "xcb;offscreen" needs an X server although its second name needs none,
    // and "wayland-egl;xcb" needs Wayland.
    const NeedCase cases[] = {
        {"", DisplayNeed::X11},           {"xcb", DisplayNeed::X11},         {"xcb;offscreen", DisplayNeed::X11},
        {"offscreen", DisplayNeed::None}, {"minimal", DisplayNeed::None},    {"vnc", DisplayNeed::None},
        {"linuxfb", DisplayNeed::None},   {"wayland", DisplayNeed::Wayland}, {"wayland-egl;xcb", DisplayNeed::Wayland},
    };
    for (const auto& [platform, need] : cases)
        EXPECT_EQ(DisplayNeedOf({platform, ":0", ""}), need) << "'" << platform << "'";
}

struct ProblemCase {
    DisplaySettings Settings;
    const char* Problem;
};

TEST(DisplayCheck, AMissingXDisplayIsAProblemBeforeQtStarts)
{
    // An empty problem text means that Qt may start. In the second row a Wayland display is set,
    // but it does not stand in for the missing X display once the platform is xcb.
    const ProblemCase cases[] = {
        {{"", "", ""}, "cannot open the display (is DISPLAY set?)"},
        {{"xcb", "", "wayland-0"}, "cannot open the display (is DISPLAY set?)"},
        {{"", ":0", ""}, ""},
        {{"offscreen", "", ""}, ""},
        {{"wayland", "", "wayland-0"}, ""},
    };
    for (const auto& [settings, problem] : cases)
        EXPECT_EQ(DisplayProblem(settings), problem) << "'" << settings.Platform << "' '" << settings.X11Display << "'";
}

TEST(DisplayCheck, AFailedStartNamesWhatDidNotAnswer)
{
    // With no platform given, the X display is named. The last case has no display to name, so the
    // platform itself is.
    EXPECT_EQ(DisplayFailure({"", ":4711", ""}), "cannot open the display :4711");
    EXPECT_EQ(DisplayFailure({"wayland", "", "wayland-9"}), "cannot open the Wayland display wayland-9");
    EXPECT_EQ(DisplayFailure({"eglfs", "", ""}), "cannot start the window system platform eglfs");
}

}  // namespace
