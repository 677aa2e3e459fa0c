// Making the game window for a test and working it the way a player does, on any backend.
#include "tests/support/GameWindow.h"

#include "picture/CellGeometry.h"
#include "picture/PictureLoadReport.h"
#include "puzzle/LevelTable.h"
#include "vcl/Platform.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// Drives Form1 for tests: it creates the window, clicks it through the window system, sets up
// boards close to a win and compares what is shown before and after. Clicks on cells go from
// ClickCell through CellCentre to ClickPlayArea, while the prepared boards call the form's own
// methods directly. The helpers share the global Form1, so CreateGameWindow must have run before
// those that touch it. GameWindowTest does this in SetUp, after ResetProcessState has cleared what
// an earlier test left behind.
std::ostream& operator<<(std::ostream& out, const UsableControls& controls)
{
    return out << "{Start " << (controls.Start ? "on" : "off") << ", play area " << (controls.PlayArea ? "on" : "off")
               << ", clock " << (controls.Clock ? "on" : "off") << "}";
}

// EXPECT rather than ASSERT: a mismatch is recorded as a failure, yet the caller still gets the
// property values to compare.
UsableControls ControlsNow()
{
    const UsableControls controls{Form1->Button1->Enabled, Form1->Image1->Enabled, Form1->Timer1->Enabled};
    // A property that says enabled over a control that is not would let the player down unseen.
    EXPECT_EQ(ShownEnabled(Form1->Button1), controls.Start);
    EXPECT_EQ(ShownEnabled(Form1->Image1), controls.PlayArea);
    return controls;
}

void ResetProcessState()
{
    // A newly built source takes the place of the old one, so draws made by an earlier test do not
    // shift the deals of this one.
    RoundGenerator = RandomSource{};
    ClickCount = 0;
    ForgetReportedPictureLoadFailure();
}

void CreateGameWindow()
{
    Application->CreateForm(Form1);
    // Leaves this function when there is no form, before the lines below use the pointer; the
    // caller carries on.
    ASSERT_NE(Form1, nullptr);
    Form1->Timer1->Interval = 0;  // Tick() alone drives the clock
    ShowOnScreen(Form1);
}

// The window frees its picture and library itself when it goes.
void DestroyGameWindow() { Application->DestroyForms(); }

void PressStart() { ClickMiddleOf(Form1->Button1); }
void PressExit() { ClickMiddleOf(Form1->Button2); }

