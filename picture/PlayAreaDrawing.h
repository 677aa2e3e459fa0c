// Painting the round's picture: one cell, the whole board with its preview, the finished picture.
#pragma once

#include "puzzle/Board.h"

#include <cstdint>

class TBitmap;
class TCanvas;
class TImage;

// One cell from its value: the empty cell is filled with the canvas brush (white); a tile is
// copied pixel for pixel from its place in the picture. Outside the image it is clipped.
void DrawCellOnto(TCanvas* playArea, TBitmap* picture, std::int32_t gridSize, std::int32_t column,
                  std::int32_t row, std::int32_t value);

// Empties the play area and the preview, stretches the whole picture into the 100 x 100 preview
// and draws every cell of the active square. The play area's fresh white bitmap leaves the lines
// between tiles white.
void DrawBoardOnto(TImage* playArea, TImage* preview, TBitmap* picture, const PuzzleBoard& board);

// The won round: the whole picture stretched to 318 x 318 into the emptied 300 x 300 play area,
// which cuts off its right and bottom edges.
void DrawFinishedPictureOnto(TImage* playArea, TBitmap* picture);
