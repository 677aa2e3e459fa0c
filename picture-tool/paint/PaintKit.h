// Tools the default pictures are painted with: colours, deterministic noise and a soft-edged canvas.
// Doubles only meet operations IEEE rounds exactly (+, -, *, /, sqrt, floor, fabs), never a
// library sine, exponent or logarithm whose last bit may differ, so every build paints the same bytes.
#pragma once

#include "picture-tool/RgbImage.h"

#include <cstdint>
#include <utility>
#include <vector>

struct Colour {
    double R = 0, G = 0, B = 0;  // 0..1

    friend Colour operator+(Colour a, Colour b) { return {a.R + b.R, a.G + b.G, a.B + b.B}; }
    friend Colour operator-(Colour a, Colour b) { return {a.R - b.R, a.G - b.G, a.B - b.B}; }
    friend Colour operator*(Colour a, double k) { return {a.R * k, a.G * k, a.B * k}; }
    friend Colour operator*(Colour a, Colour b) { return {a.R * b.R, a.G * b.G, a.B * b.B}; }
};

// A colour from 0..255 components, as colours are usually written down.
constexpr Colour Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
Colour Mix(Colour a, Colour b, double t);
// Hue in turns (0 red, 1/3 green, 2/3 blue), saturation and value 0..1.
Colour Hsv(double hue, double saturation, double value);
// Screen blending: lightens like light added to a photograph, never past white.
Colour Screen(Colour a, Colour b);

double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double x);
// sin and cos of a whole turn times `turns`; polynomial, accurate to about 1e-9.
double Sine(double turns);
double Cosine(double turns);
// Angle of (x, y) in turns, 0..1, counter-clockwise from +x with y up.
double AngleTurns(double x, double y);

// Integer hash of a lattice point, 0 <= result < 1.
double Hash01(std::int64_t x, std::int64_t y, std::uint32_t seed);
// Smooth gradient noise, roughly -0.7..0.7, zero at lattice points.
double GradientNoise(double x, double y, std::uint32_t seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong; about 0..1, mean 0.5.
double Fractal(double x, double y, int octaves, std::uint32_t seed);

// A reproducible stream of random numbers for placing things (splitmix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Unit();                         // 0 <= result < 1
    double Range(double low, double high);  // low <= result < high
    int Below(int n);                       // 0 .. n-1

private:
    std::uint64_t state_;
};

// A floating-point picture with soft-edged shapes; edges get partial coverage, so no jaggies.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Colour& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Sets every pixel to paint(x, y, current colour), with x, y at the pixel's centre.
    template <class Paint>
    void Shade(Paint paint)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) At(x, y) = paint(x + 0.5, y + 0.5, At(x, y));
    }
    // Shade limited to the pixels of [left, right) x [top, bottom), clipped to the canvas.
    template <class Paint>
    void ShadeArea(double left, double top, double right, double bottom, Paint paint)
    {
        const int x0 = left < 0 ? 0 : static_cast<int>(left), y0 = top < 0 ? 0 : static_cast<int>(top);
        const int x1 = right > width_ ? width_ : static_cast<int>(right + 1);
        const int y1 = bottom > height_ ? height_ : static_cast<int>(bottom + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) At(x, y) = paint(x + 0.5, y + 0.5, At(x, y));
    }
    // Blends `colour` over one pixel with opacity alpha (ignored outside the canvas).
    void Blend(int x, int y, Colour colour, double alpha);
    void Disc(double cx, double cy, double radius, Colour colour, double alpha = 1.0);
    void Ellipse(double cx, double cy, double rx, double ry, Colour colour, double alpha = 1.0);
    void Box(double left, double top, double right, double bottom, Colour colour, double alpha = 1.0);
    // A stroke with round ends.
    void Segment(double x0, double y0, double x1, double y1, double width, Colour colour, double alpha = 1.0);
    // Light added around a point, fading to nothing at `radius` (screen blend, so never past white).
    void Glow(double cx, double cy, double radius, Colour colour, double strength);
    // A filled polygon, even-odd rule, 4 x 4 samples per pixel at its edges.
    void Polygon(const std::vector<std::pair<double, double>>& points, Colour colour, double alpha = 1.0);

    RgbImage ToImage() const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};
