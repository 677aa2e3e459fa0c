// Round 1: snowy peaks at sunset above a lake, a meadow with fir trees in front.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <cmath>

namespace {

// Colours each pixel by height: sky and two mountain ranges above LakeTop, then lake down to a
// wavy shore, then meadow. The lake calls the same backdrop function with its height mirrored, so
// a change to sky or ranges also appears in the water. Path, flowers and firs are then painted
// over the result, in that order. Heights are fractions of the side growing downwards, so a
// smaller ridge value means a higher peak.
constexpr double SunU = 0.74, SunV = 0.30;
constexpr double LakeTop = 0.62;

// Sharp-crested noise: 1 along creases, falling away on both sides.
double Ridged(double u, double v, int octaves, std::uint32_t seed)
{
    // Sums octaves of folded noise, halving the weight each time; with n at 1 throughout, five
    // octaves give 0.96875.
    double sum = 0, amplitude = 0.5, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        // The fold puts the peak where the noise crosses zero, and squaring narrows it: noise of
        // 0.25 gives n = 0.6 and contributes 0.36.
        const double n = 1 - std::fabs(GradientNoise(u * frequency, v * frequency, seed + o) * 1.6);
        sum += amplitude * n * n;
        amplitude *= 0.5;
        // A factor of 2.1 instead of 2 keeps the grids of successive octaves from lining up.
        frequency *= 2.1;
    }
    return sum;
}

// A one-dimensional cut through the noise. A ridged value of 0.5 puts the skyline at 0.33.
double FarRidge(double u) { return 0.50 - 0.34 * Ridged(u * 3.2 + 0.4, 0.5, 5, 11); }

// How the rock face turns towards the sun: the sideways slope of a creased relief.
double RockLight(double u, double v)
{
    const double e = 0.003;
    const double relief = Ridged(u * 9 + v * 2, v * 3, 4, 15);
    // A central difference in u alone, so both samples must use the same scales, octaves and seed
    // as relief. A slope of 5 with relief 0.5 gives light 0.78 below.
    const double slope = (Ridged((u + e) * 9 + v * 2, v * 3, 4, 15) - Ridged((u - e) * 9 + v * 2, v * 3, 4, 15)) / (2 * e);
    return Clamp01(0.5 + 0.05 * slope + 0.3 * (relief - 0.4));
}
// Even a noise value of 1 gives only 0.57, above LakeTop, so woods meet the water without a gap.
double NearRidge(double u) { return 0.44 + 0.13 * Fractal(u * 3.4 + 8.0, 2.3, 5, 12); }

// The two gradients share their colour at v = 0.3, so no seam shows there; the second ends at
// 0.62, the height of LakeTop.
Colour Sky(double u, double v)
{
    Colour c = v < 0.3 ? Mix(Rgb(34, 46, 120), Rgb(118, 92, 170), v / 0.3)
                       : Mix(Rgb(118, 92, 170), Rgb(255, 160, 110), Clamp01((v - 0.3) / 0.32));
    c = Mix(c, Rgb(70, 120, 190), 0.35 * (1 - u) * (1 - v));  // cooler away from the sun
    const double du = u - SunU, dv = (v - SunV) * 1.2;
    const double d2 = du * du + dv * dv;
    c = Screen(c, Rgb(255, 200, 120) * (0.012 / (0.012 + d2)));
    const double cloud = SmoothStep(0.48, 0.72, Fractal(u * 4 + 1.7, v * 11, 5, 3));
    const Colour lit = Mix(Rgb(150, 90, 160), Rgb(255, 190, 150), Clamp01(u * 1.2 - 0.1));
    c = Mix(c, lit, cloud * 0.8 * SmoothStep(0.05, 0.2, v));
    // Comes last so that clouds do not cover the sun. Comparing squares spares most pixels the
    // root, and the stretched dv makes the disc slightly flatter than wide.
    if (d2 < 0.045 * 0.045) c = Mix(Rgb(255, 246, 210), c, SmoothStep(0.04, 0.045, std::sqrt(d2)));
    return c;
}

// The parameter far is the skyline height at this u, so depth measures how far below the crest the
// point lies.
Colour FarRange(double u, double v, double far)
{
    const double light = RockLight(u, v);
    Colour rock = Mix(Rgb(62, 52, 104), Rgb(190, 120, 120), light);
    const double depth = v - far;
    // Snow clings to the high ground and to the lit crests a little lower down.
    const double snowLine = 0.03 + 0.12 * (1 - far / 0.5) + 0.1 * light * light;
    const Colour snow = Mix(Rgb(128, 128, 196), Rgb(255, 232, 220), light);
    // For a skyline at 0.3 and light 0.5, snowLine is 0.103: snow lies above that depth and rock
    // below, blended across 0.016.
    rock = Mix(snow, rock, SmoothStep(snowLine - 0.008, snowLine + 0.008, depth));
    return Mix(rock, Rgb(200, 130, 170), 0.45 * SmoothStep(0.02, 0.3, depth));  // haze
}

Colour Woods(double u, double v, double near)
{
    const double depth = v - near;
    const double crowns = Fractal(u * 90, v * 50, 3, 31);
    Colour forest = Mix(Rgb(22, 56, 60), Rgb(96, 130, 84), crowns);
    forest = Mix(forest, Rgb(130, 110, 150), 0.45 * (1 - SmoothStep(0.0, 0.08, depth)));
    return Mix(forest, Rgb(200, 140, 90), 0.3 * u * SmoothStep(0.0, 0.15, depth));
}

