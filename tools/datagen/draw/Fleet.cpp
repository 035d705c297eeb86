/*
 * Draws ship parts and battle damage from small painters that work on the Canvas passed in.
 * Smooth, Tapered and Moved only make lists of points; LitShape measures such a list and fills it
 * lit across its own box, and the larger painters for wheels, belts and guns build on it and on
 * LitEllipse. Barrels and spokes are laid out pointing up from the origin, turned by a Turn and
 * then moved into place. Nothing is remembered between calls, so motion comes from the angle,
 * phase or shift given, and later calls paint over earlier ones.
 */
#include "tools/datagen/draw/Fleet.h"

#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/synth/Rng.h"

#include <algorithm>
#include <cmath>

namespace datagen::draw {

namespace {

struct Box {
    double x0, y0, x1, y1;
};

// An empty list would give an inverted box (x0 = 1e9, x1 = -1e9), so the callers return on fewer
// than three points before they measure.
Box BoxOf(const Points& shape) {
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const auto& [x, y] : shape) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    }
    return b;
}

} // namespace

// Each segment p1 to p2 gives `steps` samples from t = 0, which is p1 itself, up to just short of
// p2, where the next segment begins. Four points, one of them doubled, at 6 steps give 4 x 6 = 24
// points.
Points Smooth(const Points& closed, int steps) {
    const std::size_t n = closed.size();
    if (n < 3) return closed;
    Points out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p0 = closed[(i + n - 1) % n];
        const auto& p1 = closed[i];
        const auto& p2 = closed[(i + 1) % n];
        const auto& p3 = closed[(i + 2) % n];
        // The zero-length segment adds nothing, but the segments on either side see the doubled
        // point as their outer neighbour. The slope at t = 0 is (c - a) / 2, so with a equal to b
        // the curve leaves the corner straight toward its next point.
        if (p1 == p2) continue; // a doubled point: a corner
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            // Next to a corner the curve does not overshoot: the corner's side is straight.
            const auto& a = p0 == p1 ? p1 : p0;
            const auto& d = p3 == p2 ? p2 : p3;
            out.push_back({cr(a.first, p1.first, p2.first, d.first),
                           cr(a.second, p1.second, p2.second, d.second)});
        }
    }
    return out;
}

// Samples both edges at the same x, so the body is `samples` + 1 points long on each side: 50
// points for the default 24. samples must be at least 1, as it divides.
Points Tapered(double x0, double x1, const std::function<double(double)>& spine,
               const std::function<double(double)>& half, int samples) {
    Points top, bottom;
    for (int i = 0; i <= samples; ++i) {
        const double x = x0 + (x1 - x0) * i / samples;
        top.push_back({x, spine(x) - half(x)});
        bottom.push_back({x, spine(x) + half(x)});
    }
    // The lower edge is added backwards so that the outline runs out along the top and home along
    // the bottom; in forward order it would cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) top.push_back(*it);
    return top;
}

Points Moved(const Points& shape, double dx, double dy) {
    Points out = shape;
    for (auto& p : out) p.first += dx, p.second += dy;
    return out;
}

void ForkedTail(Canvas& c, double x, double y, double length, double span, double tilt, Rgb base,
                double outline) {
    // The notch takes only 0.3 of the tilt, so the lobes swing further than the middle. With
    // length 20, span 10 and tilt 4, the tips are at (x + 20, y - 6) and (x + 20, y + 13.2) and
    // the notch at (x + 15, y + 1.2).
    LitShape(c,
             {{x - 2, y - 2},
              {x + length, y - span + tilt},
              {x + length * 0.75, y + tilt * 0.3},
              {x + length, y + span * 0.92 + tilt},
              {x - 2, y + 2}},
             base, outline);
}

void LitShape(Canvas& c, const Points& shape, Rgb base, double outline) {
    if (shape.size() < 3) return;
    const Box b = BoxOf(shape);
    c.NewPath();
    c.Polygon(shape);
    c.FillLit(base, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, outline);
}

void LitEllipse(Canvas& c, double cx, double cy, double rx, double ry, Rgb base, double outline) {
    c.NewPath();
    c.Ellipse(cx, cy, rx, ry);
    c.FillLit(base, cx - rx, cy - ry, 2 * rx, 2 * ry, outline);
}

