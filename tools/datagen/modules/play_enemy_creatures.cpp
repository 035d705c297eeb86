// The Chaos Empire's machines built like sea creatures, and its mine (rows 46, 54, 59 and 62 of
// the play scene's sprite table): the drifting mine that bursts into pins, the darting fish,
// the jellyfish that throws lightning and the shark that lunges with missiles in its snout.
//
// Facing left as stored, in ship coordinates. Their swimming loops (fins, tails, cables) run
// at a time that grows for seconds and repeat without a seam. The fish's wind-up is one-shot:
// the code waits for its end before the rush. The shark shows action 1 all its life: its first
// 0.46 s are the cruise (the code lunges when the time passes 0.46) and the rest the lunge, so
// its length sets the rhythm of the attack.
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

// --- Row 46: the mine, a spiked steel ball turning slowly, its lamp blinking.
void Mine(Canvas& c, int k) {
    const double turn = k * 45.0 / 8;
    for (int i = 0; i < 8; ++i) {
        const Turn t(turn + i * 45.0);
        LitShape(c, t({{-2.2, -11}, {-1, -19}, {1, -19}, {2.2, -11}}), pal::SteelLight, 1.0);
        const auto [x, y] = t(0, -19);
        LitEllipse(c, x, y, 1.8, 1.8, pal::Steel, 0.8);
    }
    LitEllipse(c, 0, 0, 13, 13, pal::Steel, 1.2);
    c.Save();
    c.NewPath();
    c.Ellipse(0, 0, 13, 13);
    c.Clip();
    c.NewPath();
    c.Rect(-14, -3, 28, 6);
    c.Fill(Paint::Solid(pal::Enemy));
    c.Restore();
    Rivets(c, -9, -7, 9, -7, 4, pal::Steel, 0.8);
    Lamp(c, 0, 0, 4, k % 4 < 2 ? pal::FireOrange : pal::EnemyLight, k % 4 < 2 ? 1.0 : 0.3);
    Glint(c, -5, -7, 4, 2.5);
}

void DriftingMine(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN03BODY));
    DeclareRow(m, ROW_EN03BODY, sheet,
               {ShipAction(sheet, "0", CentredBox(44, 44), 8, 0.15f, true, &Mine)});
}

// --- Row 54: the darting fish, a steel barracuda with a red back.
const ShipBox kEn09Box{-42, -20, 82, 38};

// bend: how far the tail swings (+ down); gape: the jaw open (0 .. 1); wind: coiled for the
// rush (0 .. 1).
void Fish(Canvas& c, double bend, double gape, double wind) {
    const auto spine = [=](double x) {
        const double u = std::max(0.0, (x + 8) / 44);
        return bend * u * u - wind * 4 * std::sin(std::max(0.0, (x + 38) / 76) * M_PI);
    };
    const auto half = [](double x) {
        const double u = (x + 38) / 64; // 0 at the snout, 1 at the tail's root
        return 1.5 + 8.5 * std::sin(std::min(1.0, u * 1.15) * M_PI * 0.85) * (1 - 0.55 * u);
    };
    // Tail lobes and the fins behind the body.
    ForkedTail(c, 26, spine(26), 10, 12, bend * 0.5, pal::Enemy, 1.0);
    LitShape(c, {{-6, spine(-6) - 8}, {2, spine(2) - 17 - wind * 3}, {8, spine(8) - 6}}, pal::Enemy,
             1.0);
    const Points body = Tapered(-38, 26, spine, half);
    TwoTone(c, body, spine(-6) + 1, pal::EnemyLight, pal::SteelLight, 1.2);
    // The jaw, the teeth and the eye.
    if (gape > 0) {
        FlatShape(c, {{-37, spine(-37)}, {-22, spine(-22) + 1}, {-36, spine(-36) + 3 + 5 * gape}},
                  pal::EnemyDark);
        for (int i = 0; i < 3; ++i)
            FlatShape(c,
                      {{-34 + i * 4, spine(-34) + 1},
                       {-33 + i * 4, spine(-34) + 3},
                       {-32 + i * 4, spine(-34) + 1}},
                      pal::Foam);
    } else {
        Seam(c, {{-37, spine(-37) + 0.5}, {-24, spine(-24) + 1.5}}, pal::SteelLight);
    }
    Lamp(c, -24, spine(-24) - 3, 2.8, pal::FireOrange, 0.6 + 0.4 * wind);
    for (double x : {-12.0, 2.0, 14.0})
        Seam(c, {{x, spine(x) - half(x) + 1}, {x, spine(x) + half(x) - 1}}, pal::Steel);
    LitShape(c, {{-14, spine(-14) + 3}, {-4, spine(-4) + 10 + wind * 2}, {-6, spine(-6) + 4}},
             pal::Enemy, 1.0);
    Glint(c, -16, spine(-16) - 5, 8, 1, 0.6);
}

