// The play scene's projectiles (rows 14 to 41 of its sprite table): the submarine's energy
// darts, missiles, pins, lightning sparks, laser beam and marine sphere, its needle balls and
// landing fish bomb, and the enemies' shots, missiles, torpedoes, mines, pins and bubbles.
//
// The submarine's fire is cyan and foam light with the hull's yellow on its missiles; the
// enemies' is fire orange, red and violet on red and steel bodies, so the two never read alike.
// Bullets are centred on their position. Frames chosen by heading hold n pictures over the
// action's duration D, picture k drawn for heading k x 360 / n (half turns: 180 / n) and the
// last key repeating the first; the four actions of the submarine's darts share one duration.
// Torpedo art faces left and the fish bomb right, as play mirrors them.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/modules/PlayRows.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using datagen::play::DeclareRow;
using datagen::play::RowSheet;

constexpr int kTurnFrames = 32;          // full turns: a picture every 11.25 degrees
constexpr float kTurnSeconds = 3.2f;     // D of every full-turn action here
constexpr int kHalfTurnFrames = 16;      // half turns: the same step over 180 degrees
constexpr float kHalfTurnSeconds = 1.6f; // D of all four dart actions

// A soft dart of light pointing up: a glow, a coloured body and a white-hot core.
void Dart(Canvas& c, double rx, double ry, Rgb rim, Rgb glow) {
    c.NewPath();
    c.Ellipse(0, 0, rx * 2.6, ry * 1.5);
    c.Fill(Paint::Radial(0, 0, 0, ry * 1.5, {{0.0, glow, 0.55}, {1.0, glow, 0.0}}));
    c.NewPath();
    c.Ellipse(0, 0, rx, ry);
    c.Fill(Paint::Solid(rim));
    c.NewPath();
    c.Ellipse(0, -ry * 0.15, rx * 0.5, ry * 0.7);
    c.Fill(Paint::Solid(palette::Energy));
}

