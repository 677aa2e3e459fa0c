// Painting the round's picture into the play area and the preview.
#include "picture/PlayAreaDrawing.h"

#include "vcl/Bitmap.h"
#include "picture/CellGeometry.h"
#include "vcl/ImageControl.h"

// Paints puzzle cells and whole pictures onto image canvases. A board is drawn by emptying both
// images, scaling the preview, then running this single-cell painter over the active square,
// column by column.
void DrawCellOnto(TCanvas* playArea, TBitmap* picture, std::int32_t gridSize, std::int32_t column,
                  std::int32_t row, std::int32_t value)
{
    const TRect cell = CellRect(gridSize, column, row);
    // The blank is tested first because TileRect would turn -1 into a source above the picture. At
    // N = 3, tile 5 is cut from column 1, row 2, at pixel (100, 200).
    if (value == BlankCell)
        playArea->FillRect(cell);
    else
        playArea->CopyRect(cell, picture->Canvas, TileRect(gridSize, value));
}

void DrawBoardOnto(TImage* playArea, TImage* preview, TBitmap* picture, const PuzzleBoard& board)
{
    playArea->Picture = nullptr;
    preview->Picture = nullptr;
    preview->Canvas->StretchDraw(Rect(0, 0, PreviewSize, PreviewSize), picture);
    TCanvas* canvas = playArea->Canvas;  // the first use makes the fresh white bitmap
    const std::int32_t n = board.GridSize;
    for (std::int32_t c = 0; c < n; ++c)
        for (std::int32_t r = 0; r < n; ++r) DrawCellOnto(canvas, picture, n, c, r, board.Board[c][r]);
}

void DrawFinishedPictureOnto(TImage* playArea, TBitmap* picture)
{
    playArea->Picture = nullptr;
    playArea->Canvas->StretchDraw(Rect(0, 0, FinishedPictureSize, FinishedPictureSize), picture);
}
