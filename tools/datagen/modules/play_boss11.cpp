// The boss of the last mission (row 95 of the play scene's sprite table): the Chaos core, the
// Empire's heart, a great armoured eye in a shell of spiked plates that opens and shuts like a
// clam, a lens on its crown, a cannon under it, two vents on its shoulders and steel tentacles
// hanging beneath. It has no parts; every shot leaves from the body.
//
// Facing left as stored, in ship coordinates, and nearly the same seen from either side. The
// crown lens is at (0, -60), the cannon's mouth at (0, 60) to (0, 70), the shoulder vents at
// (-50, -30) and (50, -30). Body actions: 0 roams (a loop); 1 braces for its run, the shell
// closing (a length); 2 runs, its tentacles streaming back (a loop); 3 is never shown; 4 the
// spray from its shoulders (a length); 5 the laser from its cannon, which fires as the action
// starts and glows down over its length.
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

const ShipBox kBox{-116, -112, 232, 248};

struct Pose {
    double phase = 0;  // the tentacles' writhing
    double trail = 0;  // tentacles swept back by a run, 0 .. 1
    double shut = 0;   // the shell closed over the eye, 0 .. 1
    double look = 0;   // where the eye looks, -1 (forward) .. 1
    double vents = 0;  // the shoulder vents alight, 0 .. 1
    double cannon = 0; // the cannon's glow, 0 .. 1
};

// A steel tentacle of rings from (x, y), hanging and curling.
void SteelTentacle(Canvas& c, double x, double y, double heading, double curl, double phase,
                   double trail, double scale) {
    double h = heading, px = x, py = y;
    for (int i = 0; i < 11; ++i) {
        const double r = (9 - i * 0.65) * scale;
        LitEllipse(c, px, py, r, r, i % 2 ? pal::Steel : pal::SteelLight, 1.5);
        h += curl * (i / 10.0) + 10 * std::sin(phase + i * 0.7) + trail * 9;
        const Turn t(h);
        const auto [dx, dy] = t(0, -r * 1.25);
        px += dx, py += dy;
    }
    LitShape(c, {{px - 4, py - 2}, {px + 4, py - 2}, {px, py + 9}}, pal::EnemyLight, 1.2);
}

