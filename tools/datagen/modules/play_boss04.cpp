// The boss of missions 4 and 14 (rows 75 and 76 of the play scene's sprite table): the
// bastion, a fortress of a warship whose stepped prow is set with laser lenses in three tiers,
// with a gun turret on its afterdeck and a torpedo tube low at its stern. It circles before the
// right edge and lunges; it never turns round.
//
// Facing left as stored, in ship coordinates (the position is low in its stern, where it
// turns its circles). The lenses sit where the code starts its beams: the upper tier at x -130
// (y -165, -155, -130, -120), the snout's lens at (-170, -140), the lower tier at x -200 (y -120,
// -90, -50); the torpedo tube at (50, 10), the gun's mount at (36, -95). Body actions: 0 at
// rest (a loop); 1, 2 and 3 the laser attacks, each lighting the lenses it fires from: they
// gather light until the beams leave at 0.47 s, blaze, and cool by the end (a length the code
// waits for).
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/modules/ShipAnchors.h"
#include "tools/datagen/modules/ShipRows.h"

#include <cmath>
#include <vector>

namespace {

using namespace datagen::draw;
using namespace datagen::play;
using datagen::Manifest;
namespace pal = palette;

const ShipBox kBox{-232, -196, 318, 236};

struct Lens {
    double x, y;
};
const std::vector<Lens> kUpper = {{-130, -165}, {-130, -155}, {-130, -130}, {-130, -120}};
const std::vector<Lens> kSnout = {{-170, -140}};
const std::vector<Lens> kLower = {{-200, -120}, {-200, -90}, {-200, -50}};

// A lens in its housing on the prow's face, lit from 0 (dark amber) to 1 (blazing).
void LensPort(Canvas& c, const Lens& l, double light) {
    LitShape(c, {{l.x + 2, l.y - 6}, {l.x + 12, l.y - 6}, {l.x + 12, l.y + 6}, {l.x + 2, l.y + 6}},
             pal::SteelDark, 1.5);
    c.NewPath();
    c.Ellipse(l.x + 3, l.y, 4, 5);
    c.Fill(Paint::Radial(l.x + 2, l.y - 1, 0, 5,
                         {{0.0, light > 0.6 ? pal::Energy : pal::FireYellow},
                          {0.6, light > 0.3 ? pal::FireYellow : pal::FireOrange},
                          {1.0, Shade(pal::FireOrange, static_cast<float>(0.6 - 0.5 * light))}}),
           true);
    c.Stroke(Paint::Solid(pal::Outline), 1.2);
    if (light > 0) {
        // The charge swells round the lens so the attack reads before the beams leave.
        c.Glow(l.x, l.y, 8 + 20 * light, pal::FireOrange, 0.45 + 0.5 * light);
        c.Glow(l.x, l.y, 4 + 8 * light, pal::FireYellow, light);
    }
    if (light > 0.65) {
        // The blaze: a white-hot core and a flare along the beam's line.
        c.Glow(l.x, l.y, 6, pal::Energy, light);
        c.NewPath();
        c.Ellipse(l.x - 4, l.y, 20 * light, 2.5);
        c.Fill(Paint::Radial(l.x - 4, l.y, 0, 20 * light,
                             {{0.0, pal::Energy, light}, {1.0, pal::FireYellow, 0.0}}));
    }
}

// lit: which tier blazes (1 snout, 2 upper, 3 lower) and how brightly; lamp: the lamps' pulse.
void Bastion(Canvas& c, int tier, double light, double lamp) {
    // The keel and the main hull.
    const Points hull = Smooth({{-206, -34},
                                {-206, -34},
                                {-190, -8},
                                {-150, 14},
                                {-60, 28},
                                {40, 30},
                                {72, 20},
                                {84, 0},
                                {84, -20},
                                {84, -20}},
                               4);
    TwoTone(c, hull, 4, pal::Enemy, pal::Steel, 2.0);
    // The afterdeck tower that carries the gun.
    LitShape(c,
             Smooth({{-44, -30},
                     {-40, -86},
                     {-40, -86},
                     {4, -96},
                     {62, -92},
                     {74, -70},
                     {76, -24},
                     {76, -24}},
                    3),
             pal::Steel, 2.0);
    LitShape(c, {{16, -88}, {20, -100}, {52, -100}, {56, -88}}, pal::SteelLight, 2.0);
    for (int i = 0; i < 4; ++i) Porthole(c, -24 + i * 22, -64, 4, pal::SteelLight, pal::FireOrange);
    Vents(c, -20, -46, 6, 5, 10, 14, pal::Steel);
    // The lower prow, its face at x -205.
    LitShape(c, {{-205, -130}, {-205, -30}, {-60, -30}, {-60, -118}, {-150, -130}}, pal::Enemy,
             2.0);
    // The snout between the tiers.
    LitShape(c, {{-176, -150}, {-176, -130}, {-120, -128}, {-120, -152}}, pal::Steel, 2.0);
    // The upper prow, a castle of armour with its face at x -135.
    LitShape(c,
             Smooth({{-136, -186},
                     {-136, -112},
                     {-136, -112},
                     {-44, -104},
                     {-44, -104},
                     {-40, -160},
                     {-60, -184}},
                    3),
             pal::Enemy, 2.0);
    // Armour bands, rivets and hazard stripes along the faces.
    for (double y : {-108.0, -72.0}) Seam(c, {{-203, y}, {-62, y + 4}}, pal::Enemy, 1.5);
    Rivets(c, -190, -34, -70, -34, 12, pal::Steel, 1.2);
    Rivets(c, -120, -180, -52, -176, 6, pal::Enemy, 1.2);
    Hazard(c, {{-205, -130}, {-196, -130}, {-196, -26}, {-205, -28}}, 4);
    Hazard(c, {{-136, -186}, {-128, -186}, {-128, -112}, {-136, -112}}, 4);
    Emblem(c, -96, -150, 12);
    Emblem(c, 28, -58, 8);
    Lamp(c, -150, -100, 6, pal::FireOrange, lamp);
    Lamp(c, -100, -62, 6, pal::FireOrange, lamp);
    Glint(c, -90, -178, 30, 3, 0.6);
    Glint(c, -120, -124, 40, 2.5, 0.5);
    // The torpedo tube low in the stern.
    LitEllipse(c, 50, 10, 7, 6, pal::SteelLight, 1.5);
    c.NewPath();
    c.Ellipse(49, 10, 4, 3.5);
    c.Fill(Paint::Solid(pal::NearBlack));
    // The lenses: dark but for the tier of this attack.
    for (const Lens& l : kUpper) LensPort(c, l, tier == 2 ? light : 0);
    for (const Lens& l : kSnout) LensPort(c, l, tier == 1 ? light : 0);
    for (const Lens& l : kLower) LensPort(c, l, tier == 3 ? light : 0);
}

void Body(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_BOSS04BODY), 2048);
    std::vector<writers::SprAction> actions;
    actions.push_back(ShipAction(sheet, "0", kBox, 2, 0.5f, true,
                                 [](Canvas& c, int k) { Bastion(c, 0, 0, k ? 0.5 : 1.0); }));
    // Gathering light to 0.47 s, the blaze of the beams, cooling by 1.1 s.
    const double light[6] = {0.15, 0.4, 0.7, 1.0, 0.6, 0.25};
    const float times[6] = {0.0f, 0.16f, 0.32f, 0.47f, 0.7f, 0.9f};
    for (int tier = 1; tier <= 3; ++tier) {
        const auto frames = ShipPictures(
            sheet, kBox, 6, [tier, light](Canvas& c, int k) { Bastion(c, tier, light[k], 1.0); });
        actions.push_back(writers::SingleLayerAction(
            std::to_string(tier),
            TimedShipLayer(frames, kBox, std::vector<float>(times, times + 6), 1.1f)));
    }
    DeclareRow(m, ROW_BOSS04BODY, sheet, std::move(actions));
}

} // namespace

DATAGEN_MODULE(play_boss04) {
    Body(manifest);
    GunRow(manifest, ROW_BOSS04GUN01, 96,
           TurretLook{.baseR = 17,
                      .base = pal::Enemy,
                      .barrels = 3,
                      .gap = 7,
                      .length = 36,
                      .width = 6,
                      .outline = 2.0});
}
