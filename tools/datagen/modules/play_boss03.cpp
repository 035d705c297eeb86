// The boss of missions 3 and 13 (rows 71 to 74 of the play scene's sprite table): the
// wheeler, a tall armoured crawler that rolls along the floor on one great wheel, swings a
// clawed arm it can hurl like a rocket at the submarine, turns a long cannon on its flank and
// lobs missiles from a hatch on its crown. Its body is shielded while the wheel turns.
//
// Facing left as stored, in ship coordinates; it rides at y 380, its wheel's foot in the sand
// of the floor line. The missile hatch is at (-30, -80). Its parts (boss roster): the arm's
// shoulder at (-56, 35), the gun at (32, 7), the wheel's axle at (21, 32). Body actions: 0 rolls
// (shown at time 0), 1 is never shown, 2 fires from the hatch (its time is the state's, up to
// 1.5 s). The arm's frames run from 270 (pointing left) clockwise through 0 to 90 over its
// duration, both ends shown; it reaches 100 pixels from its shoulder, claw and all, and a
// rocket nozzle behind the shoulder trails flame when it flies. The gun turns full circle, its
// muzzle 60 pixels out. The wheel rolls 50 pixels a run (its radius 32 and four spokes: a
// quarter turn), turning anticlockwise as the time grows, as it does rolling left.
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/modules/ShipAnchors.h"
#include "tools/datagen/modules/ShipRows.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using namespace datagen::play;
using datagen::Manifest;
namespace pal = palette;

const ShipBox kBox{-80, -110, 154, 162};

// hatch: the lid open, 0 .. 1; shot: 1 the flash, 2 smoke.
void Wheeler(Canvas& c, double hatch, int shot) {
    // The fork holding the wheel's axle, behind everything.
    LitShape(c, {{8, 10}, {14, 10}, {26, 34}, {18, 36}}, pal::SteelDark, 2.0);
    LitEllipse(c, 21, 32, 7, 7, pal::Steel, 1.5);
    // The chin that carries the arm's shoulder socket.
    LitShape(c, Smooth({{-40, 10}, {-66, 18}, {-70, 38}, {-58, 48}, {-42, 40}, {-30, 22}}, 3),
             pal::Steel, 2.0);
    LitEllipse(c, -56, 35, 12, 12, pal::SteelDark, 2.0);
    // The hull.
    // Exhaust stacks at the back, sooty at their mouths.
    for (int i = 0; i < 2; ++i) {
        const double x = 34 + i * 11;
        LitShape(c, {{x, -70}, {x, -96 + i * 6}, {x + 8, -96 + i * 6}, {x + 8, -70}}, pal::Steel,
                 1.5);
        c.NewPath();
        c.Ellipse(x + 4, -96 + i * 6, 4, 1.8);
        c.Fill(Paint::Solid(pal::NearBlack), true);
        c.Stroke(Paint::Solid(pal::Outline), 1.0);
    }
    const Points hull = Smooth({{-62, 14},
                                {-66, -16},
                                {-56, -44},
                                {-42, -62},
                                {-36, -74},
                                {-10, -84},
                                {26, -82},
                                {50, -64},
                                {62, -36},
                                {64, 0},
                                {50, 22},
                                {-42, 24}},
                               5);
    TwoTone(c, hull, -18, pal::Enemy, pal::Steel, 2.0);
    // Armour plates over the shoulders.
    LitShape(c, Smooth({{-6, -80}, {24, -78}, {44, -62}, {40, -50}, {10, -60}, {-8, -66}}, 3),
             pal::EnemyLight, 1.5);
    // The hatch on its crown, its lid lifting for the missiles.
    const Turn lid(-hatch * 70);
    auto L = [&](double x, double y) {
        const auto [dx, dy] = lid(x + 18, y + 84);
        return std::pair{dx - 18, dy - 84};
    };
    c.NewPath();
    c.Ellipse(-30, -82, 12, 5);
    c.Fill(Paint::Solid(hatch > 0 ? pal::NearBlack : pal::SteelDark), true);
    c.Stroke(Paint::Solid(pal::Outline), 1.5);
    if (hatch > 0.2) {
        for (int i = 0; i < 3; ++i) LitEllipse(c, -38 + i * 8, -83, 2.5, 2, pal::EnemyLight, 0.8);
    }
    LitShape(c, {L(-44, -80), L(-42, -88), L(-18, -90), L(-18, -84)}, pal::SteelLight, 1.5);
    // The visor and its lamps, the armour plates, vents and marks.
    LitShape(
        c,
        Smooth({{-76, -40}, {-62, -54}, {-30, -56}, {-30, -56}, {-32, -28}, {-32, -28}, {-74, -24}},
               3),
        pal::SteelDark, 2.0);
    Lamp(c, -58, -40, 7.5);
    Lamp(c, -42, -42, 4.5);
    Vents(c, -70, -30, 4, 3, 3, 6, pal::SteelDark);
    Seam(c, {{-10, -83}, {-12, -20}}, pal::Enemy, 1.5);
    Seam(c, {{34, -74}, {40, -20}}, pal::Enemy, 1.5);
    Rivets(c, -56, -12, 50, -12, 11, pal::Steel, 1.2);
    Vents(c, 6, -50, 4, 4, 12, 7, pal::Enemy);
    Hazard(c, {{-64, -2}, {58, -2}, {56, 8}, {-64, 8}}, 4);
    Emblem(c, 22, -32, 8);
    Glint(c, -14, -78, 18, 2.5, 0.6);
    if (shot == 1) MuzzleFlash(c, -30, -88, 14);
    if (shot == 2) SmokePuff(c, -32, -92, 8);
}

