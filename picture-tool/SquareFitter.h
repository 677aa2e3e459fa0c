// Cutting a square out of a picture and resizing it while the picture's rows stream past, so
// only the small result is ever held, whatever the size of the picture.
#pragma once

#include "picture-tool/AxisTaps.h"
#include "picture-tool/Orientation.h"
#include "picture-tool/RgbImage.h"
#include "picture-tool/RowSink.h"

#include <cstdint>
#include <vector>

// Takes the rows of a picture of `width` x `height`, keeps the square `square` of it and
// resizes that to side x side with the weights of AxisTaps, rows first, exactly as
// ResizeImage(CropCentreSquare(...)) does for a whole picture.
class SquareFitter {
public:
    SquareFitter(int width, int height, Square square, int side);
    // The next source row, top first: width RGB triples.
    void Row(const std::uint8_t* rgb);
    // The result, once every row has come.
    RgbImage Result() const;

private:
    struct Share {
        int Output;
        double Weight;
    };
    int height_;
    Square square_;
    int side_;
    int next_ = 0;
    std::vector<std::vector<Tap>> across_;
    std::vector<std::vector<Share>> down_;  // per source row of the square: the output rows it feeds
    std::vector<double> wide_;              // the current row resized across
    std::vector<double> sums_;              // the result, unrounded
};

// A RowSink that fits any picture it is given to the centre square of how it is shown (its
// orientation applied), side x side pixels.
class CentreSquareSink : public RowSink {
public:
    explicit CentreSquareSink(int side) : side_(side) {}
    void Begin(int width, int height, Orientation orientation) override;
    void Row(const std::uint8_t* rgb) override;
    // The shown picture's centre square; throws PictureError if the rows did not all come.
    RgbImage Result() const;

private:
    int side_;
    Orientation orientation_ = Orientation::Upright;
    std::vector<SquareFitter> fitter_;  // empty until Begin
};
