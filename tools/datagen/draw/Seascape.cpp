/*
 * Paints the layers of an underwater scene from one Seascape description, from the water gradient
 * at the back to foreground silhouettes, light and drifting specks. Apart from the water, a fixed
 * 640 x 480, the strips are period + 640 wide, so that a 640-wide window can start anywhere in one
 * period and stay filled. The repeat rests on Wave and Jagged, whose values recur after a period,
 * and on Tiled, which redraws scattered things one period apart. Randomness comes from generators
 * seeded with the scene's name and a suffix per layer, so one layer's draws do not disturb
 * another's.
 */
#include "tools/datagen/draw/Seascape.h"

#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/synth/Rng.h"

#include <cmath>
#include <vector>

namespace datagen::draw {

using synth::Rng;
using synth::SeedOf;

namespace {

constexpr double kTau = 6.283185307179586;

// A periodic line: the sum of sines whose whole numbers of waves fit the period.
struct Harmonic {
    // An integer on purpose: a fractional count would leave a step in the line where the period
    // wraps.
    int waves;
    double amplitude, phase;
};
// The result swings around zero by at most the sum of the amplitudes, so callers add their own
// mean height. Amplitudes 10 and 5 around 176, for instance, stay between 161 and 191.
double Wave(double x, double period, std::initializer_list<Harmonic> harmonics) {
    double y = 0;
    for (const Harmonic& h : harmonics)
        y += h.amplitude * std::sin(kTau * h.waves * x / period + h.phase);
    return y;
}

// Calls draw(x') for every copy of a thing at x (0 <= x < period) that can show in a strip of
// the given width.
template <typename F>
void Tiled(double x, double period, double width, F&& draw) {
    // Starts one period to the left so that a thing near the end of the period also shows its
    // overhang at the strip's left edge. With period 1000, width 1640 and x = 100 the candidates
    // are -900, 100 and 1100; the first is dropped as too far left and 2100 ends the loop.
    for (double at = x - period; at < width + 60; at += period)
        if (at > -160) draw(at);
}

// A periodic jagged skyline: n knots across the period at heights in [lo, hi].
std::vector<double> Knots(int n, double lo, double hi, Rng& rng) {
    // Takes exactly n draws from the caller's generator, so changing n also changes whatever the
    // caller draws afterwards.
    std::vector<double> k;
    for (int i = 0; i < n; ++i)
        k.push_back(rng.Range(static_cast<float>(lo), static_cast<float>(hi)));
    return k;
}
double Jagged(const std::vector<double>& knots, double x, double period) {
    const double step = period / static_cast<double>(knots.size());
    // fmod keeps the sign of x, hence the correction below for negative positions. With 8 knots
    // over a period of 800 and x = 250, the step is 100, i is 2 and f is 0.5: halfway between
    // knots 2 and 3. The last knot joins back to knot 0, which closes the line.
    double u = std::fmod(x, period);
    if (u < 0) u += period;
    const std::size_t i = static_cast<std::size_t>(u / step) % knots.size();
    const double f = (u - static_cast<double>(i) * step) / step;
    return knots[i] + (knots[(i + 1) % knots.size()] - knots[i]) * f;
}

// `depth` is the share of water colour mixed in: 0 for things close by, toward 1 for things that
// should sink into the background.
Rgb Fade(const Seascape& s, Rgb c, float depth) {
    return Mix(c, s.water, depth);
}

// The colours of the ground's surface, body and depth.
void GroundColours(const Seascape& s, Rgb& top, Rgb& mid, Rgb& low) {
    // Callers pass in three unassigned colours, so a new kind of ground needs a case here that
    // sets all of them.
    switch (s.ground) {
    case Ground::Sand:
        top = palette::SandLight, mid = palette::Sand, low = palette::SandDark;
        break;
    case Ground::Basalt:
        top = Light(s.rock, 0.2f), mid = s.rock, low = Shade(s.rock, 0.5f);
        break;
    case Ground::Ice:
        top = Mix(palette::Foam, palette::SurfaceLight, 0.3f);
        mid = Mix(palette::SurfaceLight, palette::Shallow, 0.4f);
        low = palette::MidWater;
        break;
    case Ground::Metal:
        top = palette::Steel, mid = palette::SteelDark, low = Shade(palette::SteelDark, 0.5f);
        break;
    }
}

// A kelp look faded by depth; outline 0 for far layers.
KelpLook FadedKelp(const Seascape& s, float depth, double width) {
    KelpLook k;
    k.outline = depth > 0 ? 0 : 6.5;
    k.width = width;
    k.light = Fade(s, palette::KelpLight, depth);
    k.base = Fade(s, palette::Kelp, depth);
    k.dark = Fade(s, palette::KelpDark, depth);
    return k;
}

void Crystal(Canvas& c, double x, double base, double h, double lean, Rgb colour, double outline) {
    const double w = h * 0.22;
    c.NewPath();
    c.Polygon({{x - w, base},
               {x - w * 0.8 + lean * 0.6, base - h * 0.75},
               {x + lean, base - h},
               {x + w * 0.8 + lean * 0.6, base - h * 0.7},
               {x + w, base}});
    c.FillLit(colour, x - w, base - h, 2 * w, h, outline);
    // A pale sliver over the left side, drawn after the body so that it reads as a reflecting
    // facet.
    c.NewPath();
    c.Polygon({{x - w * 0.3, base - 2},
               {x + lean * 0.9 - w * 0.1, base - h * 0.9},
               {x - w * 0.55 + lean * 0.5, base - h * 0.6}});
    c.Fill(Paint::Solid(palette::Foam, 0.35));
}

// `y` is the centre line and `r` half the thickness. The outline strokes the same path that was
// just filled, so no new path may begin between the two calls.
void Pipe(Canvas& c, double x0, double x1, double y, double r, Rgb colour, double outline) {
    c.NewPath();
    c.Rect(x0, y - r, x1 - x0, 2 * r);
    c.Fill(Paint::Linear(0, y - r, 0, y + r,
                         {{0.0, Light(colour, 0.4f)}, {0.4, colour}, {1.0, Shade(colour, 0.5f)}}),
           true);
    if (outline > 0) c.Stroke(Paint::Solid(palette::Outline), outline);
    // The first flange sits 20 in and none starts within 10 of the far end. A pipe 260 long gets
    // five, at 20, 66, 112, 158 and 204.
    for (double jx = x0 + 20; jx < x1 - 10; jx += 46) { // flanges
        c.NewPath();
        c.Rect(jx, y - r - 1.5, 5, 2 * r + 3);
        c.FillLit(Shade(colour, 0.15f), jx, y - r - 1.5, 5, 2 * r + 3, outline);
    }
}

// A federation dome: glass over a teal-framed base, its windows lit.
void Dome(Canvas& c, double x, double base, double r, Rgb glow) {
    c.NewPath();
    c.Rect(x - r - 4, base - 8, 2 * r + 8, 8);
    c.FillLit(palette::Steel, x - r - 4, base - 8, 2 * r + 8, 8, 1.5);
    c.NewPath();
    // Angles from pi to 2 pi give the upper half of the circle, because y grows downward.
    // ClosePath adds the flat lower side that rests on the base.
    c.Arc(x, base - 8, r, M_PI, 2 * M_PI);
    c.ClosePath();
    c.Fill(Paint::Radial(x - r * 0.3, base - 8 - r * 0.6, 0, r * 1.2,
                         {{0.0, palette::Foam, 0.9},
                          {0.5, palette::SurfaceLight, 0.75},
                          {1.0, palette::Accent, 0.8}}),
           true);
    c.Stroke(Paint::Solid(palette::Outline), 1.5);
    for (int i = -1; i <= 1; ++i) {
        c.NewPath();
        c.MoveTo(x + i * r * 0.5, base - 8);
        // The root is 1 for the middle rib and about 0.87 for the outer two. Those lean inward
        // from 0.5 r to 0.3 r while rising to 0.87 r, so they end just inside the glass.
        c.LineTo(x + i * r * 0.3, base - 8 - std::sqrt(1 - 0.25 * i * i) * r);
        c.Stroke(Paint::Solid(palette::Accent), 1.5);
    }
    for (int i = 0; i < 3; ++i) c.Glow(x - r * 0.5 + i * r * 0.5, base - 4, 3, glow, 0.9);
}

void Lamp(Canvas& c, double x, double base, double h, Rgb glow) {
    c.NewPath();
    c.Rect(x - 1.5, base - h, 3, h);
    c.FillLit(palette::Steel, x - 1.5, base - h, 3, h, 1.0);
    c.NewPath();
    c.Ellipse(x, base - h, 3.5, 3.5);
    c.Fill(Paint::Solid(Light(glow, 0.5f)), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
    // The halo comes after the pole and bulb so that its light falls over both.
    c.Glow(x, base - h, 12, glow, 0.55);
}

// A steel truss standing on the floor.
void Girder(Canvas& c, double x, double base, double w, double h, Rgb colour, double outline) {
    c.NewPath();
    // Both posts and the top beam go into one path and are filled together, so they share one
    // shading. The right post starts at x + w - 4 to keep the truss exactly w wide.
    for (double side : {x, x + w - 4}) c.Rect(side, base - h, 4, h);
    c.Rect(x, base - h, w, 4);
    c.FillLit(colour, x, base - h, w, h, outline);
    c.NewPath();
    // Each pass adds one cross 16 high, with 2 between crosses. For h = 60 they start 56, 38 and
    // 20 above the base; the next would start 2 above it and is refused by the limit of 10.
    for (double y = base - h + 4; y < base - 10; y += 18) {
        c.MoveTo(x + 3, y);
        c.LineTo(x + w - 3, y + 16);
        c.MoveTo(x + w - 3, y);
        c.LineTo(x + 3, y + 16);
    }
    c.Stroke(Paint::Solid(Shade(colour, 0.3f)), 2.0);
}

// A broken piece of an old hull lying in the sand, ribs showing.
void Wreck(Canvas& c, double x, double base, double w, double h, Rgb colour) {
    c.NewPath();
    c.Polygon({{x, base},
               {x + w * 0.1, base - h * 0.7},
               {x + w * 0.45, base - h},
               {x + w * 0.6, base - h * 0.55},
               {x + w * 0.78, base - h * 0.8},
               {x + w, base}});
    c.FillLit(colour, x, base - h, w, h, 2.0);
    c.NewPath();
    for (int i = 1; i < 5; ++i) {
        // The ribs stand at fifths of the width and stop at 0.55 h, the height of the dip in the
        // outline at 0.6 w, so they do not poke through the broken upper edge.
        const double rx = x + w * i / 5.0;
        c.MoveTo(rx, base - 2);
        c.LineTo(rx - 4, base - h * 0.55);
    }
    c.Stroke(Paint::Solid(Shade(colour, 0.45f)), 2.5);
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(x + w * (0.25 + 0.2 * i), base - h * 0.4, 3, 3);
        c.Fill(Paint::Solid(palette::Outline, 0.8));
    }
}

void Vent(Canvas& c, double x, double base, double h, Rgb rock, Rgb glow) {
    c.NewPath();
    c.Polygon({{x - h * 0.45, base},
               {x - h * 0.12, base - h},
               {x + h * 0.12, base - h},
               {x + h * 0.45, base}});
    c.FillLit(rock, x - h * 0.45, base - h, h * 0.9, h, 1.5);
    // The glow is laid over the cone first and the bright mouth after it, so the mouth keeps a
    // crisp shape.
    c.Glow(x, base - h, h * 0.45, glow, 0.6);
    c.NewPath();
    c.Ellipse(x, base - h + 1, h * 0.1, 2);
    c.Fill(Paint::Solid(Light(glow, 0.4f)));
}

void Anemone(Canvas& c, double x, double base, double r, Rgb colour, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        // Spreads nine arms from -0.15 pi to -0.85 pi; negative angles point up on this canvas,
        // and i = 4 is exactly upright.
        const double a = -M_PI * (0.15 + 0.7 * i / 8.0);
        const double bend = rng.Range(-0.15f, 0.15f);
        c.NewPath();
        c.MoveTo(x, base - r * 0.5);
        c.CurveTo(x + std::cos(a) * r * 0.6, base - r * 0.5 + std::sin(a) * r * 0.6,
                  x + std::cos(a + bend) * r, base + std::sin(a + bend) * r * 1.3,
                  x + std::cos(a + bend) * r * 1.2, base - r * 0.4 + std::sin(a + bend) * r * 1.5);
        c.SetRoundCaps(true);
        // The wider dark stroke keeps the path, and the 2.0 stroke on top leaves an ink rim 1 wide
        // on either side. The body is drawn after the loop to cover the arms' roots.
        c.Stroke(Paint::Solid(palette::Outline), 4.0, true);
        c.Stroke(Paint::Solid(Light(colour, 0.25f)), 2.0);
        c.SetRoundCaps(false);
    }
    c.NewPath();
    c.Ellipse(x, base - r * 0.25, r * 0.45, r * 0.3);
    c.FillLit(colour, x - r * 0.45, base - r * 0.55, r * 0.9, r * 0.6, 1.0);
}

// Hanging things from a ceiling line y = edge(x): stalactites, icicles, roots or beams.
template <typename Edge>
void Hangings(Canvas& c, const Seascape& s, double period, double width, int count, double lo,
              double hi, Rgb colour, double outline, Edge&& edge, const std::string& seed) {
    // A generator of its own, so the number of hangings can change without moving the edge they
    // hang from.
    Rng rng(SeedOf(s.name + seed));
    for (int i = 0; i < count; ++i) {
        // All random values are drawn before Tiled, once per hanging, so its copies look the same.
        // They are drawn for each kind of ceiling, even where a kind ignores some of them.
        const double x = rng.Range(0, static_cast<float>(period));
        const double len = rng.Range(static_cast<float>(lo), static_cast<float>(hi));
        const double w = rng.Range(5, 12);
        const double sway = rng.Range(-6, 6);
        Tiled(x, period, width, [&](double at) {
            // Starts 2 above the edge so that no gap opens between the ceiling and the thing
            // hanging from it. `edge` is evaluated at the copy's own position and must therefore
            // repeat with the period.
            const double top = edge(at) - 2;
            c.NewPath();
            if (s.ceiling == Ceiling::Roots) {
                c.MoveTo(at, top);
                c.CurveTo(at + sway, top + len * 0.4, at - sway, top + len * 0.7, at + sway * 0.5,
                          top + len);
                c.SetRoundCaps(true);
                if (outline > 0) c.Stroke(Paint::Solid(palette::Outline), 4.5, true);
                c.Stroke(Paint::Solid(colour), 2.5);
                c.SetRoundCaps(false);
                // Leaves only the drawing of this copy; Tiled goes on with the next.
                return;
            }
            if (s.ceiling == Ceiling::Girders) {
                c.Rect(at - 3, top, 6, len);
                c.FillLit(colour, at - 3, top, 6, len, outline);
                c.Glow(at, top + len, 9, s.glow, 0.7);
                return;
            }
            // The remaining ceilings get a taper. Its tip moves by a fifth of the sway, at most
            // 1.2, so it hangs almost plumb.
            c.Polygon({{at - w, top}, {at + sway * 0.2, top + len}, {at + w, top}});
            c.FillLit(colour, at - w, top, 2 * w, len, outline);
        });
    }
}

// A ceiling band from the top down to y = edge(x).
template <typename Edge>
void RoofBand(Canvas& c, double width, Rgb colour, double outline, Edge&& edge) {
    c.NewPath();
    // The band begins and ends at -4, above the picture, so the outline along its top stays out of
    // sight.
    c.MoveTo(0, -4);
    for (double x = 0; x <= width; x += 8) c.LineTo(x, edge(x));
    c.LineTo(width, -4);
    c.ClosePath();
    // The path is kept only when an outline is to follow, and is released by the fill otherwise.
    c.Fill(Paint::Linear(0, 0, 0, 60, {{0.0, Shade(colour, 0.4f)}, {1.0, colour}}), outline > 0);
    if (outline > 0) c.Stroke(Paint::Solid(palette::Outline), outline);
}

// Rock falls to the default, as would a scene without a ceiling; the roof painters return before
// asking in that case.
Rgb RoofColour(const Seascape& s) {
    switch (s.ceiling) {
    case Ceiling::Ice:
        return Mix(palette::Foam, palette::SurfaceLight, 0.5f);
    case Ceiling::Roots:
        return Mix(palette::SandDark, palette::KelpDark, 0.3f);
    case Ceiling::Girders:
        return palette::Steel;
    default:
        return s.rock;
    }
}

} // namespace

