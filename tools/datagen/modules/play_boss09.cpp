// The boss of missions 1 and 11 (rows 91 and 92 of the play scene's sprite table): the
// gulper, a great armoured fish of the Chaos Empire that rams, dives to the floor, scoops up
// stones and spits them from its mouth, with a gun under its chin.
//
// Facing left as stored, in ship coordinates: the mouth, which stones and the last volleys
// leave from, at (-85, 0); the gun's mount at (-10, 25), its muzzle 35 pixels out. Body actions:
// 0 swims (a loop: its time runs through every move); 1 the dive, whose length the code waits
// for; 2 the mouth wide, spitting stones; 3 the mouth closing (a length); 4 is never shown but
// must be there; 5 the mouth open for the volleys once the gun is lost; 6 the mouth closing
// after them (a length).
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

const ShipBox kBox{-104, -70, 214, 130};

struct Pose {
    double bend = 0;   // the tail's swing (+ down)
    double gape = 0;   // the mouth, 0 shut .. 1 wide
    double fin = 0;    // the pectoral fin's beat, -1 .. 1
    double swept = 0;  // fins laid back for the dive, 0 .. 1
    double throat = 0; // the furnace in its throat glowing, 0 .. 1
};

void Gulper(Canvas& c, const Pose& p) {
    const auto spine = [&](double x) {
        const double u = std::max(0.0, (x - 5) / 65);
        return p.bend * u * u;
    };
    const auto half = [](double x) {
        if (x < -40) return 12 + 32 * std::sin((x + 94) / 54 * M_PI / 2);
        return 44 - 34 * std::pow(std::max(0.0, (x + 40) / 108), 1.4);
    };
    // Tail, dorsal crest and the far pectoral fin, behind the body.
    const double tx = 66, ty = spine(tx), tilt = p.bend * 0.5;
    LitShape(c,
             Smooth({{tx - 4, ty - 8},
                     {tx + 26, ty - 38 + tilt},
                     {tx + 30, ty - 34 + tilt},
                     {tx + 18, ty + tilt * 0.3},
                     {tx + 30, ty + 34 + tilt},
                     {tx + 26, ty + 38 + tilt},
                     {tx - 4, ty + 8}},
                    3),
             pal::Enemy, 2.0);
    for (int i = 0; i < 4; ++i) {
        const double x = tx + 4 + i * 5;
        c.NewPath();
        c.MoveTo(x, ty + tilt * 0.3 * i / 4);
        c.LineTo(x + 14, ty - 28 + tilt + i * 2);
        c.MoveTo(x, ty + tilt * 0.3 * i / 4);
        c.LineTo(x + 14, ty + 28 + tilt - i * 2);
        c.Stroke(Paint::Solid(pal::EnemyDark, 0.7), 1.2);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = -26 + i * 12;
        const double h = 22 - std::fabs(i - 2.0) * 3 - p.swept * 8;
        LitShape(c,
                 {{x - 4, -half(x) + 6 + spine(x)},
                  {x + 6 + p.swept * 6, -half(x) - h + spine(x)},
                  {x + 8, -half(x) + 6 + spine(x)}},
                 pal::SteelLight, 1.5);
    }
    // The lower jaw swings down about its hinge at (-40, 14).
    const Turn open(-p.gape * 28);
    auto jaw = [&](double x, double y) {
        const auto [dx, dy] = open(x + 40, y - 14);
        return std::pair{dx - 40, dy + 14};
    };
    const Points body = Tapered(-94, 68, spine, half, 32);
    TwoTone(c, body, 8, pal::Enemy, pal::SteelLight, 2.0);
    // The mouth: its dark maw, the furnace deep inside, teeth on both jaws.
    if (p.gape > 0) {
        const auto tip = jaw(-90, 10);
        FlatShape(c, {{-96, -4}, {-44, 0}, {-38, 14}, tip}, pal::NearBlack);
        if (p.throat > 0) {
            c.Glow(-48, 6, 16, pal::FireOrange, 0.8 * p.throat);
            c.Glow(-48, 6, 7, pal::FireYellow, p.throat);
        }
        for (int i = 0; i < 7; ++i)
            FlatShape(c,
                      {{-92 + i * 7, -3 + i * 0.5},
                       {-89 + i * 7, 4 + i * 0.5},
                       {-86 + i * 7, -2.5 + i * 0.5}},
                      pal::Foam);
        Points lower = {jaw(-40, 12), jaw(-94, 8), jaw(-90, 20), jaw(-60, 30), jaw(-34, 26)};
        LitShape(c, Smooth(lower, 3), pal::Steel, 2.0);
        for (int i = 0; i < 6; ++i) {
            const auto a = jaw(-88 + i * 7, 9), b = jaw(-85 + i * 7, 2), d = jaw(-82 + i * 7, 9);
            FlatShape(c, {a, b, d}, pal::Foam);
        }
    } else {
        c.NewPath();
        c.MoveTo(-94, 4);
        for (int i = 0; i < 8; ++i) {
            c.LineTo(-90 + i * 6.5, i % 2 ? 3.0 : 7.0);
        }
        c.LineTo(-40, 12);
        c.Stroke(Paint::Solid(pal::NearBlack), 2.0);
        for (int i = 0; i < 4; ++i)
            FlatShape(c, {{-88 + i * 12, 4}, {-85 + i * 12, 9}, {-82 + i * 12, 4.5}}, pal::Foam);
    }
    // The helmet over the brow, its rivets, the eye under it.
    LitShape(c,
             Smooth({{-86, -14},
                     {-72, -32},
                     {-46, -42},
                     {-30, -44},
                     {-30, -44},
                     {-34, -22},
                     {-34, -22},
                     {-56, -12}},
                    4),
             pal::Steel, 2.0);
    Rivets(c, -76, -24, -40, -38, 5, pal::Steel, 1.2);
    Lamp(c, -56, -20, 8, pal::FireOrange, 0.6 + 0.4 * p.throat);
    // Gill slats, armour seams and the Empire's mark.
    for (int i = 0; i < 4; ++i)
        Seam(c, {{-26 + i * 5, -22 + spine(-26)}, {-30 + i * 5, 20 + spine(-26)}}, pal::Enemy, 1.5);
    for (double x : {10.0, 36.0})
        Seam(c, {{x, spine(x) - half(x) + 3}, {x, spine(x) + half(x) - 3}}, pal::Enemy, 1.5);
    Rivets(c, -10, 36, 50, 26, 8, pal::SteelLight, 1.1);
    Emblem(c, 22, spine(22) - 6, 7);
    Glint(c, -10, -36, 22, 2.5, 0.6);
    // The near pectoral fin.
    const double f = p.fin * 10 - p.swept * 6;
    LitShape(
        c,
        Smooth({{-12, 6}, {10, 4 - f * 0.5}, {26 + p.swept * 8, 12 + f}, {18, 22 + f}, {-4, 18}},
               3),
        pal::EnemyLight, 1.5);
}

