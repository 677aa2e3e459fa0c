// Pixels of the play area and the preview after drawing cells, boards and the finished picture.
#include "vcl/Bitmap.h"
#include "picture/CellGeometry.h"
#include "vcl/ImageControl.h"
#include "picture/PlayAreaDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// A picture whose every pixel names its own place: 0x(x:12)(y:12), so any drawn pixel tells
// exactly where in the picture it was taken from.
std::unique_ptr<TBitmap> CoordinatePicture(int width = 300, int height = 300)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = (x << 12) | y;
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromPixels(width, height, pixels.data());
    return bitmap;
}

std::unique_ptr<TBitmap> PlainPicture(std::uint32_t colour)
{
    std::vector<std::uint32_t> pixels(300 * 300, colour);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromPixels(300, 300, pixels.data());
    return bitmap;
}

int SourceX(std::uint32_t pixel) { return static_cast<int>(pixel >> 12); }
int SourceY(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFFF); }

class PlayArea : public ::testing::Test {
protected:
    PlayArea()
    {
        playArea->Width = PlayAreaSize;
        playArea->Height = PlayAreaSize;
        preview->Width = PreviewSize;
        preview->Height = PreviewSize;
    }
    std::unique_ptr<TImage> playArea = std::make_unique<TImage>(nullptr);
    std::unique_ptr<TImage> preview = std::make_unique<TImage>(nullptr);

    PuzzleBoard ResetBoardOf(int n)
    {
        PuzzleBoard b;
        b.GridSize = n;
        b.ResetBoard();
        return b;
    }
};

TEST_F(PlayArea, SmallestGridCopiesTilesAtPitchPlusOneAndClipsTheLastCell)
{
    auto picture = CoordinatePicture();
    DrawBoardOnto(playArea.get(), preview.get(), picture.get(), ResetBoardOf(3));

    // Cell (1, 2) holds tile 5, cut from (100, 200) and drawn from (101, 202); 98 of its 100 rows fit.
    EXPECT_EQ(playArea->PixelAt(101, 202), (100u << 12) | 200);
    EXPECT_EQ(playArea->PixelAt(200, 299), (199u << 12) | 297);
    // Cell (2, 1) holds tile 7, cut from (200, 100); its last two columns are cut off at x = 299.
    EXPECT_EQ(playArea->PixelAt(202, 101), (200u << 12) | 100);
    EXPECT_EQ(playArea->PixelAt(299, 200), (297u << 12) | 199);
    // The empty cell (2, 2) and the lines between tiles are white.
    for (int p : {202, 250, 299}) EXPECT_EQ(playArea->PixelAt(p, p), White);
    for (int along : {0, 57, 299}) {
        EXPECT_EQ(playArea->PixelAt(100, along), White) << along;
        EXPECT_EQ(playArea->PixelAt(201, along), White) << along;
        EXPECT_EQ(playArea->PixelAt(along, 100), White) << along;
        EXPECT_EQ(playArea->PixelAt(along, 201), White) << along;
    }
}

TEST_F(PlayArea, EveryTileOfEveryGridComesFromItsOwnPlaceInThePicture)
{
    auto picture = CoordinatePicture();
    for (int n = 3; n <= 7; ++n) {
        PuzzleBoard board = ResetBoardOf(n);
        board.TryMoveTile(n - 2, n - 1);  // a tile out of its home: cell and tile places differ
        DrawBoardOnto(playArea.get(), preview.get(), picture.get(), board);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r) {
                const TRect cell = CellRect(n, c, r);
                const int tile = board.Board[c][r];
                for (int i : {0, CellSize(n) / 2, CellSize(n) - 1}) {
                    const int x = cell.Left + i, y = cell.Top + i;
                    if (x >= PlayAreaSize || y >= PlayAreaSize) continue;
                    const std::uint32_t got = playArea->PixelAt(x, y);
                    if (tile == BlankCell) {
                        EXPECT_EQ(got, White);
                        continue;
                    }
                    const TRect source = TileRect(n, tile);
                    EXPECT_EQ(SourceX(got), source.Left + i) << "n " << n << " cell " << c << "," << r;
                    EXPECT_EQ(SourceY(got), source.Top + i) << "n " << n << " cell " << c << "," << r;
                }
            }
    }
}

