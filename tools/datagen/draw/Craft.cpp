/*
 * Paints one submarine from the side in layers, each covering part of the last: light cone, fins
 * and propeller, tower, hull, portholes, then the lamp's glow. Every position is an offset from
 * (x, y). Reordering the steps would show joins that a later layer hides.
 */
#include "tools/datagen/draw/Craft.h"

namespace datagen::draw {

void Submarine(Canvas& c, double x, double y, bool bLamp) {
    if (bLamp) {
        c.NewPath();
        // The cone starts 2 pixels inside the hull, whose nose is at x + 52 + 42 = x + 94, so the
        // hull painted later covers its tip.
        c.Polygon({{x + 92, y + 14}, {x + 250, y - 14}, {x + 250, y + 48}});
        c.Fill(Paint::Linear(x + 92, 0, x + 250, 0,
                             {{0.0, palette::FireYellow, 0.35}, {1.0, palette::FireYellow, 0.0}}));
    }
    // Tail fins and propeller.
    c.NewPath();
    c.Polygon({{x + 4, y + 4}, {x + 16, y + 12}, {x + 16, y + 26}, {x + 4, y + 34}});
    c.FillLit(palette::HullShade, x, y, 16, 34, 1.5);
    c.NewPath();
    c.Ellipse(x + 2, y + 19, 3, 9);
    c.FillLit(palette::Steel, x - 1, y + 10, 6, 18, 1.0);
    // Conning tower and periscope.
    c.NewPath();
    c.RoundedRect(x + 38, y - 6, 26, 14, 4);
    c.FillLit(palette::Hull, x + 38, y - 6, 26, 14, 1.5);
    c.NewPath();
    c.MoveTo(x + 52, y - 6);
    c.LineTo(x + 52, y - 16);
    c.LineTo(x + 60, y - 16);
    c.Stroke(Paint::Solid(palette::Outline), 2.0);
    // Hull.
    c.NewPath();
    c.Ellipse(x + 52, y + 19, 42, 15);
    c.FillLit(palette::Hull, x + 10, y + 4, 84, 30, 1.5);
    c.NewPath();
    c.Ellipse(x + 46, y + 11, 22, 3);
    c.Fill(Paint::Solid(palette::HullLight, 0.8));
    // Portholes.
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(x + 34 + i * 16, y + 20, 4.5, 4.5);
        // The stroke outlines the circle just filled, so no new path is begun between the two.
        c.Fill(Paint::Solid(palette::HullShade), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
        c.NewPath();
        c.Ellipse(x + 34 + i * 16, y + 20, 3, 3);
        c.Fill(Paint::Radial(x + 33 + i * 16, y + 19, 0, 3,
                             {{0.0, palette::Foam}, {1.0, palette::Accent}}));
    }
    if (bLamp) c.Glow(x + 93, y + 18, 9, palette::FireYellow, 0.9);
}

} // namespace datagen::draw