void PaintWater(Canvas& c, const Seascape& s) {
    // Under rock or roots no daylight enters, so the gradient starts at the plain water colour.
    // Ice and girders still get the bright upper water, but ripples appear only where nothing
    // covers the surface.
    const bool bCave = s.ceiling == Ceiling::Rock || s.ceiling == Ceiling::Roots;
    c.NewPath();
    c.Rect(0, 0, 640, 480);
    c.Fill(Paint::Linear(0, 0, 0, 480,
                         {{0.0, bCave ? s.water : Light(s.surface, 0.25f)},
                          {0.28, bCave ? Mix(s.surface, s.water, 0.5f) : s.surface},
                          {0.62, s.water},
                          {1.0, s.deep}}));
    if (s.ceiling == Ceiling::None) SurfaceRipples(c, 640);
}

void PaintFar(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    // The draws below are taken in a fixed order, so inserting one shifts those that follow and
    // changes the look of existing scenes.
    Rng rng(SeedOf(s.name + " far"));
    // The back ridge takes more of the water colour than the front one (0.86 against 0.74), which
    // sets them apart although both start from the same rock.
    const Rgb back = Fade(s, s.rock, 0.86f), front = Fade(s, s.rock, 0.74f);
    switch (s.far) {
    case Far::Hills: {
        const double p1 = rng.Range(0, 6), p2 = rng.Range(0, 6);
        c.NewPath();
        // Smaller values are higher in the picture. The amplitudes add up to 34, so this ridge
        // runs between 66 and 134, while the front one, 150 with 25.5, stays between 124.5 and
        // 175.5 and leaves the back crests visible.
        c.Band(0, width, 8, kFarH, [&](double x) {
            return 100 + Wave(x, period, {{2, 22, p1}, {5, 9, p2}, {11, 3, p1}});
        });
        c.Fill(Paint::Solid(back));
        c.NewPath();
        c.Band(0, width, 8, kFarH, [&](double x) {
            return 150 + Wave(x, period, {{3, 16, p2}, {7, 7, p1}, {13, 2.5, p2}});
        });
        c.Fill(Paint::Solid(front));
        break;
    }
    case Far::Peaks:
    case Far::Bergs: {
        // Peaks and bergs share the two jagged skylines and differ in knot count, height range and
        // finishing touch.
        const bool bIce = s.far == Far::Bergs;
        const auto k1 = Knots(bIce ? 10 : 14, bIce ? 60 : 40, bIce ? 130 : 150, rng);
        const auto k2 = Knots(bIce ? 8 : 11, 110, 190, rng);
        c.NewPath();
        c.Band(0, width, 4, kFarH, [&](double x) { return Jagged(k1, x, period); });
        c.Fill(Paint::Solid(back));
        c.NewPath();
        c.Band(0, width, 4, kFarH, [&](double x) { return Jagged(k2, x, period); });
        c.Fill(Paint::Solid(front));
        if (!bIce) { // a glow over the highest cones: fire inside the mountains
            // Knot i stands at i * period / n, the same spacing Jagged uses, so the glow lands on
            // the summit. With 14 knots and a period of 1400, knot 3 is at x = 300. Only summits
            // above y = 70 are lit.
            for (std::size_t i = 0; i < k1.size(); ++i)
                if (k1[i] < 70)
                    Tiled(static_cast<double>(i) * period / static_cast<double>(k1.size()), period,
                          width, [&](double at) { c.Glow(at, k1[i] + 4, 26, s.glow, 0.28); });
        } else { // lighter faces on the bergs
            const double step = period / static_cast<double>(k2.size());
            for (std::size_t i = 0; i < k2.size(); ++i)
                Tiled(static_cast<double>(i) * step, period, width, [&](double at) {
                    c.NewPath();
                    // Covers the right side of the berg from its summit down to the strip's
                    // bottom, half a knot step away. The faint water-tinted foam lets the front
                    // colour show through.
                    c.Polygon({{at, k2[i]}, {at + step * 0.5, kFarH}, {at, kFarH}});
                    c.Fill(Paint::Solid(Fade(s, palette::Foam, 0.7f), 0.5));
                });
        }
        break;
    }
    case Far::Towers: {
        const double p1 = rng.Range(0, 6);
        c.NewPath();
        c.Band(0, width, 8, kFarH, [&](double x) { return 170 + Wave(x, period, {{3, 8, p1}}); });
        c.Fill(Paint::Solid(back));
        for (int i = 0; i < 9; ++i) {
            // One building per ninth of the period, shifted by up to 15, spreads them evenly
            // without a visible grid. The first may come out slightly below 0, which Tiled
            // handles.
            const double x = i * period / 9 + rng.Range(-15, 15);
            const double w = rng.Range(18, 40), h = rng.Range(50, 130);
            // Chosen outside Tiled so that copies of a building a period apart are of the same
            // kind.
            const bool bDome = rng.Uniform() < 0.35f;
            Tiled(x, period, width, [&](double at) {
                c.NewPath();
                if (bDome)
                    c.Ellipse(at, 180, w, h * 0.45);
                else
                    c.Polygon({{at - w / 2, 190},
                               {at - w / 2, 190 - h},
                               {at - w / 4, 190 - h - 10},
                               {at + w / 4, 190 - h - 10},
                               {at + w / 2, 190 - h},
                               {at + w / 2, 190}});
                c.Fill(Paint::Solid(front));
                if (!bDome) {
                    c.NewPath();
                    // The mast continues from the roof, which lies at 180 - h. For h = 100 the
                    // walls end at 90, the roof at 80, and the mast carries its light at 50.
                    c.MoveTo(at, 180 - h);
                    c.LineTo(at, 150 - h);
                    c.Stroke(Paint::Solid(front), 2.0);
                    c.Glow(at, 150 - h, 5, s.glow, 0.7);
                }
                for (int j = 0; j < 3; ++j)
                    c.Glow(at + (j - 1) * w * 0.25, 190 - h * (0.3 + 0.2 * j), 2.5, s.glow, 0.5);
            });
        }
        // Painted last, in the colour of the ground, to bury the feet of the towers at 190 and the
        // lower part of the domes' ellipses.
        c.NewPath();
        c.Rect(0, 188, width, kFarH - 188);
        c.Fill(Paint::Solid(back));
        break;
    }
    }
}

