// The part of a picture waiting to be shown again, kept as one rectangle around every part marked
// since the screen last caught up: a cell is drawn as many small fills, and as many rectangles to
// repaint would cost more than the pixels they spare. The backends that repaint later (Qt when its
// loop runs, the page when the program next waits) each keep one per image.
#pragma once

#include "vcl/Rect.h"

#include <algorithm>

class TRepaintArea {
public:
    // Marks a part. False when there is nothing new to ask a repaint for: the part is empty or
    // lies inside what is marked already (a shuffle draws hundreds of cells before a repaint).
    bool Mark(const TRect& part)
    {
        if (part.IsEmpty()) return false;
        if (!area_.IsEmpty() && part.Left >= area_.Left && part.Top >= area_.Top && part.Right <= area_.Right &&
            part.Bottom <= area_.Bottom)
            return false;
        area_ = area_.IsEmpty() ? part
                                : Rect(std::min(area_.Left, part.Left), std::min(area_.Top, part.Top),
                                       std::max(area_.Right, part.Right), std::max(area_.Bottom, part.Bottom));
        return true;
    }

    const TRect& Area() const { return area_; }
    // What was marked; nothing is marked afterwards.
    TRect Take()
    {
        const TRect area = area_;
        area_ = TRect{};
        return area;
    }
    void Clear() { area_ = TRect{}; }

private:
    TRect area_{};
};
