// Where cells sit in the play area and where tiles are cut from the picture: pure arithmetic.
#pragma once

#include "vcl/Rect.h"

#include <cstdint>

// The side of the play area in pixels, used for all cell arithmetic.
inline constexpr std::int32_t PlayAreaSize = 300;
// The side of the preview in pixels.
inline constexpr std::int32_t PreviewSize = 100;
// The finished picture is stretched to this square; the 300-pixel play area cuts its far edges.
inline constexpr std::int32_t FinishedPictureSize = 318;

// d = 300 / N: 100, 75, 60, 50 and 42 for N = 3 to 7; 0 for a grid that is not set.
constexpr std::int32_t CellSize(std::int32_t gridSize) { return gridSize > 0 ? PlayAreaSize / gridSize : 0; }

// Cells are drawn at a pitch of d + 1, leaving a one-pixel line between tiles.
constexpr TRect CellRect(std::int32_t gridSize, std::int32_t column, std::int32_t row)
{
    const std::int32_t d = CellSize(gridSize);
    const std::int32_t left = column * (d + 1), top = row * (d + 1);
    return {left, top, left + d, top + d};
}

// Tile t is cut at a pitch of d with no gap; its home is column t / N, row t mod N.
constexpr TRect TileRect(std::int32_t gridSize, std::int32_t tile)
{
    const std::int32_t d = CellSize(gridSize);
    const std::int32_t left = (tile / gridSize) * d, top = (tile % gridSize) * d;
    return {left, top, left + d, top + d};
}

// The column (or row) a click at this pixel position asks for: position / d, truncating toward
// zero. It uses d, not the drawing pitch, so near the lines a click can land on the neighbour,
// and for N = 7 positions 294 to 299 give 7, outside the grid. -1 when no grid is set.
constexpr std::int32_t CellIndexAt(std::int32_t gridSize, std::int32_t position)
{
    const std::int32_t d = CellSize(gridSize);
    return d > 0 ? position / d : -1;
}
