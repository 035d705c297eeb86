// The Chaos Empire's boats (rows 43, 44, 47 to 49, 52, 53, 55, 57, 58, 60, 61, 64 and 65 of the
// play scene's sprite table): the lobbing gunner, the missile fan, the propeller boat, the
// gunship, the torpedo dasher, the torpedo boat, the missile submarine and the manta carrier,
// with the propellers, the turbine and the wing play draws over them.
//
// Every body faces left as stored, drawn in ship coordinates so that its muzzles and sterns sit
// at the points the enemy code fires from (modules/ShipAnchors.h); red hulls over steel
// bellies, one amber lamp for an eye. Propellers and fins are centred on their offset and loop
// at the ship's age. Actions the code times hold exact lengths: the gunner's volley (the code
// starts it at 0.25 s) and the gunship's attack (started at 0.5 s) play their recoil after
// those times; looping actions repeat without a seam, since their time runs on for seconds.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"
#include "tools/datagen/modules/ShipAnchors.h"
#include "tools/datagen/modules/ShipRows.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using datagen::Manifest;
using datagen::play::DeclareRow;
using datagen::play::RowSheet;
using namespace datagen::play;
namespace pal = palette;

// --- Row 43 and 44: the lobbing gunner, a gunboat with a mortar on its foredeck.
const ShipBox kEn01Box{-76, -27, 112, 42};

void En01(Canvas& c, int recoil, double lamp) {
    const Points hull = Smooth({{-63, 1},
                                {-59, -6},
                                {-46, -10},
                                {-10, -11},
                                {20, -9},
                                {31, -6},
                                {35, -3},
                                {33, 3},
                                {24, 9},
                                {-4, 12},
                                {-40, 11},
                                {-57, 7}});
    // The mortar, its barrel up and forward to the muzzle.
    GunTo(c, -48, -12, -70, -20, 7, recoil == 1 ? 4 : recoil == 2 ? 2 : 0, pal::Steel, 1.0);
    LitEllipse(c, -47, -11, 10, 6.5, pal::SteelLight, 1.0);
    TwoTone(c, hull, 3, pal::Enemy, pal::Steel, 1.5);
    // The cabin and its lamp.
    LitShape(c, Smooth({{-22, -10}, {-19, -18}, {4, -19}, {10, -14}, {10, -10}, {10, -10}}),
             pal::EnemyLight, 1.0);
    Lamp(c, -13, -14, 3.6, pal::FireOrange, lamp);
    Vents(c, -3, -16.5, 3, 2, 4, 3.5, pal::EnemyLight);
    Seam(c, {{-35, -9}, {-37, 9}}, pal::Enemy);
    Seam(c, {{12, -9}, {14, 10}}, pal::Enemy);
    Rivets(c, -30, 7, 8, 7, 7, pal::Steel, 0.8);
    Emblem(c, -10, -1, 4.2);
    Glint(c, -30, -8, 10, 1.2, 0.6);
    if (recoil == 1) MuzzleFlash(c, -70, -20, 9);
    if (recoil >= 2) SmokePuff(c, -71, -21, recoil == 2 ? 4 : 6);
}

void Gunner(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN01BODY));
    // Idle: the lamp breathes. Volley (the code shows it from 0.25 s): the mortar kicks back
    // in a flash and smokes.
    writers::SprAction idle = ShipAction(sheet, "0", kEn01Box, 2, 0.5f, true,
                                         [](Canvas& c, int k) { En01(c, 0, k ? 0.6 : 1.0); });
    const auto volley = ShipPictures(sheet, kEn01Box, 4, [](Canvas& c, int k) { En01(c, k, 1.0); });
    DeclareRow(
        m, ROW_EN01BODY, sheet,
        {idle, writers::SingleLayerAction(
                   "1", TimedShipLayer({volley[0], volley[1], volley[2], volley[3], volley[0]},
                                       kEn01Box, {0.0f, 0.25f, 0.33f, 0.42f, 0.55f}, 0.65f))});
    PropellerRow(m, ROW_EN01SPIN, 8, pal::SteelLight);
}

