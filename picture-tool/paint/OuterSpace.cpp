// Round 5: deep space: a ringed planet and its moon before a coloured nebula, a spiral galaxy, stars.
#include "picture-tool/paint/PaintKit.h"
#include "picture-tool/paint/Scenes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PlanetU = 0.33, PlanetV = 0.7, PlanetR = 0.19;
constexpr double RingTilt = 0.32;  // how flat the rings look: minor over major axis
constexpr double RingInner = 1.3, RingOuter = 2.05;

Colour Nebula(double u, double v)
{
    // Warping the lookup by another noise field gives the clouds their swirls.
    const double wu = u + 0.35 * Fractal(u * 2 + 5, v * 2, 4, 501), wv = v + 0.35 * Fractal(u * 2, v * 2 + 7, 4, 502);
    const double gas = Fractal(wu * 2.5, wv * 2.5, 6, 503);
    const double hue = Fractal(wu * 1.2 + 3, wv * 1.2, 3, 504);
    // Even the darkest gaps hold faint gas, bluer at the top, redder at the bottom.
    const Colour deep = Mix(Mix(Rgb(8, 14, 56), Rgb(40, 8, 60), u), Rgb(50, 14, 40), v * 0.6) *
                        (0.6 + 0.9 * Fractal(u * 9, v * 9, 4, 506));
    const Colour warm = Mix(Rgb(220, 60, 140), Rgb(250, 150, 70), SmoothStep(0.4, 0.7, hue));
    const Colour cold = Mix(Rgb(30, 110, 200), Rgb(40, 200, 190), SmoothStep(0.3, 0.6, hue));
    Colour c = Mix(deep, Mix(cold, warm, SmoothStep(0.35, 0.65, u * 0.6 + hue * 0.7 - 0.1)), SmoothStep(0.22, 0.8, gas));
    const double dust = SmoothStep(0.5, 0.75, Fractal(wu * 5, wv * 5, 4, 505));
    return c * (1 - 0.6 * dust) + Rgb(10, 8, 30);
}

Colour Galaxy(double u, double v, Colour behind)
{
    const double dx = u - 0.76, dy = (v - 0.2) / 0.55;  // seen at a slant
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.2) return behind;
    const double arms = 0.5 + 0.5 * Cosine(2 * (AngleTurns(dx, dy) - r * 4.5));
    const double fade = 1 - SmoothStep(0.02, 0.2, r);
    const double light = fade * (0.35 + 0.65 * arms * arms) * (0.7 + 0.6 * Fractal(u * 60, v * 60, 2, 511));
    Colour c = Screen(behind, Mix(Rgb(170, 190, 255), Rgb(255, 230, 180), 1 - SmoothStep(0.0, 0.08, r)) * light);
    return Screen(c, Rgb(255, 245, 220) * (0.0006 / (0.0006 + r * r)));
}

// The planet: banded clouds lit from the upper right. Returns coverage through `cover`.
Colour Planet(double u, double v, double pixel, double& cover)
{
    const double dx = (u - PlanetU) / PlanetR, dy = (v - PlanetV) / PlanetR;
    const double r2 = dx * dx + dy * dy;
    cover = Clamp01((1 - std::sqrt(r2)) * PlanetR / pixel + 0.5);
    if (cover <= 0) return {};
    const double dz = std::sqrt(std::max(0.0, 1 - r2));
    const double light = Clamp01(0.55 * dx - 0.45 * dy + 0.7 * dz);
    const double latitude = dy + 0.15 * dx;  // the bands follow the ring's slant
    const double swirl = Fractal(dx * 2.5, latitude * 7, 4, 521);
    const double bands = 0.5 + 0.5 * Sine(latitude * 4.5 + swirl * 0.8);
    Colour c = Mix(Rgb(180, 110, 60), Rgb(240, 210, 160), bands);
    c = Mix(c, Rgb(150, 70, 50), SmoothStep(0.6, 0.8, swirl) * 0.6);
    return c * (0.08 + 1.0 * light) + Rgb(10, 14, 40) * (1 - dz);  // a thin blue rim of air
}

