// The boss of missions 9 and 19 (rows 66 to 69 of the play scene's sprite table): the
// dreadnought, the Chaos Empire's battle submarine, with a spinning twin gun before its tower,
// a turret on its flank that follows the submarine, a missile launcher slung under its belly,
// a gun port under its bow and a great propeller at its stern.
//
// Facing left as stored, in ship coordinates. The bow port, where its fans of shot leave, is at
// (-39, 30); the propeller turns at (127, 19), where the stern's shaft ends. Its parts (boss
// roster): the deck gun at (-27, -27) and the flank gun at (58, 3), both turning full circle
// (their bullets leave right at their hubs); the launcher at (2, 27), its missile leaving 40
// pixels to the left of it. The body is still (action 0 at time 0). The launcher's action 0 is
// its attack: its first picture is its look at rest, its hatch opens and the missile leaves at
// 0.25 s, and it closes by the end.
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

const ShipBox kBox{-150, -96, 276, 160};

void Dreadnought(Canvas& c) {
    // Rudders at the stern, behind the hull.
    LitShape(c, Smooth({{84, -10}, {104, -52}, {118, -54}, {116, -8}}, 3), pal::EnemyDark, 2.0);
    LitShape(c, Smooth({{84, 26}, {104, 62}, {118, 62}, {116, 26}}, 3), pal::EnemyDark, 2.0);
    // The shaft to the propeller.
    LitShape(c, {{100, 14}, {126, 16}, {126, 22}, {100, 24}}, pal::Steel, 1.5);
    // The hull, its stern tapering down to the shaft.
    const Points hull = Smooth({{-142, 6},
                                {-134, -16},
                                {-110, -28},
                                {-40, -32},
                                {40, -30},
                                {90, -18},
                                {112, 8},
                                {114, 22},
                                {96, 32},
                                {40, 40},
                                {-40, 44},
                                {-110, 36},
                                {-136, 24}},
                               5);
    TwoTone(c, hull, 8, pal::Enemy, pal::Steel, 2.0);
    // The keel bulge under the belly, for the launcher, and the bow port.
    LitShape(c, Smooth({{-60, 36}, {-40, 52}, {40, 52}, {56, 36}}, 3), pal::SteelDark, 2.0);
    LitShape(c, Smooth({{-54, 26}, {-50, 38}, {-30, 38}, {-26, 26}}, 3), pal::SteelLight, 1.5);
    LitEllipse(c, -39, 31, 7, 5, pal::NearBlack, 1.5);
    c.Glow(-39, 31, 5, pal::FireOrange, 0.6);
    // The tower, its bridge windows and masts.
    LitShape(c, {{22, -74}, {22, -84}, {26, -84}, {26, -74}}, pal::Steel, 1.5);
    LitShape(c, {{34, -78}, {34, -92}, {37, -92}, {37, -78}}, pal::Steel, 1.5);
    LitShape(c,
             Smooth({{-8, -30}, {0, -70}, {0, -70}, {58, -76}, {70, -54}, {76, -28}, {76, -28}}, 3),
             pal::Enemy, 2.0);
    LitShape(c, {{6, -62}, {56, -66}, {58, -56}, {8, -54}}, pal::SteelDark, 1.5);
    for (int i = 0; i < 5; ++i) Lamp(c, 14 + i * 10, -59.5 - i * 0.8, 3.2, pal::FireOrange, 0.5);
    Hazard(c, {{2, -46}, {72, -48}, {73, -42}, {2, -40}}, 4);
    Emblem(c, 38, -32, 9);
    // Portholes, plating, rivets along the flank.
    for (int i = 0; i < 6; ++i) Porthole(c, -118 + i * 18, -8, 4, pal::SteelLight, pal::FireOrange);
    // The plating seams take the hull's two tones: red above its split at y = 8, steel below.
    for (bool upper : {true, false}) {
        c.Save();
        c.NewPath();
        c.Rect(-160, upper ? -100 : 8, 320, upper ? 108 : 100);
        c.Clip();
        for (double x : {-96.0, -60.0, 10.0, 80.0})
            Seam(c, {{x, -30}, {x + 2, 40}}, upper ? pal::Enemy : pal::Steel, 1.5);
        c.Restore();
    }
    Rivets(c, -126, 14, 96, 18, 20, pal::Steel, 1.2);
    Lamp(c, -128, 2, 6);
    // The deck gun's ring on the foredeck.
    LitEllipse(c, -27, -28, 18, 6, pal::SteelDark, 2.0);
    Glint(c, -70, -26, 40, 2.5, 0.6);
}

// Row 68: the launcher slung under the belly, its tube pointing left to the missile's mouth at
// (-40, 2). hatch: open, 0 .. 1; shot: 1 the flash, 2 smoke.
void Launcher(Canvas& c, double hatch, int shot) {
    LitShape(c, Smooth({{-38, -4}, {-38, 8}, {-38, 8}, {0, 10}, {0, -6}, {0, -6}}, 2), pal::Steel,
             2.0);
    LitShape(c, {{-42, -6}, {-42, 10}, {-34, 10}, {-34, -6}}, pal::SteelLight, 1.5);
    c.NewPath();
    c.Ellipse(-41, 2, 2.5, 5);
    c.Fill(Paint::Solid(hatch > 0 ? pal::NearBlack : pal::SteelDark));
    if (hatch > 0.5) LitEllipse(c, -38, 2, 2, 3.5, pal::EnemyLight, 1.0);
    LitEllipse(c, 6, 0, 14, 12, pal::Enemy, 2.0);
    Lamp(c, 8, 0, 5, pal::FireOrange, 0.4 + 0.6 * hatch);
    Hazard(c, {{-30, -6}, {-24, -6}, {-24, 10}, {-30, 10}}, 3);
    if (shot == 1) MuzzleFlash(c, -44, 2, 11);
    if (shot == 2) SmokePuff(c, -46, 0, 6);
}

} // namespace

DATAGEN_MODULE(play_boss01) {
    {
        FrameSheet sheet(RowSheet(ROW_BOSS01BODY), 1024);
        DeclareRow(manifest, ROW_BOSS01BODY, sheet,
                   {StillShipAction(sheet, "0", kBox, 0.0f, &Dreadnought)});
    }
    GunRow(manifest, ROW_BOSS01GUN01, 60,
           TurretLook{.baseR = 14,
                      .base = pal::Enemy,
                      .barrels = 2,
                      .gap = 10,
                      .length = 22,
                      .width = 6,
                      .outline = 2.0});
    {
        FrameSheet sheet(RowSheet(ROW_BOSS01GUN02));
        const ShipBox box = CentredBox(104, 34);
        const auto f = ShipPictures(sheet, box, 5, [](Canvas& c, int k) {
            const double hatch[5] = {0, 1, 1, 1, 0.5};
            const int shot[5] = {0, 0, 1, 2, 0};
            Launcher(c, hatch[k], shot[k]);
        });
        DeclareRow(manifest, ROW_BOSS01GUN02, sheet,
                   {writers::SingleLayerAction(
                       "0", TimedShipLayer(f, box, {0.0f, 0.1f, 0.25f, 0.36f, 0.5f}, 0.6f))});
    }
    PropellerRow(manifest, ROW_BOSS01SPIN01, 26, pal::SteelLight);
}