void PaintMiddle(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " middle"));
    const float depth = 0.5f;
    const double p1 = rng.Range(0, 6), p2 = rng.Range(0, 6);
    // The crest line, between 161 and 191. Things are placed against it first and the ground is
    // filled under it at the end, hiding their feet.
    auto mound = [&](double x) { return 176 + Wave(x, period, {{4, 10, p1}, {9, 5, p2}}); };
    switch (s.middle) {
    case Middle::Kelp:
    case Middle::Weed:
        for (int i = 0; i < (s.middle == Middle::Kelp ? 16 : 40); ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double h = s.middle == Middle::Kelp ? rng.Range(90, 170) : rng.Range(30, 70);
            const double lean = rng.Range(-20, 20);
            // The plant's own seed is fixed here and a fresh generator is made from it for each
            // copy. Sharing `rng` inside Tiled would give every copy a different shape, and the
            // strip would no longer repeat.
            const std::uint64_t seed =
                SeedOf(s.name + " middle kelp", static_cast<std::uint64_t>(i));
            Tiled(x, period, width, [&](double at) {
                Rng r(seed);
                if (s.middle == Middle::Kelp)
                    Kelp(c, at, mound(at) + 6, h, lean, r, FadedKelp(s, depth, 4));
                else
                    WeedStrand(c, at, mound(at) + 6, mound(at) - h,
                               Fade(s, palette::KelpLight, depth), 0.9, 2.5, r);
            });
        }
        break;
    case Middle::Rocks:
    case Middle::Coral:
        // Coral scenes get these rocks too, with the coral drawn over them afterwards. Each rock
        // reaches 8 below the crest line, where the ground covers it.
        for (int i = 0; i < 9; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double w = rng.Range(50, 120), h = rng.Range(30, 80);
            Tiled(x, period, width, [&](double at) {
                Rock(c, at, mound(at) - h + 8, w, h, Fade(s, s.rock, depth), 0);
            });
        }
        if (s.middle == Middle::Coral)
            for (int i = 0; i < 12; ++i) {
                const double x = rng.Range(0, static_cast<float>(period));
                const double size = rng.Range(25, 50);
                const std::uint64_t seed =
                    SeedOf(s.name + " middle coral", static_cast<std::uint64_t>(i));
                const Rgb base = i % 2 ? palette::Coral : palette::CoralViolet;
                Tiled(x, period, width, [&](double at) {
                    Coral(c, at, mound(at) + 4, size, seed, Fade(s, palette::CoralLight, depth),
                          Fade(s, base, depth), false);
                });
            }
        break;
    case Middle::Crystals:
        for (int i = 0; i < 18; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double h = rng.Range(30, 95), lean = rng.Range(-12, 12);
            // Every third crystal is violet, 6 of the 18; the others are pale ice colours.
            const Rgb col =
                i % 3 ? Mix(palette::SurfaceLight, palette::Foam, 0.4f) : palette::CoralViolet;
            Tiled(x, period, width, [&](double at) {
                c.Glow(at, mound(at) - h * 0.5, h * 0.6, s.glow, 0.12);
                Crystal(c, at, mound(at) + 6, h, lean, Fade(s, col, 0.4f), 0);
            });
        }
        break;
    case Middle::Ruins:
        for (int i = 0; i < 8; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double w = rng.Range(14, 26), h = rng.Range(40, 120),
                         cut = rng.Range(-0.4f, 0.4f);
            Tiled(x, period, width, [&](double at) {
                c.NewPath();
                // The slanted top makes the wall look broken off. With w = 20 and cut = -0.4 the
                // right corner ends 8 higher than the left.
                c.Polygon({{at, mound(at) + 6},
                           {at, mound(at) - h},
                           {at + w, mound(at) - h + w * cut},
                           {at + w, mound(at) + 6}});
                c.Fill(Paint::Solid(Fade(s, palette::Steel, depth)));
                c.Glow(at + w / 2, mound(at) - h + 10, 4, s.glow, 0.6);
            });
        }
        break;
    case Middle::Pipes: {
        const Rgb steel = Fade(s, palette::Steel, depth);
        Pipe(c, 0, width, 120 + rng.Range(-10, 10), 7, steel, 0);
        Pipe(c, 0, width, 150, 5, steel, 0);
        for (int i = 0; i < 6; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double h = rng.Range(70, 150), w = rng.Range(30, 60);
            Tiled(x, period, width, [&](double at) { // tanks and chimneys
                c.NewPath();
                c.RoundedRect(at, 190 - h, w, h, 6);
                c.Fill(Paint::Solid(Shade(steel, 0.15f)));
                c.NewPath();
                // The chimney rises 30 above the tank and reaches 4 into it, so the tank's rounded
                // top leaves no gap.
                c.Rect(at + w * 0.3, 160 - h, w * 0.25, 34);
                c.Fill(Paint::Solid(Shade(steel, 0.2f)));
                c.Glow(at + w / 2, 200 - h, 4, s.glow, 0.7);
            });
        }
        break;
    }
    }
    Rgb top, mid, low;
    GroundColours(s, top, mid, low);
    c.NewPath();
    // Has to come after the switch: the feet drawn 4 to 8 below the crest disappear under this
    // fill. Its top is more faded than its lower part, so the crest melts into the water.
    c.Band(0, width, 8, kMiddleH, mound);
    c.Fill(Paint::Linear(0, 160, 0, kMiddleH,
                         {{0.0, Fade(s, top, 0.55f)}, {1.0, Fade(s, mid, 0.45f)}}));
}

