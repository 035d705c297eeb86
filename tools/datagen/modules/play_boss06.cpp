// The boss of missions 6 and 16 (rows 82 to 84 of the play scene's sprite table): the
// nautilus, a heavy coiled shell of armour with a laser turret turning in the eye of its
// spiral, a spray gun under its hood and missile tubes among its tentacles. It keeps to the
// right of the sea, dashes across and back, and never turns round.
//
// Facing left as stored, in ship coordinates. The spiral's eye, where the laser gun turns, is
// at (-2, 0); the spray gun hangs at (-8, 31); the missiles leave between the tentacles at
// (-90, 30), (-90, 40) and (-90, 50). Body actions: 0 at rest (its tentacles sway, a loop), 1
// the missile launch: the tentacles part, the tubes fire at 0.7 of its length, and they close
// again (a length the code reads). Both guns aim away from the submarine and fire back along
// the aim + 180, so their barrels are drawn at the aim angle + 180: the laser's muzzle 40
// pixels out, the spray gun's 45.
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

const ShipBox kBox{-124, -80, 206, 160};

// The shell's spiral about its eye at (-2, 0): at angle a (radians, clockwise from the top)
// it is twice as far out each turn, ending at kMouth, 74 pixels out, where the shell opens
// toward the front and down.
constexpr double kMouth = 2 * M_PI + 3.93;
std::pair<double, double> SpiralAt(double a) {
    const double r = 74 * std::exp(std::log(2.0) / (2 * M_PI) * (a - kMouth));
    return {-2 + r * std::sin(a), -r * std::cos(a)};
}

void Tentacles(Canvas& c, double sway, double part, Rgb tone) {
    for (int i = 0; i < 5; ++i) {
        const double y0 = 22 + i * 8;
        const double spread = (i - 2) * part * 7;
        Points arm;
        for (int s = 0; s <= 8; ++s) {
            const double u = s / 8.0;
            arm.push_back({-58 - u * 56, y0 + spread * u + std::sin(sway + i + u * 3) * 4 * u});
        }
        c.SetRoundCaps(true);
        c.NewPath();
        c.Polyline(arm);
        c.Stroke(Paint::Solid(pal::Outline), 9.0 - i * 0.6, true);
        c.Stroke(Paint::Solid(tone), 6.5 - i * 0.6);
        c.SetRoundCaps(false);
    }
}