// Fills the whole shape with the upper colour first and then covers the part below split, so no
// gap can open between the two materials.
void TwoTone(Canvas& c, const Points& shape, double split, Rgb upper, Rgb lower, double outline) {
    if (shape.size() < 3) return;
    const Box b = BoxOf(shape);
    LitShape(c, shape, upper, 0.0);
    // The clip keeps the lower rectangle and the dividing line inside the shape; both run a pixel
    // past the box on purpose, so that their ends are cut by the shape's own edge.
    c.Save();
    c.NewPath();
    c.Polygon(shape);
    c.Clip();
    c.NewPath();
    c.Rect(b.x0 - 1, split, b.x1 - b.x0 + 2, b.y1 - split + 1);
    c.FillLit(lower, b.x0, split, b.x1 - b.x0, b.y1 - split, 0.0);
    c.NewPath();
    c.MoveTo(b.x0 - 1, split);
    c.LineTo(b.x1 + 1, split);
    c.Stroke(Paint::Solid(Shade(lower, 0.5f)), 1.0);
    c.Restore();
    // The outline waits until Restore has lifted the clip, which would otherwise cut off the outer
    // half of the stroke.
    if (outline > 0) {
        c.NewPath();
        c.Polygon(shape);
        c.Stroke(Paint::Solid(palette::Outline), outline);
    }
}

void FlatShape(Canvas& c, const Points& shape, Rgb colour, double alpha) {
    if (shape.size() < 3) return;
    c.NewPath();
    c.Polygon(shape);
    c.Fill(Paint::Solid(colour, alpha));
}

void Seam(Canvas& c, const Points& line, Rgb base, double width) {
    if (line.size() < 2) return;
    Points below = line;
    // The light line is lowered by its own width, so the two lie side by side on a level seam. On
    // a vertical one the dark line, drawn last, covers nearly all of it.
    for (auto& p : below) p.second += width;
    c.NewPath();
    c.Polyline(below);
    c.Stroke(Paint::Solid(Light(base, 0.35f), 0.8), width);
    c.NewPath();
    c.Polyline(line);
    c.Stroke(Paint::Solid(Shade(base, 0.55f), 0.9), width);
}

void Rivets(Canvas& c, double x0, double y0, double x1, double y1, int n, Rgb base, double r) {
    for (int i = 0; i < n; ++i) {
        // A single rivet goes in the middle, which also avoids dividing by n - 1 = 0. Five rivets
        // get t = 0, 0.25, 0.5, 0.75 and 1, both ends included.
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        c.NewPath();
        c.Ellipse(x + 0.3, y + 0.4, r, r);
        c.Fill(Paint::Solid(Shade(base, 0.5f)));
        c.NewPath();
        // The light disc is smaller and set up and left of the dark one, which leaves a shaded
        // crescent at the lower right.
        c.Ellipse(x - 0.2, y - 0.2, r * 0.8, r * 0.8);
        c.Fill(Paint::Solid(Light(base, 0.45f)));
    }
}

void Glint(Canvas& c, double x, double y, double rx, double ry, double alpha) {
    c.NewPath();
    c.Ellipse(x, y, rx, ry);
    // The fade is round and reaches zero at the longer radius, so the ellipse cuts it off early on
    // its short axis: with rx 6 and ry 3, about half of alpha is left at the top edge.
    c.Fill(Paint::Radial(x, y, 0, std::max(rx, ry),
                         {{0.0, palette::Foam, alpha}, {1.0, palette::Foam, 0.0}}));
}

void Lamp(Canvas& c, double x, double y, double r, Rgb lens, double glow) {
    if (glow > 0) c.Glow(x, y, r * 1.6, lens, 0.35 * glow);
    c.NewPath();
    c.Ellipse(x, y, r, r);
    c.Fill(Paint::Solid(palette::SteelDark), true);
    c.Stroke(Paint::Solid(palette::Outline), r > 5 ? 1.5 : 1.0);
    // The lens fills 0.68 of the socket, leaving a steel ring: for r = 10 the lens radius is 6.8
    // and the ring 3.2 wide.
    const double g = r * 0.68;
    c.NewPath();
    c.Ellipse(x, y, g, g);
    c.Fill(Paint::Radial(x - g * 0.2, y - g * 0.2, 0, g,
                         {{0.0, palette::FireYellow}, {0.55, lens}, {1.0, Shade(lens, 0.35f)}}));
    c.NewPath();
    c.Ellipse(x - g * 0.35, y - g * 0.4, g * 0.3, g * 0.22);
    c.Fill(Paint::Solid(palette::Foam, 0.85));
}