void PaintFloor(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " floor"));
    const double line = 420 - kFloorTop; // the floor line in the strip
    const double p1 = rng.Range(0, 6), p2 = rng.Range(0, 6);
    // Shared by the props, ground, grains and cracks, which keeps them aligned. It runs from line
    // - 6.5 to line + 2.5.
    auto surface = [&](double x) {
        return line - 2 + Wave(x, period, {{5, 3, p1}, {12, 1.5, p2}});
    };
    Rgb top, mid, low;
    GroundColours(s, top, mid, low);

    // Props behind the ground's edge first, so that they stand in it.
    auto scatter = [&](unsigned prop, int count, auto&& paint) {
        // A missing prop takes no draws from `rng`, so switching one on or off also moves the
        // props scattered after it.
        if (!(s.props & prop)) return;
        for (int i = 0; i < count; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            // Places come from `rng`, looks from this seed. The factor 64 gives each prop flag its
            // own block of seeds, so `count` must not exceed 64; the largest here is 22.
            const std::uint64_t seed =
                SeedOf(s.name + " prop", prop * 64u + static_cast<unsigned>(i));
            Tiled(x, period, width, [&](double at) {
                Rng r(seed);
                paint(at, surface(at) + 3, r);
            });
        }
    };
    // The order of these calls is the drawing order: large structures go first, and smaller growth
    // and lamps end up in front of them.
    scatter(kGirders, 2, [&](double x, double base, Rng& r) {
        Girder(c, x, base, r.Range(30, 44), r.Range(60, 80), palette::Steel, 1.5);
    });
    scatter(kPipes, 1, [&](double x, double base, Rng&) {
        Pipe(c, x, x + 260, base - 10, 6, palette::Steel, 1.5);
        c.NewPath();
        c.Rect(x + 120, base - 22, 14, 22);
        c.FillLit(palette::SteelDark, x + 120, base - 22, 14, 22, 1.5);
        c.Glow(x + 127, base - 16, 4, s.glow, 0.9);
    });
    scatter(kDomes, 2,
            [&](double x, double base, Rng& r) { Dome(c, x, base, r.Range(24, 34), s.glow); });
    scatter(kWrecks, 1, [&](double x, double base, Rng& r) {
        Wreck(c, x, base, r.Range(90, 130), r.Range(34, 50),
              Mix(palette::Steel, palette::RockDark, 0.4f));
    });
    scatter(kKelp, 5, [&](double x, double base, Rng& r) {
        const double h = r.Range(60, 95), lean = r.Range(-16, 16);
        Kelp(c, x, base + 2, h, lean, r);
    });
    scatter(kVents, 3, [&](double x, double base, Rng& r) {
        Vent(c, x, base, r.Range(22, 36), Mix(s.rock, palette::RockDark, 0.3f), s.glow);
    });
    scatter(kRocks, 6, [&](double x, double base, Rng& r) {
        const double w = r.Range(30, 70), h = r.Range(16, 34);
        Rock(c, x, base - h + 4, w, h, s.rock, 1.5);
    });
    scatter(kIceBlocks, 5, [&](double x, double base, Rng& r) {
        const double w = r.Range(26, 50), h = r.Range(18, 40);
        c.NewPath();
        c.Polygon({{x, base},
                   {x + w * 0.1, base - h},
                   {x + w * 0.7, base - h - 6},
                   {x + w, base - h * 0.4},
                   {x + w, base}});
        c.FillLit(Mix(palette::Foam, palette::SurfaceLight, 0.45f), x, base - h, w, h, 1.5);
    });
    scatter(kCrystals, 6, [&](double x, double base, Rng& r) {
        const Rgb col = r.Uniform() < 0.4f ? palette::CoralViolet
                                           : Mix(palette::SurfaceLight, palette::Foam, 0.3f);
        // One glow behind the whole cluster, drawn first, and then three crystals 8 apart.
        c.Glow(x, base - 18, 26, s.glow, 0.25);
        for (int k = 0; k < 3; ++k) {
            const double h = r.Range(16, 40), lean = r.Range(-8, 8);
            Crystal(c, x + (k - 1) * 8, base + 2, h, lean, col, 1.0);
        }
    });
    scatter(kCoral, 6, [&](double x, double base, Rng& r) {
        const bool bViolet = r.Uniform() < 0.4f;
        Coral(c, x, base + 2, r.Range(26, 42), r.Next(),
              bViolet ? Light(palette::CoralViolet, 0.3f) : palette::CoralLight,
              bViolet ? palette::CoralViolet : palette::Coral);
    });
    scatter(kAnemones, 5, [&](double x, double base, Rng& r) {
        Anemone(c, x, base, r.Range(7, 11),
                r.Uniform() < 0.5f ? palette::Coral : palette::CoralViolet, r);
    });
    scatter(kLamps, 3,
            [&](double x, double base, Rng& r) { Lamp(c, x, base, r.Range(26, 40), s.glow); });

    // The ground.
    c.NewPath();
    // Closes over the lowest part of the props above, whose base lies 3 below the surface.
    c.Band(0, width, 6, kFloorH, surface);
    c.Fill(Paint::Linear(0, line - 4, 0, kFloorH, {{0.0, top}, {0.2, mid}, {1.0, low}}));
    if (s.ground == Ground::Metal) // deck plates
        for (double x = 0; x < width; x += 40) {
            c.NewPath();
            c.Rect(x, line + 6, 1.5, kFloorH);
            c.Fill(Paint::Solid(palette::SteelDark));
            c.Glow(x + 20, line + 10, 1.5, palette::SteelLight, 0.8);
        }
    // Grains and pebbles on the ground, lit from above.
    Rng grains(SeedOf(s.name + " grains"));
    // Grains have their own generator, so changing their number leaves the cracks and weed below,
    // which still draw from `rng`, where they are.
    for (int i = 0; i < 260; ++i) {
        const double x = grains.Range(0, static_cast<float>(period));
        // Measured down from the surface at the grain's position, starting at 2, so that grains
        // follow the waves and do not float above the edge.
        const double dy = grains.Range(2, static_cast<float>(kFloorH - line));
        const double r = grains.Range(0.6f, 1.8f);
        const bool bLight = grains.Uniform() < 0.5f;
        Tiled(x, period, width, [&](double at) {
            c.NewPath();
            c.Ellipse(at, surface(at) + dy, r * 1.4, r);
            c.Fill(Paint::Solid(bLight ? Light(top, 0.3f) : low, 0.6));
        });
    }
    if (s.props & kLava) // glowing cracks in the ground
        for (int i = 0; i < 5; ++i) {
            const double x = rng.Range(0, static_cast<float>(period));
            const double w = rng.Range(40, 90);
            Tiled(x, period, width, [&](double at) {
                c.NewPath();
                // The crack follows the ground 3 to 9 below its surface. The ripple counts from
                // `at`, not from the strip's start, so that each copy has the same shape.
                c.Graph(at, at + w, 6,
                        [&](double u) { return surface(u) + 6 + 3 * std::sin((u - at) * 0.3); });
                c.Stroke(Paint::Solid(s.glow, 0.9), 2.5);
                c.Glow(at + w / 2, surface(at + w / 2) + 6, w * 0.4, s.glow, 0.35);
            });
        }
    // Unlike the other props, the weed comes after the ground and stands in front of it. Each tuft
    // has four blades 2.5 apart in alternating greens.
    scatter(kWeed, 22, [&](double x, double base, Rng& r) {
        for (int k = 0; k < 4; ++k) {
            const double h = r.Range(8, 18), lean = r.Range(-5, 5);
            c.NewPath();
            c.MoveTo(x + k * 2.5, base + 2);
            c.CurveTo(x + k * 2.5, base - h * 0.5, x + k * 2.5 + lean, base - h * 0.8,
                      x + k * 2.5 + lean * 1.4, base - h);
            c.Stroke(Paint::Solid(k % 2 ? palette::KelpLight : palette::Kelp), 1.6);
        }
    });
}

