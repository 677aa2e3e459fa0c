// Colour arithmetic, noise and the soft-edged canvas.
#include "picture-tool/paint/PaintKit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Implements colour blending, trigonometry built from plain arithmetic, hashed noise and a canvas
// of floating-point pixels. Noise runs from HashPoint through GradientNoise into Fractal, with its
// gradient directions taken from Sine and Cosine. Filled shapes and strokes walk a clipped
// bounding box, turn each pixel's geometry into a coverage and hand it to Blend, while Glow writes
// through Screen instead. Channels may leave 0..1 during painting and are only brought back into
// range when ToImage rounds them to bytes.
constexpr double Pi = 3.14159265358979323846;

// Odd-power series around 0; the caller keeps |x| <= pi/2, where 8 terms are plenty.
double SineSeries(double x)
{
    const double x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n <= 8; ++n) {
        // Each term comes from the one before, so no factorial is computed: n = 1 turns x into
        // -x^3/6. The last term is x^17/17!, about 6e-12 at pi/2.
        term *= -x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

// atan for |z| <= tan(pi/8), by its series.
double AtanSeries(double z)
{
    const double z2 = z * z;
    double power = z, sum = 0;
    for (int n = 0; n < 12; ++n) {
        // The power stays unsigned and the parity of n supplies the alternating sign. At the
        // largest allowed z the first dropped term is about 1e-11.
        sum += (n % 2 == 0 ? power : -power) / (2 * n + 1);
        power *= z2;
    }
    return sum;
}

// Every step is reversible (xor with a shift, multiplication by an odd number), so two different
// inputs never give the same output.
std::uint32_t Mix32(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

std::uint32_t HashPoint(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    // Seed, x and y are mixed in one after another, so swapping x and y gives an unrelated value.
    // Coordinates keep their low 32 bits, which makes negative ones wrap in a defined way.
    std::uint32_t h = Mix32(seed * 0x9E3779B9u + 0x7F4A7C15u);
    h = Mix32(h ^ static_cast<std::uint32_t>(x) * 0x27D4EB2Fu);
    return Mix32(h ^ static_cast<std::uint32_t>(y) * 0x165667B1u);
}

// Sixteen unit gradients around the circle, for the noise.
const std::array<std::pair<double, double>, 16>& Gradients()
{
    // Built on the first call and then shared. Entry 4, a quarter turn, is (0, 1) to within the
    // accuracy of the series.
    static const auto table = [] {
        std::array<std::pair<double, double>, 16> g{};
        for (int i = 0; i < 16; ++i) g[i] = {Cosine(i / 16.0), Sine(i / 16.0)};
        return g;
    }();
    return table;
}

// First and second derivatives are zero at 0 and 1, so neighbouring noise cells join without
// visible creases.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}

// t is not clamped; a value outside 0..1 extrapolates beyond a or b.
Colour Mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

Colour Hsv(double hue, double saturation, double value)
{
    // Removing the whole turns lets any hue in, so 1.15 equals 0.15. For a tiny negative hue the
    // subtraction can round to 1 and h to 6, which the % 6 below sends back to red.
    const double h = (hue - std::floor(hue)) * 6;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

Colour Screen(Colour a, Colour b)
{
    // Only b is clamped, so a negative b cannot darken. Two channels of 0.5 give 1 - 0.5 * 0.5 =
    // 0.75.
    return {1 - (1 - a.R) * (1 - Clamp01(b.R)), 1 - (1 - a.G) * (1 - Clamp01(b.G)), 1 - (1 - a.B) * (1 - Clamp01(b.B))};
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double SmoothStep(double edge0, double edge1, double x)
{
    // The edges must differ, since their distance is the divisor. With edges 0.2 and 0.6, x = 0.3
    // gives t = 0.25 and a result of 0.156.
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double Sine(double turns)
{
    double t = turns - std::floor(turns + 0.5);  // -0.5 .. 0.5
    // Folding by sin(pi - x) = sin(x) keeps the argument within the quarter turn SineSeries needs:
    // 0.4 turns becomes 0.1, and 0.7 first becomes -0.3, then -0.2.
    if (t > 0.25) t = 0.5 - t;
    if (t < -0.25) t = -0.5 - t;
    return SineSeries(2 * Pi * t);
}

double Cosine(double turns) { return Sine(turns + 0.25); }

double AngleTurns(double x, double y)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (ax == 0 && ay == 0) return 0;
    const double a = std::min(ax, ay) / std::max(ax, ay);  // 0..1
    constexpr double TanEighthPi = 0.41421356237309503;
    // Above tan(pi/8) the angle is measured from the diagonal, which keeps the series argument
    // within -0.414..0.
    double angle = a <= TanEighthPi ? AtanSeries(a) : Pi / 4 + AtanSeries((a - 1) / (a + 1));
    // These reflections undo the folding into the first eighth of the circle and must run in this
    // order. For (-1, 2) the ratio 0.5 gives 26.6 degrees, then 63.4, then 116.6, or 0.324 turns.
    if (ay > ax) angle = Pi / 2 - angle;
    if (x < 0) angle = Pi - angle;
    if (y < 0) angle = 2 * Pi - angle;
    // A tiny negative y can round up to a full turn; returning 0 keeps the result below 1.
    return angle / (2 * Pi) >= 1 ? 0 : angle / (2 * Pi);
}

double Hash01(std::int64_t x, std::int64_t y, std::uint32_t seed) { return HashPoint(x, y, seed) / 4294967296.0; }

double GradientNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation, picks the cell: -0.3 lies in cell -1 at offset 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double dx = x - fx, dy = y - fy;
    auto corner = [&](int cx, int cy) {
        // The low four bits of the hash choose one of the 16 gradients; its dot product with the
        // offset from that corner is the corner's contribution.
        const auto& g = Gradients()[HashPoint(ix + cx, iy + cy, seed) & 15];
        return g.first * (dx - cx) + g.second * (dy - cy);
    };
    const double u = Fade(dx), v = Fade(dy);
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    return top + (bottom - top) * v;
}

double Fractal(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, amplitude = 1, total = 0, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        // A separate seed per octave keeps the layers from repeating one lattice pattern at
        // different scales.
        sum += amplitude * GradientNoise(x * frequency, y * frequency, seed + 977u * o);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    // Dividing by the summed weights (1.75 for three octaves) makes the spread independent of the
    // count. octaves must be at least 1, and nothing clamps the result.
    return 0.5 + sum / total;
}

std::uint64_t Dice::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the largest result is still below 1.
double Dice::Unit() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }

double Dice::Range(double low, double high) { return low + (high - low) * Unit(); }

int Dice::Below(int n) { return static_cast<int>(Unit() * n); }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height)
{
}

// Pixels off the canvas are dropped here, and alpha is capped at 1 so that Mix cannot overshoot.
void Canvas::Blend(int x, int y, Colour colour, double alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    Colour& p = At(x, y);
    p = Mix(p, colour, std::min(alpha, 1.0));
}

void Canvas::Disc(double cx, double cy, double radius, Colour colour, double alpha)
{
    Ellipse(cx, cy, radius, radius, colour, alpha);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Colour colour, double alpha)
{
    const int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    const int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    const double scale = std::min(rx, ry);
    for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Scaling by the smaller radius turns the normalised distance into pixels, exactly for
            // a circle; a flat ellipse gets softer tips. Both radii must be positive.
            const double distance = (std::sqrt(dx * dx + dy * dy) - 1) * scale;
            Blend(x, y, colour, alpha * Clamp01(0.5 - distance));
        }
}

