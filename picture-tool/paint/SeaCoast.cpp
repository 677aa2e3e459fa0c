// Round 2: a summer coast: clouds over the sea, a lighthouse on the cliff, a sailing boat, a beach.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <cmath>

namespace {

// Paints the coast from back to front, so each step covers what earlier ones left and the order of
// the calls matters. A first pass over all pixels chooses sky or sea and lays the beach and its
// foam on top; a second adds the cliff, and polygons, boxes and strokes then add the lighthouse,
// boats and gulls. Positions are fractions of the side, with v growing downwards, so the layout
// scales with the picture. Noise seeds and the dice seed are fixed, which makes the result
// repeatable.
constexpr double Horizon = 0.42;
// SunU also places the column of glitter in Sea, so the glow and its reflection move together.
constexpr double SunU = 0.30, SunV = 0.12;

double CloudDensity(double u, double v)
{
    // The band is full between v = 0.14 and 0.30. There noise above about 0.39 already forms
    // cloud; outside the band it must pass about 0.82.
    const double band = SmoothStep(0.02, 0.14, v) * (1 - SmoothStep(0.30, 0.40, v));
    return SmoothStep(0.45, 0.68, Fractal(u * 3.2 + 4, v * 6.5, 6, 101) * (0.55 + 0.6 * band));
}

Colour Sky(double u, double v)
{
    Colour c = Mix(Rgb(36, 96, 196), Rgb(196, 226, 242), Clamp01(v / Horizon));
    c = Mix(c, Rgb(80, 60, 170), 0.25 * (1 - v / Horizon) * u);  // deeper blue away from the sun
    const double du = u - SunU, dv = v - SunV, d2 = du * du + dv * dv;
    // The halo is full at the sun, drops to half at a distance of about 0.063 and never quite
    // reaches zero.
    c = Screen(c, Rgb(255, 240, 200) * (0.004 / (0.004 + d2)));
    const double density = CloudDensity(u, v);
    if (density > 0) {
        // Shading compares the density here with a sample slightly left and below. Equal densities
        // give 0.55, and a drop of 0.15 towards that sample gives full brightness.
        const double lit = Clamp01(0.55 + 3 * (density - CloudDensity(u - 0.01, v + 0.02)));
        const Colour cloud = Mix(Rgb(130, 146, 176), Rgb(255, 252, 246), lit);
        c = Mix(c, cloud, density);
    }
    return c;
}

Colour Sea(double u, double v)
{
    const double depth = v - Horizon;
    // Noise coordinates multiplied by z shrink the waves with distance. The 0.02 keeps z finite:
    // 50 at the horizon, about 1.7 at the bottom edge. Callers must pass v at or below the horizon
    // line.
    const double z = 1 / (depth + 0.02);  // distance from the viewer, growing towards the horizon
    const double waves = Fractal((u - 0.5) * z * 0.9, z * 0.35 + u * 0.3, 5, 111);
    Colour c = Mix(Rgb(34, 84, 140), Rgb(22, 140, 160), SmoothStep(0.0, 0.35, depth));
    c = Mix(c, Rgb(90, 200, 190), SmoothStep(0.3, 0.55, depth + 0.2 * u));
    c = Mix(c, Rgb(180, 214, 236), 0.5 * (1 - SmoothStep(0.0, 0.06, depth)));  // sky in the far water
    // Noise averages 0.5, so this factor averages 1 and varies the brightness without shifting it
    // overall.
    c = c * (0.75 + 0.5 * waves);
    const double crest = SmoothStep(0.66, 0.78, Fractal((u - 0.5) * z * 2.2, z * 0.9, 3, 113));
    c = Mix(c, Rgb(236, 248, 250), crest * 0.6 * (1 - SmoothStep(0.2, 0.5, depth)));
    // Sunlight glitters in a column below the sun, fading towards the shore.
    const double column = Clamp01(1 - std::fabs(u - SunU) / (0.05 + depth * 0.25));
    const double sparkle = SmoothStep(0.6, 0.72, Fractal((u - 0.5) * z * 4, z * 2.5, 2, 112));
    c = Mix(c, Rgb(255, 250, 220), column * sparkle * (1 - SmoothStep(0.1, 0.4, depth)));
    // In the shallows the sunlight makes a net of bright lines on the bottom.
    const double net = 1 - std::fabs(GradientNoise(u * 26, v * 34, 114) + 0.5 * GradientNoise(u * 52, v * 68, 115));
    // The net is brightest where the combined noise crosses zero, which is why it forms thin
    // connected lines and not spots.
    return Mix(c, Rgb(200, 250, 240), 0.45 * SmoothStep(0.86, 0.97, net) * SmoothStep(0.25, 0.45, depth));
}

// Gives the v of the waterline. It starts near 1.02, below the picture, and rises to about 0.72 at
// the right, so sand appears only from about u = 0.26 onwards.
double BeachEdge(double u) { return 1.02 - 0.3 * u * u + 0.015 * GradientNoise(u * 9, 0.3, 121); }

Colour Beach(double u, double v, double edge)
{
    const double inland = v - edge;
    const double grain = Fractal(u * 120, v * 120, 2, 122);
    // Sand lightens away from the water: 0.05 inland with a grain of 0.5 gives 0.4 + 0.15 = 0.55
    // of the way to the pale tone.
    Colour sand = Mix(Rgb(226, 196, 140), Rgb(246, 226, 180), Clamp01(inland * 8 + 0.3 * grain));
    sand = Mix(sand, Rgb(170, 140, 100), 0.5 * (1 - SmoothStep(0.0, 0.03, inland)));  // wet edge
    // The phase changes faster with v than with u, so the ripples lie nearly flat; the noise bends
    // them.
    const double ripples = Sine(u * 40 + v * 90 + 3 * Fractal(u * 5, v * 5, 3, 123));
    return sand * (0.92 + 0.06 * ripples + 0.1 * grain);
}

// Gives the u of the cliff's right side at height v, about 0.22 at v = 0.35 before the noise. The
// rock's coverage and the surf both use it, so they stay aligned.
double CliffEdge(double v) { return 0.22 + 0.08 * (v - 0.35) + 0.05 * GradientNoise(v * 8, 2.5, 131); }

}