void HeroDarts(datagen::Manifest& m) {
    datagen::draw::FrameSheet sheet(RowSheet(SPR_HEROBULLET01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 4; ++v)
        actions.push_back(
            HeadingAction(sheet, std::to_string(v), kHalfTurnFrames, 32, kHalfTurnSeconds, 180.0f,
                          [v](Canvas& c, double) {
                              if (v == 0) Dart(c, 2.2, 6.5, palette::ShotCyan, palette::Accent);
                              if (v == 1) Dart(c, 2.8, 8.5, palette::ShotCyan, palette::ShotCyan);
                              if (v == 2) {
                                  c.Translate(-3.5, 0);
                                  Dart(c, 2.0, 6.5, palette::ShotCyan, palette::Accent);
                                  c.Translate(7, 0);
                                  Dart(c, 2.0, 6.5, palette::ShotCyan, palette::Accent);
                              }
                              if (v == 3) {
                                  c.NewPath();
                                  c.Ellipse(0, 0, 7, 12);
                                  c.Stroke(Paint::Solid(palette::Foam, 0.5), 1.5);
                                  Dart(c, 4.0, 10.5, palette::ShotCyan, palette::ShotCyan);
                              }
                          }));
    DeclareRow(m, SPR_HEROBULLET01, sheet, std::move(actions));
}

struct MissileLook {
    double length = 16, width = 4.5;
    Rgb body = palette::Hull, nose = palette::Accent, fin = palette::HullShade;
    Rgb band = palette::Accent;
    bool bBand = false;
    double finSpan = 3.5;
};

// A missile pointing up, centred: fins at the tail, a banded body, a rounded nose.
void Missile(Canvas& c, const MissileLook& k) {
    const double half = k.length / 2, w = k.width / 2;
    c.NewPath();
    c.Polygon({{-w, half - 4}, {-w - k.finSpan, half + 1}, {-w, half}});
    c.Polygon({{w, half - 4}, {w + k.finSpan, half + 1}, {w, half}});
    c.FillLit(k.fin, -w - k.finSpan, half - 4, 2 * (w + k.finSpan), 5, 0.8);
    c.NewPath();
    c.RoundedRect(-w, -half + w, 2 * w, k.length - w, 1);
    c.FillLit(k.body, -w, -half, 2 * w, k.length, 0.9);
    if (k.bBand) {
        c.NewPath();
        c.Rect(-w + 0.5, -half * 0.1, 2 * w - 1, 2);
        c.Fill(Paint::Solid(k.band));
    }
    c.NewPath();
    c.MoveTo(-w, -half + w);
    c.CurveTo(-w, -half, w, -half, w, -half + w);
    c.ClosePath();
    c.FillLit(k.nose, -w, -half - 1, 2 * w, w + 1, 0.9);
}

void TurningRow(datagen::Manifest& m, int row, int size,
                const std::function<void(Canvas&, double)>& paint) {
    FrameSheet sheet(RowSheet(row));
    DeclareRow(m, row, sheet,
               {HeadingAction(sheet, "0", kTurnFrames, size, kTurnSeconds, 360.0f, paint)});
}

void HeroMissiles(datagen::Manifest& m) {
    TurningRow(m, SPR_HEROMISSILE01, 24, [](Canvas& c, double) { Missile(c, MissileLook{}); });
    TurningRow(m, SPR_HEROMISSILE02, 24, [](Canvas& c, double) {
        Missile(c, MissileLook{.length = 17,
                               .width = 5,
                               .body = palette::HullLight,
                               .nose = palette::ShotCyan,
                               .bBand = true,
                               .finSpan = 4});
    });
    // Row 23: the needle balls' pins, thin teal spikes.
    TurningRow(m, SPR_HEROPIN01, 16, [](Canvas& c, double) {
        c.Glow(0, 0, 6, palette::Accent, 0.4);
        c.NewPath();
        c.Polygon({{0, -7}, {1.4, 3}, {0, 6}, {-1.4, 3}});
        c.FillLit(palette::ShotCyan, -1.4, -7, 2.8, 13, 0.8);
    });
}

const Rgb kSparkColours[4] = {palette::FireYellow, palette::SurfaceLight, palette::CoralViolet,
                              palette::ShotCyan};

// Row 17: lightning sparks, drawn every 3 pixels along a bolt: little glows that die in 0.8 s.
void Bolts(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_BOLT01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 4; ++v) {
        const Animation a{.frames = 8, .w = 14, .h = 14, .frameSeconds = 0.1f, .loop = false};
        actions.push_back(AnimatedAction(sheet, std::to_string(v), a, [v](Canvas& c, int k) {
            const double p = k / 7.0;
            c.Translate(7, 7);
            c.Glow(0, 0, 6.5 - 3 * p, kSparkColours[v], 0.85 * (1 - p));
            c.Glow(0, 0, 2.5 - 1.5 * p, palette::Energy, 1 - p);
        }));
    }
    DeclareRow(m, SPR_BOLT01, sheet, std::move(actions));
}

const Rgb kBeamColours[4] = {palette::EnemyLight, palette::FireOrange, palette::CoralViolet,
                             palette::ShotCyan};

// Row 18: beam dots (drawn every 3 or 5 pixels along a laser), and row 19 the flares at the
// beam's ends. Action 3 is the submarine's, 0 to 2 the enemies'.
void Lasers(datagen::Manifest& m) {
    FrameSheet beam(RowSheet(SPR_LASER01));
    FrameSheet ends(RowSheet(SPR_STARTLASER));
    std::vector<writers::SprAction> dots, flares;
    for (int v = 0; v < 4; ++v) {
        const Animation a{.frames = 4, .w = 16, .h = 16, .frameSeconds = 0.05f, .loop = true};
        dots.push_back(AnimatedAction(beam, std::to_string(v), a, [v](Canvas& c, int k) {
            const double pulse = 0.85 + 0.15 * std::cos(k * M_PI / 2);
            c.Translate(8, 8);
            c.Glow(0, 0, 7.5 * pulse, kBeamColours[v], 0.75);
            c.Glow(0, 0, 3.2 * pulse, palette::Energy, 0.95);
        }));
        const Animation f{.frames = 4, .w = 32, .h = 32, .frameSeconds = 0.05f, .loop = true};
        flares.push_back(AnimatedAction(ends, std::to_string(v), f, [v](Canvas& c, int k) {
            c.Translate(16, 16);
            c.Glow(0, 0, 15, kBeamColours[v], 0.7);
            c.Rotate(k * M_PI / 8);
            for (int i = 0; i < 4; ++i) {
                c.Rotate(M_PI / 2);
                c.NewPath();
                c.Polygon({{-1.5, 0}, {0, -14}, {1.5, 0}});
                c.Fill(Paint::Solid(palette::Energy, 0.7));
            }
            c.Glow(0, 0, 6, palette::Energy, 1.0);
        }));
    }
    DeclareRow(m, SPR_LASER01, beam, std::move(dots));
    DeclareRow(m, SPR_STARTLASER, ends, std::move(flares));
}