void DartingFish(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN09BODY));
    writers::SprAction swim =
        ShipAction(sheet, "0", kEn09Box, 6, 0.07f, true,
                   [](Canvas& c, int k) { Fish(c, 5 * std::sin(k * M_PI / 3), 0, 0); });
    // The wind-up: it draws back and coils, the jaw opening, then springs straight.
    writers::SprAction wind =
        ShipAction(sheet, "1", kEn09Box, 5, 0.1f, false, [](Canvas& c, int k) {
            const double w = k < 4 ? k / 3.0 : 0.2;
            Fish(c, -6 * w, std::min(1.0, k / 2.0), std::min(1.0, w));
        });
    DeclareRow(m, ROW_EN09BODY, sheet, {swim, wind});
}

// --- Row 59: the jellyfish, a red dome on a steel skirt with a coil on top, its cables
// trailing; lightning crackles round the coil.
void Jelly(Canvas& c, int k) {
    const double w = k * M_PI / 3;
    for (int i = 0; i < 5; ++i) {
        const double x = -10 + i * 5;
        Points cable;
        for (int s = 0; s <= 8; ++s) {
            const double y = 4 + s * 2.6;
            cable.push_back({x + 2.5 * std::sin(w + s * 0.6 + i) * s / 8.0, y});
        }
        c.NewPath();
        c.Polyline(cable);
        c.Stroke(Paint::Solid(pal::Outline), 2.6, true);
        c.Stroke(Paint::Solid(i % 2 ? pal::Steel : pal::SteelLight), 1.2);
        c.NewPath();
        c.Ellipse(cable.back().first, cable.back().second, 1.4, 1.4);
        c.Fill(Paint::Solid(pal::CoralViolet));
    }
    // The skirt, the dome and the coil.
    Points skirt;
    for (int i = 0; i <= 8; ++i) {
        const double x = -17 + i * 34.0 / 8;
        skirt.push_back({x, i % 2 ? 6.0 : 3.0});
    }
    skirt.push_back({17, 0});
    skirt.push_back({-17, 0});
    LitShape(c, skirt, pal::Steel, 1.0);
    Points dome;
    for (int i = 0; i <= 16; ++i) {
        const double a = M_PI + i * M_PI / 16;
        dome.push_back({18 * std::cos(a), 2 + 15 * std::sin(a)});
    }
    LitShape(c, dome, pal::Enemy, 1.2);
    Seam(c, {{-12, -6}, {0, -9}, {12, -6}}, pal::Enemy);
    c.NewPath();
    c.Rect(-1.5, -20, 3, 8);
    c.FillLit(pal::SteelLight, -1.5, -20, 3, 8, 0.8);
    LitEllipse(c, 0, -21, 3, 3, pal::CoralViolet, 0.8);
    Lamp(c, 0, -4, 4.5, pal::FireOrange, 0.7);
    Glint(c, -8, -9, 4, 2);
    // Sparks: a zigzag from the coil that jumps about.
    const double side = k % 2 ? 1 : -1;
    c.NewPath();
    c.MoveTo(0, -22);
    c.LineTo(side * 4, -25 - k % 3);
    c.LineTo(side * 2, -27);
    c.LineTo(side * 7, -29 + k % 2);
    c.Stroke(Paint::Solid(pal::CoralViolet, 0.9), 1.6, true);
    c.Stroke(Paint::Solid(pal::Energy), 0.7);
    c.Glow(0, -21, 6, pal::CoralViolet, 0.5);
}

void LightningJelly(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN13BODY));
    DeclareRow(m, ROW_EN13BODY, sheet,
               {ShipAction(sheet, "0", ShipBox{-21, -31, 42, 60}, 6, 0.12f, true, &Jelly)});
}

// --- Row 62: the shark, steel and red, twin missile tubes on its snout.
const ShipBox kEn15Box{-80, -32, 140, 60};

