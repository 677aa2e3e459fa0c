// Round 3: a city at night: moon and stars, lit towers, and their reflections in the river.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the scene from back to front on one square canvas: sky, stars, moon, far towers, near
// towers, embankment, and last the river. The river is not designed separately; it samples pixels
// already painted above it, so whatever should be reflected has to be drawn earlier. Positions are
// mostly fractions of the side with v growing downwards, scaled to pixels at the drawing calls.
// One sequence of random draws runs through stars, towers and windows, so adding, removing or
// reordering a draw changes everything placed after it.
constexpr double WaterLine = 0.76;
constexpr double MoonU = 0.18, MoonV = 0.14, MoonR = 0.055;

Colour Sky(double u, double v)
{
    const Colour zenith = Mix(Rgb(8, 22, 64), Rgb(54, 14, 74), u);
    const Colour low = Mix(Rgb(40, 50, 130), Rgb(120, 40, 120), u);
    Colour c = Mix(zenith, low, SmoothStep(0.0, 0.45, v));
    c = Mix(c, Mix(Rgb(230, 110, 120), Rgb(250, 160, 90), u), SmoothStep(0.3, 0.72, v) * 0.85);
    const double du = u - MoonU, dv = v - MoonV, d2 = du * du + dv * dv;
    // The glow is 1 at the moon's centre and one half where d2 is 0.004, a distance of about
    // 0.063, just outside the disc of radius 0.055. The constant in the divisor also keeps it from
    // reaching zero.
    c = Screen(c, Rgb(160, 180, 230) * (0.004 / (0.004 + d2)));  // moonlit haze
    // Long thin clouds, silver near the moon, pink where the city lights reach them.
    const double wisps = SmoothStep(0.45, 0.75, Fractal(u * 2.5, v * 12, 6, 201));
    const Colour lit = Mix(Rgb(150, 160, 210), Rgb(220, 120, 170), Clamp01(u * 1.3 + v - 0.3));
    c = Mix(c, lit, wisps * 0.6);
    return c;
}

struct Building {
    // Fractions of the side. Left can be negative and Right can pass 1 for towers cut off by the
    // picture's edge. The foot is not stored, since near towers share the same ground line.
    double Left, Right, Top;
    Colour Wall;
    int Style;  // 0 window grid, 1 vertical light strips, 2 horizontal bands
};

// Takes the building in fractions but bottom in pixels. A dark window uses one draw and a lit one
// three, so the number of draws depends on the outcome.
void DrawWindows(Canvas& canvas, const Building& b, int side, double bottom, Dice& dice)
{
    const double cellW = 0.018 * side, cellH = 0.024 * side;
    const double left = b.Left * side + 0.012 * side, right = b.Right * side - 0.012 * side;
    const Colour warm = Rgb(255, 210, 120), cool = Rgb(190, 230, 255), orange = Rgb(255, 160, 80);
    // Drawn once per call, so one tower can look mostly asleep and the next mostly awake.
    const double litShare = dice.Range(0.3, 0.7);
    // A row is drawn only if its whole cell fits above bottom. When the start is too low the loop
    // draws nothing: a top of 0.74 starts at 0.76, already on the ground line.
    for (double y = b.Top * side + 0.02 * side; y + cellH < bottom; y += cellH)
        for (double x = left; x + cellW * 0.6 <= right; x += cellW) {
            if (dice.Unit() > litShare) {
                canvas.Box(x, y, x + cellW * 0.6, y + cellH * 0.55, Rgb(30, 30, 60), 0.5);
                continue;
            }
            const double pick = dice.Unit();
            // Shares are 60% warm, 25% cool and 15% orange; a pick of 0.7, for example, gives
            // cool.
            const Colour light = pick < 0.6 ? warm : (pick < 0.85 ? cool : orange);
            canvas.Box(x, y, x + cellW * 0.6, y + cellH * 0.55, light * dice.Range(0.75, 1.0));
        }
}

}