// Row 20: the landing missile, a little brass fish that runs along the floor, facing right.
void FishBomb(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_FISHBOMB));
    const Animation a{.frames = 4, .w = 34, .h = 20, .frameSeconds = 0.08f, .loop = true};
    DeclareRow(m, SPR_FISHBOMB, sheet, {AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
                   const double wag = 3 * std::sin(k * M_PI / 2);
                   c.Translate(17, 10);
                   c.NewPath(); // the tail, wagging
                   c.Polygon({{-9, 0}, {-15, -5 + wag}, {-15, 5 + wag}});
                   c.FillLit(palette::HullShade, -15, -6, 6, 12, 0.9);
                   c.NewPath();
                   c.Ellipse(1, 0, 11, 5.5);
                   c.FillLit(palette::Hull, -10, -5.5, 22, 11, 1.0);
                   c.NewPath(); // a fin on its back
                   c.Polygon({{-2, -5}, {3, -8.5}, {5, -5}});
                   c.FillLit(palette::HullShade, -2, -8.5, 7, 4, 0.8);
                   c.NewPath();
                   c.Ellipse(7, -1.5, 2, 2);
                   c.Fill(Paint::Solid(palette::Accent), true);
                   c.Stroke(Paint::Solid(palette::Outline), 0.8);
                   c.NewPath();
                   c.Rect(-4, -5, 1.5, 10);
                   c.Fill(Paint::Solid(palette::Accent, 0.9));
               })});
}

// Row 21: the marine sphere, a bouncing orb of teal light with a band of energy turning round
// it.
void MarineSphere(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_HEROBALL01));
    const Animation a{.frames = 8, .w = 30, .h = 30, .frameSeconds = 0.06f, .loop = true};
    DeclareRow(m, SPR_HEROBALL01, sheet, {AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
                   c.Translate(15, 15);
                   c.Glow(0, 0, 14, palette::Accent, 0.8);
                   c.Glow(0, 0, 9, palette::ShotCyan, 0.9);
                   c.Rotate(k * M_PI / 8);
                   c.NewPath();
                   c.Ellipse(0, 0, 9, 3.5);
                   c.Stroke(Paint::Solid(palette::Energy, 0.8), 1.5);
                   c.Glow(0, 0, 4, palette::Energy, 1.0);
               })});
}

// A spiked ball: a lit body with n spikes `reach` long.
void SpikedBall(Canvas& c, double r, double reach, int spikes, Rgb body, Rgb spike) {
    for (int i = 0; i < spikes; ++i) {
        c.Save();
        c.Rotate(i * 2 * M_PI / spikes);
        c.NewPath();
        c.Polygon({{-1.8, -r + 1}, {0, -r - reach}, {1.8, -r + 1}});
        c.Fill(Paint::Solid(palette::Outline), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.4);
        c.NewPath();
        c.Polygon({{-1.0, -r + 1}, {0, -r - reach + 1}, {1.0, -r + 1}});
        c.Fill(Paint::Solid(spike));
        c.Restore();
    }
    c.NewPath();
    c.Ellipse(0, 0, r, r);
    c.FillLit(body, -r, -r, 2 * r, 2 * r, 1.2);
    c.NewPath();
    c.Ellipse(-r * 0.35, -r * 0.4, r * 0.28, r * 0.2);
    c.Fill(Paint::Solid(palette::Foam, 0.8));
}