void Canvas::Box(double left, double top, double right, double bottom, Colour colour, double alpha)
{
    for (int y = std::max(static_cast<int>(std::floor(top)), 0); y < std::min(static_cast<int>(std::ceil(bottom)), height_); ++y)
        for (int x = std::max(static_cast<int>(std::floor(left)), 0); x < std::min(static_cast<int>(std::ceil(right)), width_);
             ++x) {
            // Coverage is the overlap of the pixel's square with the box: a left edge at 2.25
            // gives pixel 2 a width of 0.75.
            const double cover = (std::min(right, x + 1.0) - std::max(left, static_cast<double>(x))) *
                                 (std::min(bottom, y + 1.0) - std::max(top, static_cast<double>(y)));
            Blend(x, y, colour, alpha * Clamp01(cover));
        }
}

void Canvas::Segment(double x0, double y0, double x1, double y1, double width, Colour colour, double alpha)
{
    const double half = width / 2;
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Clamping the projection to the ends is what rounds them. A zero-length segment
            // becomes a dot instead of dividing by zero.
            const double t = length2 > 0 ? Clamp01((px * dx + py * dy) / length2) : 0;
            const double ex = px - t * dx, ey = py - t * dy;
            Blend(x, y, colour, alpha * Clamp01(half - std::sqrt(ex * ex + ey * ey) + 0.5));
        }
}

void Canvas::Glow(double cx, double cy, double radius, Colour colour, double strength)
{
    for (int y = std::max(static_cast<int>(cy - radius), 0); y <= std::min(static_cast<int>(cy + radius), height_ - 1); ++y)
        for (int x = std::max(static_cast<int>(cx - radius), 0); x <= std::min(static_cast<int>(cx + radius), width_ - 1);
             ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double fall = 1 - std::sqrt(dx * dx + dy * dy) / radius;
            // The test matters because squaring would make a negative fall bright again in the
            // corners of the box. Halfway out, a quarter of the strength remains.
            if (fall > 0) At(x, y) = Screen(At(x, y), colour * (strength * fall * fall));
        }
}

void Canvas::Polygon(const std::vector<std::pair<double, double>>& points, Colour colour, double alpha)
{
    if (points.size() < 3) return;
    double minX = points[0].first, maxX = minX, minY = points[0].second, maxY = minY;
    for (const auto& [px, py] : points) {
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    auto inside = [&](double sx, double sy) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // The uneven comparison counts a shared vertex once and skips horizontal edges, so yj
            // - yi is never zero in the division.
            if ((yi > sy) != (yj > sy) && sx < (xj - xi) * (sy - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    for (int y = std::max(static_cast<int>(std::floor(minY)), 0); y <= std::min(static_cast<int>(maxY), height_ - 1); ++y)
        for (int x = std::max(static_cast<int>(std::floor(minX)), 0); x <= std::min(static_cast<int>(maxX), width_ - 1); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            Blend(x, y, colour, alpha * hits / 16.0);
        }
}

RgbImage Canvas::ToImage() const
{
    RgbImage image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Colour& c = At(x, y);
            std::uint8_t* p = image.At(x, y);
            // Adding 0.5 before the floor rounds to nearest: 0.5 becomes 128. The bytes go out in
            // the order red, green, blue.
            p[0] = static_cast<std::uint8_t>(std::floor(Clamp01(c.R) * 255 + 0.5));
            p[1] = static_cast<std::uint8_t>(std::floor(Clamp01(c.G) * 255 + 0.5));
            p[2] = static_cast<std::uint8_t>(std::floor(Clamp01(c.B) * 255 + 0.5));
        }
    return image;
}
