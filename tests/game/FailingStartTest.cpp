// A Start whose picture cannot be read: the error box, and nothing else changed, every time.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"
#include "tests/support/TempFolder.h"
#include "winapi/LibraryCalls.h"
#include "winapi/ModuleSearch.h"

namespace {

void ExpectTheErrorBox(const TMessageBox& box, const String& text)
{
    EXPECT_EQ(box.Kind, TMessageBoxKind::Error);
    EXPECT_EQ(box.Text, text);
    EXPECT_EQ(box.Caption, static_cast<String>(Application->Title));
    EXPECT_EQ(box.Icon, TMessageBoxIcon::Error);
    EXPECT_EQ(box.Buttons, (std::vector<TMessageBoxButton>{{"OK", mrOk}}));
}

// The program looks for its picture library in an empty folder, so the window opens without one.
class WithoutThePictureLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetModuleSearchFolders({empty_.Path().string()});
        CreateGameWindow();
    }
    void TearDown() override
    {
        DestroyGameWindow();
        ResetModuleSearchFolders();
    }

private:
    TempFolder empty_{"no-pictures"};
};

TEST_F(WithoutThePictureLibrary, EveryStartShowsTheErrorAndChangesNothing)
{
    ASSERT_EQ(Form1->PictureLibrary, nullptr) << "the search must not have found a library";
    BoxRecorder boxes;
    const WindowSnapshot before = SnapshotNow();

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        PressStart();
        ASSERT_EQ(boxes.Boxes.size(), static_cast<std::size_t>(attempt));
        ExpectTheErrorBox(boxes.Boxes.back(), "Resource redo00 not found.");
        Ticks(3);  // the clock is not running
        EXPECT_TRUE(SameSnapshot(SnapshotNow(), before));
    }

    // Exit still closes the window and ends the loop.
    EXPECT_TRUE(RunLoopUntilItEnds(PressExit));
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(boxes.Boxes.size(), 2u);
}

using LosingThePictureLibrary = GameWindowTest;

// Reading the picture comes before anything else a Start does: after a won round, a failing
// Start keeps round 1's grid size, labels, finished picture and preview, and stays in Ready.
TEST_F(LosingThePictureLibrary, AfterAWinTheFailedStartKeepsTheLastRound)
{
    BoxRecorder boxes;
    PressStart();
    WinRound();
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    FreeLibrary(Form1->PictureLibrary);
    Form1->PictureLibrary = nullptr;
    const WindowSnapshot before = SnapshotNow();
    ASSERT_EQ(before.GridSize, 3);

    PressStart();
    ASSERT_EQ(boxes.Boxes.size(), 2u);
    ExpectTheErrorBox(boxes.Boxes.back(), "Resource redo01 not found.");
    EXPECT_TRUE(SameSnapshot(SnapshotNow(), before));
    EXPECT_EQ(ControlsNow(), Ready);
}

}  // namespace