// Halves are cut to whole pixels: edges at 10 and 21 give 15.
Point CellCentre(int gridSize, int column, int row)
{
    const TRect cell = CellRect(gridSize, column, row);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

void ClickPlayArea(Point at, TMouseButton button) { MouseClick(Form1->Image1, at, button); }

void ClickCell(int column, int row, TMouseButton button)
{
    ClickPlayArea(CellCentre(Form1->GridSize, column, row), button);
}

void Ticks(int count)
{
    for (int i = 0; i < count; ++i) Form1->Timer1->Tick();
}

int Score() { return std::stoi(static_cast<String>(Form1->Label6->Caption)); }

// With a 3 x 3 grid the tile at (2, 1) slides into the empty corner (2, 2), leaving the gap at (2,
// 1). The returned (2, 2) is where that tile now lies, so clicking it undoes the move.
Point OneSlideFromSolved()
{
    const int n = Form1->GridSize;
    Form1->ResetBoard();
    Form1->DrawBoard();
    Form1->TryMoveTile(n - 1, n - 2);
    EXPECT_EQ(Form1->Board[n - 1][n - 2], BlankCell);
    return {n - 1, n - 1};
}

void OneTurnFromSolved()
{
    const int n = Form1->GridSize;
    Form1->ResetBoard();
    Form1->DrawBoard();
    // The order matters, as each tile must lie next to the gap when its turn comes. For a 3 x 3
    // grid the gap goes from (2, 2) to (2, 1), (1, 1), (1, 2) and back to (2, 2). The three tiles
    // have then each moved on one place round the block.
    const int far = n - 1, near = n - 2;
    Form1->TryMoveTile(far, near);
    Form1->TryMoveTile(near, near);
    Form1->TryMoveTile(near, far);
    Form1->TryMoveTile(far, far);
    EXPECT_EQ(Form1->Board[far][far], BlankCell);
    EXPECT_FALSE(Form1->IsSolved());
}

void WinRound()
{
    // Lays the board out afresh, so the moves made so far in the round do not matter. The play
    // area must be enabled for the click to count.
    const Point cell = OneSlideFromSolved();
    ClickCell(cell.X, cell.Y);
}

// `level` must be one that FindLevel knows, since its row gives the grid size and the number of
// attempts.
PuzzleBoard DealOf(std::int32_t level, RandomSource& generator)
{
    const LevelRow* row = FindLevel(level);
    PuzzleBoard board;
    board.GridSize = row->GridSize;
    board.ResetBoard();
    // The same attempts as the game's shuffle, each drawing the column before the row.
    for (std::int32_t i = 0; i < row->ShuffleAttempts; ++i) {
        // Two statements fix the order of the draws; as arguments of one call they could be
        // evaluated either way round. An attempt that moves nothing still uses up both draws.
        const std::int32_t column = generator.Below(board.GridSize);
        const std::int32_t r = generator.Below(board.GridSize);
        board.TryMoveTile(column, r);
    }
    return board;
}

::testing::AssertionResult SameBoard(const PuzzleBoard& actual, const PuzzleBoard& expected)
{
    // Sizes are compared first, so the loops below cover the active square of both boards. Cells
    // outside it are ignored.
    if (actual.GridSize != expected.GridSize)
        return ::testing::AssertionFailure() << "grid " << actual.GridSize << " instead of " << expected.GridSize;
    for (int c = 0; c < expected.GridSize; ++c)
        for (int r = 0; r < expected.GridSize; ++r)
            if (actual.Board[c][r] != expected.Board[c][r])
                return ::testing::AssertionFailure() << "cell " << c << "," << r << " holds " << actual.Board[c][r]
                                                     << " instead of " << expected.Board[c][r];
    return ::testing::AssertionSuccess();
}

WindowSnapshot SnapshotNow()
{
    // The values must follow the order of WindowSnapshot's fields. *Form1 is stored as a
    // PuzzleBoard, which keeps the board's part of the form as it is now, whatever moves come
    // later.
    return {ControlsNow(),
            Form1->Label2->Caption,
            Form1->Label4->Caption,
            Form1->Label6->Caption,
            Form1->ProgressBar1->Position,
            Form1->Level,
            ClickCount,
            Form1->GridSize,
            *Form1,
            ShownPixels(Form1->Image1),
            ShownPixels(Form1->Image2)};
}

namespace {

bool SamePixels(const TPixelBuffer& a, const TPixelBuffer& b)
{
    // Equal sizes are needed before the rows are read side by side. Rows are compared one at a
    // time, so nothing depends on how they adjoin in memory.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * sizeof(std::uint32_t)) != 0) return false;
    return true;
}

}  // namespace

::testing::AssertionResult SameSnapshot(const WindowSnapshot& after, const WindowSnapshot& before)
{
    std::ostringstream differences;
    // Works for any type with == and <<. It adds to the text instead of returning, so one failure
    // lists all the differences.
    auto compare = [&](const char* what, const auto& now, const auto& then) {
        if (!(now == then)) differences << what << " is " << now << " instead of " << then << "; ";
    };
    compare("the usable controls", after.Controls, before.Controls);
    compare("Label2", after.Clicks, before.Clicks);
    compare("Label4", after.Round, before.Round);
    compare("Label6", after.Score, before.Score);
    compare("the bar", after.Bar, before.Bar);
    compare("Level", after.Level, before.Level);
    compare("ClickCount", after.Count, before.Count);
    compare("GridSize", after.GridSize, before.GridSize);
    if (const auto board = SameBoard(after.Board, before.Board); !board) differences << "the board: " << board.message() << "; ";
    if (!SamePixels(after.PlayArea, before.PlayArea)) differences << "the play area was redrawn; ";
    if (!SamePixels(after.Preview, before.Preview)) differences << "the preview was redrawn; ";
    const std::string found = differences.str();
    if (found.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << found;
}

void GameWindowTest::SetUp()
{
    // Cleared before the form is made, so that code run while creating it already starts from
    // fresh state.
    ResetProcessState();
    CreateGameWindow();
}

void GameWindowTest::TearDown() { DestroyGameWindow(); }

bool RunLoopUntilItEnds(std::function<void()> first)
{
    // The backend's own clocks, so that both fire from the loop the program runs. The watchdog
    // counts the loop's turns, not seconds: a loaded machine turns the loop less often, and
    // waits the longer for it to end.
    constexpr int turnsToEnd = 2000;
    bool gaveUp = false;
    int turns = 0;
    // Declared before they are assigned because each callback captures its own pointer by
    // reference in order to stop its timer.
    std::unique_ptr<NativeTimer> watchdog, start;
    watchdog = CurrentPlatform().CreateTimer([&] {
        // Turns 1 to 1999 return here; turn 2000 stops the timer and ends the loop.
        if (++turns < turnsToEnd) return;
        watchdog->Stop();
        gaveUp = true;
        Application->Terminate();
    });
    start = CurrentPlatform().CreateTimer([&] {
        // Stopped before first() runs: if that opens a nested loop, the timer would fire again
        // inside it and run the step twice.
        start->Stop();
        first();
    });
    watchdog->Start(1);
    start->Start(1);
    // Blocks until the loop ends, so the locals the callbacks refer to are still alive whenever a
    // timer fires.
    Application->Run();
    return !gaveUp;
}

std::ostream& operator<<(std::ostream& out, const Point& point) { return out << "(" << point.X << ", " << point.Y << ")"; }