// --- Row 47: the missile fan, a blunt boat carrying a rack of missiles in its bow.
void En04(Canvas& c) {
    const Points hull = Smooth({{-50, -8},
                                {-50, -8},
                                {-38, -14},
                                {10, -13},
                                {28, -9},
                                {34, -3},
                                {32, 4},
                                {22, 11},
                                {-20, 13},
                                {-44, 10},
                                {-52, 4}});
    TwoTone(c, hull, 2, pal::Enemy, pal::Steel, 1.5);
    // The rack: a steel box in the bow, six tubes, red missile noses in them.
    LitShape(c, {{-58, -14}, {-40, -16}, {-36, 6}, {-56, 8}}, pal::SteelLight, 1.2);
    for (int i = 0; i < 3; ++i) {
        const double y = -10 + i * 5.5;
        c.NewPath();
        c.Ellipse(-55, y, 2.6, 2.2);
        c.Fill(Paint::Solid(pal::SteelDark), true);
        c.Stroke(Paint::Solid(pal::Outline), 0.8);
        c.NewPath();
        c.Ellipse(-55.5, y, 1.5, 1.4);
        c.Fill(Paint::Solid(pal::EnemyLight));
        c.NewPath();
        c.Ellipse(-46, y + 0.5, 2.2, 2.0);
        c.Fill(Paint::Solid(pal::SteelDark), true);
        c.Stroke(Paint::Solid(pal::Outline), 0.8);
    }
    Hazard(c, {{-39, -15}, {-36, -15}, {-33, 6}, {-36, 6}}, 2.5);
    // Bridge, lamp, fins.
    LitShape(c, Smooth({{-26, -12}, {-22, -21}, {2, -22}, {8, -16}, {8, -12}, {8, -12}}),
             pal::EnemyLight, 1.0);
    Lamp(c, -16, -16.5, 3.6);
    LitShape(c, {{18, -11}, {30, -19}, {33, -18}, {30, -8}}, pal::EnemyDark, 1.0);
    LitShape(c, {{20, 10}, {31, 16}, {34, 14}, {30, 6}}, pal::EnemyDark, 1.0);
    Seam(c, {{-2, -12}, {-1, 12}}, pal::Enemy);
    Rivets(c, -28, 8, 14, 8, 7, pal::Steel, 0.8);
    Emblem(c, 12, -3, 4.2);
    Glint(c, -10, -11, 12, 1.2, 0.6);
}

void MissileFan(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN04BODY));
    DeclareRow(m, ROW_EN04BODY, sheet,
               {StillShipAction(sheet, "0", ShipBox{-60, -24, 96, 42}, 0.0f, &En04)});
}

// --- Rows 48 and 49: the propeller boat, a small round sub with a bow gun and a torpedo slot.
const ShipBox kEn05Box{-42, -20, 68, 36};

void En05(Canvas& c, int attack, double lamp) {
    GunTo(c, -24, -5, -35, -5, 4.5, attack == 1 ? 2.5 : 0, pal::Steel, 1.0);
    const Points hull = Smooth({{-30, 0},
                                {-26, -9},
                                {-12, -13},
                                {10, -11},
                                {22, -5},
                                {25, 0},
                                {22, 5},
                                {10, 10},
                                {-12, 12},
                                {-26, 8}});
    TwoTone(c, hull, 3, pal::Enemy, pal::Steel, 1.0);
    LitShape(c, Smooth({{-10, -11}, {-6, -18}, {6, -18}, {9, -11}, {9, -11}}), pal::EnemyLight,
             1.0);
    Lamp(c, -18, -3, 4, pal::FireOrange, lamp);
    // The torpedo slot under the keel, open while it attacks.
    c.NewPath();
    c.RoundedRect(-6, 8, 12, 4, 1.5);
    c.Fill(Paint::Solid(attack ? pal::NearBlack : pal::SteelDark), true);
    c.Stroke(Paint::Solid(pal::Outline), 0.8);
    Seam(c, {{4, -11}, {5, 10}}, pal::Enemy);
    Glint(c, -8, -9, 7, 1, 0.6);
    if (attack == 1) MuzzleFlash(c, -35, -5, 6);
    if (attack == 2) SmokePuff(c, -36, -6, 3.5);
}

