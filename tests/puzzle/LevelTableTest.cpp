// The eight rounds and the move from one to the next.
#include "puzzle/LevelTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins the level table to literal values, checks that lookups beyond it give a null pointer, and
// follows the step from each round to the next up to the last, which leads to itself.
TEST(LevelTable, HoldsTheEightRoundsInOrder)
{
    const struct {
        const char* picture;
        int grid, attempts;
    } expected[] = {{"redo00", 3, 512},  {"redo01", 4, 512},  {"redo02", 5, 1024}, {"redo03", 5, 1024},
                    {"redo04", 6, 2048}, {"redo05", 6, 2048}, {"redo06", 7, 4096}, {"redo07", 7, 6144}};
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow* row = FindLevel(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->PictureName), expected[level].picture);
        EXPECT_EQ(row->GridSize, expected[level].grid);
        EXPECT_EQ(row->ShuffleAttempts, expected[level].attempts);
    }
}

TEST(LevelTable, HasNoRowOutsideZeroToSeven)
{
    // The values lie just past either end and at the limits of int. The lowest is written as a
    // subtraction because 2147483648 does not fit in an int.
    for (int level : {-1, 8, -2147483647 - 1, 2147483647}) EXPECT_EQ(FindLevel(level), nullptr) << level;
}

TEST(Progression, AdvancesUntilTheLastRoundAndStaysThere)
{
    for (int level = 0; level < LastLevel; ++level) {
        EXPECT_EQ(LevelAfterWin(level), level + 1);
        EXPECT_FALSE(IsFinalLevel(level));
    }
    EXPECT_EQ(LevelAfterWin(7), 7);
    EXPECT_TRUE(IsFinalLevel(7));
}

}  // namespace