void Body(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_BOSS09BODY), 1536);
    std::vector<writers::SprAction> actions;
    actions.push_back(ShipAction(sheet, "0", kBox, 4, 0.2f, true, [](Canvas& c, int k) {
        Gulper(c, Pose{.bend = 8 * std::sin(k * M_PI / 2), .fin = std::cos(k * M_PI / 2)});
    }));
    actions.push_back(ShipAction(sheet, "1", kBox, 3, 0.2f, false, [](Canvas& c, int k) {
        Gulper(c, Pose{.bend = -6.0 * k, .swept = std::min(1.0, k / 2.0)});
    }));
    actions.push_back(ShipAction(sheet, "2", kBox, 2, 0.1f, true, [](Canvas& c, int k) {
        Gulper(c, Pose{.bend = k ? 4.0 : -4.0, .gape = 1, .throat = k ? 1.0 : 0.7});
    }));
    const auto closing = [](float throat) {
        return [throat](Canvas& c, int k) {
            Gulper(c, Pose{.gape = 0.7 - k * 0.35, .throat = throat * (1 - k / 2.0)});
        };
    };
    actions.push_back(ShipAction(sheet, "3", kBox, 3, 0.17f, false, closing(0.6f)));
    actions.push_back(
        StillShipAction(sheet, "4", kBox, 0.0f, [](Canvas& c) { Gulper(c, Pose{}); }));
    actions.push_back(ShipAction(sheet, "5", kBox, 2, 0.1f, true, [](Canvas& c, int k) {
        Gulper(c, Pose{.bend = k ? 3.0 : -3.0, .gape = 0.85, .fin = k ? 1.0 : -1.0, .throat = 1});
    }));
    actions.push_back(ShipAction(sheet, "6", kBox, 3, 0.17f, false, closing(1.0f)));
    DeclareRow(m, ROW_BOSS09BODY, sheet, std::move(actions));
}

} // namespace

DATAGEN_MODULE(play_boss09) {
    Body(manifest);
    GunRow(manifest, ROW_BOSS09GUN01, 90,
           TurretLook{.baseR = 12, .base = pal::Steel, .length = 35, .width = 8});
}
