// Each source row is resized across as it comes, then added into every output row it has a
// weight in, in source order: the same sums in the same order as the two-pass whole-picture resize.
#include "picture-tool/SquareFitter.h"

#include "picture-tool/PictureError.h"

#include <algorithm>
#include <cmath>

SquareFitter::SquareFitter(int width, int height, Square square, int side)
    : height_(height), square_(square), side_(side), across_(AxisTaps(square.Side, side)),
      down_(static_cast<std::size_t>(square.Side)), wide_(static_cast<std::size_t>(side) * 3),
      sums_(static_cast<std::size_t>(side) * side * 3)
{
    if (square.Side <= 0 || side <= 0 || square.Left < 0 || square.Top < 0 || square.Left + square.Side > width ||
        square.Top + square.Side > height)
        throw PictureError("the square to keep lies outside the picture");
    const auto down = AxisTaps(square.Side, side);
    for (int y = 0; y < side; ++y)
        for (const Tap& t : down[y]) down_[t.Source].push_back({y, t.Weight});
}

void SquareFitter::Row(const std::uint8_t* rgb)
{
    const int y = next_++;
    if (y < square_.Top || y >= square_.Top + square_.Side) return;
    const std::uint8_t* left = rgb + static_cast<std::size_t>(square_.Left) * 3;
    // Each sum in registers, from zero, tap by tap: the same additions in the same order as
    // adding into the row in memory, without a store and a load for each.
    for (int x = 0; x < side_; ++x) {
        double red = 0.0, green = 0.0, blue = 0.0;
        for (const Tap& t : across_[x]) {
            const std::uint8_t* p = left + static_cast<std::size_t>(t.Source) * 3;
            red += t.Weight * p[0];
            green += t.Weight * p[1];
            blue += t.Weight * p[2];
        }
        double* out = &wide_[static_cast<std::size_t>(x) * 3];
        out[0] = red;
        out[1] = green;
        out[2] = blue;
    }
    const double* wide = wide_.data();
    const std::size_t count = wide_.size();
    for (const Share& s : down_[y - square_.Top]) {
        double* out = &sums_[static_cast<std::size_t>(s.Output) * side_ * 3];
        const double weight = s.Weight;
        for (std::size_t i = 0; i < count; ++i) out[i] += weight * wide[i];
    }
}

RgbImage SquareFitter::Result() const
{
    if (next_ != height_) throw PictureError("the picture ended early");
    RgbImage out(side_, side_);
    std::transform(sums_.begin(), sums_.end(), out.Pixels.begin(), ToByte);
    return out;
}

void CentreSquareSink::Begin(int width, int height, Orientation orientation)
{
    orientation_ = orientation;
    fitter_.clear();
    fitter_.emplace_back(width, height, StoredCentreSquare(orientation, width, height), side_);
}

void CentreSquareSink::Row(const std::uint8_t* rgb)
{
    if (fitter_.empty()) throw PictureError("rows came before the picture's size");
    fitter_.front().Row(rgb);
}

RgbImage CentreSquareSink::Result() const
{
    if (fitter_.empty()) throw PictureError("the picture has no rows");
    const RgbImage stored = fitter_.front().Result();
    if (orientation_ == Orientation::Upright) return stored;
    // The stored square, resized, is turned as a whole: a cheap, exact step on side x side pixels.
    RgbImage shown(side_, side_);
    for (int y = 0; y < side_; ++y)
        for (int x = 0; x < side_; ++x) {
            const Point from = StoredPoint(orientation_, side_, side_, {x, y});
            std::copy_n(stored.At(from.X, from.Y), 3, shown.At(x, y));
        }
    return shown;
}
