// The boss of missions 2 and 12 (row 70 of the play scene's sprite table): the puffer, an
// armoured globe of a fish that swells up bristling to loose a star of missiles, crackles with
// lightning along its spikes and blows fans of bubbles from its beak. It has no parts: every
// shot leaves from its centre.
//
// Facing left as stored, in ship coordinates. Actions by index: 0 rests (a loop); 1 swells
// before the missiles (a length the code waits for); 2 runs (a loop); 3 turns round (a
// length): it narrows to face the player and comes round to face right, and its last key, at
// the very end, is the left-facing picture again, which play shows mirrored once the turn has
// flipped its facing, so the turn never jumps; 4 the missile star, swollen (a length, the
// missiles at 0.42 s); 5 a crouch before the lightning; 6 the lightning (a loop, four
// seconds); 7 calming down after it (a length); 8 the bubble fan, its beak wide (a length, the
// bubbles at 0.42 s).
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

const ShipBox kBox{-88, -90, 190, 180};

struct Pose {
    double puff = 0;   // swollen, 0 .. 1: a larger globe, longer spikes
    double beat = 0;   // fins and tail, -1 .. 1
    double beak = 0;   // the beak open, 0 .. 1
    double sparks = 0; // lightning along the spikes, 0 .. 1
    int spark = 0;     // which way the sparks jump
    double glow = 0;   // missile ports alight, 0 .. 1
};

void Spikes(Canvas& c, double r, double len, const Pose& p, bool bFront) {
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 14; ++i) {
            const double h = i * 360.0 / 14 + ring * 360.0 / 28;
            if (!bFront && (h > 225 && h < 300)) continue; // not through the face
            const Turn t(h);
            const double base = r * (ring ? 0.82 : 0.97), l = len * (ring ? 0.7 : 1.0);
            LitShape(c, t({{-3, -base + 2}, {0, -base - l}, {3, -base + 2}}),
                     ring ? pal::Steel : pal::SteelLight, 1.2);
            if (p.sparks > 0 && (i + p.spark + ring) % 3 == 0) {
                const auto [x, y] = t(0, -base - l - 2);
                c.Glow(x, y, 5 * p.sparks, pal::CoralViolet, 0.8);
                c.NewPath();
                c.Ellipse(x, y, 1.6, 1.6);
                c.Fill(Paint::Solid(pal::Energy, p.sparks));
            }
        }
}

