// The submarine the player steers (rows 42 and 96 to 99 of the play scene's sprite table): its
// body in three states of repair, its gun, its propeller and its eyes. It faces right and is
// never mirrored.
//
// The body's action 0 at time 0 is the submarine's rectangle and pixel hit area whatever is
// drawn, so its frame is cut tight round the hull (x -46 .. 37, y -28 .. 16) and the hull, tower
// and tail cover the nineteen points play rams with. The body is drawn at time 0 in every
// state: its three actions are stills of one silhouette, fresh, battered and breaking up. Play
// draws the rest over it at fixed points: the eye at (24, -1), the propeller at (-23, 2), the
// gun at its mount (0, 7), the weapon pods at (0, -16) and (0, 15). The gun's frames hold a full
// turn (kSubGunFrames pictures over kSubGunTurnSeconds, 0 up and clockwise), its barrel
// kSubMuzzleReach pixels long, as the weapons fitted to it expect.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/Fleet.h"
#include "tools/datagen/draw/ShipFrames.h"
#include "tools/datagen/modules/PlayRows.h"

#include <cmath>

namespace {

using namespace datagen::draw;
using datagen::play::DeclareRow;
using datagen::play::RowSheet;

const ShipBox kBodyBox{-46, -28, 84, 45};

// The hull from the nose (36, 1) round the top, the stern cone to the propeller's hub and back
// along the keel.
const Points kHull = {{36, 1},    {35, -4},  {31, -8},  {25, -12}, {16, -14}, {4, -14.5}, {-8, -14},
                      {-15, -12}, {-20, -8}, {-22, -4}, {-24, -1}, {-24, 5},  {-21, 8},   {-15, 12},
                      {-6, 14.5}, {6, 15.5}, {18, 14},  {27, 10},  {33, 6}};
// The tail behind the propeller: a shaft and two fins like a fish's tail.
const Points kTail = {{-26, 0}, {-29, -7}, {-31, -11}, {-36, -12}, {-46, -7}, {-41, -1},
                      {-42, 2}, {-41, 5},  {-39, 14},  {-34, 13},  {-29, 7},  {-26, 4}};
const Points kTower = {{-15, -12}, {-13, -19}, {-9, -22}, {4, -22}, {8, -19}, {11, -12}};

void Hull(Canvas& c, int damage) {
    // Tail and shaft behind the hull.
    c.NewPath();
    c.Rect(-40, 0.5, 17, 3);
    c.FillLit(palette::Steel, -40, 0.5, 17, 3, 1.0);
    LitShape(c, kTail, palette::HullShade, 1.2);
    Seam(c, {{-44, -6}, {-30, -1}}, palette::HullShade);
    Seam(c, {{-38, 11}, {-29, 4}}, palette::HullShade);
    // The dorsal fin over the stern.
    LitShape(c, Smooth({{-14, -12}, {-20, -19}, {-25, -21}, {-25, -21}, {-24, -12}, {-22, -6}}, 3),
             palette::HullShade, 1.2);
    // Periscope and tower.
    c.NewPath();
    c.Rect(-6, -27, 2.5, 6);
    c.Rect(-6, -27.5, 7, 2.5);
    c.FillLit(palette::Steel, -6, -27.5, 7, 6.5, 1.0);
    LitShape(c, kTower, palette::Hull, 1.2);
    Porthole(c, -1.5, -16.5, 2.6, palette::Brass, palette::Accent);
    Glint(c, -8, -20, 3, 1);
    // Hull.
    LitShape(c, kHull, palette::Hull, 1.5);
    // The teal waterline along the keel and the seam round the nose, clipped to the hull.
    c.Save();
    c.NewPath();
    c.Polygon(kHull);
    c.Clip();
    c.NewPath();
    c.Rect(-30, 9.5, 70, 2.2);
    c.Fill(Paint::Solid(palette::Accent));
    c.NewPath();
    c.Rect(-30, 11.7, 70, 6);
    c.Fill(Paint::Solid(palette::HullShade, 0.55));
    c.Restore();
    Seam(c, {{15, -13.5}, {13, -6}, {13, 3}, {15, 12}}, palette::Hull);
    Rivets(c, 11, -10, 11, 8, 5, palette::Hull, 0.8);
    Seam(c, {{-13, -11}, {-15, 0}, {-13, 11}}, palette::Hull);
    // Portholes along the side, the eye's socket at the nose and the gun's seat.
    for (double x : {-9.0, 3.0}) Porthole(c, x, -6, 3.2, palette::Brass, palette::Accent);
    c.NewPath();
    c.Ellipse(24, -1, 8.2, 8.6);
    c.Fill(Paint::Solid(palette::HullShade), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
    LitEllipse(c, 0, 7, 8.5, 7.5, palette::Brass, 1.0);
    Glint(c, 4, -11.5, 12, 1.6, 0.9);
    // Wear and tear.
    if (damage >= 1) {
        Dent(c, -17, 3, 3.5);
        Dent(c, 8, 11, 2.5);
        Scorch(c, -19, -5, 4, 0.45);
        Crack(c, 9, -9, 7, 200, 11);
        Crack(c, -35, -6, 5, 250, 12);
    }
    if (damage >= 2) {
        // A plate torn away, the frames behind it, and soot all over.
        c.NewPath();
        c.Polygon({{-20, -2}, {-14, -6}, {-10, -1}, {-13, 6}, {-19, 5}});
        c.Fill(Paint::Solid(palette::NearBlack), true);
        c.Stroke(Paint::Solid(palette::HullShade), 1.2);
        c.NewPath();
        c.MoveTo(-18, -1);
        c.LineTo(-12, 4);
        c.MoveTo(-16, -4);
        c.LineTo(-15, 5);
        c.Stroke(Paint::Solid(palette::SteelDark), 1.0);
        Scorch(c, 14, 3, 7, 0.6);
        Scorch(c, -5, -12, 5, 0.5);
        Scorch(c, -38, 6, 4, 0.5);
        Crack(c, 20, 9, 9, 300, 21);
        Crack(c, 2, -20, 6, 160, 22);
        Dent(c, 28, -7, 2.5);
        c.Glow(-15, 1, 3.5, palette::FireOrange, 0.9);
    }
}

void Body(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SUB01BODY));
    std::vector<writers::SprAction> actions;
    for (int damage = 0; damage < 3; ++damage)
        actions.push_back(StillShipAction(sheet, std::to_string(damage), kBodyBox, 0.0f,
                                          [damage](Canvas& c) { Hull(c, damage); }));
    DeclareRow(m, SPR_SUB01BODY, sheet, std::move(actions));
}