TEST_F(PlayArea, LargestGridFillsExactlyThePlayArea)
{
    auto picture = CoordinatePicture();
    playArea->Picture = nullptr;
    DrawCellOnto(playArea->Canvas, picture.get(), 7, 6, 6, 47);
    EXPECT_EQ(playArea->PixelAt(258, 258), (252u << 12) | 210);
    EXPECT_EQ(playArea->PixelAt(299, 299), (293u << 12) | 251);
    EXPECT_EQ(playArea->PixelAt(257, 258), White);
    EXPECT_EQ(playArea->PixelAt(258, 257), White);
}

TEST_F(PlayArea, BlankCellAndLinesStayWhiteOnABlackPicture)
{
    auto picture = PlainPicture(0x000000);
    PuzzleBoard board = ResetBoardOf(4);
    DrawBoardOnto(playArea.get(), preview.get(), picture.get(), board);
    EXPECT_EQ(playArea->PixelAt(10, 10), 0u);
    EXPECT_EQ(playArea->PixelAt(75, 10), White);   // line after the first column
    EXPECT_EQ(playArea->PixelAt(10, 75), White);   // line after the first row
    EXPECT_EQ(playArea->PixelAt(240, 240), White); // the empty bottom-right cell
    // Drawing the empty cell over a tile whitens it again.
    DrawCellOnto(playArea->Canvas, picture.get(), 4, 0, 0, BlankCell);
    EXPECT_EQ(playArea->PixelAt(10, 10), White);
}

TEST_F(PlayArea, PreviewIsTheWholePictureShrunkWithoutSmoothing)
{
    auto picture = CoordinatePicture();
    DrawBoardOnto(playArea.get(), preview.get(), picture.get(), ResetBoardOf(3));
    int lastX = -1;
    for (int x = 0; x < PreviewSize; ++x) {
        const std::uint32_t got = preview->PixelAt(x, 50);
        // Every preview pixel is one picture pixel, from the three that shrink into it.
        EXPECT_GE(SourceX(got), 3 * x);
        EXPECT_LE(SourceX(got), 3 * x + 2);
        EXPECT_GE(SourceY(got), 150);
        EXPECT_LE(SourceY(got), 152);
        EXPECT_GT(SourceX(got), lastX);
        lastX = SourceX(got);
    }
}

TEST_F(PlayArea, FinishedPictureIsStretchedTo318AndCutAt300)
{
    auto picture = CoordinatePicture();
    DrawBoardOnto(playArea.get(), preview.get(), picture.get(), ResetBoardOf(5));
    DrawFinishedPictureOnto(playArea.get(), picture.get());
    EXPECT_EQ(playArea->PixelAt(0, 0), 0u);
    // Pixel 299 of the play area shows about 299 * 300 / 318 = 282 of the picture.
    const std::uint32_t corner = playArea->PixelAt(299, 299);
    EXPECT_NEAR(SourceX(corner), 282, 1);
    EXPECT_NEAR(SourceY(corner), 282, 1);
    // Enlarged by 318/300: some picture columns are shown twice, none skipped before the cut.
    int repeats = 0;
    for (int x = 1; x < PlayAreaSize; ++x) {
        const int step = SourceX(playArea->PixelAt(x, 10)) - SourceX(playArea->PixelAt(x - 1, 10));
        EXPECT_TRUE(step == 0 || step == 1) << x;
        repeats += step == 0;
    }
    EXPECT_NEAR(repeats, 299 - 282, 1);
    // No white line is left from the board.
    EXPECT_NE(playArea->PixelAt(60, 60), White);
}

TEST_F(PlayArea, PictureOfAnotherSizeIsDrawnByTheSameRules)
{
    auto picture = CoordinatePicture(150, 120);
    DrawBoardOnto(playArea.get(), preview.get(), picture.get(), ResetBoardOf(3));
    // Tile 0 is cut from (0, 0) to (100, 100) and the picture holds it.
    EXPECT_EQ(playArea->PixelAt(99, 99), (99u << 12) | 99);
    // Tile 1 is cut from (0, 100): only 20 rows of the picture exist there; the rest stays white.
    EXPECT_EQ(playArea->PixelAt(5, 101 + 19), (5u << 12) | 119);
    EXPECT_EQ(playArea->PixelAt(5, 101 + 20), White);
    // The preview still shows the whole picture, stretched to 100 x 100.
    const std::uint32_t corner = preview->PixelAt(99, 99);
    EXPECT_GE(SourceX(corner), 148);
    EXPECT_GE(SourceY(corner), 118);
    DrawFinishedPictureOnto(playArea.get(), picture.get());
    EXPECT_GE(SourceX(playArea->PixelAt(299, 0)), 140);
}

}  // namespace