RgbImage PaintCityAtNight(int side)
{
    Canvas canvas(side, side);
    canvas.Shade([&](double x, double y, Colour) { return Sky(x / side, y / side); });

    Dice dice(303);
    for (int i = 0; i < 260; ++i) {  // stars, fewer towards the glowing horizon
        const double u = dice.Unit(), v = dice.Unit() * 0.5;
        // The chance of dropping a star is twice its height value: none at the top, half at v =
        // 0.25, nearly all close to 0.5.
        if (dice.Unit() < v * 2) continue;
        const double size = dice.Unit() < 0.08 ? 1.3 : 0.6;
        canvas.Disc(u * side, v * side, size, Hsv(dice.Range(0.55, 0.7), 0.2, 1.0), dice.Range(0.4, 1.0));
    }
    // The moon, with a few darker seas on its face.
    canvas.Disc(MoonU * side, MoonV * side, MoonR * side, Rgb(250, 246, 226));
    // Offset plus radius must stay below MoonR or a sea would spill into the sky; this one reaches
    // about 0.036 from the centre.
    canvas.Disc((MoonU - 0.015) * side, (MoonV - 0.01) * side, 0.018 * side, Rgb(200, 196, 190), 0.6);
    canvas.Disc((MoonU + 0.02) * side, (MoonV + 0.015) * side, 0.012 * side, Rgb(205, 200, 190), 0.6);
    canvas.Disc((MoonU + 0.005) * side, (MoonV + 0.03) * side, 0.008 * side, Rgb(210, 205, 195), 0.6);

    // A far row of pale towers, then the near city in front of it.
    const double groundY = WaterLine * side;
    // The step is at the end of the body because it depends on the random width. Starting below
    // zero lets the first tower run off the left edge.
    for (double x = -0.02; x < 1.0;) {
        const double w = dice.Range(0.04, 0.09), top = dice.Range(0.42, 0.6);
        const Colour wall = Mix(Rgb(60, 50, 110), Rgb(120, 70, 120), x);
        canvas.Box(x * side, top * side, (x + w) * side, groundY, wall);
        for (int k = 0; k < 10; ++k) {
            // The margins keep the small window inside its tower: it is 0.008 wide and starts at
            // least 0.01 before the right wall.
            const double lx = (x + dice.Range(0.005, w - 0.01)) * side, ly = dice.Range(top + 0.01, WaterLine - 0.02) * side;
            canvas.Box(lx, ly, lx + 0.008 * side, ly + 0.01 * side, Rgb(255, 200, 140), 0.6);
        }
        x += w + dice.Range(0.0, 0.02);
    }
    const Colour walls[] = {Rgb(28, 34, 70), Rgb(44, 30, 72), Rgb(20, 52, 70), Rgb(56, 44, 90), Rgb(34, 40, 52)};
    for (double x = -0.03; x < 1.0;) {
        Building b;
        const double w = dice.Range(0.07, 0.14);
        b.Left = x;
        b.Right = x + w;
        b.Top = dice.Range(0.3, 0.62);
        // The bound must match the number of entries in walls.
        b.Wall = walls[dice.Below(5)];
        b.Style = dice.Below(3);
        const double left = b.Left * side, right = b.Right * side, top = b.Top * side;
        canvas.Shade([&](double px, double py, Colour c) {
            // Shade visits the whole canvas, so returning c unchanged leaves pixels outside this
            // tower as they were.
            if (px < left || px > right || py < top || py > groundY) return c;
            const double across = (px - left) / (right - left);
            const double grain = Fractal(px * 0.3, py * 0.05, 2, 211);
            // Before grain, the wall factor falls from 1.3 at the left edge to 0.8 at the right.
            // The added reddish light grows with distance below the roof, like glow rising from
            // the street.
            return b.Wall * (0.8 + 0.5 * (1 - across) + 0.2 * grain) + Rgb(30, 10, 20) * ((py - top) / side * 2);
        });
        if (b.Style == 0) {
            DrawWindows(canvas, b, side, groundY, dice);
        } else if (b.Style == 1) {
            for (double sx = left + 0.02 * side; sx < right - 0.015 * side; sx += 0.03 * side)
                canvas.Box(sx, top + 0.02 * side, sx + 0.006 * side, groundY, Hsv(dice.Range(0.5, 0.62), 0.5, 1.0), 0.8);
            // Lowering the top by 0.12 leaves the upper strips bare and lets windows cover only
            // the part below.
            DrawWindows(canvas, {b.Left + 0.01, b.Right - 0.01, b.Top + 0.12, b.Wall, 0}, side, groundY, dice);
        } else {
            for (double sy = top + 0.03 * side; sy < groundY; sy += 0.04 * side)
                canvas.Box(left + 0.01 * side, sy, right - 0.01 * side, sy + 0.008 * side, Rgb(255, 190, 110), 0.75);
        }
        if (dice.Unit() < 0.5) {  // an aerial with its warning light
            const double ax = (left + right) / 2;
            canvas.Segment(ax, top, ax, top - 0.06 * side, 1.2, Rgb(80, 80, 100));
            canvas.Glow(ax, top - 0.06 * side, 6, Rgb(255, 60, 60), 0.6);
            canvas.Disc(ax, top - 0.06 * side, 1.5, Rgb(255, 80, 80));
        }
        x += w + dice.Range(0.0, 0.015);
    }

    // The embankment with its lamps.
    canvas.Box(0, groundY - 0.012 * side, side, groundY + 0.01 * side, Rgb(40, 36, 50));
    for (double lx = 0.04; lx < 1.0; lx += 0.12) {
        const double px = lx * side, py = groundY - 0.05 * side;
        canvas.Segment(px, groundY - 0.01 * side, px, py, 1.4, Rgb(30, 30, 40));
        canvas.Glow(px, py, 0.05 * side, Rgb(255, 190, 110), 0.5);
        canvas.Disc(px, py, 2.4, Rgb(255, 240, 200));
    }

    // The river mirrors everything above it, broken up by ripples.
    const int waterTop = static_cast<int>(groundY + 0.01 * side);
    for (int y = waterTop; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            // Noise varies 30 times faster down than across, giving long flat ripples. The last
            // factor rises from 0.3 at the water line to 1.74 at the bottom, so nearer water is
            // more disturbed.
            const double wobble = 0.012 * side * GradientNoise(u * 3, v * 90, 221) * (v - WaterLine + 0.05) * 6;
            const int sx = std::clamp(static_cast<int>(x + wobble), 0, side - 1);
            // With side 1000 and waterTop 770, row 770 reads row 768 and row 999 reads row 539.
            // Sources stay above the water, so no reflected pixel is read back.
            const int sy = std::clamp(2 * waterTop - y - 2, 0, side - 1);
            const double streak = Fractal(u * 4, v * 120, 3, 222);
            Colour c = canvas.At(sx, sy) * (0.45 + 0.4 * streak) + Rgb(6, 14, 36);
            // The dark blue share grows to about 40% at the bottom edge.
            canvas.At(x, y) = Mix(c, Rgb(10, 20, 50), SmoothStep(WaterLine, 1.1, v) * 0.5);
        }
    return canvas.ToImage();
}
