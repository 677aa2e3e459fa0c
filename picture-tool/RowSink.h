// The receiving end of a picture decoded row by row, so no reader has to hold a whole picture.
#pragma once

#include "picture-tool/Orientation.h"

#include "picture-tool/RgbImage.h"

#include <algorithm>
#include <cstdint>

class RowSink {
public:
    virtual ~RowSink() = default;
    // Called once, before the first row: the size of the rows to come, as stored, and how
    // the stored picture must be turned to look right.
    virtual void Begin(int width, int height, Orientation orientation) = 0;
    // The next row, top row first: width red, green, blue triples.
    virtual void Row(const std::uint8_t* rgb) = 0;
};

// Keeps every row: the whole picture as stored (its orientation is not applied).
class WholeImage : public RowSink {
public:
    void Begin(int width, int height, Orientation) override
    {
        Image = RgbImage(width, height);
        next_ = 0;
    }
    void Row(const std::uint8_t* rgb) override
    {
        std::copy_n(rgb, static_cast<std::size_t>(Image.Width) * 3, Image.At(0, next_++));
    }

    RgbImage Image;

private:
    int next_ = 0;
};