void PaintFore(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " fore"));
    const Rgb dark = Shade(s.rock, 0.6f);
    const bool bMetal = s.ground == Ground::Metal;
    for (int i = 0; i < 5; ++i) {
        // Position and size are drawn whatever is painted, so the choice below does not shift the
        // later items.
        const double x = rng.Range(0, static_cast<float>(period));
        const double w = rng.Range(50, 110), h = rng.Range(22, 40);
        const std::uint64_t seed = SeedOf(s.name + " fore kelp", static_cast<std::uint64_t>(i));
        // Where plants fit the scene, items 0, 2 and 4 become kelp and the other two stay rocks. A
        // metal floor never gets plants.
        const bool bPlant = !bMetal && (s.props & (kKelp | kWeed | kCoral)) && i % 2 == 0;
        Tiled(x, period, width, [&](double at) {
            if (bPlant) {
                Rng r(seed);
                KelpLook k;
                k.outline = 0;
                k.width = 5;
                k.light = Shade(palette::Kelp, 0.4f);
                k.base = Shade(palette::KelpDark, 0.4f);
                k.dark = Shade(palette::KelpDark, 0.65f);
                Kelp(c, at, kForeH + 6, h + 20, r.Range(-12, 12), r, k);
            } else if (bMetal) {
                c.NewPath();
                // A post 10 wide with a bar 50 wide across its top; starting the bar at -20
                // centres it on the post.
                c.Rect(at, kForeH - h, 10, h);
                c.Rect(at - 20, kForeH - h, 50, 6);
                c.Fill(Paint::Solid(Shade(palette::SteelDark, 0.4f)));
            } else {
                Rock(c, at, kForeH - h, w, h + 4, dark, 0);
            }
        });
    }
}

