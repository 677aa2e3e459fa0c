// Round 8: an abstract painting: ringed circles, bold lines, triangles and arcs on a brushed ground.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <cmath>

namespace {

// The painted ground: warm at the top left, deep blue at the bottom right, in visible brush strokes.
Colour Ground(double u, double v)
{
    const double s = u * 0.8 + v * 0.6, t = -u * 0.6 + v * 0.8;  // along and across the strokes
    const double strokes = Fractal(s * 4, t * 22, 4, 801);
    const double patches = Fractal(u * 2.5, v * 2.5, 3, 802);
    const double diagonal = Clamp01((u + v) / 2 + 0.25 * (patches - 0.5));
    Colour c = diagonal < 0.5 ? Mix(Rgb(244, 226, 180), Rgb(226, 170, 110), diagonal * 2)
                              : Mix(Rgb(226, 170, 110), Rgb(40, 70, 120), (diagonal - 0.5) * 2);
    c = Mix(c, Rgb(120, 170, 160), 0.35 * SmoothStep(0.55, 0.75, patches) * (1 - v));
    return c * (0.86 + 0.28 * strokes);
}

struct Ring {
    double Radius;
    Colour Paint;
};

void RingedCircle(Canvas& canvas, double x, double y, std::initializer_list<Ring> rings, double alpha = 1.0)
{
    canvas.Glow(x, y, rings.begin()->Radius * 1.5, rings.begin()->Paint, 0.35);
    for (const Ring& r : rings) canvas.Disc(x, y, r.Radius, r.Paint, alpha);
}

void Arc(Canvas& canvas, double cx, double cy, double radius, double from, double to, double width, Colour paint)
{
    const int steps = 40;
    for (int i = 0; i < steps; ++i) {
        const double a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
        canvas.Segment(cx + radius * Cosine(a0), cy - radius * Sine(a0), cx + radius * Cosine(a1), cy - radius * Sine(a1),
                       width, paint);
    }
}

}

RgbImage PaintAbstractArt(int side)
{
    Canvas canvas(side, side);
    canvas.Shade([&](double x, double y, Colour) { return Ground(x / side, y / side); });
    const double k = side / 300.0;  // the composition is laid out on a 300-pixel square

    // Broad translucent shapes at the back.
    canvas.Polygon({{20 * k, 250 * k}, {150 * k, 60 * k}, {200 * k, 270 * k}}, Rgb(230, 190, 40), 0.55);
    canvas.Polygon({{170 * k, 20 * k}, {290 * k, 40 * k}, {250 * k, 150 * k}, {180 * k, 120 * k}}, Rgb(200, 40, 60), 0.5);
    canvas.Box(40 * k, 30 * k, 110 * k, 90 * k, Rgb(40, 90, 170), 0.45);

    // A checkerboard patch, slightly irregular like a hand-painted one.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            if ((i + j) % 2 == 0)
                canvas.Box((205 + i * 14) * k, (185 + j * 14) * k, (219 + i * 14) * k, (199 + j * 14) * k,
                           Hsv(0.05 + 0.12 * i + 0.05 * j, 0.7, 0.95), 0.9);

    // The big ringed circles.
    RingedCircle(canvas, 95 * k, 95 * k, {{62 * k, Rgb(30, 30, 80)}, {48 * k, Rgb(240, 120, 40)}, {34 * k, Rgb(250, 220, 80)},
                                           {18 * k, Rgb(200, 30, 70)}, {8 * k, Rgb(20, 20, 30)}});
    RingedCircle(canvas, 225 * k, 95 * k, {{38 * k, Rgb(40, 150, 120)}, {27 * k, Rgb(250, 240, 220)}, {14 * k, Rgb(60, 70, 200)}});
    RingedCircle(canvas, 70 * k, 235 * k, {{40 * k, Rgb(160, 50, 150)}, {28 * k, Rgb(250, 170, 190)}, {13 * k, Rgb(250, 240, 100)}},
                 0.9);
    RingedCircle(canvas, 165 * k, 190 * k, {{24 * k, Rgb(240, 80, 40)}, {15 * k, Rgb(30, 40, 60)}, {6 * k, Rgb(120, 220, 240)}});
    RingedCircle(canvas, 270 * k, 265 * k, {{22 * k, Rgb(250, 210, 60)}, {11 * k, Rgb(200, 40, 40)}});

    // Bold black strokes and thin coloured ones.
    canvas.Segment(10 * k, 160 * k, 290 * k, 20 * k, 5 * k, Rgb(20, 20, 24));
    canvas.Segment(130 * k, 290 * k, 250 * k, 150 * k, 3 * k, Rgb(20, 20, 24));
    canvas.Segment(180 * k, 10 * k, 160 * k, 290 * k, 1.5 * k, Rgb(20, 20, 24));
    for (int i = 0; i < 6; ++i)
        canvas.Segment((20 + i * 6) * k, 290 * k, (120 + i * 9) * k, 150 * k, 1.2 * k, Hsv(0.1 * i, 0.8, 0.9));
    Arc(canvas, 150 * k, 150 * k, 130 * k, 0.55, 0.75, 2.5 * k, Rgb(30, 30, 40));
    Arc(canvas, 240 * k, 230 * k, 45 * k, 0.1, 0.45, 4 * k, Rgb(250, 250, 240));
    Arc(canvas, 120 * k, 40 * k, 30 * k, 0.6, 1.1, 3 * k, Rgb(200, 30, 50));

    // A crescent and a scatter of dots.
    canvas.Shade([&](double x, double y, Colour c) {
        auto inside = [&](double cx, double cy, double r) {
            return Clamp01(r - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) + 0.5);
        };
        return Mix(c, Rgb(250, 246, 230), inside(135 * k, 24 * k, 15 * k) * (1 - inside(142 * k, 18 * k, 13 * k)));
    });
    // Dots in three loose clusters.
    Dice dice(808);
    const double clusters[][2] = {{205, 285}, {40, 140}, {280, 150}};
    for (int i = 0; i < 36; ++i) {
        const auto& centre = clusters[i % 3];
        const double x = (centre[0] + dice.Range(-30, 30)) * k, y = (centre[1] + dice.Range(-25, 25)) * k;
        canvas.Disc(x, y, dice.Range(1.5, 4.5) * k, Hsv(dice.Unit(), 0.8, dice.Range(0.3, 1.0)), 0.9);
    }
    // Short parallel hatching in a few places, like pencil marks.
    for (int i = 0; i < 8; ++i) {
        canvas.Segment((20 + i * 5) * k, 190 * k, (30 + i * 5) * k, 170 * k, 1 * k, Rgb(30, 30, 40), 0.8);
        canvas.Segment((250 + i * 5) * k, 120 * k, (258 + i * 5) * k, 100 * k, 1 * k, Rgb(30, 30, 40), 0.8);
    }
    return canvas.ToImage();
}