void Porthole(Canvas& c, double x, double y, double r, Rgb rim, Rgb glass) {
    LitEllipse(c, x, y, r, r, rim, 1.0);
    const double g = r * 0.65;
    c.NewPath();
    c.Ellipse(x, y, g, g);
    c.Fill(Paint::Radial(x - g * 0.3, y - g * 0.3, 0, g * 1.2,
                         {{0.0, palette::Foam}, {0.5, glass}, {1.0, Shade(glass, 0.4f)}}));
}

void Vents(Canvas& c, double x, double y, int n, double w, double h, double step, Rgb base) {
    for (int i = 0; i < n; ++i) {
        c.NewPath();
        // The corner radius is 0.4 of the shorter side, below the half at which two corners would
        // meet.
        c.RoundedRect(x + i * step, y, w, h, std::min(w, h) * 0.4);
        c.Fill(Paint::Solid(Shade(base, 0.7f)), true);
        c.Stroke(Paint::Solid(Light(base, 0.3f), 0.7), 0.7);
    }
}

void Hazard(Canvas& c, const Points& shape, double stripe) {
    if (shape.size() < 3) return;
    const Box b = BoxOf(shape);
    c.Save();
    c.NewPath();
    c.Polygon(shape);
    c.Clip();
    c.NewPath();
    c.Rect(b.x0 - 1, b.y0 - 1, b.x1 - b.x0 + 2, b.y1 - b.y0 + 2);
    c.Fill(Paint::Solid(palette::FireYellow));
    const double h = b.y1 - b.y0 + 2;
    // Each band leans right by h over its height, so bands start h left of the box to reach its
    // upper left corner. Ink and yellow are equally wide: with stripe 4 a band starts every 8
    // pixels. stripe must be above 0 for the loop to advance.
    for (double x = b.x0 - h; x < b.x1 + h; x += 2 * stripe) {
        c.NewPath();
        c.Polygon(
            {{x, b.y1 + 1}, {x + stripe, b.y1 + 1}, {x + stripe + h, b.y0 - 1}, {x + h, b.y0 - 1}});
        c.Fill(Paint::Solid(palette::Outline));
    }
    c.Restore();
    c.NewPath();
    c.Polygon(shape);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
}

void SidePropeller(Canvas& c, double x, double y, double radius, double phase, Rgb blade,
                   double outline) {
    // Two blades on a hub: seen from the side, each sweeps from full length through the hub's
    // line and back as the propeller turns half round.
    const double a = phase * M_PI;
    // The two pairs are a quarter turn apart, so one is at full length while the other points at
    // the viewer. From phase 0 to phase 1 the first pair's reach goes from radius to -radius: its
    // blades have changed places and the cycle closes.
    for (int b = 0; b < 2; ++b) {
        const double reach = radius * std::cos(a + b * M_PI / 2);
        const double depth = std::sin(a + b * M_PI / 2); // > 0: the blade is toward us
        const double tip = y - reach;
        // A blade looks wider as it swings toward or away from the viewer: at radius 20, w goes
        // from 5.6 at full length to 10 end on.
        const double w = radius * 0.28 + radius * 0.22 * std::fabs(depth);
        c.NewPath();
        c.MoveTo(x - w * 0.5, y);
        c.CurveTo(x - w, y - reach * 0.4, x - w * 0.8, tip, x, tip);
        c.CurveTo(x + w * 0.8, tip, x + w, y - reach * 0.4, x + w * 0.5, y);
        c.ClosePath();
        const Rgb tone = depth > 0 ? blade : Shade(blade, 0.3f);
        // The extra 0.1 keeps the lit box from having no height when reach is near 0.
        c.FillLit(tone, x - w, std::min(y, tip), 2 * w, std::fabs(reach) + 0.1, outline);
        // The opposite blade.
        const double tip2 = y + reach;
        c.NewPath();
        c.MoveTo(x - w * 0.5, y);
        c.CurveTo(x - w, y + reach * 0.4, x - w * 0.8, tip2, x, tip2);
        c.CurveTo(x + w * 0.8, tip2, x + w, y + reach * 0.4, x + w * 0.5, y);
        c.ClosePath();
        // When one blade of a pair is near, its opposite is far, so the two tones are swapped
        // here.
        c.FillLit(depth > 0 ? Shade(blade, 0.3f) : blade, x - w, std::min(y, tip2), 2 * w,
                  std::fabs(reach) + 0.1, outline);
    }
    // The blur of the turning disc.
    c.NewPath();
    c.Ellipse(x, y, radius * 0.35, radius);
    c.Fill(Paint::Solid(palette::Foam, 0.18));
    LitEllipse(c, x, y, std::max(2.0, radius * 0.28), std::max(2.0, radius * 0.28),
               palette::SteelLight, outline);
}

