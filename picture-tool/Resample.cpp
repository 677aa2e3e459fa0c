// Separable resampling with a weight list per output pixel, worked in double precision.
#include "picture-tool/Resample.h"

#include "picture-tool/AxisTaps.h"
#include "picture-tool/SquareFitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Cuts and resizes RGB pictures held whole in memory. A resize blends across each source row first
// and then down the columns, using a list of weighted source positions for each output column and
// row, and turns sums into bytes only after the second pass. The square fit streams the rows
// through a SquareFitter instead, so it needs no intermediate picture.
RgbImage CropCentreSquare(const RgbImage& image)
{
    const int side = std::min(image.Width, image.Height);
    // A 7 x 4 picture gives side 4, left 1 and top 0: one column goes at the left, two at the
    // right.
    const int left = (image.Width - side) / 2, top = (image.Height - side) / 2;
    RgbImage out(side, side);
    for (int y = 0; y < side; ++y)
        std::copy_n(image.At(left, top + y), side * 3, out.At(0, y));
    return out;
}

RgbImage ResizeImage(const RgbImage& image, int width, int height)
{
    const auto across = AxisTaps(image.Width, width);
    const auto down = AxisTaps(image.Height, height);
    // Rows first: source height x output width, kept unrounded for the second pass.
    std::vector<double> wide(static_cast<std::size_t>(image.Height) * width * 3);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < width; ++x) {
            double* out = &wide[(static_cast<std::size_t>(y) * width + x) * 3];
            for (const Tap& t : across[x]) {
                const std::uint8_t* p = image.At(t.Source, y);
                for (int c = 0; c < 3; ++c) out[c] += t.Weight * p[c];
            }
        }
    RgbImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[3] = {};
            for (const Tap& t : down[y]) {
                const double* p = &wide[(static_cast<std::size_t>(t.Source) * width + x) * 3];
                for (int c = 0; c < 3; ++c) sum[c] += t.Weight * p[c];
            }
            std::uint8_t* o = out.At(x, y);
            for (int c = 0; c < 3; ++c) o[c] = ToByte(sum[c]);
        }
    return out;
}

RgbImage FitToSquare(const RgbImage& image, int side)
{
    const int square = std::min(image.Width, image.Height);
    SquareFitter fitter(image.Width, image.Height, {(image.Width - square) / 2, (image.Height - square) / 2, square}, side);
    // Rows above and below the square are handed over too: the fitter counts them to find its
    // place, and Result throws unless it has counted the full height.
    for (int y = 0; y < image.Height; ++y) fitter.Row(image.At(0, y));
    return fitter.Result();
}
