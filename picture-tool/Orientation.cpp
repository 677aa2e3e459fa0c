// The eight orientations as coordinate maps from the shown picture back to the stored one.
#include "picture-tool/Orientation.h"

#include <algorithm>

// Works from the shown picture back to the stored one: the centre square is laid out in shown
// coordinates, then its corners go through the per-pixel map. Values 5 to 8 trade rows for
// columns, so the sides swap too.
bool SwapsSides(Orientation orientation) { return static_cast<int>(orientation) >= 5; }

Point StoredPoint(Orientation orientation, int width, int height, Point shown)
{
    const int x = shown.X, y = shown.Y;
    switch (orientation) {
    case Orientation::Upright: return {x, y};
    case Orientation::Mirrored: return {width - 1 - x, y};
    case Orientation::UpsideDown: return {width - 1 - x, height - 1 - y};
    case Orientation::Flipped: return {x, height - 1 - y};
    case Orientation::Transposed: return {y, x};
    case Orientation::TurnedRight: return {y, height - 1 - x};
    case Orientation::Transversed: return {width - 1 - y, height - 1 - x};
    case Orientation::TurnedLeft: return {width - 1 - y, x};
    }
    return {x, y};
}

Square StoredCentreSquare(Orientation orientation, int width, int height)
{
    const int shownWidth = SwapsSides(orientation) ? height : width;
    const int shownHeight = SwapsSides(orientation) ? width : height;
    const int side = std::min(width, height);
    const Point first{(shownWidth - side) / 2, (shownHeight - side) / 2};
    const Point last{first.X + side - 1, first.Y + side - 1};
    const Point a = StoredPoint(orientation, width, height, first);
    const Point b = StoredPoint(orientation, width, height, last);
    // Turning may make either corner the top left, hence the minimum. Stored 5 x 4 and TurnedLeft,
    // the shown corners (0,0) and (3,3) map to (4,0) and (1,3), giving Left 1, Top 0, Side 4.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), side};
}
