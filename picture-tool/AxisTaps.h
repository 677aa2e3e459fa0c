// The weights of one axis of a resize: which source pixels make each output pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct Tap {
    int Source;
    double Weight;
};

// For each of `to` output pixels, the source pixels along one axis (in increasing order) and
// their weights, summing to 1: area averaging where the axis shrinks, so no source pixel is
// skipped; bilinear interpolation between pixel centres where it grows or stays.
std::vector<std::vector<Tap>> AxisTaps(int from, int to);

// A weighted sum of channel values, rounded and held to a byte.
inline std::uint8_t ToByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