void Shark(Canvas& c, double bend, double gape, bool bFire) {
    const auto spine = [=](double x) {
        const double u = std::max(0.0, (x + 10) / 52);
        return bend * u * u;
    };
    const auto half = [](double x) {
        const double u = (x + 76) / 116;
        return 2 + 15 * std::sin(std::min(1.0, u * 1.25) * M_PI * 0.8) * (1 - 0.6 * u);
    };
    ForkedTail(c, 40, spine(40), 14, 20, bend * 0.4, pal::Enemy, 1.2);
    LitShape(c, {{-18, spine(-18) - 12}, {-6, spine(-6) - 30}, {4, spine(4) - 10}}, pal::Enemy,
             1.2);
    const Points body = Tapered(-76, 40, spine, half);
    TwoTone(c, body, 4, pal::EnemyLight, pal::SteelLight, 1.5);
    // The mouth: the lower jaw swings down about its hinge under the eye, showing teeth.
    const Turn open(-gape * 24);
    auto jaw = [&](double x, double y) {
        const auto [dx, dy] = open(x + 48, y - 4);
        return std::pair{dx - 48, dy + 4};
    };
    if (gape > 0) {
        const auto tip = jaw(-72, 4);
        FlatShape(c, {{-75, 1}, {-48, 2}, {-46, 6}, tip}, pal::EnemyDark);
        for (int i = 0; i < 5; ++i)
            FlatShape(c, {{-71 + i * 4.5, 1.5}, {-69.5 + i * 4.5, 5}, {-68 + i * 4.5, 1.8}},
                      pal::Foam);
        LitShape(c, {jaw(-48, 3), jaw(-73, 3), jaw(-70, 8), jaw(-44, 11)}, pal::SteelLight, 1.2);
    } else {
        Seam(c, {{-74, 2}, {-60, 4}, {-48, 4}}, pal::SteelLight);
    }
    // Gills, the eye, the pectoral fin, the tubes on the snout.
    for (int i = 0; i < 3; ++i) Seam(c, {{-40 + i * 4, -6}, {-42 + i * 4, 6}}, pal::EnemyLight);
    Lamp(c, -56, -5, 3.6, pal::FireOrange, bFire ? 1.0 : 0.6);
    LitShape(c, {{-26, 8}, {-12, 24 + bend * 0.2}, {-10, 10}}, pal::Enemy, 1.2);
    for (double y : {-8.0, -3.0}) {
        c.NewPath();
        c.RoundedRect(-70, y - 2, 16, 4, 2);
        c.FillLit(pal::Steel, -70, y - 2, 16, 4, 0.8);
        c.NewPath();
        c.Ellipse(-70, y, 1.3, 1.6);
        c.Fill(Paint::Solid(pal::NearBlack));
    }
    for (double x : {-20.0, 6.0})
        Seam(c, {{x, spine(x) - half(x) + 2}, {x, spine(x) + half(x) - 2}}, pal::Steel);
    Emblem(c, -4, spine(-4) + 1, 4);
    Glint(c, -36, -12, 14, 1.4, 0.6);
    if (bFire) {
        c.Glow(-71, -5, 8, pal::FireOrange, 0.9);
        c.Glow(-71, -5, 4, pal::FireYellow, 1.0);
    }
}

void Lunger(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN15BODY));
    writers::SprAction rest =
        StillShipAction(sheet, "0", kEn15Box, 0.0f, [](Canvas& c) { Shark(c, 0, 0, false); });
    // Cruise until 0.46 s (a slow beat of the tail), then the lunge: jaws wide, the tubes fire,
    // the tail thrashes, the jaws shut; 1.2 s in all.
    const auto frames = ShipPictures(sheet, kEn15Box, 7, [](Canvas& c, int k) {
        struct Frame {
            double bend, gape;
            bool bFire;
        };
        static constexpr Frame kFrames[7] = {{0, 0, false},   {5, 0, false},   {-5, 0, false},
                                             {-8, 0.8, true}, {9, 1.0, false}, {-7, 0.6, false},
                                             {4, 0.15, false}};
        const Frame& f = kFrames[k];
        Shark(c, f.bend, f.gape, f.bFire);
    });
    writers::SprLayer lunge = TimedShipLayer(
        {frames[0], frames[1], frames[0], frames[2], frames[3], frames[4], frames[5], frames[6],
         frames[0]},
        kEn15Box, {0.0f, 0.12f, 0.24f, 0.35f, 0.46f, 0.62f, 0.8f, 0.98f, 1.12f}, 1.2f);
    lunge.loopPictures = true;
    DeclareRow(m, ROW_EN15BODY, sheet, {rest, writers::SingleLayerAction("1", lunge)});
}

} // namespace

DATAGEN_MODULE(play_enemy_creatures) {
    DriftingMine(manifest);
    DartingFish(manifest);
    LightningJelly(manifest);
    Lunger(manifest);
}
