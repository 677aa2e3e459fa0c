// Round 4: a close-up of a flower bed: blurred light behind, blossoms of every colour in front.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <algorithm>
#include <cmath>

namespace {

struct Flower {
    double X, Y, Radius;
    int Petals;
    double Turn;  // rotation of the petal pattern, in turns
    Colour Petal, Tip, Heart;
};

// Petals come from the outline r = R (0.3 + 0.7 sqrt|cos(k a / 2)|), edges blended over a pixel.
void DrawFlower(Canvas& canvas, const Flower& f)
{
    const int x0 = std::max(0, static_cast<int>(f.X - f.Radius - 1));
    const int x1 = std::min(canvas.Width() - 1, static_cast<int>(f.X + f.Radius + 1));
    const int y0 = std::max(0, static_cast<int>(f.Y - f.Radius - 1));
    const int y1 = std::min(canvas.Height() - 1, static_cast<int>(f.Y + f.Radius + 1));
    const double heart = f.Radius * 0.24;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - f.X, dy = y + 0.5 - f.Y;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double wave = std::fabs(Cosine((AngleTurns(dx, dy) + f.Turn) * f.Petals / 2));
            const double outline = f.Radius * (0.3 + 0.7 * std::sqrt(wave));
            const double cover = Clamp01(outline - r + 0.5);
            if (cover > 0) {
                const double along = Clamp01(r / outline);
                Colour petal = Mix(f.Petal, f.Tip, along * along);
                // Darker creases between petals and fine streaks along each.
                const double streaks = Cosine((AngleTurns(dx, dy) + f.Turn) * f.Petals * 4);
                petal = petal * (0.72 + 0.28 * wave + 0.05 * streaks * along);
                canvas.Blend(x, y, petal, cover);
            }
            const double heartCover = Clamp01(heart - r + 0.5);
            if (heartCover > 0) {
                const double seeds = 0.5 + 0.5 * Sine(dx * 0.9) * Sine(dy * 0.9);
                canvas.Blend(x, y, f.Heart * (0.7 + 0.4 * seeds) * (1.1 - 0.4 * r / heart), heartCover);
            }
        }
}

Colour Backdrop(double u, double v)
{
    // Out-of-focus garden: light at the top, deep leaves below.
    const Colour light = Mix(Rgb(200, 230, 250), Rgb(250, 236, 190), u);
    const Colour leaves = Mix(Rgb(20, 70, 40), Rgb(70, 120, 40), Fractal(u * 5, v * 5, 4, 401));
    Colour c = Mix(light, leaves, SmoothStep(0.05, 0.4, v + 0.15 * (Fractal(u * 3, v * 2, 3, 402) - 0.5)));
    return c * (0.85 + 0.3 * Fractal(u * 30, v * 24, 3, 404));
}

}

RgbImage PaintFlowerMeadow(int side)
{
    Canvas canvas(side, side);
    canvas.Shade([&](double x, double y, Colour) { return Backdrop(x / side, y / side); });

    Dice dice(404);
    for (int i = 0; i < 40; ++i) {  // soft discs of light behind everything
        const double u = dice.Unit(), v = dice.Range(0.0, 0.3);
        const double r = dice.Range(0.02, 0.06) * side;
        canvas.Disc(u * side, v * side, r, Hsv(dice.Range(0.1, 0.95), 0.25, 1.0), 0.25);
    }
    for (int i = 0; i < 160; ++i) {  // grass blades
        const double u = dice.Unit(), v = dice.Range(0.35, 1.05), lean = dice.Range(-0.04, 0.04);
        const double length = dice.Range(0.08, 0.2);
        canvas.Segment(u * side, v * side, (u + lean) * side, (v - length) * side, dice.Range(1.5, 3.5),
                       Mix(Rgb(40, 110, 40), Rgb(150, 200, 80), dice.Unit()), 0.8);
    }

    // Rows of flowers from the back (small) to the front (large); colour drifts across the bed.
    const int rows = 7;
    for (int row = 0; row < rows; ++row) {
        const double v = 0.2 + 0.8 * row / (rows - 1.0);
        const double size = 0.03 + 0.07 * row / (rows - 1.0);
        const int count = 11 - row;
        for (int i = 0; i < count; ++i) {
            const double u = (i + dice.Range(0.1, 0.9)) / count;
            Flower f;
            f.X = u * side;
            f.Y = (v + dice.Range(-0.04, 0.04)) * side;
            f.Radius = size * dice.Range(0.8, 1.2) * side;
            // Blue through purple, red and orange to yellow: flower colours, no greens.
            const double hue = 0.55 + 0.6 * Clamp01(u * 0.8 + (1 - v) * 0.25 + dice.Range(-0.08, 0.08));
            const int kind = dice.Below(4);
            f.Petals = kind == 0 ? 14 + dice.Below(5) : 5 + dice.Below(4);
            f.Turn = dice.Unit();
            f.Petal = kind == 0 ? Rgb(250, 250, 246) : Hsv(hue, 0.8, 0.9);
            f.Tip = kind == 0 ? Hsv(hue, 0.25, 1.0) : Hsv(hue + 0.04, 0.4, 1.0);
            f.Heart = kind == 0 || dice.Unit() < 0.5 ? Rgb(250, 200, 40) : Rgb(110, 60, 30);
            // Stem and a leaf, drawn first so the blossom sits on top.
            canvas.Segment(f.X, f.Y, f.X + dice.Range(-6, 6), side + 4.0, 2 + f.Radius * 0.08, Rgb(50, 120, 50));
            const double leafY = f.Y + f.Radius * dice.Range(1.2, 2.5), reach = f.Radius * 0.9 * (dice.Unit() < 0.5 ? -1 : 1);
            canvas.Polygon({{f.X, leafY}, {f.X + reach * 0.5, leafY - f.Radius * 0.35}, {f.X + reach, leafY - f.Radius * 0.2},
                            {f.X + reach * 0.5, leafY + f.Radius * 0.05}},
                           Rgb(60, 140, 60));
            DrawFlower(canvas, f);
        }
    }
    return canvas.ToImage();
}
