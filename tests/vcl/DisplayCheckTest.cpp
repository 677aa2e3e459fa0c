// Deciding, before Qt starts, whether a window can be shown.
#include "DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

// Checks which display server a Qt platform string calls for. The first name of a semicolon list
// decides: "wayland-egl;xcb" needs Wayland although xcb follows.
struct NeedCase {
    const char* Platform;
    DisplayNeed Need;
};

TEST(DisplayCheck, OnlyTheXPlatformNeedsAnXServer)
{
    const NeedCase cases[] = {
        {"", DisplayNeed::X11},           {"xcb", DisplayNeed::X11},         {"xcb;offscreen", DisplayNeed::X11},
        {"offscreen", DisplayNeed::None}, {"minimal", DisplayNeed::None},    {"vnc", DisplayNeed::None},
        {"linuxfb", DisplayNeed::None},   {"wayland", DisplayNeed::Wayland}, {"wayland-egl;xcb", DisplayNeed::Wayland},
    };
    // The other two arguments are the same for each row, so only the platform can change the
    // answer.
    for (const auto& [platform, need] : cases)
        EXPECT_EQ(DisplayNeedOf({platform, ":0", ""}), need) << "'" << platform << "'";
}

TEST(DisplayCheck, AServerNobodyRunsDoesNotAnswer)
{
    // Holds only on a machine with no X server at display 4711.
    EXPECT_FALSE(CanConnectToX11(":4711"));
}

}  // namespace
