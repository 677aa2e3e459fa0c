// Round 6: a floor mosaic: a sun medallion in a sea of waves inside a patterned border, all of
// small stones set in mortar.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <cmath>

namespace {

constexpr int StoneGrid = 6;  // pixels between stone centres

// The design the stones are coloured from, on the unit square.
Colour Design(double u, double v)
{
    const double edge = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v));
    if (edge < 0.09) {  // border: a zigzag band between two dark lines
        if (edge < 0.02 || edge > 0.075) return Rgb(40, 30, 36);
        const double along = (u < 0.09 || u > 0.91) ? v : u;
        const double zig = std::fabs(along * 12 - std::floor(along * 12) - 0.5) * 2;  // 0..1 triangle wave
        return (edge - 0.02) / 0.055 < zig ? Rgb(190, 86, 50) : Rgb(236, 214, 170);
    }
    const double dx = u - 0.5, dy = v - 0.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = AngleTurns(dx, dy);
    const double warm = Clamp01(0.5 + dx * 1.5);  // the medallion warms from left to right
    if (r < 0.07) return Mix(Rgb(255, 226, 90), Rgb(240, 150, 40), SmoothStep(0.03, 0.07, r));
    if (r < 0.2) {
        const double petal = std::fabs(Cosine(a * 6));
        const double outline = 0.07 + 0.13 * std::sqrt(petal);
        if (r < outline - 0.018)
            return Mix(Mix(Rgb(150, 20, 50), Rgb(200, 40, 40), warm), Rgb(240, 90, 80), 0.5 * (r - 0.07) / 0.13);
        if (r < outline) return Rgb(250, 240, 214);
        return Mix(Rgb(30, 50, 110), Rgb(60, 30, 100), warm);
    }
    if (r < 0.235) return Rgb(240, 226, 190);
    if (r < 0.37) {  // an eight-pointed star on blue
        const double spike = 0.235 + 0.135 * (1 - std::fabs(a * 16 - std::floor(a * 16) - 0.5) * 2);
        if (r < spike) return Mix(Rgb(230, 170, 50), Rgb(250, 220, 120), (r - 0.235) / 0.135);
        return Mix(Mix(Rgb(20, 70, 130), Rgb(70, 40, 120), warm), Rgb(40, 120, 160), (r - 0.235) / 0.135);
    }
    if (r < 0.395) return Rgb(170, 70, 40);
    // The sea around the medallion: rolling waves whose colour drifts across the floor.
    const double wave = Sine(v * 9 + 0.6 * Sine(u * 3 + v) + 0.08 * r * 30);
    const Colour deep = Mix(Rgb(20, 90, 120), Rgb(40, 50, 120), u * 0.7 + v * 0.3);
    const Colour light = Mix(Rgb(100, 200, 190), Rgb(150, 170, 230), u);
    if (wave > 0.75) return Rgb(236, 240, 230);
    return Mix(deep, light, SmoothStep(-0.6, 0.7, wave));
}

}

RgbImage PaintMosaic(int side)
{
    Canvas canvas(side, side);
    const int cells = side / StoneGrid + 2;
    // Stone centres: one per grid cell, nudged at random.
    std::vector<std::pair<double, double>> centres(static_cast<std::size_t>(cells) * cells);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
            centres[static_cast<std::size_t>(j) * cells + i] = {
                (i - 0.5 + 0.2 + 0.6 * Hash01(i, j, 601)) * StoneGrid,
                (j - 0.5 + 0.2 + 0.6 * Hash01(i, j, 602)) * StoneGrid};
    canvas.Shade([&](double x, double y, Colour) {
        const int ci = static_cast<int>(x / StoneGrid + 0.5), cj = static_cast<int>(y / StoneGrid + 0.5);
        double best = 1e9, second = 1e9;
        int bi = 0, bj = 0;
        for (int j = cj - 1; j <= cj + 1; ++j)
            for (int i = ci - 1; i <= ci + 1; ++i) {
                if (i < 0 || j < 0 || i >= cells || j >= cells) continue;
                const auto [sx, sy] = centres[static_cast<std::size_t>(j) * cells + i];
                const double d = std::sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy));
                if (d < best) {
                    second = best;
                    best = d;
                    bi = i;
                    bj = j;
                } else if (d < second) {
                    second = d;
                }
            }
        const auto [sx, sy] = centres[static_cast<std::size_t>(bj) * cells + bi];
        Colour stone = Design(sx / side, sy / side);
        // Each stone its own shade, a little glaze texture, and a rounded edge.
        stone = stone * (0.86 + 0.22 * Hash01(bi, bj, 603)) * (0.94 + 0.12 * Fractal(x * 0.4, y * 0.4, 2, 604));
        const double gap = (second - best) / 2;
        stone = stone * (0.8 + 0.2 * SmoothStep(0.4, 2.0, gap));
        const Colour mortar = Mix(Rgb(120, 110, 96), Rgb(170, 160, 140), Fractal(x * 0.2, y * 0.2, 3, 605));
        return Mix(mortar, stone, SmoothStep(0.3, 0.9, gap));
    });
    return canvas.ToImage();
}
