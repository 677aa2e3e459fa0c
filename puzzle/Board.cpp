// The slide rule and the solved test.
#include "puzzle/Board.h"

#include <initializer_list>

namespace {
bool GridSizeUsable(std::int32_t n) { return n >= 1 && n <= BoardCapacity; }
}  // namespace

bool PuzzleBoard::InPlay(std::int32_t column, std::int32_t row) const
{
    return GridSizeUsable(GridSize) && column >= 0 && column < GridSize && row >= 0 && row < GridSize;
}

void PuzzleBoard::ResetBoard()
{
    if (!GridSizeUsable(GridSize)) return;
    std::int32_t k = 0;
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            Board[c][r] = k++;
    Board[GridSize - 1][GridSize - 1] = BlankCell;
}

void PuzzleBoard::TryMoveTile(std::int32_t a, std::int32_t b)
{
    if (!InPlay(a, b) || Board[a][b] == BlankCell) return;

    std::int32_t h = NoNeighbour;
    for (std::int32_t d : {-1, +1})
        if (InPlay(a + d, b) && Board[a + d][b] == BlankCell) h = a + d;

    std::int32_t v = NoNeighbour;
    for (std::int32_t d : {-1, +1})
        if (InPlay(a, b + d) && Board[a][b + d] == BlankCell) v = b + d;

    // With one empty cell at most one search can succeed; a damaged board with two empty
    // neighbours moves nothing rather than guessing.
    if (h == NoNeighbour && v != NoNeighbour)
        SwapCells(a, b, a, v);
    else if (v == NoNeighbour && h != NoNeighbour)
        SwapCells(a, b, h, b);
}

void PuzzleBoard::SwapCells(std::int32_t a1, std::int32_t b1, std::int32_t a2, std::int32_t b2)
{
    const std::int32_t held = Board[a1][b1];
    Board[a1][b1] = Board[a2][b2];
    Board[a2][b2] = held;
    DrawCell(a1, b1, Board[a1][b1]);
    DrawCell(a2, b2, Board[a2][b2]);
}

bool PuzzleBoard::IsSolved() const
{
    const std::int32_t n = GridSizeUsable(GridSize) ? GridSize : 0;
    std::int32_t k = 0, matches = 0;
    for (std::int32_t c = 0; c < n; ++c)
        for (std::int32_t r = 0; r < n; ++r, ++k)
            if (Board[c][r] == k) ++matches;
    // The empty cell (-1) never matches, so this needs every tile home.
    return matches >= n * n - 1;
}

void PuzzleBoard::DrawCell(std::int32_t, std::int32_t, std::int32_t) {}