void Body(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_BOSS03BODY), 1024);
    writers::SprAction roll =
        StillShipAction(sheet, "0", kBox, 0.0f, [](Canvas& c) { Wheeler(c, 0, 0); });
    writers::SprAction still =
        StillShipAction(sheet, "1", kBox, 0.0f, [](Canvas& c) { Wheeler(c, 0, 0); });
    // Firing (the code fires at 0.4 s): the lid rises, the salvo flashes out, smoke, the lid
    // shuts again by 1.3 s.
    const auto f = ShipPictures(sheet, kBox, 5, [](Canvas& c, int k) {
        const double hatch[5] = {0.5, 1.0, 1.0, 1.0, 0.4};
        const int shot[5] = {0, 0, 1, 2, 0};
        Wheeler(c, hatch[k], shot[k]);
    });
    writers::SprAction fire = writers::SingleLayerAction(
        "2", TimedShipLayer({f[0], f[1], f[2], f[3], f[4], f[0]}, kBox,
                            {0.0f, 0.15f, 0.4f, 0.55f, 1.0f, 1.2f}, 1.5f));
    DeclareRow(m, ROW_BOSS03BODY, sheet, {roll, still, fire});
}

// The arm along the heading from its shoulder: a rocket nozzle behind, a piston, an elbow, a
// forearm and a claw at the end.
void Arm(Canvas& c, double heading) {
    const Turn t(heading);
    LitShape(c, t({{-7, 10}, {-11, 22}, {11, 22}, {7, 10}}), pal::SteelDark, 2.0);
    LitShape(c, t({{-6, 0}, {-7, -58}, {7, -58}, {6, 0}}), pal::Steel, 2.0);
    for (int i = 0; i < 3; ++i) {
        const auto ring = t(
            {{-8, -14.0 - i * 14}, {-8, -18.0 - i * 14}, {8, -18.0 - i * 14}, {8, -14.0 - i * 14}});
        LitShape(c, ring, pal::SteelLight, 1.2);
    }
    LitShape(c, t({{-5, -58}, {-5, -84}, {5, -84}, {5, -58}}), pal::Enemy, 2.0);
    const auto [ex, ey] = t(0, -58);
    LitEllipse(c, ex, ey, 8, 8, pal::SteelLight, 2.0);
    // The claw: two jaws curving round a gap, the tips at 100.
    LitShape(c, t(Smooth({{-4, -82}, {-14, -92}, {-10, -104}, {-4, -98}, {-6, -90}, {0, -86}}, 3)),
             pal::SteelLight, 2.0);
    LitShape(c, t(Smooth({{4, -82}, {14, -92}, {10, -104}, {4, -98}, {6, -90}, {0, -86}}, 3)),
             pal::Steel, 2.0);
    LitShape(c, t({{-8, -80}, {-8, -87}, {8, -87}, {8, -80}}), pal::EnemyDark, 1.5);
    LitEllipse(c, 0, 0, 12, 12, pal::Enemy, 2.0);
    Lamp(c, 0, 0, 5, pal::FireOrange, 0.4);
}

void Wheel(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_BOSS03WHEEL));
    DeclareRow(m, ROW_BOSS03WHEEL, sheet,
               {ShipAction(sheet, "0", CentredBox(70, 70), 6, 0.08f, true, [](Canvas& c, int k) {
                   SpokedWheel(c, 0, 0, 32, -15.0 * k, 4, pal::SteelDark, pal::Enemy, 2.0);
               })});
}

} // namespace

DATAGEN_MODULE(play_boss03) {
    Body(manifest);
    {
        FrameSheet sheet(RowSheet(ROW_BOSS03ARM), 2048);
        DeclareRow(manifest, ROW_BOSS03ARM, sheet,
                   {AimAction(sheet, "0", 16, 230, 1.6f, 270.0, 180.0, &Arm)});
    }
    GunRow(manifest, ROW_BOSS03GUN01, 140,
           TurretLook{.baseR = 15,
                      .base = pal::EnemyDark,
                      .barrels = 2,
                      .gap = 7,
                      .length = 60,
                      .width = 7,
                      .barrel = pal::SteelLight,
                      .outline = 2.0});
    Wheel(manifest);
}