void PropellerBoat(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN05BODY));
    writers::SprAction swim = ShipAction(sheet, "0", kEn05Box, 2, 0.4f, true,
                                         [](Canvas& c, int k) { En05(c, 0, k ? 0.55 : 1.0); });
    // The attack: pattern 3 starts it at 0.16 s, so the flash comes after that.
    const auto attack = ShipPictures(sheet, kEn05Box, 3, [](Canvas& c, int k) { En05(c, k, 1.0); });
    DeclareRow(m, ROW_EN05BODY, sheet,
               {swim, writers::SingleLayerAction(
                          "1", TimedShipLayer({attack[0], attack[1], attack[2], attack[0]},
                                              kEn05Box, {0.0f, 0.18f, 0.28f, 0.4f}, 0.5f))});
    PropellerRow(m, ROW_EN05SPIN, 7, pal::SteelLight);
}

// --- Rows 52 and 53: the gunship, a heavy hull with a tall gun tower forward.
const ShipBox kEn08Box{-88, -62, 132, 86};

void En08(Canvas& c, int radar, int attack) {
    const Points hull = Smooth({{-84, 2},
                                {-78, -8},
                                {-60, -12},
                                {10, -12},
                                {32, -8},
                                {40, -2},
                                {39, 4},
                                {30, 12},
                                {0, 18},
                                {-50, 17},
                                {-76, 11}});
    // The tower and its gun.
    const Points tower = {{-82, -12}, {-80, -40}, {-72, -47}, {-52, -46}, {-48, -38}, {-46, -12}};
    GunTo(c, -66, -49, -75 - 6, -49, 6, attack == 1 ? 3 : 0, pal::Steel, 1.2);
    LitShape(c, tower, pal::Enemy, 1.5);
    LitEllipse(c, -64, -49, 8, 5, pal::SteelLight, 1.2);
    Lamp(c, -70, -34, 4.5);
    Vents(c, -66, -26, 3, 3, 8, 5, pal::Enemy);
    // The radar mast turning behind the tower.
    const double sweep = std::cos(radar * M_PI / 4);
    c.NewPath();
    c.Rect(-43, -44, 2.5, 32);
    c.FillLit(pal::Steel, -43, -44, 2.5, 32, 1.0);
    c.NewPath();
    c.Ellipse(-42, -45, 1.0 + 7 * std::fabs(sweep), 3);
    c.FillLit(sweep > 0 ? pal::SteelLight : pal::Steel, -50, -48, 16, 6, 1.0);
    TwoTone(c, hull, 4, pal::Enemy, pal::Steel, 2.0);
    // Deck house, portholes, armour.
    LitShape(c, Smooth({{-40, -12}, {-36, -22}, {6, -22}, {14, -16}, {14, -12}, {14, -12}}),
             pal::EnemyLight, 1.5);
    for (int i = 0; i < 3; ++i) Porthole(c, -28 + i * 12, -16, 2.6, pal::Steel, pal::FireOrange);
    for (double x : {-60.0, -30.0, 0.0}) Seam(c, {{x, -11}, {x - 1, 16}}, pal::Enemy);
    Rivets(c, -70, 10, 20, 10, 12, pal::Steel, 0.9);
    Emblem(c, 20, -3, 5.5);
    Hazard(c, {{-82, -14}, {-46, -14}, {-46, -11}, {-82, -11}}, 3);
    Glint(c, -20, -10, 20, 1.5, 0.6);
    if (attack == 1) MuzzleFlash(c, -80, -49, 10);
    if (attack == 2) SmokePuff(c, -82, -50, 5);
}

void Gunship(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN08BODY), 1024);
    writers::SprAction cruise =
        ShipAction(sheet, "0", kEn08Box, 8, 0.15f, true, [](Canvas& c, int k) { En08(c, k, 0); });
    writers::SprAction still =
        StillShipAction(sheet, "1", kEn08Box, 0.0f, [](Canvas& c) { En08(c, 0, 0); });
    // The attack: the code starts it at 0.5 s and waits for its end at 1 s.
    const auto attack = ShipPictures(sheet, kEn08Box, 3, [](Canvas& c, int k) { En08(c, 0, k); });
    DeclareRow(m, ROW_EN08BODY, sheet,
               {cruise, still,
                writers::SingleLayerAction(
                    "2", TimedShipLayer({attack[0], attack[1], attack[2], attack[0]}, kEn08Box,
                                        {0.0f, 0.5f, 0.62f, 0.8f}, 1.0f))});
    PropellerRow(m, ROW_EN08SPIN, 12, pal::SteelLight);
}

