// The boss of missions 7 and 17 (rows 85 to 87 of the play scene's sprite table): the
// swordfish, the fastest machine of the Chaos Empire, its bill a lance, a homing-missile
// turret on its back before its sail, a cannon under its chin that sprays turning fans of
// shot, and a keel fin under its belly.
//
// Facing left as stored, in ship coordinates: the chin cannon's mouth, where the fans leave,
// at (-70, 30); the bubbles at (45, 17) under its tail; the turret's mount at (-21, -16) (its
// missiles leave from the mount); the keel fin at (-20, 17). Body actions: 0 cruises (a loop);
// 1 runs, its sail laid down (a loop); 2 readies the fan, the sail up and the cannon opening (a
// length); 3 fires the fan (a loop, four seconds); 4 closes again (a length). The keel fin is
// a part of its own, looping at its own age; it hangs straight down and beats symmetrically,
// so it looks right on either side of the body.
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

const ShipBox kBox{-146, -106, 250, 166};

struct Pose {
    double bend = 0; // the tail's swing
    double sail = 1; // the sail raised, 0 (laid flat) .. 1.3 (spread wide)
    double port = 0; // the chin cannon open and glowing, 0 .. 1
    bool bRun = false;
};

void Swordfish(Canvas& c, const Pose& p) {
    const auto spine = [&](double x) {
        const double u = std::max(0.0, (x - 10) / 56);
        return p.bend * u * u;
    };
    const auto half = [](double x) {
        const double u = (x + 82) / 148;
        return 6 + 26 * std::sin(std::min(1.0, u * 1.3) * M_PI * 0.78) * (1 - 0.7 * u);
    };
    // The sail, then the crescent tail, behind the body.
    const double sh = 18 + 44 * p.sail;
    LitShape(c,
             Smooth({{-46, -22},
                     {-40, -22 - sh},
                     {-24, -26 - sh * 0.95},
                     {-4, -24 - sh * 0.7},
                     {20, -22 - sh * 0.25},
                     {34, -18}},
                    4),
             pal::EnemyDark, 2.0);
    for (int i = 0; i < 6; ++i) {
        const double x = -40 + i * 12;
        c.NewPath();
        c.MoveTo(x + 2, -22);
        c.LineTo(x - 2 + i * 2, -24 - sh * (0.95 - i * 0.14));
        c.Stroke(Paint::Solid(pal::Enemy, 0.8), 1.5);
    }
    const double tx = 64, ty = spine(tx), tilt = p.bend * 0.6;
    LitShape(c,
             Smooth({{tx - 4, ty - 4},
                     {tx + 18, ty - 30 + tilt},
                     {tx + 34, ty - 46 + tilt},
                     {tx + 24, ty - 20 + tilt * 0.6},
                     {tx + 18, ty + tilt * 0.3},
                     {tx + 24, ty + 20 + tilt * 0.6},
                     {tx + 34, ty + 46 + tilt},
                     {tx + 18, ty + 30 + tilt},
                     {tx - 4, ty + 4}},
                    3),
             pal::Enemy, 2.0);
    // The bill.
    LitShape(c, {{-76, -10}, {-140, -3}, {-140, -1}, {-76, 2}}, pal::SteelLight, 2.0);
    Seam(c, {{-132, -2.5}, {-84, -5}}, pal::SteelLight);
    // The body.
    const Points body = Tapered(-82, 66, spine, half, 32);
    TwoTone(c, body, 6, pal::Enemy, pal::SteelLight, 2.0);
    // Stripes down its flank, the eye, the gill line.
    c.Save();
    c.NewPath();
    c.Polygon(body);
    c.Clip();
    for (int i = 0; i < 5; ++i) {
        const double x = -14 + i * 13;
        c.NewPath();
        c.MoveTo(x, spine(x) - half(x));
        c.LineTo(x - 6, spine(x) + 4);
        c.Stroke(Paint::Solid(pal::EnemyDark, 0.7), 3.0);
    }
    c.Restore();
    Seam(c, {{-50, -18}, {-46, 0}, {-50, 18}}, pal::Enemy, 1.5);
    Lamp(c, -62, -6, 6, pal::FireOrange, 0.6 + 0.4 * p.port);
    Emblem(c, 10, spine(10) - 4, 6);
    Rivets(c, -30, 18, 30, 14, 6, pal::SteelLight, 1.1);
    Glint(c, -30, -24, 22, 2.5, 0.6);
    // The chin cannon, its mouth at (-70, 30).
    LitShape(c, Smooth({{-78, 14}, {-52, 12}, {-48, 26}, {-62, 36}, {-72, 34}}, 3), pal::Steel,
             2.0);
    LitEllipse(c, -70, 30, 6, 5, p.port > 0 ? pal::NearBlack : pal::SteelDark, 1.5);
    if (p.port > 0) {
        c.Glow(-70, 30, 6 + 8 * p.port, pal::FireOrange, 0.8 * p.port);
        c.Glow(-70, 30, 3 + 3 * p.port, pal::FireYellow, p.port);
    }
    // The near pectoral fin.
    LitShape(c, Smooth({{-42, 8}, {-20, 10}, {-2, 22 + p.bend * 0.3}, {-10, 24}, {-36, 18}}, 3),
             pal::EnemyLight, 1.5);
    if (p.bRun)
        for (int i = 0; i < 4; ++i) {
            c.NewPath();
            c.MoveTo(70 + i * 4, -28 + i * 18);
            c.LineTo(96 + i * 4, -28 + i * 18);
            c.Stroke(Paint::Solid(pal::Foam, 0.5), 1.5);
        }
}