namespace {

// A ceiling at a depth: its band down to a wavy edge, with things hanging from it.
struct RoofLook {
    // A suffix to the scene's name that seeds the edge's phase and, with more text added, the
    // hangings. Two roofs with the same suffix would share both.
    const char* seed;
    double edge, swell; // mean depth of the edge and its wave's height
    int waves;          // whole waves across the period
    float fade;         // through the water: 0 near, toward 1 far
    double outline;     // ink width; 0 for none
    int hangings;       // count per period
    double shortest, longest;
};

void PaintRoofAt(Canvas& c, const Seascape& s, double period, const RoofLook& k) {
    if (s.ceiling == Ceiling::None) return;
    const double width = period + 640;
    Rng rng(SeedOf(s.name + k.seed));
    const double phase = rng.Range(0, 6);
    // The second wave has 2 * waves + 1 cycles, 7 for 3, still whole, so the edge repeats with the
    // period. The edge strays from its mean by at most 1.45 times the swell: 70 with 18 gives 43.9
    // to 96.1.
    auto edge = [&](double x) {
        return k.edge +
               Wave(x, period,
                    {{k.waves, k.swell, phase}, {2 * k.waves + 1, k.swell * 0.45, phase + 1}});
    };
    const Rgb colour = Fade(s, RoofColour(s), k.fade);
    RoofBand(c, width, colour, k.outline, edge);
    // Gets the same `edge` and colour as the band, so that the hangings appear to grow out of it.
    Hangings(c, s, period, width, k.hangings, k.shortest, k.longest, colour, k.outline, edge,
             std::string(k.seed) + " hangings");
}

} // namespace

