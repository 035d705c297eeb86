// The boss of missions 8 and 18 (rows 88 to 90 of the play scene's sprite table): the
// crawler, a heavy tank of the sea floor on one long track, a twin gun turret on its deck, a
// missile launcher and a laser lance in its glacis. Once its track is shot away it hops and
// charges on its belly jets; its body is shielded while the track runs.
//
// Facing left as stored, in ship coordinates; it rides with its position at y 430, the track
// round (8, -12) and the hull above it. The launcher's mouth is at (-44, -38), the lance's tip
// at (-57, -34), the turret's mount at (-37, -56) with its muzzles 40 pixels out, 10 degrees
// either side of the aim. Body actions, shown at the state's time: 0 crawls (a loop); 1 and 3
// are never shown; 2 fires missiles and charges (a loop); 4 winds up the lance (a length); 5
// is one run of the laser, the lance glowing until it fires from 0.4 s to its end (a length,
// run seven times). The track's links move 50 pixels a run, the upper run leftward as the time
// grows, as they do crawling left.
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

const ShipBox kBox{-100, -150, 224, 138};

struct Pose {
    int puff = 0;       // exhaust, frame of its loop
    double hatch = 0;   // the launcher open, 0 .. 1
    double lance = 0;   // the lance's glow, 0 .. 1
    bool bFire = false; // the lance firing
};

void Crawler(Canvas& c, const Pose& p) {
    // Belly jets under the hull (seen when the track is gone), the engine block and its stacks.
    for (int i = 0; i < 3; ++i) {
        const double x = -40 + i * 40;
        LitShape(c, {{x - 8, -26}, {x - 10, -18}, {x + 10, -18}, {x + 8, -26}}, pal::SteelDark,
                 1.5);
    }
    for (int i = 0; i < 2; ++i) {
        const double x = 62 + i * 16;
        LitShape(c, {{x, -110}, {x, -134}, {x + 10, -134}, {x + 10, -110}}, pal::SteelDark, 1.5);
        const double r = 3.5 + ((p.puff + i * 2) % 4) * 2;
        c.NewPath();
        c.Ellipse(x + 5 - (p.puff % 4) * 1.5, -138 - (p.puff % 4) * 2.5, r, r * 0.8);
        c.Fill(Paint::Solid(pal::Smoke, 0.45 - 0.08 * ((p.puff + i * 2) % 4)));
    }
    LitShape(c,
             Smooth({{36, -40},
                     {40, -104},
                     {40, -104},
                     {70, -116},
                     {104, -108},
                     {114, -80},
                     {116, -40},
                     {116, -40}},
                    3),
             pal::Steel, 2.0);
    Vents(c, 52, -96, 5, 4, 20, 11, pal::Steel);
    Porthole(c, 96, -66, 6, pal::SteelLight, pal::FireOrange);
    Rivets(c, 48, -50, 108, -50, 7, pal::Steel, 1.1);
    // The hull: a sloped glacis forward, the deck, the skirt over the track.
    // The plough blade under the glacis.
    LitShape(c, Smooth({{-70, -30}, {-96, -22}, {-98, -12}, {-98, -12}, {-70, -16}}, 3),
             pal::SteelLight, 2.0);
    const Points hull = Smooth({{-84, -24},
                                {-84, -24},
                                {-76, -46},
                                {-50, -74},
                                {-50, -74},
                                {44, -80},
                                {48, -40},
                                {112, -36},
                                {114, -24},
                                {114, -24}},
                               3);
    TwoTone(c, hull, -44, pal::Enemy, pal::Steel, 2.0);
    LitShape(c, {{-80, -32}, {114, -32}, {114, -22}, {-82, -22}}, pal::SteelDark, 2.0);
    Hazard(c, {{-76, -32}, {110, -32}, {110, -28}, {-78, -28}}, 4);
    Rivets(c, -70, -25, 106, -25, 18, pal::SteelDark, 1.2);
    // The launcher in the glacis, its mouth at (-44, -38).
    LitShape(c, {{-50, -48}, {-30, -48}, {-30, -30}, {-50, -30}}, pal::SteelLight, 1.5);
    for (int i = 0; i < 2; ++i) {
        const double y = -43 + i * 8;
        c.NewPath();
        c.Ellipse(-44, y, 4, 3);
        c.Fill(Paint::Solid(p.hatch > 0 ? pal::NearBlack : pal::SteelDark), true);
        c.Stroke(Paint::Solid(pal::Outline), 1.0);
        if (p.hatch > 0) c.Glow(-44, y, 5, pal::FireOrange, 0.7 * p.hatch);
    }
    // The laser lance under it, its tip at (-57, -34).
    LitShape(c, {{-58, -37}, {-58, -31}, {-30, -29}, {-30, -39}}, pal::Steel, 1.5);
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(-48 + i * 6, -34, 1.8, 4.2);
        c.Fill(Paint::Solid(p.lance > 0.5 ? pal::FireYellow : pal::CoralViolet), true);
        c.Stroke(Paint::Solid(pal::Outline), 0.8);
    }
    if (p.lance > 0) {
        c.Glow(-58, -34, 6 + 12 * p.lance, pal::FireOrange, 0.5 + 0.4 * p.lance);
        c.Glow(-58, -34, 3 + 5 * p.lance, pal::FireYellow, p.lance);
    }
    if (p.bFire) {
        c.NewPath();
        c.Ellipse(-60, -34, 5, 5);
        c.Fill(Paint::Solid(pal::Energy));
    }
    // The turret ring on the deck, the commander's hatch, lamps and the Empire's mark.
    LitEllipse(c, -37, -60, 20, 7, pal::SteelDark, 2.0);
    LitShape(c, {{-6, -74}, {-4, -82}, {14, -82}, {16, -74}}, pal::SteelLight, 1.5);
    Lamp(c, -68, -44, 5.5);
    Lamp(c, 24, -58, 4.5, pal::FireOrange, 0.7);
    Emblem(c, 0, -56, 8);
    Seam(c, {{-20, -74}, {-22, -46}}, pal::Enemy, 1.5);
    Glint(c, -10, -72, 26, 2.5, 0.6);
}

} // namespace

