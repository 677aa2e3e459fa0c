// The random source and the deals it gives.
#include "puzzle/Board.h"
#include "puzzle/LevelTable.h"
#include "puzzle/RoundGenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pins the random generator and the shuffles built on it to known numbers, so that a change in
// either the sequence or the way it is consumed shows up. The fixture resets the shared
// RoundGenerator before each test, but within a test its state runs on from one shuffle to the
// next. CountingBoard stands in for the display and counts redraws, two for each slide, while
// comparing generator states shows how many outputs were drawn.
struct CountingBoard : PuzzleBoard {
    int Redraws = 0;
    void DrawCell(std::int32_t, std::int32_t, std::int32_t) override { ++Redraws; }
};

// Every test starts the process-wide generator afresh, as a new run of the game would.
class Shuffle : public ::testing::Test {
protected:
    void SetUp() override { RoundGenerator = RandomSource{}; }
};

TEST_F(Shuffle, FreshGeneratorGivesTheKnownFirstOutputs)
{
    const std::int32_t expected[] = {1410184549, 672584604, 1915668986, 576821944, 167078712};
    for (std::int32_t e : expected) EXPECT_EQ(RoundGenerator.NextOutput(), e);
}

TEST_F(Shuffle, RandomBelowReducesOneOutputAndZeroDrawsNothing)
{
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RoundGenerator.State, RandomSource::InitialState);
    EXPECT_EQ(RandomBelow(1000), 1410184549 % 1000);
    // A negative bound still uses up an output, here the second: 672584604 % 7 is 6. The third is
    // below 2147483647 and so comes back unchanged.
    EXPECT_EQ(RandomBelow(-7), 672584604 % 7);
    EXPECT_EQ(RandomBelow(2147483647), 1915668986);
}

TEST_F(Shuffle, FirstRoundDealsTheKnownBoard)
{
    CountingBoard b;
    b.GridSize = 3;
    b.ResetBoard();
    b.ShuffleBoard(512);
    // Of the 512 attempts 156 moved a tile; the others redrew nothing.
    EXPECT_EQ(b.Redraws, 2 * 156);
    // Read from the top row to the bottom row, left to right.
    const int rows[3][3] = {{BlankCell, 4, 6}, {1, 3, 7}, {0, 2, 5}};
    // rows is written as seen on screen, row first, whereas Board is indexed column first.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(b.Board[c][r], rows[r][c]) << "column " << c << " row " << r;
    EXPECT_FALSE(b.IsSolved());
}

TEST_F(Shuffle, RunThatWinsEveryRoundMakesTheKnownSlideCounts)
{
    // Each count depends on all the rounds before it, since the generator is not reset between
    // them. Only the first, 156, can be compared with a single fresh deal.
    const int slides[LevelCount] = {156, 87, 118, 135, 189, 183, 310, 444};
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow* row = FindLevel(level);
        ASSERT_NE(row, nullptr);
        CountingBoard b;
        b.GridSize = row->GridSize;
        b.ResetBoard();
        b.ShuffleBoard(row->ShuffleAttempts);
        EXPECT_EQ(b.Redraws, 2 * slides[level]) << "round " << level + 1;
    }
}

TEST_F(Shuffle, EachAttemptDrawsTwoOutputsWhetherOrNotATileMoves)
{
    CountingBoard b;
    b.GridSize = 5;
    b.ResetBoard();
    b.ShuffleBoard(1024);
    RandomSource reference;
    // 1024 attempts at two outputs each make 2048, so a reference generator from the same start
    // must end in the same state.
    for (int i = 0; i < 2048; ++i) reference.NextOutput();
    EXPECT_EQ(RoundGenerator.State, reference.State);
}

TEST_F(Shuffle, ZeroOrNegativeCountChangesAndDrawsNothing)
{
    for (std::int32_t count : {0, -1, -6144}) {
        CountingBoard b;
        b.GridSize = 4;
        b.ResetBoard();
        b.ShuffleBoard(count);
        EXPECT_EQ(b.Redraws, 0);
        EXPECT_TRUE(b.IsSolved());
        EXPECT_EQ(RoundGenerator.State, RandomSource::InitialState);
    }
}

TEST_F(Shuffle, EveryDealKeepsEachTileExactlyOnce)
{
    for (int level = 0; level < LevelCount; ++level) {
        CountingBoard b;
        b.GridSize = LevelTable[level].GridSize;
        b.ResetBoard();
        b.ShuffleBoard(LevelTable[level].ShuffleAttempts);
        const int n = b.GridSize;
        // One slot for each cell: with n = 3, tiles 0 to 7 use slots 0 to 7 and the empty cell
        // uses slot 8.
        std::vector<int> seen(n * n, 0);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) {
                const int v = b.Board[c][r];
                // The range checks are fatal because v is about to index seen.
                ASSERT_GE(v, BlankCell);
                ASSERT_LE(v, n * n - 2);
                ++seen[v == BlankCell ? n * n - 1 : v];
            }
        for (int count : seen) EXPECT_EQ(count, 1) << "round " << level + 1;
    }
}

}  // namespace
