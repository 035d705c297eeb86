// The boss of missions 5 and 15 (rows 77 to 81 of the play scene's sprite table): the kraken,
// a towering machine of a squid that rises out of the sea floor on its coiling arms, a laser
// turret and a bubble turret set in its mantle and a gun at its side, a row of missile ports
// along its back; it sinks away again and rises on the other side.
//
// Facing left as stored, in ship coordinates. It fights with its position 15 pixels under the
// floor line, so its art reaches 240 pixels up from there and the arms spread round the
// position. The missile ports are where the barrage leaves: (35, -40), (55, -120), (45, -180)
// and (40, -220). Its parts (boss roster): the laser turret at (-31, -124), its muzzle at
// (-40, -13) from there; the bubble turret at (1, -72), its nozzle at (-30, 0); the gun at
// (30, -58), its muzzle 60 pixels out. Both turrets show one picture (they never play an
// attack). Row 81, an arm of its own, is loaded with the boss but never drawn.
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

const ShipBox kBox{-120, -250, 244, 272};

// An arm from its root, curling out to its tip: a tapering tube with suckers underneath.
void Tentacle(Canvas& c, double x, double y, double dir, double length, double width, double curl,
              double phase, Rgb tone) {
    Points spine;
    double h = dir, px = x, py = y;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        spine.push_back({px, py});
        const double u = static_cast<double>(i) / n;
        h += curl * u * 1.6 + 9 * std::sin(phase + u * 4);
        const Turn t(h);
        const auto [dx, dy] = t(0, -length / n);
        px += dx, py += dy;
    }
    Points outline, back;
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const auto& a = spine[std::min(k, spine.size() - 1)];
        const auto& b = spine[std::min(k + 1, spine.size() - 1)];
        const auto& p0 = spine[k > 0 ? k - 1 : 0];
        double tx = b.first - p0.first, ty = b.second - p0.second;
        const double l = std::max(1e-6, std::hypot(tx, ty));
        tx /= l, ty /= l;
        const double w = width * (1 - 0.85 * static_cast<double>(i) / n) / 2;
        outline.push_back({a.first - ty * w, a.second + tx * w});
        back.push_back({a.first + ty * w, a.second - tx * w});
    }
    for (auto it = back.rbegin(); it != back.rend(); ++it) outline.push_back(*it);
    LitShape(c, outline, tone, 2.0);
    for (int i = 1; i < n - 2; i += 2) {
        const std::size_t k = static_cast<std::size_t>(i);
        const auto& a = spine[k];
        const double w = width * (1 - 0.85 * static_cast<double>(i) / n) / 2;
        const auto& b = spine[k + 1];
        double tx = b.first - a.first, ty = b.second - a.second;
        const double l = std::max(1e-6, std::hypot(tx, ty));
        tx /= l, ty /= l;
        LitEllipse(c, a.first - ty * w * 0.55, a.second + tx * w * 0.55, w * 0.3, w * 0.3,
                   pal::CoralLight, 1.0);
    }
}

void Kraken(Canvas& c, int k) {
    const double ph = k * M_PI / 4;
    // The far arms behind, the near arms in front of the mantle's foot.
    Tentacle(c, -20, -50, 262, 110, 22, 14, ph, pal::EnemyDark);
    Tentacle(c, 24, -50, 98, 110, 22, -14, ph + 1.5, pal::EnemyDark);
    Tentacle(c, 0, -40, 200, 60, 24, 22, ph + 0.7, pal::EnemyDark);
    // The mantle: a tall armoured hood from its crown at -240 down to its collar.
    const Points mantle = Smooth({{-4, -242},
                                  {30, -232},
                                  {52, -196},
                                  {60, -140},
                                  {58, -96},
                                  {40, -70},
                                  {-44, -70},
                                  {-64, -100},
                                  {-62, -150},
                                  {-48, -204}},
                                 6);
    TwoTone(c, mantle, -110, pal::Enemy, pal::Steel, 2.0);
    // Fins at its crown.
    LitShape(c, Smooth({{-24, -232}, {-24, -232}, {-84, -208}, {-50, -170}, {-50, -170}}, 3),
             pal::EnemyLight, 2.0);
    LitShape(c, Smooth({{20, -234}, {20, -234}, {82, -210}, {50, -172}, {50, -172}}, 3),
             pal::EnemyLight, 2.0);
    // Armour bands and the missile ports along its back.
    for (double y : {-200.0, -160.0, -112.0}) {
        const double w = y < -180 ? 44 : 58;
        Seam(c, {{-w, y}, {-w * 0.4, y - 6}, {w * 0.4, y - 6}, {w, y}}, pal::Enemy, 1.5);
    }
    for (const auto& [x, y] :
         {std::pair{35.0, -40.0}, {55.0, -120.0}, {45.0, -180.0}, {40.0, -220.0}}) {
        LitEllipse(c, x - 4, y, 9, 8, pal::SteelLight, 1.5);
        c.NewPath();
        c.Ellipse(x - 4, y, 5, 4.5);
        c.Fill(Paint::Solid(pal::NearBlack));
        c.Glow(x - 4, y, 4, pal::FireOrange, 0.6);
    }
    // The great eye.
    LitEllipse(c, -22, -168, 20, 17, pal::SteelDark, 2.0);
    Lamp(c, -22, -168, 14, pal::FireOrange, 0.8);
    c.NewPath();
    c.Ellipse(-22, -168, 3.5, 9);
    c.Fill(Paint::Solid(pal::EnemyDark));
    Rivets(c, -40, -190, -4, -192, 5, pal::SteelDark, 1.2);
    Emblem(c, 14, -140, 9);
    Glint(c, -8, -226, 20, 3, 0.6);
    // The collar where the arms grow, and the near arms.
    LitShape(c, Smooth({{-58, -84}, {-40, -62}, {40, -62}, {56, -84}, {40, -76}, {-40, -76}}, 3),
             pal::SteelDark, 2.0);
    Tentacle(c, -30, -62, 242, 120, 26, 20, ph + 0.4, pal::Enemy);
    Tentacle(c, 34, -62, 118, 120, 26, -20, ph + 2.2, pal::Enemy);
    Tentacle(c, -10, -58, 222, 84, 28, 26, ph + 3.1, pal::Enemy);
    Tentacle(c, 14, -58, 138, 84, 28, -26, ph + 4.0, pal::Enemy);
}