// --- Row 55: the torpedo dasher, a sleek dart with a jet; its torpedoes drop from its belly.
const ShipBox kEn10Box{-36, -14, 94, 26};

void En10(Canvas& c, int flame, bool bDash) {
    // The jet flame behind, long in the dash.
    const double len = bDash ? (flame ? 26 : 22) : (flame ? 9 : 7);
    c.NewPath();
    c.MoveTo(30, -3.5);
    c.CurveTo(30 + len * 0.5, -4, 30 + len, -1, 30 + len, 0);
    c.CurveTo(30 + len, 1, 30 + len * 0.5, 4, 30, 3.5);
    c.Fill(
        Paint::Linear(30, 0, 30 + len, 0,
                      {{0.0, pal::Energy}, {0.3, pal::FireYellow}, {1.0, pal::FireOrange, 0.0}}));
    const Points hull = Smooth({{-34, 0},
                                {-26, -6},
                                {-6, -8},
                                {20, -7},
                                {29, -4},
                                {29, -4},
                                {29, 4},
                                {29, 4},
                                {20, 7},
                                {-6, 8},
                                {-26, 6}});
    TwoTone(c, hull, 1, pal::Enemy, pal::Steel, 1.0);
    LitShape(c, {{14, -6}, {24, -13}, {28, -12}, {26, -5}}, pal::EnemyDark, 1.0);
    LitShape(c, {{14, 6}, {24, 12}, {28, 11}, {26, 5}}, pal::EnemyDark, 1.0);
    LitShape(c, Smooth({{-18, -6}, {-12, -11}, {0, -11}, {4, -7}, {4, -7}}), pal::SteelLight, 1.0);
    Lamp(c, -22, -1, 3.2);
    c.NewPath();
    c.RoundedRect(6, 5, 9, 3, 1);
    c.Fill(Paint::Solid(pal::SteelDark), true);
    c.Stroke(Paint::Solid(pal::Outline), 0.8);
    Glint(c, -4, -6, 9, 1, 0.7);
    if (bDash)
        for (int i = 0; i < 3; ++i) {
            c.NewPath();
            c.MoveTo(34 + i * 4, -9 + i * 8);
            c.LineTo(48 + i * 4, -9 + i * 8);
            c.Stroke(Paint::Solid(pal::Foam, 0.5), 1.0);
        }
}

void Dasher(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN10BODY));
    DeclareRow(m, ROW_EN10BODY, sheet,
               {ShipAction(sheet, "0", kEn10Box, 2, 0.06f, true,
                           [](Canvas& c, int k) { En10(c, k, false); }),
                ShipAction(sheet, "1", kEn10Box, 2, 0.05f, true,
                           [](Canvas& c, int k) { En10(c, k, true); })});
}

// --- Rows 57 and 58: the torpedo boat, its turbine in a round housing amidships.
const ShipBox kEn12Box{-40, -26, 84, 44};