void SpokedWheel(Canvas& c, double cx, double cy, double r, double angle, int spokes, Rgb tyre,
                 Rgb hub, double outline) {
    LitEllipse(c, cx, cy, r, r, tyre, outline);
    // Tread blocks round the tyre turn with the wheel.
    for (int i = 0; i < spokes * 3; ++i) {
        const double a = (angle + i * 360.0 / (spokes * 3)) * M_PI / 180.0;
        const double s = std::sin(a), k = -std::cos(a);
        c.NewPath();
        c.MoveTo(cx + s * (r - 0.5), cy + k * (r - 0.5));
        c.LineTo(cx + s * (r - r * 0.14), cy + k * (r - r * 0.14));
        c.Stroke(Paint::Solid(Shade(tyre, 0.5f)), std::max(1.5, r * 0.08));
    }
    const double rim = r * 0.78;
    c.NewPath();
    c.Ellipse(cx, cy, rim, rim);
    c.Fill(Paint::Solid(Shade(hub, 0.55f)), true);
    c.Stroke(Paint::Solid(palette::Outline), outline);
    for (int i = 0; i < spokes; ++i) {
        const Turn t(angle + i * 360.0 / spokes);
        const double w = std::max(2.0, r * 0.13);
        // The spoke is shaped round the origin, turned, and only then moved to the wheel's centre;
        // moving it first would swing it round the canvas origin. Its root starts inside the hub
        // disc, which is drawn later and covers it.
        Points spoke =
            t({{-w, -rim * 0.2}, {-w * 0.7, -rim + 1}, {w * 0.7, -rim + 1}, {w, -rim * 0.2}});
        for (auto& p : spoke) p.first += cx, p.second += cy;
        LitShape(c, spoke, hub, outline * 0.7);
    }
    LitEllipse(c, cx, cy, r * 0.3, r * 0.3, hub, outline);
    Glint(c, cx - r * 0.1, cy - r * 0.12, r * 0.1, r * 0.07);
}

void Tread(Canvas& c, double cx, double cy, double w, double h, double pitch, double shift,
           double outline) {
    const double r = h / 2;
    // The belt is made a whole number of links long, and the road wheels' bolts a whole number
    // of links round, so that moving the belt by a link gives the same picture.
    const double loopGuess = 2 * (w - h) + M_PI * h;
    // For w 60, h 20 and pitch 6 the guess is 142.8 pixels, or 23.8 links. It becomes 24 links and
    // a loop of 144, so the straight runs grow from 40 to about 40.6 and the belt is slightly
    // wider than asked.
    const int links = std::max(4, static_cast<int>(std::lround(loopGuess / pitch)));
    const double loop = links * pitch;
    const double straight = std::max(0.0, (loop - M_PI * h) / 2);
    const double x0 = cx - straight / 2, x1 = cx + straight / 2;
    const double arc = M_PI * r;
    // The belt.
    c.NewPath();
    c.RoundedRect(x0 - r, cy - r, straight + h, h, r);
    c.FillLit(palette::SteelDark, x0 - r, cy - r, straight + h, h, outline);
    // The links: every `pitch` pixels along the loop, the whole loop moving by `shift`.
    auto at = [&](double s, double& x, double& y, double& nx, double& ny) {
        // The second fmod brings a negative distance back into the loop: with a loop of 144, -3
        // becomes 141.
        s = std::fmod(std::fmod(s, loop) + loop, loop);
        // The distance starts at the right end of the upper run. Each test below takes the length
        // of the stretch just passed off s, so the order of the branches matters and s is measured
        // from the start of the stretch being tested.
        if (s < straight) { // upper run, right to left
            x = x1 - s, y = cy - r, nx = 0, ny = -1;
        } else if ((s -= straight) < arc) { // left end
            const double a = s / r;
            x = x0 - r * std::sin(a), y = cy - r * std::cos(a), nx = -std::sin(a),
            ny = -std::cos(a);
        } else if ((s -= arc) < straight) { // lower run, left to right
            x = x0 + s, y = cy + r, nx = 0, ny = 1;
        } else { // right end
            const double a = (s - straight) / r;
            x = x1 + r * std::sin(a), y = cy + r * std::cos(a), nx = std::sin(a), ny = std::cos(a);
        }
    };
    for (int i = 0; i < links; ++i) {
        double x, y, nx, ny;
        at(i * pitch + shift, x, y, nx, ny);
        c.NewPath();
        c.MoveTo(x - nx * 3.5, y - ny * 3.5);
        c.LineTo(x + nx * 0.5, y + ny * 0.5);
        c.Stroke(Paint::Solid(palette::SteelLight), std::max(2.0, pitch * 0.3));
    }
    // Road wheels inside, turning with the belt.
    const int bolts = std::max(3, static_cast<int>(std::lround(2 * M_PI * r * 0.62 / pitch)));
    const double wr = bolts * pitch / (2 * M_PI);
    // At least two wheels are needed, since their spacing divides by n - 1; the first and last sit
    // at the centres of the belt's round ends.
    const int n = std::max(2, static_cast<int>(std::round((straight + h) / (h * 0.9))));
    // The sign is negative because a positive shift moves the upper run left, which turns the
    // wheels anticlockwise.
    const double turn = -shift / wr * 180.0 / M_PI;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (x1 - x0) * i / (n - 1);
        LitEllipse(c, x, cy, wr, wr, palette::Steel, outline * 0.75);
        for (int k = 0; k < bolts; ++k) {
            const double a = (turn + k * 360.0 / bolts) * M_PI / 180.0;
            c.NewPath();
            c.Ellipse(x + std::sin(a) * wr * 0.62, cy - std::cos(a) * wr * 0.62, wr * 0.12,
                      wr * 0.12);
            c.Fill(Paint::Solid(palette::SteelDark));
        }
        LitEllipse(c, x, cy, wr * 0.32, wr * 0.32, palette::SteelLight, outline * 0.5);
    }
}