void PaintFarRoof(Canvas& c, const Seascape& s, double period) {
    PaintRoofAt(c, s, period, {" far roof", 70, 18, 3, 0.8f, 0, 14, 30, 90});
}

void PaintMiddleRoof(Canvas& c, const Seascape& s, double period) {
    PaintRoofAt(c, s, period, {" middle roof", 40, 14, 4, 0.5f, 0, 12, 24, 80});
}

// The nearest of the three roofs: the only one with ink and with no water mixed in. Its edge stays
// between 10.4 and 33.6. Girders get half as many hangings, since each carries a lamp.
void PaintRoof(Canvas& c, const Seascape& s, double period) {
    const int hangings = s.ceiling == Ceiling::Girders ? 5 : 10;
    PaintRoofAt(c, s, period, {" roof", 22, 8, 5, 0.0f, 1.5, hangings, 20, 70});
}

void PaintTips(Canvas& c, const Seascape& s, double period) {
    // Roots and girders have no such tips, and an open surface has nothing for them to hang from.
    if (s.ceiling != Ceiling::Rock && s.ceiling != Ceiling::Ice) return;
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " tips"));
    const Rgb colour = Shade(RoofColour(s), 0.55f);
    for (int i = 0; i < 4; ++i) {
        const double x = rng.Range(0, static_cast<float>(period));
        const double w = rng.Range(10, 22), h = rng.Range(20, 44);
        Tiled(x, period, width, [&](double at) {
            c.NewPath();
            // Both ends lie at -2, out of the picture, so the shape seems to continue above it;
            // the low shoulders at 6 and 4 widen it where it meets the top.
            c.Polygon({{at - w - 20, -2}, {at - w, 6}, {at, h}, {at + w, 4}, {at + w + 16, -2}});
            c.Fill(Paint::Solid(colour));
        });
    }
}

