// The boss of missions 10 and 20 (rows 93 and 94 of the play scene's sprite table): the
// fiddler, a great crab of the Chaos Empire on long walking legs, one huge claw that throws
// rings of lightning from its pincers and carries a missile pod at its elbow, a gun turret
// in the middle of its shell and a vent on its back. When its gun is lost it stalks the floor.
//
// Facing left as stored, in ship coordinates: the pincers' spark gap, where the lightning
// ring leaves, at (-155, -35); the pod's mouth at (-120, -71); the back vent at (-6, -49); the
// gun's mount at (-2, -5), its muzzle 36 pixels out. Its legs reach 80 pixels down, so it
// stands on the floor line with its position at y 340. Body actions: 0 at rest (a loop); 1
// the lightning ring, the pincers opening and crackling (a length; the ring leaves at 0.375 s,
// and it also shows while the crab turns round); 2 opens the pod (a length); 3 the pod firing
// as it drifts (a loop of 0.4 s, started again every volley); 4 shuts the pod (a length); 5 one
// step of its walk (its length is a step: the code fires a volley every run); 6 swimming with
// its legs drawn in (a loop).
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

const ShipBox kBox{-184, -104, 288, 192};

struct Pose {
    double step = 0;   // the walk's phase, 0 .. 1 a step
    double tuck = 0;   // legs drawn in, 0 .. 1
    double gape = 0.2; // the pincers open, 0 .. 1
    double spark = 0;  // lightning in the gap, 0 .. 1
    double pod = 0;    // the pod open, 0 .. 1
    int flash = 0;     // the pod's muzzle flash, 1 .. 2 (smoke)
    double bob = 0;    // the body's rise and fall
};

void Leg(Canvas& c, double hipX, double dir, double reach, double lift, double stride, double tuck,
         Rgb tone, double width) {
    const double kneeX = hipX + dir * (38 - tuck * 12), kneeY = -24 + tuck * 18 - lift * 0.5;
    const double footX = hipX + dir * (reach - tuck * 22) + stride;
    const double footY = 80 - tuck * 40 - lift;
    c.SetRoundCaps(true);
    c.NewPath();
    c.MoveTo(hipX, 14);
    c.LineTo(kneeX, kneeY);
    c.LineTo(footX, footY);
    c.Stroke(Paint::Solid(pal::Outline), width + 3, true);
    c.Stroke(Paint::Solid(tone), width);
    c.SetRoundCaps(false);
    LitEllipse(c, kneeX, kneeY, width * 0.7, width * 0.7, pal::SteelLight, 1.2);
    LitShape(c, {{footX - 3, footY - 6}, {footX + 3, footY - 6}, {footX, footY + 1}}, pal::Steel,
             1.2);
}

void Legs(Canvas& c, const Pose& p, bool bFar) {
    const double hips[4] = {-34, -12, 12, 34};
    for (int i = 0; i < 4; ++i) {
        const double phase = (p.step + i * 0.25 + (bFar ? 0.5 : 0)) * 2 * M_PI;
        const double lift = std::max(0.0, std::sin(phase)) * 14 * (1 - p.tuck);
        const double stride = std::cos(phase) * 10 * (1 - p.tuck);
        const double dir = i < 2 ? -1 : 1;
        // The front legs reach furthest; the rear pair stays short enough that its far foot,
        // set back for depth, keeps inside the frame at the end of a stride.
        const double reach = i == 0 ? 62 : i == 3 ? 46 : 52;
        Leg(c, hips[i] + (bFar ? 6 : 0), dir, reach, lift, stride, p.tuck,
            bFar ? pal::EnemyDark : pal::Enemy, bFar ? 5 : 6.5);
    }
}