void Barrel(Canvas& c, double x, double y, double heading, double from, double to, double width,
            Rgb base, double outline) {
    const Turn t(heading);
    const double w = width / 2;
    // Outward is -y before the turn. For `to` = 30 the body ends at 27 and the ring covers 26 to
    // 30, so they overlap by a pixel and no gap shows.
    Points body = t({{-w, -from}, {-w, -to + 3}, {w, -to + 3}, {w, -from}});
    for (auto& p : body) p.first += x, p.second += y;
    LitShape(c, body, base, outline);
    Points ring = t({{-w - 1, -to + 4}, {-w - 1, -to}, {w + 1, -to}, {w + 1, -to + 4}});
    for (auto& p : ring) p.first += x, p.second += y;
    LitShape(c, ring, Light(base, 0.15f), outline);
    // A dark bore at the muzzle.
    const auto [mx, my] = t(0, -to);
    c.NewPath();
    c.Ellipse(x + mx, y + my, w * 0.55, w * 0.55);
    c.Fill(Paint::Solid(palette::Outline, 0.8));
}

void GunTurret(Canvas& c, double heading, const TurretLook& k) {
    for (int i = 0; i < k.barrels; ++i) {
        // u counts barrels from the middle: -1, 0, 1 for three and -0.5, 0.5 for two. It scales
        // both the fan angle and the sideways gap, so the group stays centred on the heading.
        const double u = k.barrels > 1 ? i - (k.barrels - 1) / 2.0 : 0.0;
        const double h = heading + u * k.fan;
        const Turn t(h);
        const auto [dx, dy] = t(u * k.gap, 0);
        Barrel(c, dx, dy, h, k.from, k.length, k.width, k.barrel, k.outline);
    }
    // A breech block under the barrels' roots, then the base.
    const Turn t(heading);
    // Half the block's width reaches past the outermost barrel's centre line: three barrels of
    // width 6 with a gap of 8 give 8 + 5.4 = 13.4.
    const double bw = std::max(k.width * 0.9, k.gap * (k.barrels - 1) / 2.0 + k.width * 0.9);
    LitShape(c, t({{-bw, 0}, {-bw, -k.baseR - 4}, {bw, -k.baseR - 4}, {bw, 0}}),
             Shade(k.barrel, 0.15f), k.outline);
    // The base, lamp and glint are drawn without the turn, so their light stays at the upper left
    // whatever the heading.
    LitEllipse(c, 0, 0, k.baseR, k.baseR, k.base, k.outline);
    c.NewPath();
    c.Ellipse(0, 0, k.baseR * 0.7, k.baseR * 0.7);
    c.Stroke(Paint::Solid(Shade(k.base, 0.45f)), std::max(1.0, k.baseR * 0.12));
    if (k.bLamp) Lamp(c, 0, 0, k.baseR * 0.42, palette::FireOrange, 0.5);
    Glint(c, -k.baseR * 0.4, -k.baseR * 0.45, k.baseR * 0.3, k.baseR * 0.18);
}