// The side view, facing left.
void Side(Canvas& c, const Pose& p) {
    const double r = 50 + 12 * p.puff, len = 4 + 14 * p.puff;
    // Tail and the small fins top and bottom, behind the globe.
    const double tb = p.beat * 8;
    LitShape(c,
             Smooth({{r - 10, -8},
                     {r + 26, -30 + tb},
                     {r + 34, -26 + tb},
                     {r + 24, tb * 0.3},
                     {r + 34, 26 + tb},
                     {r + 26, 30 + tb},
                     {r - 10, 8}},
                    3),
             pal::Enemy, 2.0);
    LitShape(c,
             Smooth({{r * 0.4, -r * 0.8},
                     {r * 0.7, -r * 1.08 - 6 + tb},
                     {r * 0.86, -r - 4 + tb},
                     {r * 0.88, -r * 0.5}},
                    4),
             pal::Enemy, 1.5);
    LitShape(c,
             Smooth({{r * 0.4, r * 0.8},
                     {r * 0.7, r * 1.08 + 6 - tb},
                     {r * 0.86, r + 4 - tb},
                     {r * 0.88, r * 0.5}},
                    4),
             pal::Enemy, 1.5);
    Spikes(c, r, len, p, false);
    // The globe: red back, pale steel belly, darker spots and the plating.
    Points globe;
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        const double squeeze = 1 - 0.06 * std::cos(a); // a blunter face
        globe.push_back({r * squeeze * std::cos(a), r * std::sin(a)});
    }
    TwoTone(c, globe, r * 0.18, pal::Enemy, pal::SteelLight, 2.0);
    c.Save();
    c.NewPath();
    c.Polygon(globe);
    c.Clip();
    for (int i = 0; i < 9; ++i) {
        const double x = -r * 0.2 + (i % 3) * r * 0.33 + (i / 3 % 2) * r * 0.15;
        const double y = -r * 0.7 + (i / 3) * r * 0.26;
        c.NewPath();
        c.Ellipse(x, y, r * 0.07, r * 0.06);
        c.Fill(Paint::Solid(pal::EnemyDark, 0.8));
    }
    for (double k : {0.35, 0.7}) {
        c.NewPath();
        c.Ellipse(r * 0.25, 0, r * k, r * 1.05);
        c.Stroke(Paint::Solid(Shade(pal::Enemy, 0.5f), 0.5), 1.5);
    }
    c.Restore();
    // Missile ports round the middle, alight before the star.
    for (int i = 0; i < 4; ++i) {
        const double x = -r * 0.05 + i * r * 0.28, y = -r * 0.05 + std::fabs(i - 1.5) * 3;
        c.NewPath();
        c.Ellipse(x, y, 4, 4);
        c.Fill(Paint::Solid(pal::SteelDark), true);
        c.Stroke(Paint::Solid(pal::Outline), 1.2);
        if (p.glow > 0) c.Glow(x, y, 6, pal::FireYellow, p.glow);
    }
    // The beak, the eye under its armoured brow.
    const double bx = -r * 0.95, by = r * 0.14, open = p.beak * 9;
    if (p.beak > 0) {
        LitEllipse(c, bx + 1, by + open * 0.3, 6, 4 + open * 0.5, pal::NearBlack, 1.5);
        c.Glow(bx + 2, by + open * 0.3, 4, pal::SurfaceLight, 0.5 * p.beak);
    }
    LitShape(
        c,
        Smooth({{bx + 10, by - 5}, {bx - 5, by - 4 - open * 0.2}, {bx - 6, by}, {bx + 8, by}}, 3),
        pal::FireOrange, 1.5);
    LitShape(c,
             Smooth({{bx + 8, by + 1 + open * 0.6},
                     {bx - 5, by + 1 + open},
                     {bx - 4, by + 5 + open},
                     {bx + 10, by + 6 + open * 0.6}},
                    3),
             pal::FireOrange, 1.5);
    Lamp(c, -r * 0.45, -r * 0.36, 10, pal::FireOrange, 0.7 + 0.3 * p.sparks);
    LitShape(c,
             Smooth({{-r * 0.8, -r * 0.52},
                     {-r * 0.55, -r * 0.72},
                     {-r * 0.2, -r * 0.62},
                     {-r * 0.2, -r * 0.62},
                     {-r * 0.5, -r * 0.52}},
                    3),
             pal::Steel, 1.5);
    Rivets(c, -r * 0.7, -r * 0.58, -r * 0.3, -r * 0.66, 3, pal::Steel, 1.1);
    Emblem(c, r * 0.42, -r * 0.42, 6);
    Glint(c, -r * 0.2, -r * 0.72, r * 0.3, r * 0.06, 0.6);
    // The near pectoral fin: a fan of rays beating behind the eye.
    const double fb = p.beat * 6;
    const Points fin = Smooth({{r * 0.12, r * 0.1},
                               {r * 0.12, r * 0.1},
                               {r * 0.55, -r * 0.08 - fb},
                               {r * 0.68, r * 0.16 - fb * 0.5},
                               {r * 0.6, r * 0.42},
                               {r * 0.12, r * 0.22},
                               {r * 0.12, r * 0.22}},
                              4);
    LitShape(c, fin, pal::EnemyLight, 1.5);
    for (int i = 0; i < 4; ++i) {
        c.NewPath();
        c.MoveTo(r * 0.14, r * 0.16);
        c.LineTo(r * (0.55 + 0.04 * i), -r * 0.04 + i * r * 0.13 - fb * (1 - i / 3.0));
        c.Stroke(Paint::Solid(pal::EnemyDark, 0.6), 1.0);
    }
    Spikes(c, r, len, p, true);
}

// Head on, in the middle of the turn: both eyes, the beak in the middle.
void Front(Canvas& c, const Pose& p) {
    const double r = 50;
    for (int s : {-1, 1})
        LitShape(c, {{s * r * 0.8, -4}, {s * (r + 14), -16 + p.beat * 6}, {s * (r + 12), 10}},
                 pal::Enemy, 1.5);
    Spikes(c, r, 4, p, true);
    Points globe;
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        globe.push_back({r * std::cos(a), r * std::sin(a)});
    }
    TwoTone(c, globe, r * 0.18, pal::Enemy, pal::SteelLight, 2.0);
    for (int s : {-1, 1}) Lamp(c, s * r * 0.4, -r * 0.3, 9, pal::FireOrange, 0.7);
    LitEllipse(c, 0, r * 0.2, 9, 7, pal::FireOrange, 1.5);
    c.NewPath();
    c.MoveTo(-7, r * 0.2);
    c.LineTo(7, r * 0.2);
    c.Stroke(Paint::Solid(pal::NearBlack), 1.5);
    Glint(c, -r * 0.2, -r * 0.7, r * 0.3, r * 0.06, 0.6);
}

