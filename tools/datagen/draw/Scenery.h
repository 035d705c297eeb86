// Painters of the underwater world in the art direction's look: the water, light from the
// surface, far ridges seen through the water, and the floor with its rocks, kelp and coral.
// Every painter draws at the place it is given; those that scatter things take a seeded
// generator (synth::Rng), so a picture is the same on every run and its draws follow the
// painter's own order.
#pragma once

#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/synth/Rng.h"

#include <cstdint>

namespace datagen::draw {

// The open water over (0, 0, w, h): a vertical gradient from Shallow, paled toward the surface
// light at the top, down through MidWater and Deep to Abyss at the bottom.
void WaterGradient(Canvas& c, double w, double h);

// The surface far above: `bands` faint Foam bands with rippled lower edges, about `depth`
// pixels deep, across the width.
void SurfaceRipples(Canvas& c, double w, int bands = 3, double depth = 10);

struct Shafts {
    int count = 7;
    double start = -60;   // x of the first shaft's top
    double spacing = 95;  // between shafts' tops
    double reach = 408;   // y where they fade out
    double drift = 170;   // how far right they lean over their length
    double alpha = 0.16;  // mean strength at the top
    double tileWidth = 0; // > 0: shafts wrap round this width, for pictures that tile sideways
};
// Soft shafts of SurfaceLight slanting down from the upper left, fading with depth.
void LightShafts(Canvas& c, const Shafts& shafts, synth::Rng& rng);

// A rock of `tone`, lit from the upper left, on its base line y + h.
void Rock(Canvas& c, double x, double y, double w, double h, Rgb tone = palette::Rock,
          double outline = 1.5);

// Three strands of kelp rooted at (x, baseY), `height` tall, their tips `lean` pixels aside.
// outline 0 draws them flat, for far layers, in `far` colours.
struct KelpLook {
    double outline = 6.5; // stroke width of the ink under each strand; 0 for none
    double width = 4.5;   // stroke width of the strand
    Rgb light = palette::KelpLight, base = palette::Kelp, dark = palette::KelpDark;
};
void Kelp(Canvas& c, double x, double baseY, double height, double lean, synth::Rng& rng,
          const KelpLook& look = {});

// One thin far strand of weed from (x, baseY) up to `top`, no outline.
void WeedStrand(Canvas& c, double x, double baseY, double top, Rgb colour, double alpha,
                double width, synth::Rng& rng);

// A branching coral standing at (x, y), about `size` tall: round-capped forks outlined in ink,
// lit on the left. The seed gives its shape.
void Coral(Canvas& c, double x, double y, double size, std::uint64_t seed,
           Rgb light = palette::CoralLight, Rgb base = palette::Coral, bool bInk = true);

// A far ridge seen through the water: flat rock from y = ridge(x) down to `bottom` across the
// width, then `weeds` far strands of kelp, no outlines, rooted at `roots` with their tops between
// `top0` and `top1` (each strand's place, top and width drawn from rng in that order).
struct FarWeeds {
    int count = 12;
    double roots = 430;
    double top0 = 250, top1 = 330;
};
template <typename F>
void FarRidge(Canvas& c, double w, double bottom, F&& ridge, const FarWeeds& weeds,
              synth::Rng& rng) {
    c.NewPath();
    c.Band(0, w, 10, bottom, ridge);
    c.Fill(Paint::Solid(ThroughWater(palette::Rock, 0.85f)));
    for (int i = 0; i < weeds.count; ++i) {
        const double x = rng.Range(0, static_cast<float>(w));
        const double top =
            rng.Range(static_cast<float>(weeds.top0), static_cast<float>(weeds.top1));
        const double width = rng.Range(3, 6);
        WeedStrand(c, x, weeds.roots, top, ThroughWater(palette::Kelp, 0.7f), 0.9, width, rng);
    }
}
// Sand from the surface line y = f(x) down to `bottom`: SandLight at the line to SandDark below.
template <typename F>
void Sand(Canvas& c, double x0, double x1, double top, double bottom, F&& surface) {
    c.NewPath();
    c.Band(x0, x1, 8, bottom, surface);
    c.Fill(Paint::Linear(
        0, top, 0, bottom,
        {{0.0, palette::SandLight}, {0.35, palette::Sand}, {1.0, palette::SandDark}}));
}

// Motes of Foam drifting in the water, `count` of them inside the box.
void Motes(Canvas& c, int count, double x0, double y0, double x1, double y1, synth::Rng& rng,
           double minAlpha = 0.1, double maxAlpha = 0.35);

// A bubble of radius r at (cx, cy): a clear SurfaceLight body with a Foam rim and glint, faded
// by `fade`.
void Bubble(Canvas& c, double cx, double cy, double r, double fade = 1.0);

} // namespace datagen::draw
