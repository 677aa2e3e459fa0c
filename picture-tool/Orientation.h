// How a camera says its stored picture must be turned to look right: the eight values of the
// EXIF orientation tag, and the geometry between the stored and the shown picture.
#pragma once

enum class Orientation {
    Upright = 1,        // as stored
    Mirrored = 2,       // left and right swapped
    UpsideDown = 3,     // turned half round
    Flipped = 4,        // top and bottom swapped
    Transposed = 5,     // mirrored, then turned a quarter anticlockwise: rows become columns
    TurnedRight = 6,    // turned a quarter clockwise
    Transversed = 7,    // mirrored, then turned a quarter clockwise
    TurnedLeft = 8,     // turned a quarter anticlockwise
};

// True for the four orientations whose shown picture is the stored one's height wide.
bool SwapsSides(Orientation orientation);

struct Point {
    int X = 0;
    int Y = 0;
};

// The stored pixel shown at `shown` in a picture stored `width` x `height`.
Point StoredPoint(Orientation orientation, int width, int height, Point shown);

// The stored square that, turned, is the shown picture's centre square (the longer shown side
// loses equally at both ends, the odd pixel at its far end).
struct Square {
    int Left = 0;
    int Top = 0;
    int Side = 0;
};
Square StoredCentreSquare(Orientation orientation, int width, int height);