double HeadingTo(double x0, double y0, double x1, double y1) {
    // y grows downward, so y0 - y1 is the upward part. Right gives 90, down 180 and left -90; two
    // equal points give 0.
    return std::atan2(x1 - x0, y0 - y1) * 180.0 / M_PI;
}

void GunTo(Canvas& c, double px, double py, double mx, double my, double width, double back,
           Rgb base, double outline) {
    // Recoil shortens the barrel from the muzzle while the pivot stays put: a muzzle 30 right of
    // and 40 above the pivot is 50 away, so a `back` of 6 draws 44 pixels.
    Barrel(c, px, py, HeadingTo(px, py, mx, my), 0, std::hypot(mx - px, my - py) - back, width,
           base, outline);
}

void MuzzleFlash(Canvas& c, double x, double y, double r) {
    c.Glow(x, y, r, palette::FireOrange, 0.9);
    c.Glow(x, y, r * 0.55, palette::FireYellow, 1.0);
    c.NewPath();
    c.Ellipse(x, y, r * 0.22, r * 0.22);
    c.Fill(Paint::Solid(palette::Energy));
}

void SmokePuff(Canvas& c, double x, double y, double r) {
    // Each puff lies further up and left, larger and fainter than the last: the opacity goes 0.45,
    // 0.35, 0.25.
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(x - i * r * 0.5, y - i * r * 0.35, r * (0.7 + 0.15 * i), r * (0.6 + 0.1 * i));
        c.Fill(Paint::Solid(palette::Smoke, 0.45 - 0.1 * i));
    }
}

void Scorch(Canvas& c, double x, double y, double r, double alpha) {
    c.NewPath();
    c.Ellipse(x, y, r, r * 0.8);
    c.Fill(Paint::Radial(x, y, 0, r,
                         {{0.0, palette::NearBlack, alpha},
                          {0.6, palette::Outline, alpha * 0.5},
                          {1.0, palette::Outline, 0.0}}));
}

void Crack(Canvas& c, double x, double y, double length, double heading, std::uint64_t seed) {
    // The bends come only from the seed, so the same arguments draw the same crack again, as a
    // hull redrawn for several frames needs.
    synth::Rng rng(seed);
    Points line{{x, y}};
    double h = heading;
    const int steps = std::max(2, static_cast<int>(length / 3));
    for (int i = 0; i < steps; ++i) {
        // The bends add up, so the crack wanders from its first heading. A length of 20 makes 6
        // steps of 3.3 pixels each.
        h += rng.Range(-35.0f, 35.0f);
        const Turn t(h);
        const auto [dx, dy] = t(0, -length / steps);
        line.push_back({line.back().first + dx, line.back().second + dy});
    }
    c.NewPath();
    c.Polyline(line);
    c.Stroke(Paint::Solid(palette::NearBlack, 0.9), 1.2);
}

void Dent(Canvas& c, double x, double y, double r) {
    c.NewPath();
    c.Ellipse(x, y, r, r * 0.7);
    c.Fill(Paint::Radial(x - r * 0.3, y - r * 0.3, 0, r * 1.2,
                         {{0.0, palette::Outline, 0.45}, {1.0, palette::Outline, 0.0}}));
    c.NewPath();
    // Angles between 0 and pi lie below the centre because y grows downward, so this arc follows
    // the lower rim.
    c.Arc(x, y, r * 0.9, 0.2, 2.6);
    c.Stroke(Paint::Solid(palette::Foam, 0.35), 1.0);
}

void Emblem(Canvas& c, double x, double y, double r) {
    Points hex;
    // The first corner is at angle 0, so the hexagon points left and right and is flat above and
    // below.
    for (int i = 0; i < 6; ++i)
        hex.push_back({x + r * std::cos(i * M_PI / 3), y + r * std::sin(i * M_PI / 3)});
    LitShape(c, hex, palette::FireOrange, 1.0);
    c.NewPath();
    c.RoundedRect(x - r * 0.55, y - r * 0.16, r * 1.1, r * 0.32, r * 0.12);
    c.Fill(Paint::Solid(palette::EnemyDark));
}

} // namespace datagen::draw
