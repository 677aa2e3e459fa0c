// The slide rule, the redraw order of a slide, and the solved test.
#include "puzzle/Board.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A board that records every redraw, in order.
struct RecordingBoard : PuzzleBoard {
    std::vector<std::tuple<int, int, int>> Drawn;
    void DrawCell(std::int32_t c, std::int32_t r, std::int32_t v) override { Drawn.emplace_back(c, r, v); }
};

RecordingBoard ResetOf(int n)
{
    RecordingBoard b;
    b.GridSize = n;
    b.ResetBoard();
    return b;
}

TEST(ResetBoard, PutsEveryTileHomeColumnByColumn)
{
    RecordingBoard b = ResetOf(3);
    const int expected[3][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, BlankCell}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(b.Board[c][r], expected[c][r]) << c << "," << r;
    EXPECT_TRUE(b.IsSolved());
    EXPECT_TRUE(b.Drawn.empty());
}

TEST(ResetBoard, LeavesCellsOutsideTheSquareAlone)
{
    RecordingBoard b;
    for (auto& column : b.Board)
        for (auto& cell : column) cell = 99;
    b.GridSize = 4;
    b.ResetBoard();
    EXPECT_EQ(b.Board[3][3], BlankCell);
    EXPECT_EQ(b.Board[4][0], 99);
    EXPECT_EQ(b.Board[0][4], 99);
    EXPECT_EQ(b.Board[9][9], 99);
}

// Starting from the reset 3 x 3 board, with the empty cell moved to the centre (1, 1) by two
// slides, each click either moves exactly the expected tile or nothing at all.
struct ClickCase {
    const char* what;
    int column, row;
    bool moves;
};

class SlideRule : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SlideRule, MovesOnlyDirectNeighboursOfTheEmptyCell)
{
    const ClickCase& k = GetParam();
    RecordingBoard b = ResetOf(3);
    b.TryMoveTile(2, 1);  // tile 7 down into (2, 2)
    b.TryMoveTile(1, 1);  // tile 4 right into (2, 1): empty is now (1, 1)
    ASSERT_EQ(b.Board[1][1], BlankCell);
    RecordingBoard before = b;
    b.Drawn.clear();

    b.TryMoveTile(k.column, k.row);

    if (!k.moves) {
        EXPECT_TRUE(b.Drawn.empty());
        for (int c = 0; c < BoardCapacity; ++c)
            for (int r = 0; r < BoardCapacity; ++r) EXPECT_EQ(b.Board[c][r], before.Board[c][r]);
        return;
    }
    const int tile = before.Board[k.column][k.row];
    EXPECT_EQ(b.Board[1][1], tile);
    EXPECT_EQ(b.Board[k.column][k.row], BlankCell);
    // The clicked cell, now empty, is redrawn first; then the cell the tile arrived in.
    ASSERT_EQ(b.Drawn.size(), 2u);
    EXPECT_EQ(b.Drawn[0], std::make_tuple(k.column, k.row, int(BlankCell)));
    EXPECT_EQ(b.Drawn[1], std::make_tuple(1, 1, tile));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, SlideRule,
    ::testing::Values(ClickCase{"left of empty", 0, 1, true}, ClickCase{"right of empty", 2, 1, true},
                      ClickCase{"above empty", 1, 0, true}, ClickCase{"below empty", 1, 2, true},
                      ClickCase{"the empty cell", 1, 1, false}, ClickCase{"diagonal", 0, 0, false},
                      ClickCase{"diagonal far", 2, 2, false}, ClickCase{"column 3 of 3", 3, 1, false},
                      ClickCase{"row 3 of 3", 1, 3, false}, ClickCase{"negative column", -1, 1, false},
                      ClickCase{"negative row", 1, -1, false}, ClickCase{"far outside", 1000, -1000, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SlideRule, TileTwoCellsAwayInALineDoesNotMove)
{
    RecordingBoard b = ResetOf(4);
    const RecordingBoard before = b;
    b.TryMoveTile(1, 3);  // two left of the empty (3, 3)
    b.TryMoveTile(3, 1);  // two above it
    EXPECT_TRUE(b.Drawn.empty());
    EXPECT_EQ(b.Board[1][3], before.Board[1][3]);
    EXPECT_EQ(b.Board[3][1], before.Board[3][1]);
}

TEST(SlideRule, EmptyCellOutsideTheSquareIsNotAnEmptyNeighbour)
{
    // A stale -1 just outside the 3 x 3 square must not pull tiles out of it.
    RecordingBoard b = ResetOf(3);
    b.Board[3][0] = BlankCell;
    b.Board[0][3] = BlankCell;
    b.TryMoveTile(2, 0);
    b.TryMoveTile(0, 2);
    EXPECT_TRUE(b.Drawn.empty());
    EXPECT_EQ(b.Board[2][0], 6);
    EXPECT_EQ(b.Board[0][2], 2);
}

TEST(SlideRule, ClickOutsideForTheLargestGridChangesNothing)
{
    // For N = 7, pixel positions 294 to 299 map to column or row 7.
    RecordingBoard b = ResetOf(7);
    b.TryMoveTile(7, 6);
    b.TryMoveTile(6, 7);
    EXPECT_TRUE(b.Drawn.empty());
    EXPECT_TRUE(b.IsSolved());
}

TEST(SlideRule, DoesNothingBeforeAnyRoundHasSetTheGrid)
{
    RecordingBoard b;  // GridSize 0, all zeros
    b.TryMoveTile(0, 0);
    b.ResetBoard();
    EXPECT_TRUE(b.Drawn.empty());
    EXPECT_EQ(b.Board[0][0], 0);
}

TEST(IsSolved, FalseWithAnyTileAwayAndTrueWhenSlidBack)
{
    for (int n = 3; n <= 7; ++n) {
        RecordingBoard b = ResetOf(n);
        b.TryMoveTile(n - 2, n - 1);  // left neighbour slides right
        EXPECT_FALSE(b.IsSolved()) << n;
        b.TryMoveTile(n - 1, n - 1);  // and back
        EXPECT_TRUE(b.IsSolved()) << n;
        b.TryMoveTile(n - 1, n - 2);  // upper neighbour slides down
        EXPECT_FALSE(b.IsSolved()) << n;
    }
}

TEST(IsSolved, FalseWhenTwoTilesAreExchanged)
{
    RecordingBoard b = ResetOf(5);
    std::swap(b.Board[0][0], b.Board[0][1]);
    EXPECT_FALSE(b.IsSolved());
}

}  // namespace
