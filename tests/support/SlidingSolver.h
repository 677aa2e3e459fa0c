// A solver for the tests: which cells a player clicks to bring every tile home.
#pragma once

#include "puzzle/Board.h"

#include <utility>
#include <vector>

// The clicks (column, row) that solve `board`, each on a tile next to the empty cell. Tiles are
// placed a row and a column at a time; the last two of each line, and the final 2 x 2 block,
// are placed together by a breadth-first search over their joint positions, which never
// disturbs a tile already placed. Empty when the board is already solved.
std::vector<std::pair<int, int>> SolveBoard(const PuzzleBoard& board);