// Row 87: the keel fin hanging from its root, the same seen from either side.
void KeelFin(Canvas& c, int k) {
    const double beat = std::sin(k * M_PI / 2);
    const double len = 26 + 3 * beat, w = 9 - 1.5 * beat;
    LitShape(
        c,
        Smooth({{-w, -8}, {w, -8}, {w * 0.55, len * 0.55}, {0, len}, {-w * 0.55, len * 0.55}}, 4),
        pal::Enemy, 1.5);
    c.NewPath();
    c.MoveTo(0, -6);
    c.LineTo(0, len - 4);
    c.Stroke(Paint::Solid(pal::EnemyDark, 0.8), 1.5);
    LitEllipse(c, 0, -8, w + 1, 4, pal::Steel, 1.5);
}

} // namespace

DATAGEN_MODULE(play_boss07) {
    {
        FrameSheet sheet(RowSheet(ROW_BOSS07BODY), 2048);
        std::vector<writers::SprAction> a;
        a.push_back(ShipAction(sheet, "0", kBox, 4, 0.15f, true, [](Canvas& c, int k) {
            Swordfish(c, Pose{.bend = 8 * std::sin(k * M_PI / 2)});
        }));
        a.push_back(ShipAction(sheet, "1", kBox, 4, 0.06f, true, [](Canvas& c, int k) {
            Swordfish(c, Pose{.bend = 12 * std::sin(k * M_PI / 2), .sail = 0, .bRun = true});
        }));
        a.push_back(ShipAction(sheet, "2", kBox, 4, 0.12f, false, [](Canvas& c, int k) {
            Swordfish(
                c, Pose{.bend = 4 * std::sin(k * M_PI / 2), .sail = 1 + 0.1 * k, .port = k / 3.0});
        }));
        a.push_back(ShipAction(sheet, "3", kBox, 2, 0.1f, true, [](Canvas& c, int k) {
            Swordfish(c, Pose{.bend = k ? 3.0 : -3.0, .sail = 1.3, .port = k ? 1.0 : 0.8});
        }));
        a.push_back(ShipAction(sheet, "4", kBox, 4, 0.12f, false, [](Canvas& c, int k) {
            Swordfish(c, Pose{.sail = 1.3 - 0.1 * k, .port = 1 - k / 3.0});
        }));
        DeclareRow(manifest, ROW_BOSS07BODY, sheet, std::move(a));
    }
    GunRow(manifest, ROW_BOSS07GUN01, 60,
           TurretLook{.baseR = 12,
                      .base = pal::EnemyDark,
                      .barrels = 2,
                      .gap = 8,
                      .length = 22,
                      .width = 7,
                      .outline = 2.0});
    {
        FrameSheet sheet(RowSheet(ROW_BOSS07FIN));
        DeclareRow(manifest, ROW_BOSS07FIN, sheet,
                   {ShipAction(sheet, "0", CentredBox(26, 76), 4, 0.15f, true, &KeelFin)});
    }
}