void Core(Canvas& c, const Pose& p) {
    // The tentacles behind the shell.
    for (int i = 0; i < 4; ++i) {
        const double x = -36 + i * 24;
        SteelTentacle(c, x, 44, 180 + (i - 1.5) * 14, (i < 2 ? 1 : -1) * 14, p.phase + i * 1.3,
                      p.trail, 1.0);
    }
    // Spikes round the rim of the shell.
    for (int i = 0; i < 12; ++i) {
        const double h = 15 + i * 30;
        const Turn t(h);
        LitShape(c, t({{-5, -58}, {0, -84 + (i % 2) * 8}, {5, -58}}), pal::SteelLight, 1.5);
    }
    // The sphere behind the eye, then the eye.
    LitEllipse(c, 0, 0, 60, 60, pal::EnemyDark, 2.0);
    const double ix = -8 * (1 - p.look) + 8 * p.look * 0.3;
    LitEllipse(c, 0, 0, 34, 30, pal::Foam, 2.0);
    c.NewPath();
    c.Ellipse(ix, 0, 20, 20);
    c.Fill(Paint::Radial(ix, 0, 0, 20,
                         {{0.0, pal::FireYellow},
                          {0.45, pal::FireOrange},
                          {0.8, pal::CoralViolet},
                          {1.0, pal::EnemyDark}}),
           true);
    c.Stroke(Paint::Solid(pal::Outline), 1.5);
    c.NewPath();
    c.Ellipse(ix, 0, 5, 14);
    c.Fill(Paint::Solid(pal::NearBlack));
    c.NewPath();
    c.Ellipse(ix - 7, -8, 4, 3);
    c.Fill(Paint::Solid(pal::Foam, 0.9));
    // The shell: an upper and a lower plate that close over the eye.
    const double gap = 30 * (1 - p.shut);
    Points upper, lower;
    for (int i = 0; i <= 24; ++i) {
        const double a = M_PI + i * M_PI / 24;
        upper.push_back({66 * std::cos(a), 66 * std::sin(a) * 0.98});
        lower.push_back({66 * std::cos(a), -66 * std::sin(a) * 0.98});
    }
    for (int i = 24; i >= 0; --i) {
        const double a = M_PI + i * M_PI / 24;
        upper.push_back({50 * std::cos(a), -gap * std::sin(-a) * 0.9 - 2});
        lower.push_back({50 * std::cos(a), gap * std::sin(-a) * 0.9 + 2});
    }
    LitShape(c, upper, pal::Enemy, 2.0);
    LitShape(c, lower, pal::Steel, 2.0);
    for (double r : {56.0, 62.0}) {
        c.NewPath();
        c.Arc(0, 0, r, M_PI * 1.1, M_PI * 1.9);
        c.Stroke(Paint::Solid(Shade(pal::Enemy, 0.5f), 0.6), 1.5);
    }
    Rivets(c, -44, -40, 44, -40, 9, pal::Enemy, 1.3);
    Rivets(c, -44, 42, 44, 42, 9, pal::Steel, 1.3);
    Glint(c, -20, -54, 22, 3, 0.6);
    // The crown lens, the shoulder vents, the cannon under the shell.
    LitShape(c, {{-10, -62}, {-6, -72}, {6, -72}, {10, -62}}, pal::SteelDark, 2.0);
    Lamp(c, 0, -64, 6, pal::CoralViolet, 0.8);
    for (int s : {-1, 1}) {
        const double vx = s * 50.0, vy = -30.0;
        LitShape(c, {{vx - 9, vy + 8}, {vx - 7, vy - 8}, {vx + 7, vy - 8}, {vx + 9, vy + 8}},
                 pal::SteelDark, 2.0);
        Vents(c, vx - 6, vy - 5, 3, 3, 9, 4.5, pal::SteelDark);
        if (p.vents > 0) {
            c.Glow(vx, vy - 6, 8 + 10 * p.vents, pal::FireOrange, 0.8 * p.vents);
            c.Glow(vx, vy - 6, 4 + 4 * p.vents, pal::FireYellow, p.vents);
        }
    }
    LitShape(c, Smooth({{-18, 56}, {-12, 74}, {12, 74}, {18, 56}}, 2), pal::SteelDark, 2.0);
    LitEllipse(c, 0, 70, 8, 5, pal::NearBlack, 1.5);
    c.Glow(0, 70, 5 + 16 * p.cannon, pal::CoralViolet, 0.5 + 0.5 * p.cannon);
    if (p.cannon > 0.5) c.Glow(0, 70, 7, pal::Energy, p.cannon);
    Emblem(c, 0, -48, 7);
}

} // namespace

DATAGEN_MODULE(play_boss11) {
    FrameSheet sheet(RowSheet(ROW_BOSS11BODY), 2048);
    std::vector<writers::SprAction> a;
    auto frames = [&](const std::string& name, int n, float seconds, bool loop,
                      std::function<Pose(int)> pose) {
        a.push_back(ShipAction(sheet, name, kBox, n, seconds, loop,
                               [pose](Canvas& c, int k) { Core(c, pose(k)); }));
    };
    frames("0", 8, 0.12f, true,
           [](int k) { return Pose{.phase = k * M_PI / 4, .look = std::sin(k * M_PI / 4)}; });
    frames("1", 4, 0.15f, false,
           [](int k) { return Pose{.phase = k * 0.4, .trail = k / 6.0, .shut = k / 4.0}; });
    frames("2", 4, 0.06f, true,
           [](int k) { return Pose{.phase = k * M_PI / 2, .trail = 1, .shut = 0.6, .look = -1}; });
    a.push_back(StillShipAction(sheet, "3", kBox, 0.0f, [](Canvas& c) { Core(c, Pose{}); }));
    frames("4", 6, 0.2f, false, [](int k) {
        return Pose{.phase = k * 0.8, .look = -0.5, .vents = k == 0 ? 0.4 : (k % 2 ? 1.0 : 0.75)};
    });
    frames("5", 5, 0.2f, false,
           [](int k) { return Pose{.phase = k * 0.6, .look = -1, .cannon = 1.0 - k * 0.2}; });
    DeclareRow(manifest, ROW_BOSS11BODY, sheet, std::move(a));
}