// Everything above the lake: sky and two mountain ranges, edges blended over one pixel.
Colour Backdrop(double u, double v, double pixel)
{
    const double far = FarRidge(u);
    // The wooded range's edge is a row of tree tops.
    const double near = NearRidge(u) - 0.012 * std::fabs(GradientNoise(u * 70, 0.5, 13));
    // Cover is one half exactly on the edge and reaches 0 or 1 half a pixel away.
    const double farCover = Clamp01((v - far) / pixel + 0.5), nearCover = Clamp01((v - near) / pixel + 0.5);
    // Where the far range covers fully, the sky is skipped; the empty colour is then replaced by
    // one of the ranges.
    Colour c = farCover < 1 ? Sky(u, v) : Colour{};
    if (farCover > 0 && nearCover < 1) c = Mix(c, FarRange(u, v, far), farCover);
    if (nearCover > 0) c = Mix(c, Woods(u, v, near), nearCover);
    return c;
}

// Shared by the pixel shading and the flowers so both agree on the waterline. The last term
// narrows the lake towards the right.
double Shore(double u) { return LakeTop + 0.1 + 0.05 * Fractal(u * 3 + 20, 1.0, 4, 41) - 0.08 * u; }

}

RgbImage PaintMountainValley(int side)
{
    Canvas canvas(side, side);
    canvas.Shade([&](double x, double y, Colour) {
        const double u = x / side, v = y / side;
        if (v < LakeTop) return Backdrop(u, v, 1.0 / side);
        const double shore = Shore(u);
        if (v < shore) {
            const double ripple = 0.006 * (GradientNoise(u * 8, v * 120, 51));
            // Height 0.7 reads the backdrop at 0.54. The sun at 0.30 would mirror at 0.94, where
            // there is meadow, so the glitter below carries its light instead.
            Colour water = Backdrop(u + ripple, 2 * LakeTop - v, 1.0 / side) * 0.78 + Rgb(10, 24, 40);
            const double glitter = SmoothStep(0.6, 0.75, Fractal(u * 30, v * 160, 2, 52));
            water = Mix(water, Rgb(255, 210, 160), glitter * Clamp01(1 - std::fabs(u - SunU) * 4));
            return water;
        }
        const double grass = Fractal(u * 40, v * 18, 5, 61);
        Colour meadow = Mix(Rgb(60, 120, 40), Rgb(190, 190, 70), Clamp01(u * 0.9 + (v - shore) * 0.5));
        meadow = Mix(meadow, Rgb(40, 80, 30), Clamp01(grass * 1.2 - 0.2) * 0.7);
        return Mix(meadow, Rgb(255, 180, 100), 0.2 * SmoothStep(0.0, 0.05, v - shore) * u);
    });

    // A winding path from the front edge to the shore.
    for (int i = 0; i < 60; ++i) {
        const double t = i / 59.0;
        // Starts just below the picture. Steps of about 0.0044 are smaller than the smallest
        // radius, 0.01, so the discs merge into a band.
        const double v = 1.02 - t * 0.26;
        const double u = 0.58 + 0.12 * Sine(t * 0.9) - 0.1 * t;
        canvas.Disc(u * side, v * side, side * (0.035 - 0.025 * t), Rgb(196, 164, 118), 0.85);
    }

    Dice dice(7);
    for (int i = 0; i < 420; ++i) {  // meadow flowers, denser and bigger in front
        // The root pushes flowers forward: a draw of 0.25 already lands at 0.85.
        const double u = dice.Unit(), v = 0.7 + 0.3 * std::sqrt(dice.Unit());
        // Skips flowers that would fall in the water or right on its edge.
        if (v < Shore(u) + 0.01) continue;
        const Colour colours[] = {Rgb(250, 240, 90), Rgb(240, 70, 80), Rgb(250, 250, 240), Rgb(180, 110, 230)};
        const double size = side * (0.0015 + 0.014 * (v - 0.7) * (v - 0.7) / 0.3);
        canvas.Disc(u * side, v * side, size, colours[dice.Below(4)], 0.9);
    }

    // Fir trees on the left bank, back to front.
    const double firs[][3] = {{0.05, 0.80, 0.22}, {0.13, 0.78, 0.17}, {0.20, 0.84, 0.25}, {0.92, 0.76, 0.14},
                              {0.30, 0.95, 0.30}, {0.02, 1.00, 0.33}};
    for (const auto& f : firs) {
        const double cx = f[0] * side, base = f[1] * side, height = f[2] * side;
        canvas.Box(cx - height * 0.03, base - height * 0.15, cx + height * 0.03, base, Rgb(80, 50, 30));
        for (int tier = 0; tier < 4; ++tier) {
            // In heights above the base, tiers run from 1.0 to 0.55 down to 0.4 to 0.1. They
            // overlap, leaving no gaps, and the bottom tenth of the trunk stays visible.
            const double top = base - height * (1.0 - tier * 0.2), bottom = base - height * (0.55 - tier * 0.15);
            const double half = height * (0.16 + tier * 0.05);
            const Colour shade = Mix(Rgb(24, 60, 40), Rgb(60, 110, 60), tier / 4.0);
            canvas.Polygon({{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, shade);
            // A translucent sliver over the right flank, so the tier's own shade still shows
            // through.
            canvas.Polygon({{cx, top}, {cx + half, bottom}, {cx + half * 0.3, bottom}}, Rgb(150, 130, 70), 0.35);
        }
    }
    return canvas.ToImage();
}
