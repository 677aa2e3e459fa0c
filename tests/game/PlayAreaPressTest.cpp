// Presses on the play area: which cell each one asks for, that every press counts and costs 5
// points whether or not a tile moves, and that a double-click is two presses.
#include "tests/support/BoxRecorder.h"
#include "tests/support/GameWindow.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

struct Press {
    const char* Name;
    int Level;
    Point EmptyCell;  // where the test puts the empty cell, from a board one turn from solved
    std::function<void()> Act;
    int Presses;
    std::optional<Point> Slides;  // the cell whose tile the presses slide, if any
};

void PrintTo(const Press& press, std::ostream* out) { *out << press.Name; }

// The column of a pixel for N = 7 is x / 42: 294 to 299 lie on the drawn last column but ask for
// column 7, which is off the board. A mapping at the drawing pitch, or one that kept the column
// on the board, would slide the tile beside the empty cell here.
constexpr int PastTheLastColumn = 296;

// While the left button holds the mouse on the play area, a right press just left of it arrives
// with x = -5, which truncates to column 0; a floor would give column -1, off the board.
void RightPressLeftOfThePlayArea()
{
    const TControl* playArea = Form1->Image1;
    const Point emptyCell = CellCentre(3, 1, 2);
    const Point outside{-5, CellCentre(3, 0, 2).Y};
    MousePress(playArea, emptyCell, mbLeft);
    MousePress(playArea, outside, mbRight);
    MouseRelease(playArea, outside, mbRight);
    MouseRelease(playArea, emptyCell, mbLeft);
}

const Press Presses[] = {
    {"LeftOnATileBesideTheEmptyCell", 0, {2, 2}, [] { ClickCell(2, 1); }, 1, Point{2, 1}},
    {"RightOnATileBesideTheEmptyCell", 0, {2, 2}, [] { ClickCell(1, 2, mbRight); }, 1, Point{1, 2}},
    {"MiddleOnATileBesideTheEmptyCell", 0, {2, 2}, [] { ClickCell(2, 1, mbMiddle); }, 1, Point{2, 1}},
    {"OnTheEmptyCell", 0, {2, 2}, [] { ClickCell(2, 2); }, 1, std::nullopt},
    {"OnADiagonalNeighbour", 0, {2, 2}, [] { ClickCell(1, 1); }, 1, std::nullopt},
    {"TwoCellsAway", 0, {2, 2}, [] { ClickCell(2, 0); }, 1, std::nullopt},
    {"PastTheLastColumnOfSeven", 6, {6, 6},
     [] { ClickPlayArea({PastTheLastColumn, CellCentre(7, 6, 5).Y}); }, 1, std::nullopt},
    {"PastTheLastRowOfSeven", 6, {6, 6},
     [] { ClickPlayArea({CellCentre(7, 5, 6).X, PastTheLastColumn}); }, 1, std::nullopt},
    {"NearTheLineAskingForTheNeighbour", 6, {6, 6},
     // x = 253 is drawn in column 5 (215 to 256) but asks for column 6 (x / 42), beside the
     // empty cell; at the drawing pitch it would be the diagonal (5, 5), which cannot move.
     [] { ClickPlayArea({253, CellCentre(7, 5, 5).Y}); }, 1, Point{6, 5}},
    {"SlightlyLeftOfThePlayAreaWhileHeld", 0, {1, 2}, RightPressLeftOfThePlayArea, 2, Point{0, 2}},
};

class PlayAreaPresses : public GameWindowTest, public ::testing::WithParamInterface<Press> {};

TEST_P(PlayAreaPresses, EveryPressCountsAndCostsFivePoints)
{
    const Press& press = GetParam();
    BoxRecorder boxes;
    Form1->Level = press.Level;
    PressStart();
    const int n = Form1->GridSize;
    OneTurnFromSolved();
    if (press.EmptyCell != Point{n - 1, n - 1}) {
        // Walk the empty cell from the corner to where the case wants it: up, then left.
        for (int r = n - 2; r >= press.EmptyCell.Y; --r) Form1->TryMoveTile(n - 1, r);
        for (int c = n - 2; c >= press.EmptyCell.X; --c) Form1->TryMoveTile(c, press.EmptyCell.Y);
    }
    ASSERT_EQ(Form1->Board[press.EmptyCell.X][press.EmptyCell.Y], BlankCell);
    PuzzleBoard expected = *Form1;
    if (press.Slides) expected.TryMoveTile(press.Slides->X, press.Slides->Y);
    ASSERT_FALSE(press.Slides && SameBoard(expected, *Form1)) << "the case must be able to slide a tile";
    const int score = Score();

    press.Act();

    EXPECT_TRUE(SameBoard(*Form1, expected));
    EXPECT_EQ(ClickCount, press.Presses);
    EXPECT_EQ(static_cast<String>(Form1->Label2->Caption), std::to_string(press.Presses));
    EXPECT_EQ(Score(), score - 5 * press.Presses);
    EXPECT_TRUE(boxes.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Presses, PlayAreaPresses, ::testing::ValuesIn(Presses),
                         [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.Name); });

using PlayAreaDoubleClick = GameWindowTest;

// Both presses of a fast double-click reach the game: on a tile beside the empty cell the first
// slides it away and the second lands on the cell it left, now empty; two clicks, 10 points.
TEST_F(PlayAreaDoubleClick, IsTwoPresses)
{
    BoxRecorder boxes;
    PressStart();
    OneTurnFromSolved();
    PuzzleBoard expected = *Form1;
    expected.TryMoveTile(2, 1);
    const int score = Score();

    MouseDoubleClick(Form1->Image1, CellCentre(3, 2, 1));

    EXPECT_TRUE(SameBoard(*Form1, expected));
    EXPECT_EQ(ClickCount, 2);
    EXPECT_EQ(static_cast<String>(Form1->Label2->Caption), "2");
    EXPECT_EQ(Score(), score - 10);
    EXPECT_TRUE(boxes.Boxes.empty());
}

struct SolvedCheck {
    const char* Name;
    Point Cell;
    bool Wins;
};

void PrintTo(const SolvedCheck& check, std::ostream* out) { *out << check.Name; }

// Whether the board is solved is asked only after a click: a deal left solved is won by the
// first click that moves nothing, while a click that slides a tile unsolves it first.
const SolvedCheck SolvedChecks[] = {
    {"AClickThatMovesNothingWins", {0, 0}, true},
    {"AClickThatSlidesATileDoesNotWin", {2, 1}, false},
};

class ASolvedDeal : public GameWindowTest, public ::testing::WithParamInterface<SolvedCheck> {};

TEST_P(ASolvedDeal, IsJudgedAfterTheClick)
{
    const SolvedCheck& check = GetParam();
    BoxRecorder boxes;
    PressStart();
    Form1->ResetBoard();
    Form1->DrawBoard();
    ClickCell(check.Cell.X, check.Cell.Y);
    EXPECT_EQ(boxes.Boxes.size(), check.Wins ? 1u : 0u);
    EXPECT_EQ(Form1->Level, check.Wins ? 1 : 0);
    EXPECT_EQ(Form1->Button1->Enabled, check.Wins);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ASolvedDeal, ::testing::ValuesIn(SolvedChecks),
                         [](const ::testing::TestParamInfo<SolvedCheck>& info) { return std::string(info.param.Name); });

}  // namespace