void En12(Canvas& c, double lamp) {
    const Points hull = Smooth({{-38, 2},
                                {-32, -8},
                                {-16, -13},
                                {20, -13},
                                {34, -9},
                                {40, -5},
                                {40, -5},
                                {40, 1},
                                {40, 1},
                                {30, 10},
                                {-10, 14},
                                {-30, 10}});
    // The torpedo on the deck, in its cradle.
    c.NewPath();
    c.RoundedRect(-14, -21, 26, 6, 3);
    c.FillLit(pal::Steel, -14, -21, 26, 6, 1.0);
    LitEllipse(c, -13, -18, 3, 3, pal::EnemyLight, 0.8);
    for (double x : {-6.0, 6.0})
        LitShape(c, {{x, -16}, {x + 2.5, -16}, {x + 3, -12}, {x - 0.5, -12}}, pal::SteelDark, 0.8);
    TwoTone(c, hull, 4, pal::Enemy, pal::Steel, 1.5);
    // The turbine's housing; the fan turns in it (row 58).
    LitEllipse(c, 13, -5, 12, 12, pal::SteelLight, 1.5);
    c.NewPath();
    c.Ellipse(13, -5, 9.5, 9.5);
    c.Fill(Paint::Solid(pal::SteelDark), true);
    c.Stroke(Paint::Solid(pal::Outline), 1.0);
    Lamp(c, -26, -2, 3.8, pal::FireOrange, lamp);
    Seam(c, {{-10, -12}, {-10, 12}}, pal::Enemy);
    Rivets(c, -20, 8, 0, 9, 4, pal::Steel, 0.8);
    Vents(c, 30, -8, 2, 2.5, 7, 4, pal::Enemy);
    Glint(c, -12, -11, 10, 1.2, 0.6);
}

void TorpedoBoat(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN12BODY));
    DeclareRow(m, ROW_EN12BODY, sheet,
               {ShipAction(sheet, "0", kEn12Box, 2, 0.45f, true,
                           [](Canvas& c, int k) { En12(c, k ? 0.55 : 1.0); })});
    FrameSheet fan(RowSheet(ROW_EN12SPIN));
    DeclareRow(
        m, ROW_EN12SPIN, fan,
        {ShipAction(fan, "0", CentredBox(20, 20), 4, 0.04f, true, [](Canvas& c, int k) {
            // Five blades turned a fifth of their spacing a frame.
            for (int b = 0; b < 5; ++b) {
                const Turn t(b * 72.0 + k * 18.0);
                LitShape(c, t({{-1.2, -1}, {-4, -8.5}, {0.5, -9}, {2, -1}}), pal::SteelLight, 0.8);
            }
            LitEllipse(c, 0, 0, 2.6, 2.6, pal::Steel, 0.8);
        })});
}

// --- Rows 60 and 61: the missile submarine, long and slim, its tube in the nose.
const ShipBox kEn14Box{-76, -22, 108, 36};

void En14(Canvas& c, double lamp) {
    const Points hull = Smooth({{-72, 0},
                                {-66, -6},
                                {-40, -9},
                                {10, -9},
                                {26, -5},
                                {31, -1},
                                {31, 1},
                                {26, 6},
                                {10, 10},
                                {-40, 10},
                                {-66, 6}});
    TwoTone(c, hull, 2, pal::Enemy, pal::Steel, 1.5);
    // The missile tube's mouth in the nose, a red nose inside.
    c.NewPath();
    c.Ellipse(-70, 0, 2.5, 3.5);
    c.Fill(Paint::Solid(pal::NearBlack), true);
    c.Stroke(Paint::Solid(pal::SteelLight), 1.0);
    c.NewPath();
    c.Ellipse(-69.5, 0, 1.2, 2);
    c.Fill(Paint::Solid(pal::EnemyLight));
    // The sail and its lamp, fins at the stern.
    LitShape(c, Smooth({{-26, -8}, {-20, -18}, {-4, -18}, {0, -8}, {0, -8}}), pal::EnemyLight, 1.0);
    Lamp(c, -15, -13, 3.2, pal::FireOrange, lamp);
    LitShape(c, {{14, -8}, {24, -15}, {28, -14}, {26, -4}}, pal::EnemyDark, 1.0);
    LitShape(c, {{14, 9}, {24, 13}, {28, 12}, {26, 4}}, pal::EnemyDark, 1.0);
    Hazard(c, {{-62, -6}, {-58, -6}, {-58, 7}, {-62, 7}}, 2.5);
    for (double x : {-44.0, -8.0}) Seam(c, {{x, -8}, {x, 9}}, pal::Enemy);
    Rivets(c, -40, 6, 4, 6, 8, pal::Steel, 0.8);
    Emblem(c, -28, 1, 3.6);
    Glint(c, -32, -7, 16, 1.1, 0.6);
}

void MissileSub(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN14BODY));
    DeclareRow(m, ROW_EN14BODY, sheet,
               {ShipAction(sheet, "0", kEn14Box, 2, 0.5f, true,
                           [](Canvas& c, int k) { En14(c, k ? 0.55 : 1.0); })});
    PropellerRow(m, ROW_EN14SPIN, 8, pal::SteelLight);
}