// The rings' colour and opacity at a point, or opacity 0 off the rings.
double Rings(double u, double v, Colour& colour)
{
    const double dx = (u - PlanetU) / PlanetR, dy = (v - PlanetV) / PlanetR / RingTilt;
    const double rho = std::sqrt(dx * dx + dy * dy);
    if (rho < RingInner || rho > RingOuter) return 0;
    const double t = (rho - RingInner) / (RingOuter - RingInner);
    const double grooves = 0.5 + 0.3 * Sine(t * 3.5) + 0.2 * Sine(t * 8.5 + 0.2);
    colour = Mix(Rgb(200, 170, 140), Rgb(250, 236, 210), grooves) * (0.6 + 0.4 * Clamp01(dx + 1));
    const double gap = SmoothStep(0.02, 0.07, std::fabs(t - 0.62));  // the dark division
    return 0.85 * gap * SmoothStep(0.0, 0.04, t) * SmoothStep(0.0, 0.04, 1 - t);
}

}

RgbImage PaintOuterSpace(int side)
{
    Canvas canvas(side, side);
    canvas.Shade([&](double x, double y, Colour) {
        const double u = x / side, v = y / side;
        return Galaxy(u, v, Nebula(u, v));
    });

    Dice dice(505);
    for (int i = 0; i < 700; ++i) {
        const double x = dice.Unit() * side, y = dice.Unit() * side;
        const double size = 0.3 + 0.8 * dice.Unit() * dice.Unit();
        canvas.Disc(x, y, size, Hsv(dice.Range(0.0, 1.0), dice.Range(0.0, 0.35), 1.0), dice.Range(0.4, 1.0));
    }
    for (int i = 0; i < 12; ++i) {  // bright stars with glare and spikes
        const double x = dice.Unit() * side, y = dice.Unit() * side;
        const Colour tint = Hsv(dice.Range(0.5, 0.7) + (dice.Unit() < 0.3 ? 0.45 : 0), 0.35, 1.0);
        const double reach = dice.Range(5, 12);
        canvas.Glow(x, y, reach * 1.2, tint, 0.7);
        canvas.Segment(x - reach, y, x + reach, y, 0.8, tint, 0.6);
        canvas.Segment(x, y - reach, x, y + reach, 0.8, tint, 0.6);
        canvas.Disc(x, y, 1.4, Rgb(255, 255, 255));
    }

    // Planet and rings: the far half of the rings goes behind the planet, the near half in front.
    const double pixel = 1.0 / side;
    canvas.Shade([&](double x, double y, Colour c) {
        const double u = x / side, v = y / side;
        Colour ring;
        const double ringAlpha = Rings(u, v, ring);
        const bool ringInFront = v > PlanetV;
        if (!ringInFront) c = Mix(c, ring, ringAlpha);
        double cover = 0;
        const Colour planet = Planet(u, v, pixel, cover);
        c = Mix(c, planet, cover);
        if (ringInFront) c = Mix(c, ring, ringAlpha);
        return c;
    });

    // A grey moon with craters.
    const double mx = 0.82 * side, my = 0.62 * side, mr = 0.06 * side;
    canvas.ShadeArea(mx - mr - 1, my - mr - 1, mx + mr + 1, my + mr + 1, [&](double x, double y, Colour c) {
        const double dx = (x - mx) / mr, dy = (y - my) / mr, r = std::sqrt(dx * dx + dy * dy);
        const double cover = Clamp01((1 - r) * mr + 0.5);
        if (cover <= 0) return c;
        const double dz = std::sqrt(std::max(0.0, 1 - r * r));
        const double light = Clamp01(-0.6 * dx - 0.3 * dy + 0.6 * dz);
        const double craters = SmoothStep(0.55, 0.7, Fractal(dx * 3 + 9, dy * 3, 3, 531));
        const Colour rock = Mix(Rgb(170, 168, 176), Rgb(110, 106, 120), craters);
        return Mix(c, rock * (0.1 + light), cover);
    });
    return canvas.ToImage();
}
