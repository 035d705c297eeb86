/*
 * Paints pieces of the underwater scene by building a path on the canvas and then filling or
 * stroking it, so later calls cover earlier ones. Painters that take an Rng advance the caller's
 * generator, and an added, removed or reordered draw changes everything painted after it. Coral
 * instead seeds a generator of its own and leaves the caller's sequence alone. Colours come from
 * the palette or from the caller.
 */
#include "tools/datagen/draw/Scenery.h"

#include <cmath>

namespace datagen::draw {

using synth::Rng;

void WaterGradient(Canvas& c, double w, double h) {
    c.NewPath();
    c.Rect(0, 0, w, h);
    c.Fill(Paint::Linear(0, 0, 0, h,
                         {{0.0, Mix(palette::Shallow, palette::SurfaceLight, 0.35f)},
                          {0.3, palette::Shallow},
                          {0.62, palette::MidWater},
                          {0.86, palette::Deep},
                          {1.0, palette::Abyss}}));
}

// Each band reaches from y = 0 down to its own wave, so the bands overlap and the light is
// strongest at the top: three layers of 0.12 cover about 0.32. At depth 10 the lower edges lie
// around y = 10, 19 and 28, each swinging by at most 6.
void SurfaceRipples(Canvas& c, double w, int bands, double depth) {
    for (int i = 0; i < bands; ++i) {
        c.NewPath();
        c.MoveTo(0, 0);
        for (int x = 0; x <= static_cast<int>(w); x += 8)
            c.LineTo(x, depth + i * depth * 0.9 + 0.4 * depth * std::sin(x * 0.045 + i * 1.7) +
                            0.2 * depth * std::sin(x * 0.13 + i));
        c.LineTo(w, 0);
        c.ClosePath();
        c.Fill(Paint::Solid(palette::Foam, 0.12));
    }
}

void LightShafts(Canvas& c, const Shafts& s, Rng& rng) {
    for (int i = 0; i < s.count; ++i) {
        const double x0 = s.start + i * s.spacing + rng.Range(-20, 20);
        const double w = rng.Range(26, 60);
        const double drift = s.drift + rng.Range(-20, 30);
        const double alpha =
            rng.Range(static_cast<float>(s.alpha - 0.04), static_cast<float>(s.alpha + 0.04));
        // The random values are drawn before this loop, so the copies one tile to the left and
        // right are identical and a shaft that leaves one side comes in at the other. With
        // tileWidth 0 only copy 0 is drawn.
        for (int copy = s.tileWidth > 0 ? -1 : 0; copy <= (s.tileWidth > 0 ? 1 : 0); ++copy) {
            const double x = x0 + copy * s.tileWidth;
            c.NewPath();
            c.Polygon(
                {{x, -10}, {x + w, -10}, {x + w * 1.8 + drift, s.reach}, {x + drift, s.reach}});
            c.Fill(Paint::Linear(
                x, 0, x + drift * 0.3, s.reach,
                {{0.0, palette::SurfaceLight, alpha}, {1.0, palette::SurfaceLight, 0.0}}));
        }
    }
}

// The base is flat and the peak sits at 62% of the width, so the left slope is the longer one.
void Rock(Canvas& c, double x, double y, double w, double h, Rgb tone, double outline) {
    c.NewPath();
    c.Polygon({{x, y + h},
               {x + w * 0.08, y + h * 0.35},
               {x + w * 0.3, y + h * 0.05},
               {x + w * 0.62, y},
               {x + w * 0.88, y + h * 0.3},
               {x + w, y + h}});
    c.FillLit(tone, x, y, w, h, outline);
}

// Roots stand at x - 5, x and x + 5. Every strand takes three draws whatever the look, so changing
// colours or outline does not disturb later random shapes. The tip draw moves each top up to 10
// pixels above or below the given height.
void Kelp(Canvas& c, double x, double baseY, double height, double lean, Rng& rng,
          const KelpLook& look) {
    for (int strand = 0; strand < 3; ++strand) {
        const double sx = x + strand * 5 - 5;
        const double bend1 = rng.Range(-8, 8);
        const double bend2 = rng.Range(-10, 10);
        const double tip = rng.Range(-10, 10);
        c.NewPath();
        c.MoveTo(sx, baseY);
        c.CurveTo(sx + lean * 0.3 + bend1, baseY - height * 0.35, sx + lean * 0.7 + bend2,
                  baseY - height * 0.7, sx + lean, baseY - height + tip);
        // Both strokes follow the same path, ink first. At the default widths, 6.5 under 4.5, one
        // pixel of ink shows on each side.
        if (look.outline > 0) c.Stroke(Paint::Solid(palette::Outline), look.outline, true);
        c.Stroke(Paint::Linear(sx - 4, 0, sx + 4, 0,
                               {{0.0, look.light}, {0.5, look.base}, {1.0, look.dark}}),
                 look.width);
    }
}

void WeedStrand(Canvas& c, double x, double baseY, double top, Rgb colour, double alpha,
                double width, Rng& rng) {
    const double bend1 = rng.Range(-18, 18);
    const double bend2 = rng.Range(-24, 24);
    const double tip = rng.Range(-8, 8);
    c.NewPath();
    c.MoveTo(x, baseY);
    // The control points sit 40 pixels above the root and 40 below the top: from 430 to 250 they
    // are at y = 390 and 290.
    c.CurveTo(x + bend1, baseY - 40, x + bend2, top + 40, x + tip, top);
    c.Stroke(Paint::Solid(colour, alpha), width);
}

namespace {

// Draws one segment and then recurses into a left and a right fork until depth is 0; depth 3 gives
// 1 + 2 + 4 + 8 = 15 segments. Angle 0 points straight up, as y grows downward. bInk changes only
// the stroke, never the random draws, which Coral depends on.
void Branch(Canvas& c, double x, double y, double angle, double length, double width, int depth,
            Rng& rng, bool bInk, Rgb light, Rgb base) {
    const double ex = x + std::sin(angle) * length, ey = y - std::cos(angle) * length;
    c.NewPath();
    c.MoveTo(x, y);
    c.LineTo(ex, ey);
    if (bInk)
        c.Stroke(Paint::Solid(palette::Outline), width + 2.5);
    else
        c.Stroke(Paint::Linear(ex - width, 0, ex + width, 0,
                               {{0.0, light}, {0.5, base}, {1.0, Shade(base, 0.3f)}}),
                 width);
    if (depth == 0) return;
    for (double side : {-1.0, 1.0}) {
        // Separate variables fix the order of the two draws; inside the call's argument list C++
        // would leave it open.
        const double turn = rng.Range(0.3f, 0.6f);
        const double shrink = rng.Range(0.6f, 0.8f);
        Branch(c, ex, ey, angle + side * turn, length * shrink, width * 0.75, depth - 1, rng, bInk,
               light, base);
    }
}

} // namespace

void Coral(Canvas& c, double x, double y, double size, std::uint64_t seed, Rgb light, Rgb base,
           bool bInk) {
    // Caps are canvas state, so they are switched back at the end for whatever is painted next.
    c.SetRoundCaps(true);
    // The same branches twice: first all the ink, then the colour over it.
    for (bool bInkPass : {true, false}) {
        if (bInkPass && !bInk) continue;
        // Seeding again in each pass makes the colour retrace the ink exactly. Inking everything
        // first keeps a later fork's outline from cutting across branches already coloured.
        Rng rng(seed);
        const double lean = rng.Range(-0.15f, 0.15f);
        Branch(c, x, y, lean, size * 0.45, size * 0.16, 3, rng, bInkPass, light, base);
    }
    c.SetRoundCaps(false);
}

void Motes(Canvas& c, int count, double x0, double y0, double x1, double y1, Rng& rng,
           double minAlpha, double maxAlpha) {
    for (int i = 0; i < count; ++i) {
        // Five draws per mote, in this order: place, the two radii, then strength. The radii are
        // drawn separately, so motes are slightly oval.
        const double x = rng.Range(static_cast<float>(x0), static_cast<float>(x1));
        const double y = rng.Range(static_cast<float>(y0), static_cast<float>(y1));
        const double rx = rng.Range(0.6f, 1.4f);
        const double ry = rng.Range(0.6f, 1.4f);
        const double alpha = rng.Range(static_cast<float>(minAlpha), static_cast<float>(maxAlpha));
        c.NewPath();
        c.Ellipse(x, y, rx, ry);
        c.Fill(Paint::Solid(palette::Foam, alpha));
    }
}

void Bubble(Canvas& c, double cx, double cy, double r, double fade) {
    c.NewPath();
    c.Ellipse(cx, cy, r, r);
    c.Fill(Paint::Radial(cx, cy, 0, r,
                         {{0.0, palette::SurfaceLight, 0.15 * fade},
                          {0.75, palette::SurfaceLight, 0.35 * fade},
                          {1.0, palette::Foam, 0.85 * fade}}));
    c.NewPath();
    // The glint lies up and to the left, inside the rim: for r = 10 its centre is 3.5 off on both
    // axes and its radius is 3.
    c.Ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.3);
    c.Fill(Paint::Solid(palette::Foam, 0.95 * fade));
}

} // namespace datagen::draw