// Row 22: the submarine's needle ball, hit-tested through its plane. Action 0 idles, turning;
// action 1 is the counter-attack, 0.8 s long: its spikes grow and glow, and at 0.56 s (0.7 of
// it), when play fires the ring of pins, they flash.
void NeedleBall(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SUB01NEEDLEBALL));
    const Animation idle{.frames = 8, .w = 32, .h = 32, .frameSeconds = 0.08f, .loop = true};
    auto rest = AnimatedAction(sheet, "0", idle, [](Canvas& c, int k) {
        c.Translate(16, 16);
        c.Rotate(k * (2 * M_PI / 8) / 8);
        SpikedBall(c, 7, 4, 8, palette::Hull, palette::SteelLight);
    });
    // 11 keys 0.08 s apart without a loop: the last at 0.8 s, the attack's length.
    const Animation attack{.frames = 11, .w = 32, .h = 32, .frameSeconds = 0.08f, .loop = false};
    auto strike = AnimatedAction(sheet, "1", attack, [](Canvas& c, int k) {
        const double t = k * 0.08;
        const double grow = std::min(1.0, t / 0.5);
        const double flash = std::max(0.0, 1.0 - std::fabs(t - 0.56) / 0.16);
        c.Translate(16, 16);
        c.Glow(0, 0, 14, palette::ShotCyan, 0.25 + 0.6 * flash);
        c.Rotate(k * 0.35);
        SpikedBall(c, 7, 4 + 4 * grow, 8, Mix(palette::Hull, palette::HullLight, float(flash)),
                   Mix(palette::SteelLight, palette::ShotCyan, float(grow)));
    });
    DeclareRow(m, SPR_SUB01NEEDLEBALL, sheet, {rest, strike});
}

// Enemy shots of rows 24 to 27: three sizes each (types A, B, C), pulsing.
void EnemyShots(datagen::Manifest& m) {
    for (int family = 0; family < 4; ++family) {
        const int row = SPR_ENBULLET01 + family;
        FrameSheet sheet(RowSheet(row));
        std::vector<writers::SprAction> actions;
        for (int v = 0; v < 3; ++v) {
            const double r = 3.5 + 1.8 * v;
            const int size = static_cast<int>(std::ceil(r * 4)) + 2;
            const Animation a{
                .frames = 6, .w = size, .h = size, .frameSeconds = 0.07f, .loop = true};
            actions.push_back(
                AnimatedAction(sheet, std::to_string(v), a, [family, r, size](Canvas& c, int k) {
                    const double pulse = 1 + 0.1 * std::cos(k * 2 * M_PI / 6);
                    c.Translate(size / 2.0, size / 2.0);
                    switch (family) {
                    case 0: // fire pellets
                        c.Glow(0, 0, r * 1.9 * pulse, palette::FireOrange, 0.7);
                        c.NewPath();
                        c.Ellipse(0, 0, r, r);
                        c.Fill(Paint::Radial(-r * 0.3, -r * 0.3, 0, r,
                                             {{0.0, palette::Energy},
                                              {0.45, palette::FireYellow},
                                              {1.0, palette::FireOrange}}));
                        break;
                    case 1: // red plasma rings
                        c.Glow(0, 0, r * 1.9 * pulse, palette::Enemy, 0.7);
                        c.NewPath();
                        c.Ellipse(0, 0, r * pulse, r * pulse);
                        c.Stroke(Paint::Solid(palette::EnemyLight), 2.0);
                        c.Glow(0, 0, r * 0.6, palette::CoralLight, 1.0);
                        break;
                    case 2: // spinning yellow stars
                        c.Glow(0, 0, r * 1.8, palette::FireYellow, 0.5);
                        c.Rotate(k * M_PI / 15);
                        for (int i = 0; i < 5; ++i) {
                            c.Rotate(2 * M_PI / 5);
                            c.NewPath();
                            c.Polygon({{-r * 0.45, 0}, {0, -r * 1.25}, {r * 0.45, 0}});
                            c.Fill(Paint::Solid(palette::FireYellow));
                        }
                        c.Glow(0, 0, r * 0.6, palette::Energy, 1.0);
                        break;
                    default: // violet orbs
                        c.Glow(0, 0, r * 1.9 * pulse, palette::CoralViolet, 0.8);
                        c.NewPath();
                        c.Ellipse(0, 0, r, r);
                        c.Fill(Paint::Radial(-r * 0.3, -r * 0.3, 0, r,
                                             {{0.0, palette::Energy},
                                              {0.35, palette::CoralLight},
                                              {1.0, palette::CoralViolet}}));
                        break;
                    }
                }));
        }
        DeclareRow(m, row, sheet, std::move(actions));
    }
}