// The gun pointing along the heading from its mount: a brass turret under a steel barrel.
void Gun(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SUB01GUN01));
    DeclareRow(m, SPR_SUB01GUN01, sheet,
               {AimAction(sheet, "0", kSubGunFrames, 80, kSubGunTurnSeconds, 0.0, 360.0,
                          [](Canvas& c, double heading) {
                              Barrel(c, 0, 0, heading, 4, kSubMuzzleReach, 5, palette::SteelLight,
                                     1.0);
                              const Turn t(heading);
                              Points breech = t({{-4, -2}, {-4, -10}, {4, -10}, {4, -2}});
                              LitShape(c, breech, palette::Steel, 1.0);
                              LitEllipse(c, 0, 0, 6.5, 6.5, palette::Hull, 1.0);
                              LitEllipse(c, 0, 0, 3, 3, palette::BrassLight, 0.8);
                              Glint(c, -2.5, -3, 2, 1.2);
                          })});
}

void Propeller(datagen::Manifest& m) {
    FrameSheet sheet(RowSheet(SPR_SUB01SPIN));
    DeclareRow(m, SPR_SUB01SPIN, sheet,
               {ShipAction(sheet, "0", CentredBox(12, 24), 4, 0.035f, true, [](Canvas& c, int k) {
                   SidePropeller(c, 0, 0, 10, k / 4.0, palette::BrassLight, 1.0);
               })});
}

