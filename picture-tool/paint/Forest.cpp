// Round 7: morning in an old forest: sun rays through the mist, mossy trunks, ferns and mushrooms.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SunU = 0.62, SunV = -0.05;
constexpr double FloorTop = 0.66;

// Brightness of the sun's rays at a point: noise around the sun, read by direction only.
double Rays(double u, double v)
{
    const double a = AngleTurns(u - SunU, SunV - v);
    return SmoothStep(0.45, 0.8, Fractal(a * 60, 0.5, 3, 701)) * SmoothStep(0.0, 0.3, v - SunV);
}

Colour Mist(double u, double v)
{
    const double du = u - SunU, dv = v - SunV, d2 = du * du + dv * dv;
    Colour c = Mix(Rgb(120, 150, 100), Rgb(60, 100, 80), Clamp01(v * 1.3));
    c = Mix(c, Rgb(80, 110, 130), 0.4 * (1 - u) * v);  // cooler shade on the left
    return Screen(c, Rgb(255, 236, 170) * (0.06 / (0.06 + d2 * 3)));
}

struct Trunk {
    double Centre, Width, Lean;  // in units of the side; lean: sideways shift per unit of height
    double Depth;                // 0 near .. 1 far: far trunks are paler and bluer
    double Root;                 // where it meets the ground
};

double TrunkCover(const Trunk& t, double u, double v, double pixel)
{
    if (v > t.Root) return 0;
    const double rise = (v - t.Root + 0.05) / 0.05;
    const double flare = rise > 0 ? t.Width * 0.35 * rise * rise : 0;  // roots spread at the foot
    const double centre = t.Centre + t.Lean * (t.Root - v);
    return Clamp01((t.Width / 2 + flare - std::fabs(u - centre)) / pixel + 0.5);
}

Colour Bark(const Trunk& t, double u, double v, std::uint32_t seed)
{
    const double centre = t.Centre + t.Lean * (t.Root - v);
    const double across = Clamp01((u - centre) / t.Width + 0.5);  // 0 left edge .. 1 right edge
    // Bark plates: long vertical ridges broken by short horizontal cracks.
    const double ridges = Fractal(across * 6, v * 14, 4, seed);
    const double plates = SmoothStep(0.1, 0.3, std::fabs(GradientNoise(across * 5, v * 40, seed + 1)));
    Colour c = Mix(Rgb(52, 42, 36), Rgb(150, 132, 112), ridges * (0.55 + 0.45 * plates));
    // Moss climbs the shady side, highest near the ground.
    const double moss = SmoothStep(0.6, 0.8, Fractal(across * 4, v * 8, 3, seed + 2) + (1 - across) * 0.25 + (v - 0.5) * 0.6);
    c = Mix(c, Mix(Rgb(70, 110, 30), Rgb(140, 170, 60), ridges), moss * 0.85);
    const double round = 0.5 + 0.8 * Sine(across * 0.5) * (0.4 + 0.6 * across);  // lit from the right
    c = c * round;
    c = Screen(c, Rgb(255, 230, 160) * (0.5 * Rays(u, v)));
    return Mix(c, Mist(u, v), t.Depth * 0.75);
}

Colour Ground(double u, double v)
{
    const double depth = (v - FloorTop) / (1 - FloorTop);  // 0 far .. 1 near
    const double z = 1 / (depth + 0.15);
    const double litter = Fractal(u * z * 6, z * 4, 5, 711);
    Colour c = Mix(Rgb(40, 74, 30), Rgb(110, 120, 50), litter);
    c = Mix(c, Rgb(150, 90, 40), SmoothStep(0.6, 0.75, Fractal(u * z * 14, z * 9, 2, 712)) * 0.6);  // fallen leaves
    // A path of bare earth winding away towards the light.
    const double pathCentre = 0.56 + 0.12 * Sine(depth * 0.9 + 0.1);
    const double pathHalf = 0.012 + 0.13 * depth * std::sqrt(depth);
    const double onPath = 1 - SmoothStep(pathHalf * 0.75, pathHalf, std::fabs(u - pathCentre));
    c = Mix(c, Mix(Rgb(120, 96, 66), Rgb(190, 164, 120), litter), onPath * 0.9);
    c = Mix(Mist(u, v), c, SmoothStep(0.0, 0.35, depth));
    return Screen(c, Rgb(255, 230, 160) * (0.35 * Rays(u, v)));
}

}