void Fiddler(Canvas& c, const Pose& p) {
    c.Save();
    c.Translate(0, p.bob);
    Legs(c, p, true);
    // The small claw folded at the back.
    LitShape(c, Smooth({{44, -4}, {72, -20}, {84, -12}, {70, 0}, {50, 8}}, 3), pal::EnemyDark, 2.0);
    // The shell.
    const Points shell = Smooth({{-56, 4},
                                 {-60, -20},
                                 {-44, -46},
                                 {-10, -58},
                                 {30, -56},
                                 {56, -38},
                                 {64, -12},
                                 {56, 12},
                                 {20, 20},
                                 {-30, 20}},
                                5);
    TwoTone(c, shell, 2, pal::Enemy, pal::Steel, 2.0);
    for (int i = 0; i < 3; ++i)
        Seam(c, {{-40 + i * 32, -44 + std::fabs(i - 1.0) * 6}, {-34 + i * 30, 0}}, pal::Enemy, 1.5);
    Rivets(c, -44, 6, 50, 6, 10, pal::Steel, 1.2);
    Emblem(c, 32, -30, 8);
    Glint(c, -6, -50, 24, 3, 0.6);
    // The back vent and the eyes on their stalks.
    LitShape(c, {{-14, -52}, {-12, -60}, {0, -60}, {2, -52}}, pal::SteelDark, 1.5);
    Vents(c, -12, -58, 3, 2.5, 5, 4.5, pal::SteelDark);
    for (int i = 0; i < 2; ++i) {
        const double x = -42 + i * 12;
        LitShape(c, {{x - 2, -44}, {x - 2, -66 + i * 4}, {x + 2, -66 + i * 4}, {x + 2, -44}},
                 pal::Steel, 1.2);
        Lamp(c, x, -68 + i * 4, 5, pal::FireOrange, 0.7);
    }
    // The big claw: shoulder, upper arm to the elbow and its pod, forearm to the pincers.
    LitShape(c, {{-48, -30}, {-110, -74}, {-100, -86}, {-40, -44}}, pal::Steel, 2.0);
    LitEllipse(c, -44, -30, 12, 12, pal::EnemyDark, 2.0);
    LitShape(c, {{-112, -76}, {-148, -48}, {-136, -36}, {-100, -64}}, pal::Enemy, 2.0);
    LitEllipse(c, -106, -72, 11, 11, pal::SteelLight, 2.0);
    // The pod on the elbow, its mouth at (-120, -71).
    LitShape(c, {{-126, -86}, {-126, -58}, {-104, -60}, {-104, -84}}, pal::SteelDark, 2.0);
    const double lid = p.pod * 8;
    c.NewPath();
    c.Ellipse(-122, -71, 4, 6);
    c.Fill(Paint::Solid(p.pod > 0 ? pal::NearBlack : pal::Steel), true);
    c.Stroke(Paint::Solid(pal::Outline), 1.2);
    LitShape(
        c, {{-128, -88 - lid}, {-126, -76 - lid * 0.5}, {-120, -76 - lid * 0.5}, {-118, -88 - lid}},
        pal::SteelLight, 1.5);
    if (p.flash == 1) MuzzleFlash(c, -124, -71, 11);
    if (p.flash == 2) SmokePuff(c, -126, -73, 6);
    // The pincers: the fixed jaw above, the moving jaw below, the spark gap at their tips.
    const double g = p.gape * 16;
    LitShape(
        c,
        Smooth({{-134, -56}, {-166, -62}, {-184, -48}, {-178, -40}, {-158, -38}, {-134, -34}}, 3),
        pal::EnemyLight, 2.0);
    for (int i = 0; i < 3; ++i)
        FlatShape(c, {{-150 - i * 9, -38}, {-146 - i * 9, -38}, {-148 - i * 9, -33}}, pal::Foam);
    LitShape(c,
             Smooth({{-134, -38},
                     {-160, -32 + g * 0.3},
                     {-180, -26 + g},
                     {-176, -18 + g},
                     {-156, -16 + g * 0.6},
                     {-132, -24}},
                    3),
             pal::Enemy, 2.0);
    LitEllipse(c, -138, -40, 11, 11, pal::SteelLight, 2.0);
    if (p.spark > 0) {
        c.Glow(-157, -35, 10 + 10 * p.spark, pal::CoralViolet, 0.7);
        c.NewPath();
        c.MoveTo(-166, -40);
        c.LineTo(-158, -36);
        c.LineTo(-163, -32);
        c.LineTo(-154, -30 + g * 0.5);
        c.Stroke(Paint::Solid(pal::CoralViolet), 3.0, true);
        c.Stroke(Paint::Solid(pal::Energy), 1.2);
    }
    Legs(c, p, false);
    c.Restore();
}

} // namespace

DATAGEN_MODULE(play_boss10) {
    FrameSheet sheet(RowSheet(ROW_BOSS10BODY), 2048);
    std::vector<writers::SprAction> a;
    auto frames = [&](const std::string& name, int n, float seconds, bool loop,
                      std::function<Pose(int)> pose) {
        a.push_back(ShipAction(sheet, name, kBox, n, seconds, loop,
                               [pose](Canvas& c, int k) { Fiddler(c, pose(k)); }));
    };
    frames("0", 4, 0.2f, true, [](int k) { return Pose{.bob = std::sin(k * M_PI / 2) * 1.5}; });
    {
        const auto ring = ShipPictures(sheet, kBox, 5, [](Canvas& c, int k) {
            const Pose poses[5] = {Pose{.gape = 0.5}, Pose{.gape = 1, .spark = 0.4},
                                   Pose{.gape = 1, .spark = 1}, Pose{.gape = 0.8, .spark = 0.5},
                                   Pose{.gape = 0.4}};
            Fiddler(c, poses[k]);
        });
        a.push_back(writers::SingleLayerAction(
            "1", TimedShipLayer(ring, kBox, {0.0f, 0.15f, 0.375f, 0.5f, 0.65f}, 0.8f)));
    }
    frames("2", 3, 0.17f, false, [](int k) { return Pose{.tuck = 0.3, .pod = k / 2.0}; });
    frames("3", 4, 0.1f, true, [](int k) {
        return Pose{.tuck = 0.5, .pod = 1, .flash = k == 0 ? 1 : k == 1 ? 2 : 0};
    });
    frames("4", 3, 0.17f, false, [](int k) { return Pose{.tuck = 0.3, .pod = 1 - k / 2.0}; });
    frames("5", 6, 0.1f, true, [](int k) {
        return Pose{.step = k / 6.0, .bob = std::fabs(std::sin(k * M_PI / 3)) * -2};
    });
    frames("6", 4, 0.15f, true,
           [](int k) { return Pose{.tuck = 0.85 + 0.15 * std::sin(k * M_PI / 2), .gape = 0.1}; });
    DeclareRow(manifest, ROW_BOSS10BODY, sheet, std::move(a));
    GunRow(manifest, ROW_BOSS10GUN01, 90,
           TurretLook{.baseR = 15,
                      .base = pal::SteelDark,
                      .length = 36,
                      .width = 8,
                      .barrel = pal::SteelLight,
                      .outline = 2.0});
}
