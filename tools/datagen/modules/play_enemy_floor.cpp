// The Chaos Empire's floor machines (rows 45, 50, 51, 56 and 63 of the play scene's sprite
// table): the turret, the missile launcher, the crab walker, the burrower and the mortar. They
// stand on the floor line: their position is at y = 420 and their art above it, feet and
// tracks on y = 0, where play draws their shadow.
//
// Facing left as stored, in ship coordinates. The turret's actions 1 to 3 aim its barrel 30,
// 45 and 60 degrees above the horizon toward its muzzle at (-26, -20); the launcher's tilt its
// rail from steep (1) to shallow (3) under its missile's nose at (-20, -43); action 0 of both
// is the look before they aim. The walker's action 1 is its volley, which the code waits out
// (it starts it at 0.1 s); action 2 its walk. The burrower digs itself out in action 0, fires
// in action 1 (one-shot) and crawls in action 2.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/modules/ShipAnchors.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using namespace datagen::play;
using datagen::Manifest;
namespace pal = palette;

// A mound of sand and pebbles on the floor line, from x0 to x1, rising to `top`.
void SandMound(Canvas& c, double x0, double x1, double top) {
    const double mid = (x0 + x1) / 2;
    c.NewPath();
    c.MoveTo(x0, 1);
    c.CurveTo(x0 + (mid - x0) * 0.5, top, mid - (mid - x0) * 0.3, top, mid, top);
    c.CurveTo(mid + (x1 - mid) * 0.3, top, x1 - (x1 - mid) * 0.5, top, x1, 1);
    c.ClosePath();
    c.FillLit(pal::Sand, x0, top, x1 - x0, 1 - top, 1.0);
    for (int i = 0; i < 5; ++i) {
        const double x = x0 + (x1 - x0) * (0.15 + 0.17 * i);
        LitEllipse(c, x, -1 - (i % 2) * 1.5, 1.8, 1.3, pal::SandLight, 0.6);
    }
}

// --- Row 45: the turret, an armoured dome whose barrel pivots at (-9, -11).
void Turret(Canvas& c, double elevation, double lamp) {
    const double h = 270 + elevation; // the heading of a barrel raised from the horizon
    LitShape(c, {{-26, 0}, {-22, -6}, {22, -6}, {26, 0}}, pal::SteelDark, 1.0);
    Barrel(c, -9, -11, h, 2, elevation < 40 ? 19.5 : elevation < 50 ? 21 : 19, 6, pal::Steel, 1.0);
    Points dome;
    for (int i = 0; i <= 14; ++i) {
        const double a = M_PI + i * M_PI / 14;
        dome.push_back({20 * std::cos(a), -5 + 17 * std::sin(a)});
    }
    TwoTone(c, dome, -9, pal::Enemy, pal::Steel, 1.2);
    LitEllipse(c, -9, -11, 5, 5, pal::SteelLight, 1.0);
    Lamp(c, 7, -13, 3.4, pal::FireOrange, lamp);
    Hazard(c, {{-20, -7}, {20, -7}, {20, -5}, {-20, -5}}, 2.5);
    Rivets(c, -16, -2.5, 16, -2.5, 8, pal::SteelDark, 0.7);
    Glint(c, 2, -18, 6, 1.3, 0.6);
}

void FloorTurret(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN02BODY));
    const ShipBox box{-34, -34, 62, 36};
    std::vector<writers::SprAction> actions;
    const double elevations[4] = {45, 30, 45, 60};
    for (int a = 0; a < 4; ++a)
        actions.push_back(
            ShipAction(sheet, std::to_string(a), box, 2, 0.5f, true,
                       [e = elevations[a]](Canvas& c, int k) { Turret(c, e, k ? 0.5 : 1.0); }));
    DeclareRow(m, ROW_EN02BODY, sheet, std::move(actions));
}

// --- Row 50: the missile launcher, a rail on a tracked carriage, tilting at (-1, -18).
void Launcher(Canvas& c, double elevation) {
    const Turn t(270 + elevation);
    auto at = [&](double x, double y) {
        const auto [dx, dy] = t(x, y);
        return std::pair{dx - 1, dy - 18};
    };
    // The ram that lifts the rail, then the rail with its missile.
    c.NewPath();
    const auto r = at(-1, -14);
    c.MoveTo(8, -10);
    c.LineTo(r.first, r.second);
    c.Stroke(Paint::Solid(pal::Outline), 4.5, true);
    c.Stroke(Paint::Solid(pal::SteelLight), 2.5);
    LitShape(c, {at(-4, 6), at(-4, -31), at(4, -31), at(4, 6)}, pal::Steel, 1.0);
    LitShape(c, {at(-2.5, 2), at(-2.5, -24), at(0, -29), at(2.5, -24), at(2.5, 2)}, pal::SteelLight,
             0.9);
    LitShape(c, {at(-2.5, -22), at(0, -29), at(2.5, -22)}, pal::EnemyLight, 0.8);
    LitShape(c, {at(-5, 1), at(-2.5, -5), at(2.5, -5), at(5, 1)}, pal::Enemy, 0.8);
    // The carriage on its track.
    Tread(c, 0, -4, 44, 8, 6, 0, 1.0);
    LitShape(c,
             Smooth({{-18, -8}, {-18, -8}, {-14, -20}, {12, -22}, {20, -14}, {20, -8}, {20, -8}}),
             pal::Enemy, 1.2);
    Lamp(c, 11, -15, 3.2);
    LitEllipse(c, -1, -18, 4, 4, pal::SteelLight, 1.0);
    Emblem(c, -9, -13, 3.2);
}

