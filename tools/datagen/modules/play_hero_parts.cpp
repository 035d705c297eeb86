// The weapons fitted to the submarine as it gains them (rows 100 to 104 of the play scene's
// sprite table): the marine sphere's orb, the laser's lens and the thunder coil on the gun, a
// missile pod on the deck and a torpedo slung under the hull.
//
// The gun's three weapons are drawn at the gun mount at the gun's own time, computed from the
// gun's duration, so they hold the same full turn of frames over the same duration as the gun
// (kSubGunFrames pictures over kSubGunTurnSeconds, the last key repeating the first), each
// picture aimed like the gun's picture for its heading, the muzzle kSubMuzzleReach pixels out.
// The pod (at (0, -16) from the submarine) and the torpedo (at (0, 15)) face right as the
// submarine does, and run at its age.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/modules/PlayRows.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using datagen::play::DeclareRow;
using datagen::play::RowSheet;

constexpr int kGunCell = 80; // room for the barrel's length turned any way

// A gun weapon drawn pointing up from the mount at the frame's centre.
void GunRow(datagen::Manifest& m, int row, const std::function<void(Canvas&)>& paint) {
    FrameSheet sheet(RowSheet(row));
    DeclareRow(m, row, sheet,
               {HeadingAction(sheet, "0", kSubGunFrames, kGunCell, kSubGunTurnSeconds, 360.0f,
                              [paint](Canvas& c, double) { paint(c); })});
}

// Row 100: the marine sphere's orb, a teal light held in a brass ring at the barrel's root.
void SpherePart(Canvas& c) {
    const double at = -12;
    c.NewPath();
    c.Ellipse(0, at, 6.5, 6.5);
    c.Stroke(Paint::Solid(palette::Outline), 4.0, true);
    c.Stroke(Paint::Solid(palette::Brass), 2.0);
    c.Glow(0, at, 8, palette::Accent, 0.8);
    c.NewPath();
    c.Ellipse(0, at, 3.5, 3.5);
    c.Fill(Paint::Radial(-1, at - 1, 0, 3.5, {{0.0, palette::Energy}, {1.0, palette::ShotCyan}}));
}

// Row 101: the laser's lens near the muzzle, glowing cyan, with cooling fins.
void LaserPart(Canvas& c) {
    const double at = -(kSubMuzzleReach - 7);
    c.NewPath();
    c.Rect(-5, at - 3, 10, 6);
    c.FillLit(palette::SteelLight, -5, at - 3, 10, 6, 1.0);
    for (double y : {at + 5, at + 9}) {
        c.NewPath();
        c.Rect(-4, y, 8, 2);
        c.FillLit(palette::Steel, -4, y, 8, 2, 0.8);
    }
    c.Glow(0, at - 4, 6, palette::ShotCyan, 0.9);
    c.NewPath();
    c.Ellipse(0, at - 3, 2.5, 1.5);
    c.Fill(Paint::Solid(palette::Energy));
}

// Row 103: the thunder coil wound round the barrel, violet sparks at its ends.
void ThunderPart(Canvas& c) {
    for (int i = 0; i < 4; ++i) {
        const double y = -10 - i * 4.0;
        c.NewPath();
        c.Ellipse(0, y, 5.5, 1.8);
        c.Stroke(Paint::Solid(palette::Outline), 3.0, true);
        c.Stroke(Paint::Solid(palette::BrassLight), 1.4);
    }
    c.Glow(-5, -12, 3.5, palette::CoralViolet, 0.9);
    c.Glow(5, -22, 3.5, palette::ShotCyan, 0.9);
}

// Row 102: a pod of three missiles on the deck, a lamp on it blinking.
void MissilePod(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_MISSILEPART));
    const Animation a{.frames = 2, .w = 32, .h = 16, .frameSeconds = 0.5f, .loop = true};
    DeclareRow(m, SPR_MISSILEPART, sheet, {AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
                   c.NewPath();
                   c.RoundedRect(3, 6, 24, 8, 2);
                   c.FillLit(palette::HullShade, 3, 6, 24, 8, 1.0);
                   for (int i = 0; i < 3; ++i) {
                       const double y = 5.5 + i * 2.2;
                       c.NewPath();
                       c.MoveTo(22, y - 1);
                       c.LineTo(29, y);
                       c.LineTo(22, y + 1);
                       c.ClosePath();
                       c.Fill(Paint::Solid(palette::Accent), true);
                       c.Stroke(Paint::Solid(palette::Outline), 0.7);
                   }
                   c.Glow(8, 6, 3, k ? palette::FireYellow : palette::Accent, 0.9);
               })});
}

// Row 104: a torpedo in a cradle under the hull, its propeller turning.
void TorpedoSling(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_TORPEDOPART));
    const Animation a{.frames = 4, .w = 40, .h = 14, .frameSeconds = 0.06f, .loop = true};
    DeclareRow(m, SPR_TORPEDOPART, sheet, {AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
                   const double blade = 4 * std::cos(k * M_PI / 4);
                   c.NewPath();
                   c.Rect(4, 7 - blade, 2, 2 * blade + 0.01);
                   c.Fill(Paint::Solid(palette::SteelLight), true);
                   c.Stroke(Paint::Solid(palette::Outline), 0.7);
                   c.NewPath();
                   c.RoundedRect(6, 4, 28, 6, 3);
                   c.FillLit(palette::Steel, 6, 4, 28, 6, 1.0);
                   c.NewPath();
                   c.Ellipse(33, 7, 3, 3);
                   c.FillLit(palette::Brass, 30, 4, 6, 6, 0.8);
                   for (double x : {12.0, 26.0}) { // the cradle's straps
                       c.NewPath();
                       c.Rect(x, 1, 2, 11);
                       c.FillLit(palette::HullShade, x, 1, 2, 11, 0.7);
                   }
               })});
}

} // namespace

DATAGEN_MODULE(play_hero_parts) {
    GunRow(manifest, SPR_MARINESPHEREPART, &SpherePart);
    GunRow(manifest, SPR_LASERPART, &LaserPart);
    GunRow(manifest, SPR_THUNDERPART, &ThunderPart);
    MissilePod(manifest);
    TorpedoSling(manifest);
}