// The eye in its socket, looking ahead: open (0), the lid half down (1) or shut (2).
void Eye(Canvas& c, int lid) {
    c.NewPath();
    c.Ellipse(0, 0, 6.6, 7.2);
    c.Fill(Paint::Radial(-1.5, -2, 0, 8, {{0.0, palette::Foam}, {1.0, palette::SurfaceLight}}),
           true);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
    c.NewPath();
    c.Ellipse(2, 0.5, 3.2, 3.8);
    c.Fill(Paint::Solid(palette::PanelDark));
    c.NewPath();
    c.Ellipse(2.2, 0.7, 1.6, 2.0);
    c.Fill(Paint::Solid(palette::Outline));
    c.NewPath();
    c.Ellipse(0.8, -1.4, 1.2, 1.1);
    c.Fill(Paint::Solid(palette::Foam));
    if (lid > 0) {
        const double edge = lid == 1 ? -0.5 : 7.2;
        c.Save();
        c.NewPath();
        c.Ellipse(0, 0, 6.6, 7.2);
        c.Clip();
        c.NewPath();
        c.Rect(-8, -8, 16, edge + 8);
        c.FillLit(palette::Hull, -8, -8, 16, edge + 8, 0.0);
        c.Restore();
        c.NewPath();
        c.MoveTo(-6.6, std::min(edge, 0.0));
        c.CurveTo(-3, edge + 1, 3, edge + 1, 6.6, std::min(edge, 0.0));
        c.Stroke(Paint::Solid(palette::Outline), 1.2);
        c.NewPath();
        c.Ellipse(0, 0, 6.6, 7.2);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
    }
}

// Hurt: the eye screwed shut in a wince (k 0, 1 shaking), then blinking dazed (2) with a drop
// of sweat.
void HurtEye(Canvas& c, int k) {
    if (k == 2) {
        Eye(c, 1);
    } else {
        LitEllipse(c, 0, 0, 6.6, 7.2, palette::Hull, 1.0);
        const double s = k == 0 ? 0.0 : 0.8;
        c.SetRoundCaps(true);
        c.NewPath();
        c.MoveTo(-4 + s, -3.5);
        c.LineTo(3 + s, 0);
        c.LineTo(-4 + s, 3.5);
        c.Stroke(Paint::Solid(palette::Outline), 1.8);
    }
    const double drop = k * 2.0;
    c.NewPath();
    c.MoveTo(-6, -7 + drop);
    c.CurveTo(-4, -4 + drop, -4, -2 + drop, -6, -2 + drop);
    c.CurveTo(-8, -2 + drop, -8, -4 + drop, -6, -7 + drop);
    c.Fill(Paint::Solid(palette::SurfaceLight), true);
    c.Stroke(Paint::Solid(palette::Outline), 0.8);
}

void Eyes(datagen::Manifest& m) {
    const ShipBox box = CentredBox(18, 18);
    {
        FrameSheet sheet(RowSheet(SPR_SUB01EYE01));
        // Open for three seconds, then a blink; the hurt state's time runs on in this state, so
        // the loop simply repeats.
        auto pictures = ShipPictures(sheet, box, 3, [](Canvas& c, int k) { Eye(c, k); });
        writers::SprLayer layer =
            TimedShipLayer({pictures[0], pictures[1], pictures[2], pictures[1], pictures[0]}, box,
                           {0.0f, 2.9f, 3.0f, 3.1f, 3.2f}, 3.2f);
        layer.loopPictures = true;
        DeclareRow(m, SPR_SUB01EYE01, sheet, {writers::SingleLayerAction("0", layer)});
    }
    {
        FrameSheet sheet(RowSheet(SPR_SUB01EYE02));
        auto pictures = ShipPictures(sheet, box, 3, [](Canvas& c, int k) { HurtEye(c, k); });
        DeclareRow(m, SPR_SUB01EYE02, sheet,
                   {writers::SingleLayerAction(
                       "0", TimedShipLayer(
                                {pictures[0], pictures[1], pictures[0], pictures[1], pictures[2]},
                                box, {0.0f, 0.1f, 0.2f, 0.3f, 0.55f}, 0.8f))});
    }
}

} // namespace

DATAGEN_MODULE(play_submarine) {
    Body(manifest);
    Gun(manifest);
    Propeller(manifest);
    Eyes(manifest);
}