void FloorLauncher(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN06BODY));
    const ShipBox box{-32, -50, 58, 52};
    std::vector<writers::SprAction> actions;
    const double elevations[4] = {60, 60, 45, 30};
    for (int a = 0; a < 4; ++a)
        actions.push_back(StillShipAction(sheet, std::to_string(a), box, 0.0f,
                                          [e = elevations[a]](Canvas& c) { Launcher(c, e); }));
    DeclareRow(m, ROW_EN06BODY, sheet, std::move(actions));
}

// --- Row 51: the crab walker, a carapace on six legs with a missile pod on its back.
void Crab(Canvas& c, double step, int hatch) {
    // Legs: three a side arching out from under the shell, the far ones darker; each lifts
    // in turn as the step goes round.
    c.SetRoundCaps(true);
    for (int far = 1; far >= 0; --far)
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                const double phase = step * 2 * M_PI + i * 2.1 + (side + far) * M_PI / 2;
                const double lift = std::max(0.0, std::sin(phase)) * 4;
                const double sway = std::cos(phase) * 3;
                const double hipX = side * (6 + i * 5), footX = side * (14 + i * 8) + sway;
                const double kneeX = side * (16 + i * 7) + sway * 0.5, kneeY = -30 + i * 3 - lift;
                const Rgb tone = far ? pal::EnemyDark : pal::Enemy;
                c.NewPath();
                c.MoveTo(hipX, -19);
                c.LineTo(kneeX, kneeY);
                c.LineTo(footX, -lift);
                c.Stroke(Paint::Solid(pal::Outline), far ? 4.0 : 5.0, true);
                c.Stroke(Paint::Solid(tone), far ? 2.2 : 3.0);
                if (!far) {
                    c.NewPath();
                    c.Ellipse(kneeX, kneeY, 2.0, 2.0);
                    c.Fill(Paint::Solid(pal::SteelLight), true);
                    c.Stroke(Paint::Solid(pal::Outline), 0.8);
                }
            }
    c.SetRoundCaps(false);
    // The pod, its hatch opening for the volley.
    LitShape(c, {{-9, -34}, {-7, -40}, {7, -40}, {9, -34}}, pal::Steel, 1.0);
    if (hatch > 0) {
        c.NewPath();
        c.Rect(-6, -41, 12, 2);
        c.Fill(Paint::Solid(pal::NearBlack));
        LitShape(c, {{-7, -40}, {-13, -45 - hatch}, {-11, -47 - hatch}, {-5, -41}}, pal::SteelLight,
                 0.8);
        LitShape(c, {{7, -40}, {13, -45 - hatch}, {11, -47 - hatch}, {5, -41}}, pal::SteelLight,
                 0.8);
        if (hatch == 1) MuzzleFlash(c, 0, -32, 9);
    }
    const Points shell = Smooth({{-28, -22},
                                 {-24, -32},
                                 {-10, -36},
                                 {10, -36},
                                 {24, -32},
                                 {28, -22},
                                 {18, -16},
                                 {-18, -16}});
    TwoTone(c, shell, -21, pal::Enemy, pal::Steel, 1.2);
    Lamp(c, -22, -24, 3.4);
    Lamp(c, -15, -26, 2.4);
    Rivets(c, -14, -19, 14, -19, 6, pal::Steel, 0.8);
    Emblem(c, 8, -27, 3.5);
    Glint(c, -4, -33, 8, 1.2, 0.6);
    c.NewPath();
    c.Ellipse(0, -30, 4, 2);
    c.Fill(Paint::Solid(pal::NearBlack), true);
    c.Stroke(Paint::Solid(pal::SteelLight), 0.8);
}

void CrabWalker(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN07BODY));
    const ShipBox box{-36, -54, 72, 56};
    writers::SprAction stand =
        StillShipAction(sheet, "0", box, 0.0f, [](Canvas& c) { Crab(c, 0, 0); });
    // The volley (shown from 0.1 s): the hatch flies open in a flash and closes again.
    const auto volley = ShipPictures(sheet, box, 3, [](Canvas& c, int k) { Crab(c, 0, k); });
    writers::SprAction fire =
        writers::SingleLayerAction("1", TimedShipLayer({volley[0], volley[1], volley[2], volley[0]},
                                                       box, {0.0f, 0.1f, 0.25f, 0.45f}, 0.6f));
    writers::SprAction walk =
        ShipAction(sheet, "2", box, 6, 0.1f, true, [](Canvas& c, int k) { Crab(c, k / 6.0, 0); });
    DeclareRow(m, ROW_EN07BODY, sheet, {stand, fire, walk});
}