RgbImage PaintForest(int side)
{
    Canvas canvas(side, side);
    const double pixel = 1.0 / side;
    canvas.Shade([&](double x, double y, Colour) {
        const double u = x / side, v = y / side;
        Colour c = v < FloorTop ? Mist(u, v) : Ground(u, v);
        // Far woods: a haze of thin trunks and foliage.
        const double farWoods = Fractal(u * 40, v * 2, 3, 721);
        if (v < FloorTop + 0.02) c = Mix(c, Mix(Rgb(70, 100, 90), Rgb(110, 140, 110), v), 0.4 * SmoothStep(0.5, 0.7, farWoods));
        return Screen(c, Rgb(255, 240, 190) * (0.45 * Rays(u, v)));
    });

    // Trunks from the back to the front.
    Dice dice(707);
    std::vector<Trunk> trunks;
    for (int i = 0; i < 9; ++i)
        trunks.push_back({dice.Range(0.0, 1.0), dice.Range(0.015, 0.03), dice.Range(-0.03, 0.03), 0.7,
                          FloorTop + dice.Range(0.0, 0.04)});
    for (int i = 0; i < 5; ++i)
        trunks.push_back({dice.Range(0.05, 0.95), dice.Range(0.04, 0.06), dice.Range(-0.04, 0.04), 0.4,
                          FloorTop + dice.Range(0.05, 0.1)});
    trunks.push_back({0.08, 0.13, 0.02, 0.0, 1.1});
    trunks.push_back({0.9, 0.11, -0.03, 0.0, 1.05});
    trunks.push_back({0.36, 0.08, 0.01, 0.1, 0.9});
    std::uint32_t seed = 730;
    for (const Trunk& t : trunks) {
        seed += 7;
        const double reach = t.Width * 0.9 + std::fabs(t.Lean) * t.Root + 2 * pixel;
        canvas.ShadeArea((t.Centre - reach) * side, 0, (t.Centre + reach) * side, t.Root * side + 1, [&](double x, double y, Colour c) {
            const double u = x / side, v = y / side;
            const double cover = TrunkCover(t, u, v, pixel);
            return cover > 0 ? Mix(c, Bark(t, u, v, seed), cover) : c;
        });
    }

    // The canopy along the top: a dark mass, then single leaves at every angle over it.
    auto canopy = [](double u, double v) { return Fractal(u * 9, v * 9, 5, 741) + 0.35 - v * 1.8; };
    canvas.Shade([&](double x, double y, Colour c) {
        const double u = x / side, v = y / side;
        const double cover = SmoothStep(0.45, 0.5, canopy(u, v));
        return cover > 0 ? Mix(c, Mix(Rgb(16, 40, 18), Rgb(40, 80, 26), Fractal(u * 30, v * 30, 2, 742)), cover) : c;
    });
    for (int i = 0; i < 2600; ++i) {
        const double u = dice.Unit(), v = dice.Range(0.0, 0.45);
        if (canopy(u, v) < 0.42) continue;
        const double x = u * side, y = v * side, length = dice.Range(3, 6), turn = dice.Unit();
        const double ax = Cosine(turn) * length, ay = Sine(turn) * length;
        const double sunny = Clamp01(1 - std::fabs(u - SunU) * 2.2) * dice.Unit();
        const Colour leaf = Mix(Mix(Rgb(30, 70, 24), Rgb(80, 130, 40), dice.Unit()), Rgb(190, 220, 100), sunny);
        canvas.Polygon({{x - ax, y - ay}, {x - ay * 0.4, y + ax * 0.4}, {x + ax, y + ay}, {x + ay * 0.4, y - ax * 0.4}}, leaf);
    }

    // Ferns: fans of fronds, each a curved stem with leaflets.
    for (int i = 0; i < 18; ++i) {
        const double fx = dice.Unit() * side, fy = dice.Range(0.72, 1.04) * side;
        const double size = (0.07 + 0.3 * (fy / side - 0.7)) * side;
        for (int frond = 0; frond < 7; ++frond) {
            const double turn = 0.06 + 0.38 * frond / 6.0 + dice.Range(-0.02, 0.02);
            const double dx = Cosine(turn), dy = -Sine(turn);
            double px = fx, py = fy;
            for (int step = 0; step < 10; ++step) {
                const double t = step / 10.0;
                const double nx = px + dx * size * 0.1, ny = py + dy * size * 0.1 + t * size * 0.05;
                const Colour green = Mix(Rgb(50, 120, 40), Rgb(150, 200, 70), dice.Unit() * 0.6 + 0.2);
                canvas.Segment(px, py, nx, ny, 1.2, green);
                const double leaflet = size * 0.14 * (1 - t);
                canvas.Segment(nx, ny, nx - dy * leaflet, ny + dx * leaflet, 1.5, green, 0.9);
                canvas.Segment(nx, ny, nx + dy * leaflet, ny - dx * leaflet, 1.5, green, 0.9);
                px = nx;
                py = ny;
            }
        }
    }

    // Toadstools at the feet of the trees.
    const double mushrooms[][3] = {{0.17, 0.93, 1.0}, {0.21, 0.95, 0.7}, {0.45, 0.87, 0.8}, {0.8, 0.97, 1.1}, {0.74, 0.8, 0.5}};
    for (const auto& m : mushrooms) {
        const double mx = m[0] * side, my = m[1] * side, s = m[2] * 0.04 * side;
        canvas.Polygon({{mx - s * 0.22, my - s}, {mx + s * 0.22, my - s}, {mx + s * 0.3, my}, {mx - s * 0.3, my}},
                       Rgb(236, 226, 206));
        // The cap: a half ellipse, darker at the rim, lit from the upper right.
        canvas.ShadeArea(mx - 1.2 * s, my - 2 * s, mx + 1.2 * s, my, [&](double x, double y, Colour c) {
            const double dx = (x - mx) / s, dy = (y - my + s) / (s * 0.75);
            if (dy > 0.05 || dx * dx + dy * dy > 1.2) return c;
            const double cover = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * s * 0.7 + 0.5) * Clamp01((0.05 - dy) * s + 0.5);
            const Colour cap = Mix(Rgb(230, 60, 40), Rgb(140, 16, 20), Clamp01(0.5 - 0.5 * dx + 0.6 * dy));
            return Mix(c, cap, cover);
        });
        for (int d = 0; d < 6; ++d)
            canvas.Disc(mx + dice.Range(-0.65, 0.65) * s, my - s * dice.Range(1.15, 1.55), s * 0.1, Rgb(250, 248, 236));
    }
    return canvas.ToImage();
}
