// Cell places, tile cuts and click mapping, without pixels.
#include "picture/CellGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(CellGeometry, CellSizesOfEveryGrid)
{
    const std::int32_t expected[][2] = {{3, 100}, {4, 75}, {5, 60}, {6, 50}, {7, 42}};
    for (const auto& [n, d] : expected) EXPECT_EQ(CellSize(n), d) << n;
    EXPECT_EQ(CellSize(0), 0);
}

TEST(CellGeometry, CellsAndTilesAtTheCornersOfTheSmallestAndLargestGrid)
{
    // 3 x 3: the last cell starts at 202 and runs past the 300-pixel edge (the image clips it).
    EXPECT_EQ(CellRect(3, 2, 2), Rect(202, 202, 302, 302));
    EXPECT_EQ(CellRect(3, 0, 0), Rect(0, 0, 100, 100));
    EXPECT_EQ(TileRect(3, 5), Rect(100, 200, 200, 300));
    // 7 x 7: the grid spans exactly 300 pixels.
    EXPECT_EQ(CellRect(7, 6, 6), Rect(258, 258, 300, 300));
    EXPECT_EQ(TileRect(7, 47), Rect(252, 210, 294, 252));
    EXPECT_EQ(TileRect(7, 0), Rect(0, 0, 42, 42));
}

TEST(CellGeometry, GridSpanPerSize)
{
    const std::int32_t span[][2] = {{3, 302}, {4, 303}, {5, 304}, {6, 305}, {7, 300}};
    for (const auto& [n, s] : span) EXPECT_EQ(CellRect(n, n - 1, n - 1).Right, s) << n;
}

TEST(CellGeometry, ClickMappingUsesCellSizeAndTruncatesTowardZero)
{
    const struct {
        std::int32_t n, position, index;
    } cases[] = {
        {3, 0, 0},   {3, 99, 0},  {3, 100, 1}, {3, 299, 2},  // the line at 100 belongs to the next cell
        {7, 41, 0},  {7, 42, 1},  {7, 293, 6}, {7, 294, 7},  // 294..299 lie outside a 7 x 7 grid
        {7, 299, 7}, {4, -1, 0},  {4, -74, 0}, {4, -75, -1}, // held-mouse presses left of the area
        {5, 1000, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(CellIndexAt(c.n, c.position), c.index) << c.n << " @" << c.position;
    EXPECT_EQ(CellIndexAt(0, 10), -1);
}

}  // namespace