// Rows 28 to 35: eight enemy missiles, red and steel.
void EnemyMissiles(datagen::Manifest& m) {
    const MissileLook looks[8] = {
        {.length = 14,
         .width = 4,
         .body = palette::Enemy,
         .nose = palette::SteelLight,
         .fin = palette::EnemyDark},
        {.length = 18,
         .width = 4.5,
         .body = palette::Enemy,
         .nose = palette::EnemyLight,
         .fin = palette::Steel,
         .finSpan = 4.5},
        {.length = 17,
         .width = 5,
         .body = palette::Steel,
         .nose = palette::Enemy,
         .fin = palette::SteelDark},
        {.length = 16,
         .width = 6.5,
         .body = palette::EnemyLight,
         .nose = palette::Enemy,
         .fin = palette::EnemyDark,
         .finSpan = 3},
        {.length = 20,
         .width = 4.5,
         .body = palette::SteelDark,
         .nose = palette::EnemyLight,
         .fin = palette::Enemy,
         .finSpan = 5},
        {.length = 18,
         .width = 5.5,
         .body = palette::Enemy,
         .nose = palette::Steel,
         .fin = palette::SteelDark,
         .band = palette::FireYellow,
         .bBand = true},
        {.length = 17,
         .width = 5,
         .body = palette::Steel,
         .nose = palette::CoralViolet,
         .fin = palette::CoralViolet,
         .band = palette::CoralViolet,
         .bBand = true},
        {.length = 22,
         .width = 6.5,
         .body = palette::SteelDark,
         .nose = palette::Enemy,
         .fin = palette::Steel,
         .band = palette::Enemy,
         .bBand = true,
         .finSpan = 4.5},
    };
    for (int v = 0; v < 8; ++v)
        TurningRow(m, SPR_ENMISSILE01 + v, 30,
                   [look = looks[v]](Canvas& c, double) { Missile(c, look); });
}

// Rows 36 to 38: torpedoes facing left, their propellers turning. Row 37 is the submarine's
// torpedo too: steel with a brass nose, neither side's colour alone.
void Torpedoes(datagen::Manifest& m) {
    const Rgb bodies[3] = {palette::Enemy, palette::Steel, palette::EnemyDark};
    const Rgb noses[3] = {palette::SteelLight, palette::Brass, palette::Enemy};
    const double lengths[3] = {26, 30, 36};
    for (int v = 0; v < 3; ++v) {
        const int row = SPR_ENTORPEDO01 + v;
        FrameSheet sheet(RowSheet(row));
        const double len = lengths[v], w = 6 + v;
        const int cw = static_cast<int>(len) + 10, ch = static_cast<int>(w) + 8;
        const Animation a{.frames = 4, .w = cw, .h = ch, .frameSeconds = 0.04f, .loop = true};
        DeclareRow(m, row, sheet, {AnimatedAction(sheet, "0", a, [=](Canvas& c, int k) {
                       c.Translate(cw / 2.0, ch / 2.0);
                       const double half = len / 2;
                       // Propeller at the tail (the right end), blades in four positions.
                       const double blade = (w / 2 + 2) * std::cos(k * M_PI / 4);
                       c.NewPath();
                       c.Rect(half, -blade, 2.5, 2 * blade + 0.01);
                       c.Fill(Paint::Solid(palette::SteelLight), true);
                       c.Stroke(Paint::Solid(palette::Outline), 0.8);
                       c.NewPath();
                       c.Polygon({{half - 5, -w / 2}, {half - 1, -w / 2 - 3}, {half, -w / 2}});
                       c.Polygon({{half - 5, w / 2}, {half - 1, w / 2 + 3}, {half, w / 2}});
                       c.FillLit(palette::SteelDark, half - 5, -w / 2 - 3, 5, w + 6, 0.8);
                       c.NewPath();
                       c.RoundedRect(-half + w / 2, -w / 2, len - w / 2, w, 1.5);
                       c.FillLit(bodies[v], -half, -w / 2, len, w, 1.0);
                       c.NewPath();
                       c.MoveTo(-half + w / 2, -w / 2);
                       c.CurveTo(-half - 1, -w / 2, -half - 1, w / 2, -half + w / 2, w / 2);
                       c.ClosePath();
                       c.FillLit(noses[v], -half - 1, -w / 2, w / 2 + 1, w, 1.0);
                       c.NewPath();
                       c.Rect(-half * 0.2, -w / 2 + 0.8, 1.5, w - 1.6);
                       c.Fill(Paint::Solid(Shade(bodies[v], 0.35f)));
                   })});
    }
}

