// The painted pictures: right size, the same every time, and every round's tiles tell apart.
#include "picture-tool/DefaultPictures.h"
#include "puzzle/LevelTable.h"
#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// What a player compares: the mean absolute difference of two tiles over every channel, 0..255.
double TileDifference(const RgbImage& picture, int tileSide, int a, int b, int gridSize)
{
    const int ax = a % gridSize * tileSide, ay = a / gridSize * tileSide;
    const int bx = b % gridSize * tileSide, by = b / gridSize * tileSide;
    long long sum = 0;
    for (int y = 0; y < tileSide; ++y)
        for (int x = 0; x < tileSide; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(picture.At(ax + x, ay + y)[c] - picture.At(bx + x, by + y)[c]);
    return static_cast<double>(sum) / (tileSide * tileSide * 3);
}

class EveryRound : public testing::TestWithParam<int> {};

TEST_P(EveryRound, NoTwoTilesLookAlike)
{
    const LevelRow& row = LevelTable[GetParam()];
    const RgbImage picture = PaintDefaultPicture(GetParam());
    // Tiles are cut at a pitch of side / N from the top-left; a 7 x 7 grid leaves 2 pixels unused.
    const int n = row.GridSize, tileSide = PictureSide / n;
    double closest = 1e9;
    std::string where;
    for (int a = 0; a < n * n; ++a)
        for (int b = a + 1; b < n * n; ++b) {
            const double difference = TileDifference(picture, tileSide, a, b, n);
            if (difference < closest) {
                closest = difference;
                where = "tiles (" + std::to_string(a % n) + "," + std::to_string(a / n) + ") and (" +
                        std::to_string(b % n) + "," + std::to_string(b / n) + ")";
            }
        }
    EXPECT_GE(closest, 10.0) << "round " << GetParam() + 1 << ", " << n << "x" << n << ": " << where;
}

TEST_P(EveryRound, IsTheGamesSizeAndRepaintsIdentically)
{
    const RgbImage first = PaintDefaultPicture(GetParam());
    EXPECT_EQ(first.Width, PictureSide);
    EXPECT_EQ(first.Height, PictureSide);
    EXPECT_EQ(first.Pixels.size(), static_cast<std::size_t>(PictureSide) * PictureSide * 3);
    EXPECT_TRUE(first == PaintDefaultPicture(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(DefaultPictures, EveryRound, testing::Range(0, PictureCount),
                         [](const auto& info) { return "Round" + std::to_string(info.param + 1); });

TEST(DefaultPictures, DoNotDependOnPaintingOrder)
{
    // Painting the set after painting the last one alone must not change anything: no state
    // left behind between pictures.
    const RgbImage last = PaintDefaultPicture(PictureCount - 1);
    const std::vector<RgbImage> all = PaintDefaultPictures();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(PictureCount));
    EXPECT_TRUE(all.back() == last);
    for (int i = PictureCount - 2; i >= 0; --i) EXPECT_TRUE(all[i] == PaintDefaultPicture(i)) << "picture " << i;
}

TEST(DefaultPictures, AreEightDifferentScenes)
{
    const std::vector<RgbImage> all = PaintDefaultPictures();
    for (int a = 0; a < PictureCount; ++a)
        for (int b = a + 1; b < PictureCount; ++b) {
            long long sum = 0;
            for (std::size_t i = 0; i < all[a].Pixels.size(); ++i) sum += std::abs(all[a].Pixels[i] - all[b].Pixels[i]);
            EXPECT_GE(static_cast<double>(sum) / all[a].Pixels.size(), 30.0) << "pictures " << a << " and " << b;
        }
}

TEST(DefaultPictures, OnlyEightExist)
{
    EXPECT_THROW(PaintDefaultPicture(-1), PictureError);
    EXPECT_THROW(PaintDefaultPicture(PictureCount), PictureError);
}

}