// --- Row 56: the burrower, a drill-nosed crawler on tracks with a gun on its back.
void Burrower(Canvas& c, int k, int fire, double buried) {
    c.Save();
    if (buried > 0) { // only what is above the sand shows
        c.NewPath();
        c.Rect(-50, -60, 100, 60 - buried);
        c.Clip();
    }
    c.Translate(0, buried * 0.35);
    // The gun on its back, pointing up, recoiling as it fires.
    Barrel(c, 0, -20, 0, 0, fire == 1 ? 8 : 10, 6, pal::Steel, 1.0);
    Tread(c, 0, -5, 46, 10, 6, -k * 1.5, 1.0);
    const Points body = Smooth(
        {{-22, -8}, {-22, -8}, {-18, -22}, {0, -26}, {18, -22}, {24, -12}, {24, -8}, {24, -8}});
    TwoTone(c, body, -15, pal::Enemy, pal::Steel, 1.2);
    LitEllipse(c, 0, -22, 6, 4, pal::SteelLight, 1.0);
    // The drill, its thread turning.
    LitShape(c, {{-20, -21}, {-36, -14}, {-20, -7}}, pal::SteelLight, 1.0);
    for (int i = 0; i < 3; ++i) {
        const double x = -22 - i * 4.5 - (k % 2) * 2;
        const double w = 6 - i * 1.8;
        c.NewPath();
        c.MoveTo(x, -14 - w);
        c.LineTo(x - 2, -14 + w);
        c.Stroke(Paint::Solid(pal::SteelDark), 1.0);
    }
    Lamp(c, 12, -17, 3.2);
    Rivets(c, -14, -11, 18, -11, 6, pal::Steel, 0.7);
    Glint(c, 4, -24, 6, 1, 0.6);
    if (fire == 1) MuzzleFlash(c, 0, -31, 8);
    c.Restore();
    if (buried > 0) SandMound(c, -34, 34, -std::min(10.0, buried * 0.5 + 3));
}

void FloorBurrower(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN11BODY));
    const ShipBox box{-38, -40, 76, 42};
    // Emerging: it breaks out of the sand over the first second and a half, then idles until
    // the code sets it crawling (it shows this action for up to five seconds).
    const auto rise =
        ShipPictures(sheet, box, 5, [](Canvas& c, int k) { Burrower(c, k, 0, 26.0 - k * 6.5); });
    writers::SprAction emerge = writers::SingleLayerAction(
        "0", TimedShipLayer(rise, box, {0.0f, 0.35f, 0.7f, 1.05f, 1.4f}, 1.5f));
    const auto shots = ShipPictures(sheet, box, 3, [](Canvas& c, int k) { Burrower(c, 0, k, 0); });
    writers::SprAction fire = writers::SingleLayerAction(
        "1", TimedShipLayer({shots[1], shots[2], shots[0]}, box, {0.0f, 0.12f, 0.3f}, 0.5f));
    writers::SprAction crawl =
        ShipAction(sheet, "2", box, 4, 0.08f, true, [](Canvas& c, int k) { Burrower(c, k, 0, 0); });
    DeclareRow(m, ROW_EN11BODY, sheet, {emerge, fire, crawl});
}

// --- Row 63: the mortar, a squat armoured pot firing straight up from (0, -10).
void Mortar(Canvas& c, double lamp) {
    LitShape(c, {{-18, 0}, {-15, -5}, {15, -5}, {18, 0}}, pal::SteelDark, 1.0);
    Points pot;
    for (int i = 0; i <= 12; ++i) {
        const double a = M_PI + i * M_PI / 12;
        pot.push_back({15 * std::cos(a), -4 + 7 * std::sin(a)});
    }
    TwoTone(c, pot, -6, pal::Enemy, pal::Steel, 1.2);
    LitShape(c, {{-5, -9}, {-5, -13}, {5, -13}, {5, -9}}, pal::SteelLight, 1.0);
    c.NewPath();
    c.Ellipse(0, -13, 4, 1.4);
    c.Fill(Paint::Solid(pal::NearBlack), true);
    c.Stroke(Paint::Solid(pal::Outline), 0.8);
    Lamp(c, -9, -6, 2.4, pal::FireOrange, lamp);
    Lamp(c, 9, -6, 2.4, pal::FireOrange, lamp);
    Rivets(c, -12, -2.5, 12, -2.5, 6, pal::SteelDark, 0.7);
}

void FloorMortar(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN16BODY));
    DeclareRow(m, ROW_EN16BODY, sheet,
               {ShipAction(sheet, "0", ShipBox{-22, -18, 44, 20}, 2, 0.4f, true,
                           [](Canvas& c, int k) { Mortar(c, k ? 0.4 : 1.0); })});
}

} // namespace

DATAGEN_MODULE(play_enemy_floor) {
    FloorTurret(manifest);
    FloorLauncher(manifest);
    CrabWalker(manifest);
    FloorBurrower(manifest);
    FloorMortar(manifest);
}