RgbImage PaintSeaCoast(int side)
{
    Canvas canvas(side, side);
    const double pixel = 1.0 / side;
    canvas.Shade([&](double x, double y, Colour) {
        const double u = x / side, v = y / side;
        Colour c = v < Horizon ? Sky(u, v) : Sea(u, v);
        const double edge = BeachEdge(u);
        // Dividing by the pixel size spreads the edge over one pixel, with half coverage exactly
        // on the waterline.
        const double beach = Clamp01((v - edge) / pixel + 0.5);
        if (beach > 0) c = Mix(c, Beach(u, v, edge), beach);
        // Foam where the waves run up the sand.
        const double foam = std::fabs(v - edge + 0.012 + 0.006 * Sine(u * 7 + 0.2));
        // The foam line lies about 0.012 on the water side of the edge, and the noise factor
        // breaks it into patches.
        c = Mix(c, Rgb(250, 252, 255), 0.85 * (1 - SmoothStep(0.0, 0.008, foam)) * Fractal(u * 40, v * 20, 2, 124));
        return c;
    });

    // The cliff and its grassy top, on the left.
    canvas.Shade([&](double x, double y, Colour c) {
        const double u = x / side, v = y / side;
        const double top = 0.34 + 0.03 * u;
        // Skips the noise for everything above the cliff. The margin of 0.01 leaves room for the
        // soft top edge, which needs half a pixel.
        if (v < top - 0.01) return c;
        const double cover = Clamp01((CliffEdge(v) - u) / pixel + 0.5) * Clamp01((v - top) / pixel + 0.5);
        if (cover <= 0) return c;
        // Tilted layers of rock, broken by cracks, lit from the sea side.
        const double warp = Fractal(u * 6, v * 6, 4, 132);
        const double layers = 0.5 + 0.5 * Sine(v * 18 - u * 3 + warp * 2);
        const double cracks = SmoothStep(0.0, 0.05, std::fabs(GradientNoise(u * 10, v * 4, 135)));
        Colour rock = Mix(Rgb(96, 70, 60), Rgb(206, 170, 126), 0.3 + 0.5 * layers * warp + 0.2 * warp);
        // Brightness rises with u until 0.27, making the side towards the sea the lightest.
        rock = rock * (0.65 + 0.12 * cracks + 0.45 * Clamp01((u - 0.02) * 4));
        // Grass is full for 0.015 below the top and ends at roughly 0.03 to 0.05. That noise
        // varies only with u, giving the turf a ragged lower fringe.
        const double grass = 1 - SmoothStep(0.015, 0.03 + 0.02 * Fractal(u * 30, 1, 2, 133), v - top);
        rock = Mix(rock, Mix(Rgb(60, 130, 50), Rgb(140, 180, 70), Fractal(u * 60, v * 60, 2, 134)), grass);
        c = Mix(c, rock, cover);
        // Surf breaking at the foot of the cliff.
        const double surf = std::fabs(u - CliffEdge(v)) * (1 + 0.6 * Fractal(u * 40, v * 40, 2, 136));
        // The last factor keeps surf away from the rock above v = 0.45. Pixels beyond the cliff
        // have already returned, so it whitens only the rock's own edge.
        return Mix(c, Rgb(245, 250, 252), 0.8 * (1 - SmoothStep(0.0, 0.012, surf)) * SmoothStep(0.45, 0.5, v));
    });

    // The lighthouse: a tapering striped tower with a lantern on top.
    const double baseY = 0.35 * side, topY = 0.13 * side, cx = 0.11 * side;
    for (int band = 0; band < 5; ++band) {
        const double y0 = topY + (baseY - topY) * band / 5, y1 = topY + (baseY - topY) * (band + 1) / 5;
        // Half-widths depend on height alone, so one band's h1 equals the next band's h0 and the
        // tower's sides stay straight, widening from 0.022 to about 0.048 of the side.
        const double h0 = 0.022 * side + (y0 - topY) * 0.12, h1 = 0.022 * side + (y1 - topY) * 0.12;
        const Colour paint = band % 2 == 0 ? Rgb(210, 40, 40) : Rgb(245, 245, 240);
        canvas.Polygon({{cx - h0, y0}, {cx + h0, y0}, {cx + h1, y1}, {cx - h1, y1}}, paint);
        // A translucent strip over the left 35 percent of the width makes the tower look round.
        canvas.Polygon({{cx - h0, y0}, {cx - h0 * 0.3, y0}, {cx - h1 * 0.3, y1}, {cx - h1, y1}}, Rgb(40, 40, 80), 0.25);
    }
    canvas.Box(cx - 0.03 * side, topY - 0.006 * side, cx + 0.03 * side, topY, Rgb(40, 40, 50));
    // Lantern and roof start where the part below ends; a change to one offset must be repeated in
    // its neighbour.
    canvas.Box(cx - 0.017 * side, topY - 0.035 * side, cx + 0.017 * side, topY - 0.006 * side, Rgb(255, 236, 150));
    canvas.Polygon({{cx - 0.024 * side, topY - 0.035 * side}, {cx + 0.024 * side, topY - 0.035 * side},
                    {cx, topY - 0.06 * side}},
                   Rgb(180, 30, 30));

    // A sailing boat and a far one.
    const double bx = 0.64 * side, by = 0.56 * side;
    // Hull, mast, sails and shadow are all placed relative to bx and by, so changing those two
    // moves the whole boat.
    canvas.Polygon({{bx - 0.09 * side, by}, {bx + 0.1 * side, by}, {bx + 0.07 * side, by + 0.03 * side},
                    {bx - 0.07 * side, by + 0.03 * side}},
                   Rgb(120, 50, 40));
    canvas.Box(bx - 0.09 * side, by, bx + 0.1 * side, by + 0.006 * side, Rgb(240, 230, 200));
    canvas.Segment(bx, by, bx, by - 0.22 * side, 0.006 * side, Rgb(80, 60, 40));
    // The sails stand 0.005 off the mast's centre, more than its half-width of 0.003, which leaves
    // the mast visible between them.
    canvas.Polygon({{bx + 0.005 * side, by - 0.21 * side}, {bx + 0.005 * side, by - 0.02 * side},
                    {bx + 0.1 * side, by - 0.02 * side}},
                   Rgb(250, 246, 236));
    canvas.Polygon({{bx - 0.005 * side, by - 0.19 * side}, {bx - 0.005 * side, by - 0.025 * side},
                    {bx - 0.08 * side, by - 0.025 * side}},
                   Rgb(236, 110, 70));
    // This width is in pixels and does not grow with the side, unlike the mast's; the gulls'
    // strokes work the same way.
    canvas.Segment(bx - 0.005 * side, by - 0.19 * side, bx - 0.08 * side, by - 0.025 * side, 1.0, Rgb(160, 60, 40));
    canvas.Ellipse(bx, by + 0.045 * side, 0.12 * side, 0.008 * side, Rgb(20, 70, 100), 0.4);  // shadow on the water
    // The far boat straddles the horizon at 0.42: its base is at 0.445 and its tip at 0.40.
    canvas.Polygon({{0.86 * side, 0.445 * side}, {0.9 * side, 0.445 * side}, {0.88 * side, 0.40 * side}},
                   Rgb(250, 250, 250));

    // Gulls.
    Dice dice(21);
    for (int i = 0; i < 7; ++i) {
        // Each gull takes three draws in a fixed order; an added or removed draw would move every
        // gull after it.
        const double gx = dice.Range(0.35, 0.95) * side, gy = dice.Range(0.06, 0.3) * side;
        const double span = dice.Range(0.012, 0.025) * side;
        canvas.Segment(gx - span, gy - span * 0.4, gx, gy, 1.3, Rgb(50, 50, 60));
        canvas.Segment(gx, gy, gx + span, gy - span * 0.5, 1.3, Rgb(50, 50, 60));
    }
    return canvas.ToImage();
}