// The turn's pictures: `squash` of the side view, or the face when it is all but edge-on;
// `right`: the side view turned to face right.
void Turning(Canvas& c, double squash, bool bRight) {
    if (squash < 0.3) {
        c.Save();
        c.Translate(10, 0);
        c.Scale(0.85, 1);
        Front(c, Pose{});
        c.Restore();
        return;
    }
    c.Save();
    c.Translate(bRight ? 20 : 0, 0);
    c.Scale(bRight ? -squash : squash, 1);
    Side(c, Pose{});
    c.Restore();
}

void Body(Manifest& m) {
    FrameSheet sheet(RowSheet(ROW_BOSS02BODY), 2048);
    std::vector<writers::SprAction> a;
    auto frames = [&](const std::string& name, int n, float seconds, bool loop,
                      std::function<Pose(int)> pose) {
        a.push_back(ShipAction(sheet, name, kBox, n, seconds, loop,
                               [pose](Canvas& c, int k) { Side(c, pose(k)); }));
    };
    frames("0", 4, 0.15f, true, [](int k) { return Pose{.beat = std::sin(k * M_PI / 2)}; });
    frames("1", 4, 0.15f, false,
           [](int k) { return Pose{.puff = k / 3.0, .beat = k % 2 ? 1.0 : -1.0}; });
    frames("2", 4, 0.06f, true, [](int k) { return Pose{.beat = std::sin(k * M_PI / 2) * 1.5}; });
    {
        const auto turn = ShipPictures(sheet, kBox, 5, [](Canvas& c, int k) {
            const double squash[5] = {1.0, 0.55, 0.15, 0.55, 1.0};
            Turning(c, squash[k], k >= 3);
        });
        a.push_back(writers::SingleLayerAction(
            "3", TimedShipLayer({turn[0], turn[1], turn[2], turn[3], turn[4], turn[0]}, kBox,
                                {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0.5f)));
    }
    {
        const auto star = ShipPictures(sheet, kBox, 4, [](Canvas& c, int k) {
            const Pose poses[4] = {Pose{.puff = 0.6}, Pose{.puff = 1, .glow = 0.5},
                                   Pose{.puff = 1, .glow = 1}, Pose{.puff = 0.4}};
            Side(c, poses[k]);
        });
        a.push_back(
            writers::SingleLayerAction("4", TimedShipLayer({star[0], star[1], star[2], star[3]},
                                                           kBox, {0.0f, 0.2f, 0.4f, 0.6f}, 0.8f)));
    }
    frames("5", 2, 0.1f, false,
           [](int k) { return Pose{.puff = 0.3 + 0.2 * k, .sparks = 0.4 * k}; });
    frames("6", 4, 0.1f, true, [](int k) {
        return Pose{.puff = 0.6, .beat = k % 2 ? 0.5 : -0.5, .sparks = 1, .spark = k};
    });
    frames("7", 3, 0.17f, false,
           [](int k) { return Pose{.puff = 0.6 - 0.3 * k, .sparks = 0.5 - 0.25 * k}; });
    {
        const auto fan = ShipPictures(sheet, kBox, 4, [](Canvas& c, int k) {
            const Pose poses[4] = {Pose{.beak = 0.4}, Pose{.beat = 0.5, .beak = 1},
                                   Pose{.beat = -0.5, .beak = 1}, Pose{.beak = 0.3}};
            Side(c, poses[k]);
        });
        a.push_back(
            writers::SingleLayerAction("8", TimedShipLayer({fan[0], fan[1], fan[2], fan[3]}, kBox,
                                                           {0.0f, 0.25f, 0.45f, 0.65f}, 0.8f)));
    }
    DeclareRow(m, ROW_BOSS02BODY, sheet, std::move(a));
}

} // namespace

DATAGEN_MODULE(play_boss02) {
    Body(manifest);
}
