// The eight rounds: picture, grid size and shuffle attempts, and how play moves between them.
#pragma once

#include <array>
#include <cstdint>

struct LevelRow {
    const char* PictureName;       // bitmap resource in the picture library
    std::int32_t GridSize;         // N of the N x N cut
    std::int32_t ShuffleAttempts;  // random clicks that scramble the board
};

inline constexpr std::int32_t LevelCount = 8;
inline constexpr std::int32_t LastLevel = LevelCount - 1;

inline constexpr std::array<LevelRow, LevelCount> LevelTable{{
    {"redo00", 3, 512},
    {"redo01", 4, 512},
    {"redo02", 5, 1024},
    {"redo03", 5, 1024},
    {"redo04", 6, 2048},
    {"redo05", 6, 2048},
    {"redo06", 7, 4096},
    {"redo07", 7, 6144},
}};

// The row of a level, or nullptr outside 0 to 7.
constexpr const LevelRow* FindLevel(std::int32_t level)
{
    return level >= 0 && level < LevelCount ? &LevelTable[static_cast<std::size_t>(level)] : nullptr;
}

// The level that follows a won round: the next row, or the last one again once it is won.
constexpr std::int32_t LevelAfterWin(std::int32_t level) { return level < LastLevel ? level + 1 : level; }

// Whether winning this level ends the game.
constexpr bool IsFinalLevel(std::int32_t level) { return level >= LastLevel; }
