#include "tools/datagen/modules/StoryArt.h"

#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/Image.h"

#include <cmath>

namespace datagen::story {

using namespace draw;

namespace {

constexpr double kPeriod = 640;

using StripPainter = void (*)(Canvas&, const Seascape&, double);

// A strip painted on its own picture, then laid on the screen at its top (added for light).
void Strip(Canvas& c, const Seascape& place, int top, int h, StripPainter paint, bool bAdd) {
    Image strip(static_cast<int>(kPeriod) + 640, h);
    Canvas s(strip);
    paint(s, place, kPeriod);
    c.SetAdditive(bAdd);
    c.Draw(strip, 0, top);
    c.SetAdditive(false);
}

// A round eye of `fill` in an ink rim, over a glow of `halo` reaching `reach` (no glow when
// `alpha` is 0: an eye gone out).
void Eye(Canvas& c, double x, double y, double r, Rgb fill, double outline, Rgb halo, double reach,
         double alpha) {
    if (alpha > 0) c.Glow(x, y, reach, halo, alpha);
    c.NewPath();
    c.Ellipse(x, y, r, r);
    c.Fill(Paint::Solid(fill), true);
    c.Stroke(Paint::Solid(palette::Outline), outline);
}

} // namespace

void PaintPlace(Canvas& c, const Seascape& place, const std::function<void(Canvas&)>& distance) {
    PaintWater(c, place);
    const bool bRoof = place.ceiling != Ceiling::None;
    const bool bTips = place.ceiling == Ceiling::Rock || place.ceiling == Ceiling::Ice;
    Strip(c, place, kFarTop, kFarH, &PaintFar, false);
    if (bRoof) Strip(c, place, 0, kFarRoofH, &PaintFarRoof, false);
    if (distance) distance(c);
    Strip(c, place, kMiddleTop, kMiddleH, &PaintMiddle, false);
    if (bRoof) Strip(c, place, 0, kMiddleRoofH, &PaintMiddleRoof, false);
    Strip(c, place, kFloorTop, kFloorH, &PaintFloor, false);
    if (bRoof) Strip(c, place, 0, kRoofH, &PaintRoof, false);
    if (bTips) Strip(c, place, 0, kTipsH, &PaintTips, false);
    Strip(c, place, 0, kLightH, &PaintLight, true);
    Strip(c, place, 0, kLightH, &PaintDrift, true);
}

void ListeningShell(Canvas& c, double x, double y, double scale) {
    c.Save();
    c.Translate(x, y);
    c.Scale(scale, scale);
    // The crown: a steel fin with its mast.
    LitShape(c, {{-6, -12}, {10, -12}, {16, -4}, {-12, -4}}, palette::Steel, 1.5);
    c.NewPath();
    c.Rect(2, -22, 3, 10);
    c.FillLit(palette::SteelLight, 2, -22, 3, 10, 1.0);
    // The hull: a lens of red plates.
    c.NewPath();
    c.MoveTo(-30, 0);
    c.CurveTo(-18, -16, 18, -16, 30, -2);
    c.CurveTo(22, 12, -16, 14, -30, 0);
    c.ClosePath();
    c.FillLit(palette::Enemy, -30, -14, 60, 28, 2.0);
    c.NewPath();
    c.MoveTo(-22, 2);
    c.CurveTo(-8, 6, 12, 6, 24, 0);
    c.Stroke(Paint::Solid(palette::EnemyDark), 1.5);
    // The eye, facing left, and its glow.
    Eye(c, -20, -2, 4, palette::FireYellow, 1.2, palette::FireOrange, 12, 0.6);
    c.Restore();
}

void Crawler(Canvas& c, double x, double y, double scale) {
    c.Save();
    c.Translate(x, y);
    c.Scale(scale, scale);
    c.SetRoundCaps(true);
    for (const double leg : {-18.0, -7.0, 7.0, 18.0}) {
        const double knee = leg * 1.5;
        c.NewPath();
        c.MoveTo(leg * 0.6, -16);
        c.LineTo(knee, -24);
        c.LineTo(knee + (leg < 0 ? -4 : 4), 0);
        c.Stroke(Paint::Solid(palette::Outline), 5.5, true);
        c.Stroke(Paint::Solid(palette::SteelLight), 2.5);
    }
    c.SetRoundCaps(false);
    c.NewPath();
    c.MoveTo(-22, -16);
    c.CurveTo(-20, -36, 20, -36, 22, -16);
    c.ClosePath();
    c.FillLit(palette::Enemy, -22, -34, 44, 18, 2.0);
    // A gun on its back, and the eye in front.
    c.NewPath();
    c.Rect(-2, -40, 20, 5);
    c.FillLit(palette::Steel, -2, -40, 20, 5, 1.2);
    Eye(c, -15, -23, 3, palette::FireYellow, 1.0, palette::FireOrange, 10, 0.55);
    c.Restore();
}

void Citadel(Canvas& c, double x0, double x1, double y) {
    const double w = x1 - x0;
    const Rgb far = ThroughWater(palette::SteelDark, 0.7f);
    const Rgb near = ThroughWater(palette::Steel, 0.6f);
    // Towers of different heights across the span, the tallest in the middle.
    const double towers[][3] = {{0.05, 0.06, 60},  {0.15, 0.05, 90},  {0.27, 0.07, 120},
                                {0.40, 0.06, 100}, {0.48, 0.08, 170}, {0.60, 0.06, 115},
                                {0.71, 0.05, 80},  {0.82, 0.07, 130}, {0.92, 0.04, 65}};
    for (const auto& t : towers) {
        const double tx = x0 + w * t[0], tw = w * t[1], th = t[2];
        c.NewPath();
        c.Rect(tx, y - th, tw, th);
        c.Fill(Paint::Linear(tx, 0, tx + tw, 0, {{0.0, near}, {1.0, far}}), true);
        c.Stroke(Paint::Solid(ThroughWater(palette::Outline, 0.4f)), 1.5);
        // A spire, and the windows lit red in rows.
        c.NewPath();
        c.Polygon({{tx + tw * 0.3, y - th}, {tx + tw * 0.5, y - th - 18}, {tx + tw * 0.7, y - th}});
        c.Fill(Paint::Solid(near));
        for (double wy = y - th + 12; wy < y - 8; wy += 16) {
            c.NewPath();
            c.Rect(tx + tw * 0.3, wy, tw * 0.4, 4);
            c.Fill(Paint::Solid(palette::EnemyLight, 0.6));
        }
    }
    // The dome over the gate, and the wall along the foot.
    c.NewPath();
    c.Ellipse(x0 + w * 0.52, y - 30, w * 0.12, 42);
    c.Fill(Paint::Linear(0, y - 72, 0, y, {{0.0, near}, {1.0, far}}));
    c.NewPath();
    c.Rect(x0, y - 26, w, 26);
    c.Fill(Paint::Solid(far), true);
    c.Stroke(Paint::Solid(ThroughWater(palette::Outline, 0.4f)), 1.5);
    c.Glow(x0 + w * 0.52, y - 10, 40, palette::EnemyLight, 0.4);
}

void Leviathan(Canvas& c, double x0, double x1, double y, bool wreck) {
    const double w = x1 - x0;
    const double top = y - 120;
    c.Save();
    if (wreck) { // settled on the floor, its back broken, lying over
        c.Translate(x0 + w / 2, y);
        c.Rotate(-0.05);
        c.Translate(-(x0 + w / 2), -y);
    }
    // The conning tower amidships, tall and raked, with its mast.
    c.NewPath();
    c.Polygon({{x0 + w * 0.44, top + 2},
               {x0 + w * 0.47, top - 70},
               {x0 + w * 0.58, top - 70},
               {x0 + w * 0.64, top + 6}});
    c.FillLit(palette::SteelDark, x0 + w * 0.44, top - 70, w * 0.2, 76, 2.5);
    c.NewPath();
    c.Rect(x0 + w * 0.52, top - 104, 4, 36);
    c.FillLit(palette::Steel, x0 + w * 0.52, top - 104, 4, 36, 1.2);
    if (!wreck) c.Glow(x0 + w * 0.525, top - 104, 10, palette::EnemyLight, 0.8);
    // The hull: a long dark shape with a blunt bow on the left.
    c.NewPath();
    c.MoveTo(x0, y - 50);
    c.CurveTo(x0 + 10, top - 10, x0 + w * 0.2, top, x0 + w * 0.3, top);
    c.LineTo(x1 - w * 0.05, top + 14);
    c.LineTo(x1, y - 40);
    c.LineTo(x1 - w * 0.04, y);
    c.LineTo(x0 + w * 0.12, y);
    c.CurveTo(x0 + 20, y, x0, y - 20, x0, y - 50);
    c.ClosePath();
    c.Fill(
        Paint::Linear(0, top, 0, y,
                      {{0.0, palette::Steel}, {0.3, palette::SteelDark}, {1.0, palette::RockDark}}),
        true);
    c.Stroke(Paint::Solid(palette::Outline), 3.0);
    // Plate seams and the deck towers.
    for (double sx = x0 + w * 0.18; sx < x1 - 20; sx += w * 0.09) {
        c.NewPath();
        c.MoveTo(sx, top + 6);
        c.LineTo(sx - 6, y - 4);
        c.Stroke(Paint::Solid(palette::Outline, 0.6), 1.2);
    }
    // The lit edge of its back, and the bow's eye, a slit of red fire.
    c.NewPath();
    c.MoveTo(x0 + w * 0.08, top + 18);
    c.CurveTo(x0 + w * 0.15, top + 2, x0 + w * 0.22, top + 1, x0 + w * 0.3, top + 2);
    c.LineTo(x1 - w * 0.06, top + 16);
    c.Stroke(Paint::Solid(palette::SteelLight, 0.5), 2.0);
    if (!wreck) c.Glow(x0 + 40, y - 70, 30, palette::EnemyLight, 0.6);
    c.NewPath();
    c.Polygon({{x0 + 22, y - 74}, {x0 + 62, y - 78}, {x0 + 58, y - 66}, {x0 + 26, y - 66}});
    c.Fill(Paint::Solid(wreck ? palette::RockDark : palette::FireYellow), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.5);
    // The reactor ports: red fire while it wakes, dark and cold once sunk.
    for (int i = 0; i < 7; ++i) {
        const double px = x0 + w * (0.2 + 0.1 * i), py = y - 50;
        Eye(c, px, py, 7, wreck ? palette::RockDark : palette::FireYellow, 1.5, palette::EnemyLight,
            18, wreck ? 0.0 : 0.55);
    }
    if (wreck) { // the break across its back
        c.NewPath();
        c.Polygon({{x0 + w * 0.46, top - 4},
                   {x0 + w * 0.52, top - 4},
                   {x0 + w * 0.5, y - 30},
                   {x0 + w * 0.44, y - 60}});
        c.Fill(Paint::Solid(palette::Outline));
    }
    c.Restore();
}

} // namespace datagen::story
