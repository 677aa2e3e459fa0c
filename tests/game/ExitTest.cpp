// Leaving the game: Exit gives the picture library and the picture back before the window
// closes; the close box closes it without them. Either way the event loop ends.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "winapi/ModuleData.h"

#include <functional>
#include <ostream>

namespace {

struct Leaving {
    const char* Name;
    std::function<void()> Leave;
    bool ReleasesFirst;
};

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.Name; }

const Leaving Ways[] = {
    {"TheExitButton", [] { PressExit(); }, true},
    {"TheCloseBox", [] { PressCloseBox(Form1); }, false},
};

// What the window still holds at the moment it is asked to close.
struct AtTheCloseRequest {
    int Closes = 0;
    bool LibraryLive = false;
    bool PictureHeld = false;
};

class LeavingTheGame : public GameWindowTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheGame, EndsTheLoop)
{
    const Leaving& way = GetParam();
    BoxRecorder boxes;
    PressStart();  // in the middle of a round, the clock on
    const HMODULE library = Form1->PictureLibrary;
    ASSERT_TRUE(IsLiveModule(library));
    ASSERT_NE(Form1->LevelPicture, nullptr);
    AtTheCloseRequest watcher;
    const CloseRequestWatch watch(Form1, [&] {
        ++watcher.Closes;
        watcher.LibraryLive = IsLiveModule(library);
        watcher.PictureHeld = Form1 && Form1->LevelPicture;
    });

    EXPECT_TRUE(RunLoopUntilItEnds(way.Leave)) << "the window did not close";
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(watcher.Closes, 1);
    EXPECT_EQ(watcher.LibraryLive, !way.ReleasesFirst);
    EXPECT_EQ(watcher.PictureHeld, !way.ReleasesFirst);
    EXPECT_TRUE(boxes.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheGame, ::testing::ValuesIn(Ways),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.Name); });

}  // namespace
