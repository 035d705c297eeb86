// The painter's kit of the fleet: the shapes every ship of play is built from, in the art
// direction's look (lit from the upper left, ink-blue outlines, small Foam glints), so the
// submarine, the enemies and the bosses read as one world. The Chaos Empire's machines share
// red hulls over steel armour and one glowing amber lamp for an eye; the submarine keeps the
// hull's yellow, brass and teal glass.
#pragma once

#include "tools/datagen/draw/Canvas.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace datagen::draw {

using Points = std::vector<std::pair<double, double>>;

// A closed outline through the points, rounded between them (a Catmull-Rom curve sampled
// `steps` times a segment); a point given twice in a row keeps a sharp corner there.
Points Smooth(const Points& closed, int steps = 6);
// The points moved by (dx, dy).
Points Moved(const Points& shape, double dx, double dy);

// A long body along x from x0 to x1 round a spine y = spine(x), half(x) thick on either side:
// fish, eels and tails that bend as they swim.
Points Tapered(double x0, double x1, const std::function<double(double)>& spine,
               const std::function<double(double)>& half, int samples = 24);

// A fish's forked tail from its root at (x, y): two lobes reaching `length` back and `span`
// up and down, swung `tilt` pixels (+ down) as the tail beats.
void ForkedTail(Canvas& c, double x, double y, double length, double span, double tilt, Rgb base,
                double outline);

// Fills a closed shape lit across its own bounding box and outlines it (width 0: no outline).
void LitShape(Canvas& c, const Points& shape, Rgb base, double outline);
void LitEllipse(Canvas& c, double cx, double cy, double rx, double ry, Rgb base, double outline);
// A hull in two materials: `upper` above the line y = split, `lower` below it, lit across the
// whole shape, with one outline round it.
void TwoTone(Canvas& c, const Points& shape, double split, Rgb upper, Rgb lower, double outline);
// A shape filled flat, for shadows, stripes and glass.
void FlatShape(Canvas& c, const Points& shape, Rgb colour, double alpha = 1.0);

// A groove between two plates along the line: a shade line with a light line under it.
void Seam(Canvas& c, const Points& line, Rgb base, double width = 1.0);
// n rivets evenly from (x0, y0) to (x1, y1).
void Rivets(Canvas& c, double x0, double y0, double x1, double y1, int n, Rgb base, double r = 1.0);
// A glint of Foam on a rounded surface.
void Glint(Canvas& c, double x, double y, double rx, double ry, double alpha = 0.8);

// The enemies' eye: a steel socket round a lens of `lens` lit from within, a hot core and a
// glint, with a small halo (alpha 0 outside `r` x 1.6, so the hit shape grows little).
void Lamp(Canvas& c, double x, double y, double r, Rgb lens = {248, 152, 40}, double glow = 1.0);
// A porthole: a rim round glass of `glass`.
void Porthole(Canvas& c, double x, double y, double r, Rgb rim, Rgb glass);
// Vents: n slots along a row from (x, y), each w x h, `step` apart.
void Vents(Canvas& c, double x, double y, int n, double w, double h, double step, Rgb base);
// Yellow and ink hazard stripes clipped to the shape.
void Hazard(Canvas& c, const Points& shape, double stripe = 4.0);

// A propeller seen from the side, hub at (x, y): two blades sweeping up and down as the phase
// (0 .. 1, a half turn) goes round, blurred a little.
void SidePropeller(Canvas& c, double x, double y, double radius, double phase, Rgb blade,
                   double outline = 1.0);
// A wheel of `spokes` spokes turned by `angle` degrees (clockwise): tyre, rim, spokes, hub.
void SpokedWheel(Canvas& c, double cx, double cy, double r, double angle, int spokes, Rgb tyre,
                 Rgb hub, double outline);
// A track belt round a rounded box about w x h centred on (cx, cy), its links `pitch` apart
// shifted `shift` pixels along the belt (positive: the upper run moves left), road wheels
// turning with it. A shift of a whole number of links gives the same picture.
void Tread(Canvas& c, double cx, double cy, double w, double h, double pitch, double shift,
           double outline);

// A barrel along the heading from `from` to `to` pixels out of (x, y), `width` wide, with a
// muzzle ring.
void Barrel(Canvas& c, double x, double y, double heading, double from, double to, double width,
            Rgb base, double outline);

// A barrel on a pivot at (px, py) whose end is the muzzle (mx, my), drawn `back` pixels
// recoiled.
void GunTo(Canvas& c, double px, double py, double mx, double my, double width, double back,
           Rgb base, double outline);
// A gun turret seen from the side, turning on its mount at (0, 0): barrels along the heading
// (side by side `gap` pixels apart, or fanned `fan` degrees apart), on a round base.
struct TurretLook {
    double baseR = 10;
    Rgb base{192, 56, 48};
    int barrels = 1;
    double gap = 0, fan = 0;
    double from = 4, length = 30, width = 6;
    Rgb barrel{104, 112, 128};
    bool bLamp = true;
    double outline = 1.5;
};
void GunTurret(Canvas& c, double heading, const TurretLook& look);

// The heading from (x0, y0) to (x1, y1), 0 up and clockwise, in degrees.
double HeadingTo(double x0, double y0, double x1, double y1);

// A muzzle flash at a gun's end, and the smoke after a shot.
void MuzzleFlash(Canvas& c, double x, double y, double r);
void SmokePuff(Canvas& c, double x, double y, double r);

// Damage painted over a hull: a scorch (soft soot) and a crack (a jagged ink line).
void Scorch(Canvas& c, double x, double y, double r, double alpha = 0.7);
void Crack(Canvas& c, double x, double y, double length, double heading, std::uint64_t seed);
// A dent: a shaded dip with a lit rim below it.
void Dent(Canvas& c, double x, double y, double r);

// The Chaos Empire's mark: an amber hexagon with a slit, on enemy hulls.
void Emblem(Canvas& c, double x, double y, double r);

} // namespace datagen::draw