// Row 39: a floating mine, its red lamp blinking.
void FloatBomb(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_FLOATBOMB01));
    const Animation a{.frames = 4, .w = 28, .h = 28, .frameSeconds = 0.25f, .loop = true};
    DeclareRow(m, SPR_FLOATBOMB01, sheet, {AnimatedAction(sheet, "0", a, [](Canvas& c, int k) {
                   c.Translate(14, 14 + (k == 1 || k == 2 ? 1 : 0));
                   SpikedBall(c, 7.5, 3.5, 6, palette::Steel, palette::SteelLight);
                   const double on = k < 2 ? 1.0 : 0.15;
                   c.Glow(0, -2, 5, palette::EnemyLight, 0.8 * on);
                   c.NewPath();
                   c.Ellipse(0, -2, 1.8, 1.8);
                   c.Fill(Paint::Solid(Mix(palette::EnemyDark, palette::FireYellow, float(on))));
               })});
}

// Row 40: enemy pins, dark steel needles with red tips.
void PinBullet(datagen::Manifest& m) {
    TurningRow(m, SPR_PINBULLET01, 20, [](Canvas& c, double) {
        c.NewPath();
        c.Polygon({{0, -9}, {1.8, 3}, {0, 7}, {-1.8, 3}});
        c.FillLit(palette::Steel, -1.8, -9, 3.6, 16, 0.9);
        c.NewPath();
        c.Polygon({{0, -9}, {1.2, -3.5}, {-1.2, -3.5}});
        c.Fill(Paint::Solid(palette::EnemyLight));
    });
}

// Row 41: bubble shots, violet-tinted bubbles that wobble (types 51 and 52).
void BubbleBullets(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_BUBBLEBULLET01));
    std::vector<writers::SprAction> actions;
    for (int v = 0; v < 2; ++v) {
        const double r = 5.5 + 3 * v;
        const int size = static_cast<int>(r * 2) + 10;
        const Animation a{.frames = 6, .w = size, .h = size, .frameSeconds = 0.08f, .loop = true};
        actions.push_back(AnimatedAction(sheet, std::to_string(v), a, [r, size](Canvas& c, int k) {
            const double squash = 0.1 * std::sin(k * 2 * M_PI / 6);
            c.Translate(size / 2.0, size / 2.0);
            c.Glow(0, 0, r * 1.5, palette::CoralViolet, 0.5);
            c.Scale(1 + squash, 1 - squash);
            c.NewPath();
            c.Ellipse(0, 0, r, r);
            c.Fill(Paint::Radial(0, 0, 0, r,
                                 {{0.0, palette::CoralViolet, 0.25},
                                  {0.8, palette::CoralLight, 0.45},
                                  {1.0, palette::Foam, 0.95}}));
            c.NewPath();
            c.Ellipse(-r * 0.35, -r * 0.35, r * 0.28, r * 0.28);
            c.Fill(Paint::Solid(palette::Foam, 0.95));
        }));
    }
    DeclareRow(m, SPR_BUBBLEBULLET01, sheet, std::move(actions));
}

} // namespace

DATAGEN_MODULE(play_shots) {
    HeroDarts(manifest);
    HeroMissiles(manifest);
    Bolts(manifest);
    Lasers(manifest);
    FishBomb(manifest);
    MarineSphere(manifest);
    NeedleBall(manifest);
    EnemyShots(manifest);
    EnemyMissiles(manifest);
    Torpedoes(manifest);
    FloatBomb(manifest);
    PinBullet(manifest);
    BubbleBullets(manifest);
}
