// The sliding board: which tile stands in which cell, the one legal move, and the solved test.
#pragma once

#include <cstdint>

// The empty cell's value; tiles are numbered from 0.
inline constexpr std::int32_t BlankCell = -1;
// What a neighbour search holds while it has found no empty neighbour.
inline constexpr std::int32_t NoNeighbour = -10;
// The board's fixed capacity per side; only the top-left GridSize square is in play.
inline constexpr std::int32_t BoardCapacity = 10;

// The game window inherits this, so Board and GridSize are the window's own fields and the
// slide rule reads like the window's methods; tests use it alone, without any window.
class PuzzleBoard {
public:
    PuzzleBoard() = default;
    PuzzleBoard(const PuzzleBoard&) = default;
    PuzzleBoard& operator=(const PuzzleBoard&) = default;
    virtual ~PuzzleBoard() = default;

    // Board[column][row]; the row index runs fastest, as in the flat layout column * 10 + row.
    std::int32_t Board[BoardCapacity][BoardCapacity] = {};
    // N: the active square is columns and rows 0 to N-1.
    std::int32_t GridSize = 0;

    // Every tile home (cell (c, r) holds c * N + r), the bottom-right cell empty. Draws nothing.
    void ResetBoard();
    // Slides the tile at (column, row) into the empty cell if that cell is its direct
    // neighbour in the same row or column; anything else (outside the square, the empty cell
    // itself, a diagonal, two cells away) changes nothing.
    void TryMoveTile(std::int32_t column, std::int32_t row);
    // True when every tile stands at its home.
    bool IsSolved() const;
    // Makes `count` random attempts at TryMoveTile, two generator outputs each (Shuffle.cpp).
    void ShuffleBoard(std::int32_t count);

    // Whether (column, row) lies in the active square.
    bool InPlay(std::int32_t column, std::int32_t row) const;

protected:
    // Exchanges two cells and redraws both, the first named first.
    void SwapCells(std::int32_t column1, std::int32_t row1, std::int32_t column2, std::int32_t row2);
    // Redraw hook for one changed cell; nothing to draw until a play area exists.
    virtual void DrawCell(std::int32_t column, std::int32_t row, std::int32_t value);
};