void PaintLight(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " light"));
    if (s.shafts > 0) {
        Shafts sh;
        // About one shaft per 150, with the spacing stretched to fill the period exactly: 1000
        // gives 6 shafts 166.7 apart. The period must be at least 150, or the count is 0 and the
        // next division fails.
        sh.count = static_cast<int>(period / 150);
        sh.start = 0;
        sh.spacing = period / sh.count;
        sh.reach = kLightH * 0.8;
        sh.alpha = s.shafts * 0.6;
        sh.tileWidth = period;
        LightShafts(c, sh, rng); // with its copies a period to either side
    }
    if (s.props & (kLava | kVents)) { // heat rising from below
        c.NewPath();
        c.Rect(0, kLightH - 140, width, 140);
        // The warm tint grows from nothing to an alpha of 0.22 over the lowest 140 rows, so its
        // upper edge cannot be seen.
        c.Fill(
            Paint::Linear(0, kLightH - 140, 0, kLightH, {{0.0, s.glow, 0.0}, {1.0, s.glow, 0.22}}));
    }
}

void PaintDrift(Canvas& c, const Seascape& s, double period) {
    const double width = period + 640;
    Rng rng(SeedOf(s.name + " drift"));
    const int count = s.drift == Drift::Snow ? 170 : s.drift == Drift::Embers ? 70 : 120;
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, static_cast<float>(period));
        // Keeps the specks' centres 8 away from the top and bottom, so that even the largest dots
        // are not cut off there.
        const double y = rng.Range(8, static_cast<float>(kLightH - 8));
        const double r = rng.Range(0.6f, 1.6f);
        const double alpha = rng.Range(0.15f, 0.5f);
        Tiled(x, period, width, [&](double at) {
            switch (s.drift) {
            case Drift::Embers:
                // The drawn alpha is at most 0.5, so the boosts of 0.3 here and 0.2 below keep it
                // under 1.
                c.Glow(at, y, r * 3, s.glow, alpha + 0.3);
                break;
            case Drift::Snow:
                c.NewPath();
                c.Ellipse(at, y, r * 1.2, r * 1.2);
                c.Fill(Paint::Solid(palette::Foam, alpha + 0.2));
                break;
            case Drift::Plankton:
                c.Glow(at, y, r * 2.2, palette::Accent, alpha + 0.2);
                break;
            // Any other kind of drift is painted as plain pale dots, 120 per period.
            default:
                c.NewPath();
                c.Ellipse(at, y, r, r);
                c.Fill(Paint::Solid(palette::Foam, alpha));
                break;
            }
        });
    }
}

} // namespace datagen::draw
