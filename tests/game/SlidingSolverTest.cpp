// The test solver itself: its clicks, played through the real slide rule, solve every deal.
#include "puzzle/LevelTable.h"
#include "puzzle/RoundGenerator.h"
#include "tests/support/SlidingSolver.h"

#include <gtest/gtest.h>

namespace {

TEST(SlidingSolver, SolvesEveryRoundsDealThroughTheSlideRule)
{
    // Starts the shared generator from its default state, so the deals do not depend on what
    // earlier tests drew from it.
    RoundGenerator = RandomSource{};
    for (const LevelRow& row : LevelTable) {
        PuzzleBoard board;
        board.GridSize = row.GridSize;
        board.ResetBoard();
        board.ShuffleBoard(row.ShuffleAttempts);
        const auto clicks = SolveBoard(board);
        for (const auto& [c, r] : clicks) {
            // The copy shows whether the click did anything: a refused click leaves its own cell
            // unchanged, and a solution must hold no such click.
            const PuzzleBoard before = board;
            board.TryMoveTile(c, r);
            ASSERT_NE(before.Board[c][r], board.Board[c][r]) << "click " << c << "," << r << " moved nothing";
        }
        EXPECT_TRUE(board.IsSolved()) << row.PictureName;
    }
    // Later tests in this process get a generator without these draws.
    RoundGenerator = RandomSource{};
}

}  // namespace