// sway: the tentacles' phase; part: how far they part for the tubes (0 .. 1); shot: 1 the
// flash, 2 smoke.
void Nautilus(Canvas& c, double sway, double part, int shot) {
    Tentacles(c, sway + 1.3, part, pal::EnemyDark);
    // The shell: its outer whorl, the stripes across its back and the chambers' walls.
    Points shell;
    for (int i = 0; i <= 60; ++i)
        shell.push_back(SpiralAt(kMouth - 2 * M_PI + i * (2 * M_PI) / 60));
    const Points whorl = Smooth(shell, 1);
    TwoTone(c, whorl, 28, pal::Enemy, pal::SteelLight, 2.0);
    c.Save();
    c.NewPath();
    c.Polygon(whorl);
    c.Clip();
    for (int i = 0; i < 7; ++i) {
        const double a = kMouth - 0.5 - i * 0.7;
        const auto [x0, y0] = SpiralAt(a - 2 * M_PI);
        const auto [x1, y1] = SpiralAt(a);
        c.NewPath();
        c.MoveTo(x0, y0);
        c.CurveTo((x0 + x1) / 2 + 8, (y0 + y1) / 2 - 10, x1, y1, x1 * 1.1, y1 * 1.1);
        c.Stroke(Paint::Solid(pal::EnemyDark, 0.8), 6.0);
    }
    c.Restore();
    // The inner whorl, winding into the eye.
    Points inner;
    for (int i = 0; i <= 60; ++i)
        inner.push_back(SpiralAt(kMouth - 4 * M_PI + i * (2 * M_PI) / 60));
    c.NewPath();
    c.Polyline(inner);
    c.Stroke(Paint::Solid(pal::Outline), 2.0);
    for (int i = 0; i < 10; ++i) {
        const double a = kMouth - 2 * M_PI - 0.3 - i * 0.55;
        const auto [x0, y0] = SpiralAt(a);
        const auto [x1, y1] = SpiralAt(a + 2 * M_PI);
        c.NewPath();
        c.MoveTo(x0, y0);
        c.LineTo(x0 + (x1 - x0) * 0.9, y0 + (y1 - y0) * 0.9);
        c.Stroke(Paint::Solid(Shade(pal::Enemy, 0.5f), 0.7), 1.5);
    }
    LitEllipse(c, -2, 0, 17, 17, pal::SteelDark, 2.0);
    for (int i = 0; i < 9; ++i) {
        const auto [x, y] = SpiralAt(kMouth - 1.0 - i * 0.45);
        Rivets(c, -2 + (x + 2) * 0.9, y * 0.9, -2 + (x + 2) * 0.9, y * 0.9, 1, pal::Enemy, 1.4);
    }
    const auto [gx, gy] = SpiralAt(kMouth - 2 * M_PI + 1.0);
    Glint(c, gx * 0.8, gy * 0.8, 18, 3, 0.6);
    // The hood and the head in the shell's mouth, the eye under the hood.
    LitShape(c, Smooth({{-30, 8}, {-74, 6}, {-82, 24}, {-70, 62}, {-40, 70}, {-24, 50}}, 4),
             pal::Steel, 2.0);
    LitShape(c, Smooth({{-22, 2}, {-60, -4}, {-86, 8}, {-84, 20}, {-56, 16}, {-26, 18}}, 3),
             pal::EnemyLight, 2.0);
    Lamp(c, -64, 11, 6);
    Vents(c, -56, 44, 3, 3, 10, 6, pal::Steel);
    // The missile tubes among the tentacles, seen as they part.
    for (int i = 0; i < 3; ++i) {
        const double y = 30 + i * 10;
        LitShape(c, {{-88, y - 3.5}, {-88, y + 3.5}, {-64, y + 4}, {-64, y - 4}}, pal::SteelLight,
                 1.2);
        c.NewPath();
        c.Ellipse(-88, y, 2, 3);
        c.Fill(Paint::Solid(pal::NearBlack));
    }
    Tentacles(c, sway, part, pal::Enemy);
    if (shot == 1)
        for (int i = 0; i < 3; ++i) MuzzleFlash(c, -92, 30 + i * 10, 8);
    if (shot == 2) SmokePuff(c, -96, 36, 8);
}

} // namespace

DATAGEN_MODULE(play_boss06) {
    {
        FrameSheet sheet(RowSheet(ROW_BOSS06BODY), 2048);
        writers::SprAction rest =
            ShipAction(sheet, "0", kBox, 6, 0.15f, true,
                       [](Canvas& c, int k) { Nautilus(c, k * M_PI / 3, 0, 0); });
        // The launch: the tentacles part, the tubes fire at 0.7 s (0.7 of its 1 s), close.
        const auto f = ShipPictures(sheet, kBox, 5, [](Canvas& c, int k) {
            const double part[5] = {0.4, 1.0, 1.0, 1.0, 0.4};
            const int shot[5] = {0, 0, 1, 2, 0};
            Nautilus(c, k * 0.6, part[k], shot[k]);
        });
        writers::SprAction launch =
            writers::SingleLayerAction("1", TimedShipLayer({f[0], f[1], f[2], f[3], f[4]}, kBox,
                                                           {0.0f, 0.2f, 0.7f, 0.8f, 0.9f}, 1.0f));
        DeclareRow(manifest, ROW_BOSS06BODY, sheet, {rest, launch});
    }
    GunRow(manifest, ROW_BOSS06GUN01, 110,
           TurretLook{.baseR = 11,
                      .base = pal::Steel,
                      .barrels = 3,
                      .fan = 14,
                      .length = 45,
                      .width = 6,
                      .barrel = pal::SteelLight,
                      .outline = 2.0},
           true);
    GunRow(manifest, ROW_BOSS06GUN02, 100,
           TurretLook{.baseR = 15,
                      .base = pal::EnemyDark,
                      .length = 40,
                      .width = 9,
                      .barrel = pal::SteelLight,
                      .outline = 2.0},
           true);
}