// --- Rows 64 and 65: the manta carrier, a ray of steel with a missile rack on its back, its
// near wing beating over its body; it launches from the stern.
const ShipBox kEn17Box{-60, -30, 108, 50};

void En17(Canvas& c) {
    // The far wing behind the body, the whip tail, the body.
    LitShape(c, Smooth({{-22, -4}, {-4, -16}, {16, -20}, {22, -17}, {14, -8}, {-4, -2}}),
             pal::EnemyDark, 1.0);
    c.NewPath();
    c.MoveTo(36, 2);
    c.CurveTo(44, 2, 48, 6, 47, 12);
    c.Stroke(Paint::Solid(pal::Outline), 3.0, true);
    c.Stroke(Paint::Solid(pal::Steel), 1.6);
    const Points body = Smooth({{-54, 2},
                                {-48, -7},
                                {-30, -12},
                                {0, -13},
                                {24, -10},
                                {38, -3},
                                {38, -3},
                                {38, 6},
                                {38, 6},
                                {24, 12},
                                {-10, 13},
                                {-44, 10}});
    TwoTone(c, body, 3, pal::Enemy, pal::SteelLight, 1.5);
    // The head's horns (cephalic fins) and the lamp between them.
    LitShape(c, {{-52, -4}, {-60, -10}, {-58, -4}, {-54, 0}}, pal::EnemyDark, 1.0);
    LitShape(c, {{-52, 6}, {-60, 11}, {-57, 5}, {-53, 3}}, pal::EnemyDark, 1.0);
    Lamp(c, -44, -2, 4);
    // The rack: four tubes pointing back, their mouths at the stern.
    LitShape(c, {{8, -12}, {12, -20}, {40, -14}, {40, 10}, {34, 10}, {30, -8}}, pal::Steel, 1.2);
    for (int i = 0; i < 4; ++i) {
        const double y = -12 + i * 6;
        c.NewPath();
        c.RoundedRect(20, y, 20, 4.5, 2);
        c.FillLit(pal::SteelLight, 20, y, 20, 4.5, 0.8);
        c.NewPath();
        c.Ellipse(40, y + 2.2, 1.4, 2.0);
        c.Fill(Paint::Solid(pal::NearBlack));
    }
    Seam(c, {{-26, -11}, {-24, 12}}, pal::Enemy);
    Emblem(c, -10, 2, 4.5);
    Glint(c, -26, -9, 12, 1.3, 0.6);
}

void Carrier(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_EN17BODY));
    DeclareRow(m, ROW_EN17BODY, sheet, {StillShipAction(sheet, "0", kEn17Box, 0.0f, &En17)});
    // The near wing, rooted at its offset, beating up and down.
    FrameSheet wing(RowSheet(ROW_EN17FIN));
    DeclareRow(m, ROW_EN17FIN, wing,
               {ShipAction(wing, "0", CentredBox(56, 44), 8, 0.1f, true, [](Canvas& c, int k) {
                   const double beat = std::sin(k * M_PI / 4);
                   const double tipY = -2 - 16 * beat, tipX = 20 - 4 * std::fabs(beat);
                   LitShape(c,
                            Smooth({{-20, -2},
                                    {-6, -5 - 6 * beat},
                                    {tipX, tipY},
                                    {tipX - 3, tipY + 5},
                                    {4, 4 - 3 * beat},
                                    {-18, 4}}),
                            pal::Enemy, 1.2);
                   c.NewPath();
                   c.MoveTo(-14, 1);
                   c.LineTo(tipX - 4, tipY + 2.5);
                   c.Stroke(Paint::Solid(pal::EnemyDark, 0.8), 1.0);
               })});
}

} // namespace

DATAGEN_MODULE(play_enemy_boats) {
    Gunner(manifest);
    MissileFan(manifest);
    PropellerBoat(manifest);
    Gunship(manifest);
    Dasher(manifest);
    TorpedoBoat(manifest);
    MissileSub(manifest);
    Carrier(manifest);
}