DATAGEN_MODULE(play_boss08) {
    {
        FrameSheet sheet(RowSheet(ROW_BOSS08BODY), 2048);
        std::vector<writers::SprAction> a;
        a.push_back(ShipAction(sheet, "0", kBox, 4, 0.15f, true,
                               [](Canvas& c, int k) { Crawler(c, Pose{.puff = k}); }));
        a.push_back(StillShipAction(sheet, "1", kBox, 0.0f, [](Canvas& c) { Crawler(c, Pose{}); }));
        a.push_back(ShipAction(sheet, "2", kBox, 4, 0.1f, true, [](Canvas& c, int k) {
            Crawler(c, Pose{.puff = k, .hatch = k % 2 ? 1.0 : 0.7});
        }));
        a.push_back(StillShipAction(sheet, "3", kBox, 0.0f, [](Canvas& c) { Crawler(c, Pose{}); }));
        a.push_back(ShipAction(sheet, "4", kBox, 4, 0.2f, false, [](Canvas& c, int k) {
            Crawler(c, Pose{.puff = k, .lance = k / 4.0});
        }));
        // A laser run: gathering to 0.4 s, then the beam pours out to the end.
        const auto run = ShipPictures(sheet, kBox, 4, [](Canvas& c, int k) {
            const Pose poses[4] = {Pose{.lance = 0.3}, Pose{.puff = 1, .lance = 0.7},
                                   Pose{.puff = 2, .lance = 1.0, .bFire = true},
                                   Pose{.puff = 3, .lance = 0.9, .bFire = true}};
            Crawler(c, poses[k]);
        });
        a.push_back(writers::SingleLayerAction(
            "5", TimedShipLayer(run, kBox, {0.0f, 0.2f, 0.4f, 0.6f}, 0.8f)));
        DeclareRow(manifest, ROW_BOSS08BODY, sheet, std::move(a));
    }
    GunRow(manifest, ROW_BOSS08GUN01, 100,
           TurretLook{.baseR = 16,
                      .base = pal::Enemy,
                      .barrels = 2,
                      .fan = 20,
                      .length = 40,
                      .width = 7,
                      .outline = 2.0});
    {
        // The track: eight pictures over a run, its links 12.5 pixels apart (four to the run).
        FrameSheet sheet(RowSheet(ROW_BOSS08WHEEL01), 1024);
        DeclareRow(
            manifest, ROW_BOSS08WHEEL01, sheet,
            {ShipAction(sheet, "0", CentredBox(156, 42), 8, 0.05f, true, [](Canvas& c, int k) {
                Tread(c, 0, 0, 150, 36, 12.5, k * 50.0 / 8, 2.0);
            })});
    }
}