// Row 78: the laser turret, its barrel up and forward to its muzzle at (-40, -13).
void LaserTurret(Canvas& c) {
    GunTo(c, -6, -2, -46, -14, 10, 0, pal::SteelLight, 2.0);
    for (int i = 0; i < 3; ++i) {
        const double x = -16 - i * 8;
        c.NewPath();
        c.Ellipse(x, -5 - i * 2.4, 2.5, 6.5);
        c.Fill(Paint::Solid(pal::CoralViolet), true);
        c.Stroke(Paint::Solid(pal::Outline), 1.0);
    }
    c.Glow(-42, -13, 6, pal::FireOrange, 0.8);
    LitEllipse(c, 0, 0, 15, 13, pal::Enemy, 2.0);
    Lamp(c, 2, 0, 6, pal::FireOrange, 0.6);
}

// Row 79: the bubble turret, a bulb with a horn opening to the left at (-30, 0).
void BubbleTurret(Canvas& c) {
    LitShape(
        c,
        Smooth(
            {{-6, -6}, {-22, -6}, {-30, -12}, {-34, -12}, {-34, 12}, {-30, 12}, {-22, 6}, {-6, 6}},
            2),
        pal::SteelLight, 2.0);
    LitEllipse(c, -32, 0, 3, 9, pal::NearBlack, 1.0);
    LitEllipse(c, 2, 0, 14, 14, pal::Steel, 2.0);
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(-2 + i * 5, -5 + i * 4, 3, 3);
        c.Fill(Paint::Radial(-3 + i * 5, -6 + i * 4, 0, 3,
                             {{0.0, pal::Foam}, {1.0, pal::SurfaceLight, 0.6}}),
               true);
        c.Stroke(Paint::Solid(pal::Outline), 0.8);
    }
}

} // namespace

DATAGEN_MODULE(play_boss05) {
    {
        FrameSheet sheet(RowSheet(ROW_BOSS05BODY), 2048);
        DeclareRow(manifest, ROW_BOSS05BODY, sheet,
                   {ShipAction(sheet, "0", kBox, 8, 0.15f, true, &Kraken)});
    }
    {
        FrameSheet sheet(RowSheet(ROW_BOSS05GUN01));
        DeclareRow(manifest, ROW_BOSS05GUN01, sheet,
                   {StillShipAction(sheet, "0", CentredBox(100, 60), 0.0f, &LaserTurret)});
    }
    {
        FrameSheet sheet(RowSheet(ROW_BOSS05GUN02));
        DeclareRow(manifest, ROW_BOSS05GUN02, sheet,
                   {StillShipAction(sheet, "0", CentredBox(76, 36), 0.0f, &BubbleTurret)});
    }
    GunRow(
        manifest, ROW_BOSS05GUN03, 140,
        TurretLook{.baseR = 13, .base = pal::EnemyDark, .length = 60, .width = 8, .outline = 2.0});
    {
        FrameSheet sheet(RowSheet(ROW_BOSS05TENTACLE));
        DeclareRow(manifest, ROW_BOSS05TENTACLE, sheet,
                   {ShipAction(sheet, "0", ShipBox{-70, -120, 140, 130}, 4, 0.2f, true,
                               [](Canvas& c, int k) {
                                   Tentacle(c, 0, 0, 0, 110, 26, 18, k * M_PI / 2, pal::Enemy);
                               })});
    }
}
