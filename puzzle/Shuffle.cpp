// Scrambling by random clicks: only legal slides happen, so every deal can be solved.
#include "puzzle/Board.h"
#include "puzzle/RoundGenerator.h"

void PuzzleBoard::ShuffleBoard(std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t x = RandomBelow(GridSize);
        const std::int32_t y = RandomBelow(GridSize);  // drawn after x
        TryMoveTile(x, y);
    }
}
