// The upgrade shop's two collections, in the look of the GUI skin: "data\UpGrade.gan" (the
// background with its dry dock, the fades, the pop-up, the layout and the buttons of the twelve
// items and the two ways out) and "data\AskUpgrade.gan" (the page's empty frame and the question
// before a purchase). The no-money question is in "data\Confirm.gan" (module play_dialogs).
//
// How the scene uses them. "BG" is drawn first, at a third of the state time; the controls over
// it; then the submarine from the play parts at its base point (132, 146), which the dry dock's
// window frames; then the texts the scene writes at fixed points: the prompt and the
// description at (47, 325) on the information panel, the mission number at (105, 301), "Next
// Level:" at (37, 434) and the price at (117, 432), each level's figure at its item's point on a
// dark field under the item's button, and the money at (410, 442) on the funds field. Layer i of
// "POS" of "BG_POS" places item i + 1's button, layers 12 and 13 MISSION and EXIT; the ask
// dialog is placed by layer 2 of action 0 of "BG" of the ask collection, its buttons by layers 0
// and 1. "FADE_IN" and "FADE_OUT" (action "0", the only one) darken from and to black over the
// page. Layout layers are parts of one black picture drawn keyed: nothing shows.
#include "frontend/SceneUpgrade.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/ScreenFade.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using Shop = SceneUpgrade;

constexpr const char* kBackground = "data\\Upgrade\\Background.jpg";
constexpr const char* kSheet = "data\\Upgrade\\Shop.tga";
constexpr const char* kShade = "data\\Upgrade\\Shade.bmp";
constexpr const char* kLayout = "data\\Upgrade\\Layout.bmp";

constexpr int kW = 640, kH = 480;
constexpr float kFadeIn = 0.8f, kFadeOut = 0.6f;
constexpr double kPi = 3.14159265358979;

// A rectangle in pixels from its upper left corner. Most boxes below are measured on the 640 x 480
// page, but kYes and kNo start from the corner of the ask dialog, so the two kinds must not be
// mixed in one sum.
struct Box {
    int x, y, w, h;
};

// The page's panels.
constexpr Box kDock{16, 52, 248, 198};   // the dry dock's window round the submarine
// The two columns line up: the dock ends at y 250 and this panel starts at 258, the items panel
// ends at 348 and the funds panel starts at 356, and both lower panels end at y 474. A change to
// one height has to be made good in its neighbour to keep the 8 row gaps.
constexpr Box kInfo{16, 258, 248, 216};  // mission, description, price
constexpr Box kItems{304, 22, 334, 326}; // the twelve items
constexpr Box kFunds{304, 356, 334, 118};
// Item buttons sit above their level figures (the scene's points).
constexpr int kItemW = 100, kItemH = 66;
// Takes the item's index from 0, unlike the painters, which take the item number from 1. The
// button is placed from the level's point, so a point at (360, 100) gives a button at (320, 56),
// and the figure falls 40 columns and 44 rows into it. The casts drop any fraction.
Box ItemButton(int index) {
    const Vector2 l = kUpgradeItems[index].levelLabel;
    return {static_cast<int>(l.x) - 40, static_cast<int>(l.y) - 44, kItemW, kItemH};
}
// Both buttons lie on the funds panel and end at x 630, 8 columns inside its right edge.
constexpr Box kMission{320, 370, 310, 46}, kExit{524, 432, 106, 34};
// Fields for the scene's figures.
constexpr Box kMissionField{100, 299, 64, 24};
// The field is painted into the background while the scene writes the figure at its own fixed
// point, here 7 columns in from the field's left edge. Moving the field does not move the figure.
constexpr Box kPriceField{110, 432, 92, 26};
// Ends at x 516, which leaves 8 columns before the exit button at 524. A wider field would run
// under that button.
constexpr Box kMoneyField{404, 436, 112, 26};

// The ask dialog and its buttons (relative to it).
constexpr Box kAsk{170, 165, 300, 150};
// The pair is centred in the 300 wide dialog: 36 columns of margin, 100 of button, a gap of 28,
// 100 of button and 36 of margin.
constexpr Box kYes{36, 98, 100, 34}, kNo{164, 98, 100, 34};
constexpr int kPopUpW = 150, kPopUpH = 58;

struct Item {
    const char* caption;
};
// Read with item - 1, so the order must follow the UPG_ values that Icon switches on; otherwise a
// button shows one item's icon over another's name. With too few entries the rest would hold null
// captions.
constexpr Item kItemCaptions[kUpgradeItemCount] = {
    {"HOMING"},  {"TORPEDO"}, {"LASER"},      {"NEEDLES"}, {"SPHERE"}, {"LIGHTNING"},
    {"LANDING"}, {"POWER"},   {"RAPID FIRE"}, {"SPLASH"},  {"SHIELD"}, {"SPEED"},
};

// --- Icons --------------------------------------------------------------------------------------

void Lozenge(Canvas& c, double x, double y, double len, double angle, Rgb colour) {
    // Turns a point given along (u) and across (v) the lozenge into canvas coordinates. With angle
    // 0 and len 13 the tips are at x - 6.5 and x + 6.5 and the sides at y - 2.6 and y + 2.6. As y
    // grows downwards, a positive angle tips the leading end down.
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](double u, double v) {
        return std::pair{x + u * ca - v * sa, y + u * sa + v * ca};
    };
    c.NewPath();
    c.Polygon({at(-len / 2, 0), at(0, -2.6), at(len / 2, 0), at(0, 2.6)});
    // The true keeps the path after the fill, so the outline is stroked on the same shape. The
    // other fills followed directly by a stroke work the same way.
    c.Fill(Paint::Solid(colour), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
}

// Draws the missile about its own origin with the nose along positive x, from the fin tips at -16
// to the nose at 14, then turns and places it through the canvas. Save and Restore keep the turn
// from reaching whatever the caller draws next.
void Missile(Canvas& c, double x, double y, double angle) {
    c.Save();
    c.Translate(x, y);
    c.Rotate(angle);
    c.NewPath();
    c.Polygon({{-12, -4}, {-16, -8}, {-9, -4}});
    c.Polygon({{-12, 4}, {-16, 8}, {-9, 4}});
    c.Fill(Paint::Solid(palette::Steel), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
    // The body comes after the fins and covers their roots, so they seem to grow out from behind
    // it. FillLit is given the shape's own bounding box along with the colour; keep the two in
    // step when changing a shape.
    c.NewPath();
    c.RoundedRect(-13, -4, 20, 8, 3);
    c.FillLit(palette::Hull, -13, -4, 20, 8);
    c.NewPath();
    c.Polygon({{7, -4}, {14, 0}, {7, 4}});
    c.FillLit(palette::Enemy, 7, -4, 7, 8);
    c.Restore();
}

// Draws the icon about (cx, cy) on whatever is already there. The item is a UPG_ value, and any
// value without a case draws nothing.
void Icon(Canvas& c, int item, double cx, double cy) {
    switch (item) {
    case UPG_HOMINGMISSILE:
        // Five dots trace the missile's curved path. From t = 0 to t = 1 they go from (cx - 22, cy
        // + 8) at opacity 0.5 to (cx - 12, cy - 1) at 0.9, climbing faster towards the end because
        // the rise grows with t squared.
        for (int i = 0; i < 5; ++i) {
            const double t = i / 4.0;
            c.NewPath();
            c.Ellipse(cx - 22 + 10 * t, cy + 8 - 9 * t * t, 1.6, 1.6);
            c.Fill(Paint::Solid(palette::Foam, 0.5 + 0.4 * t));
        }
        Missile(c, cx + 4, cy - 2, -0.35);
        break;
    case UPG_TORPEDO:
        c.NewPath();
        c.RoundedRect(cx - 14, cy - 5, 28, 10, 5);
        c.FillLit(palette::Steel, cx - 14, cy - 5, 28, 10);
        c.NewPath();
        c.Rect(cx + 3, cy - 5, 2, 10);
        c.Fill(Paint::Solid(palette::EnemyLight));
        c.NewPath();
        c.Polygon({{cx - 14, cy}, {cx - 19, cy - 7}, {cx - 17, cy}, {cx - 19, cy + 7}});
        c.Fill(Paint::Solid(palette::SteelLight), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
        Bubble(c, cx - 22, cy - 8, 2.2);
        Bubble(c, cx - 25, cy + 2, 1.6);
        break;
    case UPG_LASER:
        c.Glow(cx + 4, cy, 16, palette::ShotCyan, 0.7);
        c.NewPath();
        c.Rect(cx - 10, cy - 2.5, 28, 5);
        c.Fill(Paint::Solid(palette::ShotCyan));
        c.NewPath();
        c.Rect(cx - 10, cy - 1, 28, 2);
        c.Fill(Paint::Solid(palette::Energy));
        // The emitter is drawn last because it reaches to cx - 9 while the beam starts at cx - 10,
        // so it hides the beam's square end.
        c.NewPath();
        c.RoundedRect(cx - 20, cy - 6, 11, 12, 2);
        c.FillLit(palette::Steel, cx - 20, cy - 6, 11, 12);
        break;
    case UPG_NEEDLEFORTRESS:
        for (int ball = 0; ball < 2; ++ball) {
            const double bx = ball == 0 ? cx - 5 : cx + 12, by = ball == 0 ? cy : cy - 6;
            const double r = ball == 0 ? 6.5 : 4.0;
            // Eight spikes stand 45 degrees apart, each with its base corners on the circle of
            // radius r and its tip 5 beyond it. The smaller ball's set is turned by 0.4 radians so
            // that the two do not look alike.
            for (int k = 0; k < 8; ++k) {
                const double a = k * kPi / 4 + ball * 0.4;
                c.NewPath();
                c.Polygon({{bx + std::cos(a - 0.3) * r, by + std::sin(a - 0.3) * r},
                           {bx + std::cos(a) * (r + 5), by + std::sin(a) * (r + 5)},
                           {bx + std::cos(a + 0.3) * r, by + std::sin(a + 0.3) * r}});
                c.Fill(Paint::Solid(palette::SteelLight), true);
                c.Stroke(Paint::Solid(palette::Outline), 0.8);
            }
            // The ball goes over its spikes: a spike's base is a straight line cutting slightly
            // inside the circle, and the ball hides it with its outline.
            c.NewPath();
            c.Ellipse(bx, by, r, r);
            c.FillLit(palette::Steel, bx - r, by - r, 2 * r, 2 * r);
        }
        break;
    case UPG_MARINESPHERE:
        c.Glow(cx, cy, 17, palette::ShotCyan, 0.8);
        c.NewPath();
        c.Ellipse(cx, cy, 9, 9);
        c.FillLit(palette::ShotCyan, cx - 9, cy - 9, 18, 18);
        c.NewPath();
        c.Ellipse(cx - 3, cy - 3, 3, 2);
        c.Fill(Paint::Solid(palette::Energy, 0.9));
        break;
    case UPG_LIGHTINGLASER:
        c.Glow(cx, cy, 17, palette::FireYellow, 0.55);
        c.NewPath();
        c.Polygon({{cx - 4, cy - 14},
                   {cx + 8, cy - 14},
                   {cx + 1, cy - 3},
                   {cx + 9, cy - 3},
                   {cx - 7, cy + 15},
                   {cx - 2, cy + 2},
                   {cx - 10, cy + 2}});
        c.FillLit(palette::FireYellow, cx - 10, cy - 14, 19, 29);
        break;
    case UPG_LANDINGMISSILE:
        c.NewPath();
        c.Rect(cx - 22, cy + 9, 44, 5);
        c.Fill(Paint::Solid(palette::Sand), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
        // At 0.7 radians the nose, 14 ahead of the centre, comes to about (cx + 13, cy + 7), just
        // short of the sea bed's top at cy + 9.
        Missile(c, cx + 2, cy - 2, 0.7);
        break;
    case UPG_POWERUP:
        c.NewPath();
        c.Polygon({{cx, cy - 14},
                   {cx + 12, cy - 1},
                   {cx + 5, cy - 1},
                   {cx + 5, cy + 13},
                   {cx - 5, cy + 13},
                   {cx - 5, cy - 1},
                   {cx - 12, cy - 1}});
        c.FillLit(palette::FireOrange, cx - 12, cy - 14, 24, 27);
        break;
    case UPG_RAPIDFIRE:
        for (int k = 0; k < 3; ++k)
            Lozenge(c, cx - 12 + 12 * k, cy + (k == 1 ? -5 : 4), 13, 0, palette::ShotCyan);
        break;
    case UPG_SPLASHSHOT:
        // Five shots fan out on an arc of radius 16 about (cx - 8, cy), each turned to its own
        // angle so that it points away from that centre. The middle one is at (cx + 8, cy); the
        // outer ones, at 0.64 radians, are at about (cx + 5, cy - 10) and (cx + 5, cy + 10).
        for (int k = -2; k <= 2; ++k) {
            const double a = k * 0.32;
            Lozenge(c, cx - 8 + 16 * std::cos(a), cy + 16 * std::sin(a), 11, a, palette::ShotCyan);
        }
        c.Glow(cx - 14, cy, 7, palette::Energy, 0.6);
        break;
    case UPG_SHIELD:
        c.NewPath();
        c.MoveTo(cx - 11, cy - 12);
        c.LineTo(cx + 11, cy - 12);
        // The right side runs down to the point at cy + 14 and the next curve returns with
        // mirrored control points. A change to one needs the same change with the opposite x in
        // the other, or the shield turns lopsided.
        c.CurveTo(cx + 12, cy + 2, cx + 6, cy + 10, cx, cy + 14);
        c.CurveTo(cx - 6, cy + 10, cx - 12, cy + 2, cx - 11, cy - 12);
        c.ClosePath();
        c.FillLit(palette::Accent, cx - 12, cy - 12, 24, 26);
        c.NewPath();
        // Both bars of the cross go into one path and one fill. At opacity 0.85, filling them
        // separately would leave a brighter square where they cross.
        c.Rect(cx - 1.5, cy - 8, 3, 17);
        c.Rect(cx - 7, cy - 3, 14, 3);
        c.Fill(Paint::Solid(palette::Foam, 0.85));
        break;
    case UPG_SPEED:
        for (int k = 0; k < 3; ++k) {
            // The step equals the chevron's width, so the tip of one touches the back of the next:
            // they start at cx - 13, cx - 4 and cx + 5, and the last, in the lighter colour, ends
            // at cx + 14.
            const double x = cx - 13 + 9 * k;
            c.NewPath();
            c.Polygon({{x, cy - 10}, {x + 9, cy}, {x, cy + 10}, {x + 5, cy}});
            c.FillLit(k == 2 ? palette::HullLight : palette::Hull, x, cy - 10, 9, 20);
        }
        break;
    default:
        break;
    }
}

// An item's button: its icon and name, and under them the dark badge on which the scene writes
// the item's level (the level's point is 40, 44 into the button).
void PaintItemButton(Canvas& c, int item, ButtonLook look) {
    c.Draw(Drawable(PaintFrame(ButtonStyle(look), kItemW, kItemH)), 0, 0);
    // A pressed button moves its icon and caption by one pixel. The badge and the words beside it
    // stay put, because the scene writes the level at a fixed point whatever the button's look.
    const double shift = look == ButtonLook::Pressed ? 1 : 0;
    if (look != ButtonLook::Normal) c.Glow(kItemW / 2.0, 18, 30, palette::SurfaceLight, 0.18);
    Icon(c, item, kItemW / 2.0 + shift, 18 + shift);
    std::unique_ptr<FontFace> face = MenuFace(true);
    const Rgb ink = CaptionColour(look);
    const double rim = look == ButtonLook::Normal ? 0 : 2.0;
    // The item number must start from 1 here, as 0 would read before the table. The caption's
    // baseline is at row 40, or 41 when pressed, still clear of the badge that starts at row 43.
    CentredText(c, *face, 10, kItemW / 2.0 + shift, 40 + shift, kItemCaptions[item - 1].caption,
                ink, rim);
    CentredText(c, *face, 10, 26, 58, "LV", ink, rim);
    CentredText(c, *face, 10, 75, 58, "/ 3", ink, rim);
    // The badge covers columns 38 to 62 and rows 43 to 65, between "LV" and "/ 3". The level's
    // point at (40, 44) is therefore 2 columns and 1 row inside it.
    c.Draw(Drawable(PaintFrame(DarkFieldStyle(), 24, 22)), 38, 43);
}

// --- The background -----------------------------------------------------------------------------

void Heading(Canvas& c, FontFace& face, double x, double base, const std::string& text,
             double size = 12, Rgb colour = palette::BrassLight) {
    OutlinedText(c, face, size, x, base, text, colour);
}

// Paints the frame as a picture of exactly the box's size and then draws it at the box's corner,
// so the border is not stretched. Frame does the same in the dialog's style.
void Field(Canvas& c, const Box& b) {
    c.Draw(Drawable(PaintFrame(DarkFieldStyle(), b.w, b.h)), b.x, b.y);
}

void Frame(Canvas& c, const Box& b) {
    c.Draw(Drawable(PaintFrame(DialogStyle(), b.w, b.h)), b.x, b.y);
}

// The dry dock seen through its window: deep water lit from above, the cradle the submarine
// rests over, and a few bubbles.
void Dock(Canvas& c) {
    // The view is the panel less 8 pixels on each side: x 24 to 256 and y 60 to 242. It is clipped
    // to that shape so that the light, glows and floor marks do not spill onto the frame, which is
    // why the frame must be drawn before the clip is set.
    const Box& d = kDock;
    Frame(c, d);
    const double x = d.x + 8, y = d.y + 8, w = d.w - 16, h = d.h - 16;
    c.Save();
    c.NewPath();
    c.RoundedRect(x, y, w, h, 4);
    c.Clip();
    c.NewPath();
    c.Rect(x, y, w, h);
    c.Fill(
        Paint::Linear(0, y, 0, y + h,
                      {{0.0, palette::Shallow}, {0.55, palette::MidWater}, {1.0, palette::Deep}}));
    c.Glow(Shop::kSubmarineX, y + 10, 120, palette::SurfaceLight, 0.25);
    // A fixed seed gives the same dock on every run. The bubbles further down draw from this
    // generator too, so an extra draw placed before them would move them all.
    Rng rng(SeedOf("shop dock shafts"));
    Shafts s;
    s.start = 40;
    s.count = 3;
    c.Save();
    // The shift by x - 40 cancels the start of 40, which brings the first shaft to the window's
    // left edge. The inner Save and Restore undo the shift but leave the clip in force.
    c.Translate(x - 40, y);
    LightShafts(c, s, rng);
    c.Restore();
    // The dock floor and the cradle: two steel arms rising to hold the hull from below.
    const double floor = y + h - 22;
    c.NewPath();
    c.Rect(x, floor, w, 22);
    c.Fill(Paint::Linear(0, floor, 0, floor + 22,
                         {{0.0, palette::SteelDark}, {1.0, palette::RockDark}}));
    // The marks are 10 wide and 20 apart. The last runs from 250 to 260, so the clip at 256 cuts
    // it short and the row seems to go on behind the frame.
    for (int k = 0; k < 12; ++k) {
        c.NewPath();
        c.Rect(x + 6 + k * 20, floor + 8, 10, 3);
        c.Fill(Paint::Solid(k % 2 ? palette::FireYellow : palette::Outline, 0.8));
    }
    // The arms are 8 wide, so offsets of -34 and +26 put their middles 30 to either side of the
    // submarine's base point. With that point at (132, 146) they rise from the floor at y 220 to y
    // 168, and their pads start at 164, overlapping the arms' tops by 2 rows. Because they follow
    // the scene's constants, the cradle moves with the submarine.
    for (double ax : {Shop::kSubmarineX - 34, Shop::kSubmarineX + 26}) {
        c.NewPath();
        c.Rect(ax, Shop::kSubmarineY + 22, 8, floor - Shop::kSubmarineY - 22);
        c.FillLit(palette::Steel, ax, Shop::kSubmarineY + 22, 8, floor - Shop::kSubmarineY - 22);
        c.NewPath();
        c.RoundedRect(ax - 6, Shop::kSubmarineY + 18, 20, 6, 2);
        c.FillLit(palette::SteelLight, ax - 6, Shop::kSubmarineY + 18, 20, 6);
    }
    // Lamps on the dock's walls.
    for (double lx : {x + 10, x + w - 10}) {
        c.Glow(lx, y + 30, 18, palette::FireYellow, 0.6);
        c.NewPath();
        c.Ellipse(lx, y + 30, 3, 3);
        c.Fill(Paint::Solid(palette::HullLight));
    }
    for (int k = 0; k < 9; ++k) {
        // The ranges are narrower than the window: for draws between 0 and 1, x stays within 44 to
        // 236 and y within 80 to 202, so bubbles keep off the walls and above the floor. x is
        // drawn before y and the radius last; changing that order changes the picture.
        const double bx = x + 20 + rng.Uniform() * (w - 40), by = y + 20 + rng.Uniform() * (h - 60);
        Bubble(c, bx, by, 1.5 + 2 * rng.Uniform(), 0.7);
    }
    c.Restore();
    std::unique_ptr<FontFace> bold = MenuFace(true);
    Heading(c, *bold, x + 8, y + h - 6, "DRY DOCK", 10, palette::Brass);
}

void InfoPanel(Canvas& c) {
    const Box& p = kInfo;
    Frame(c, p);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    Heading(c, *bold, p.x + 20, p.y + 26, "BRIEFING", 13);
    BrassRule(c, p.x + 16, p.y + 33, p.w - 32, 0);
    // The panels are painted straight in page coordinates, so this heading and its field have
    // fixed places of their own and do not follow kInfo if that moves.
    Heading(c, *bold, 30, 316, "MISSION");
    Field(c, kMissionField);
    // The groove parts the description from the price. The description has the rows from the
    // mission field's bottom at 323 down to here, roughly 100 rows. The words before the price are
    // not painted, since the scene writes them.
    c.Draw(Drawable(PaintFrame(GrooveStyle(), p.w - 32, 4)), p.x + 16, 424);
    Field(c, kPriceField);
}

void ItemsPanel(Canvas& c) {
    Frame(c, kItems);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    Heading(c, *bold, kItems.x + 16, kItems.y + 22, "UPGRADES", 13);
    // The rule starts right of the heading and ends at x 622, leaving the same 16 columns at the
    // right edge as the heading has at the left.
    BrassRule(c, kItems.x + 100, kItems.y + 16, kItems.w - 116, 0);
}

void FundsPanel(Canvas& c) {
    Frame(c, kFunds);
    std::unique_ptr<FontFace> bold = MenuFace(true);
    Heading(c, *bold, 322, 455, "FUNDS", 13);
    Field(c, kMoneyField);
}

void Title(Canvas& c) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    const char* text = "UPGRADE SHOP";
    const double size = 26, tracking = 1;
    // Size and tracking must be those given to TextPath below, or the title is no longer centred
    // over the dock. A width of 200 would give x = 40; above 248 the title would stick out past
    // the dock on both sides.
    const double width = Canvas::TextAdvance(*face, size, text, tracking);
    const double x = kDock.x + (kDock.w - width) / 2, base = 38;
    c.NewPath();
    c.TextPath(*face, size, x, base, text, tracking);
    c.Stroke(Paint::Solid(palette::Outline), 4.5, true);
    c.Fill(GoldLettering(base - 20, base + 1));
}

// Painted from back to front: the water, light and ridge first, then the title and the panels over
// them. The page's fixed parts are baked into this one picture, while the buttons, the submarine
// and the figures are left to the scene.
writers::RgbaImage Background() {
    Image img(kW, kH);
    Canvas c(img);
    WaterGradient(c, kW, kH);
    SurfaceRipples(c, kW);
    Rng rng(SeedOf("shop shafts"));
    Shafts s;
    s.start = 200;
    s.count = 5;
    LightShafts(c, s, rng);
    FarRidge(
        c, kW, kH,
        [](double x) { return 380 - 26 * std::sin(x * 0.01 + 0.4) - 9 * std::sin(x * 0.04); },
        {10, 440, 260, 340}, rng);
    Motes(c, 50, 0, 0, kW, kH, rng);
    Title(c);
    Dock(c);
    InfoPanel(c);
    ItemsPanel(c);
    FundsPanel(c);
    // JPEG stores no alpha, so the picture is made opaque before it is written.
    return Opaque(img);
}

// --- Sprites ------------------------------------------------------------------------------------

writers::SprLayer Place(const LayoutPicture& layout, const Box& b) {
    // Only the place and size of such a layer matter. It keeps whatever origin the box has, page
    // or dialog.
    return layout.Layer(static_cast<float>(b.x), static_cast<float>(b.y), b.w, b.h);
}

// Where each piece lies on the shared sheet, as handed back by the sheet when the piece is added.
// The items vector is in item order, with item 1 at index 0.
struct Pictures {
    std::vector<ButtonLooks> items;
    ButtonLooks mission, exit, yes, no;
    writers::SprPicture popUp, ask;
};

Pictures DeclareSheet(datagen::Manifest& manifest) {
    FrameSheet sheet(kSheet);
    Pictures p;
    for (int item = 1; item <= kUpgradeItemCount; ++item) {
        ButtonLooks looks;
        // The item is captured by value, so each painter keeps its own number even if it runs
        // after the loop has moved on.
        looks.normal = sheet.Add(
            kItemW, kItemH, [item](Canvas& c) { PaintItemButton(c, item, ButtonLook::Normal); });
        looks.highlight = sheet.Add(
            kItemW, kItemH, [item](Canvas& c) { PaintItemButton(c, item, ButtonLook::Hovered); });
        looks.pressed = sheet.Add(
            kItemW, kItemH, [item](Canvas& c) { PaintItemButton(c, item, ButtonLook::Pressed); });
        p.items.push_back(looks);
    }
    p.mission = AddButton(sheet, kMission.w, kMission.h, {"TO THE MISSION MAP", 16, 0});
    p.exit = AddButton(sheet, kExit.w, kExit.h, {"MENU", 14, 0});
    p.yes = AddButton(sheet, kYes.w, kYes.h, {"BUY", 14, 0});
    p.no = AddButton(sheet, kNo.w, kNo.h, {"NO", 14, 0});
    p.popUp = sheet.Add(kPopUpW, kPopUpH, [](Canvas& c) {
        PaintBalloon(c, kPopUpW, kPopUpH, {"Click to buy", "the next level."});
    });
    p.ask = sheet.Add(kAsk.w, kAsk.h, [](Canvas& c) {
        PaintPanel(c, kAsk.w, kAsk.h, "BUY THIS UPGRADE?",
                   {{"The price is taken from your funds;", kAsk.w / 2.0, 66, 12, true},
                    {"winning the next mission keeps it.", kAsk.w / 2.0, 82, 12, true}});
    });
    // Comes after the last Add, so that the sheet is declared with all its pieces.
    sheet.Declare(manifest, 2);
    return p;
}

std::string ItemName(int item) {
    // Pads the number to two digits: 9 gives "BUTTON_WEAPON09" and 12 gives "BUTTON_WEAPON12".
    return std::string("BUTTON_WEAPON") + (item < 10 ? "0" : "") + std::to_string(item);
}

datagen::Bytes ShopCollection(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    gan.sprites.push_back(StillSprite("BG", WholePicture(kBackground, kW, kH, false)));
    gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, kFadeIn));
    gan.sprites.push_back(ScreenFade("FADE_OUT", kShade, 0.0f, 1.0f, kFadeOut));
    gan.sprites.push_back(StillSprite("POP_UP", p.popUp));
    std::vector<writers::SprLayer> pos;
    // A layer's index is its position in this vector, so the order of the pushes is part of the
    // contract with the scene. Layer 0 belongs to BUTTON_WEAPON01, and a layer put in between
    // would shift MISSION and EXIT.
    for (int i = 0; i < kUpgradeItemCount; ++i) pos.push_back(Place(layout, ItemButton(i)));
    pos.push_back(Place(layout, kMission));
    pos.push_back(Place(layout, kExit));
    gan.sprites.push_back(writers::SprSprite{"BG_POS", {LayeredAction("POS", pos)}});
    for (int item = 1; item <= kUpgradeItemCount; ++item) {
        const std::string name = ItemName(item);
        AddButtonSprites(gan, p.items[static_cast<size_t>(item - 1)], name + "_NORMAL",
                         name + "_ON", name + "_PRESS");
    }
    AddButtonSprites(gan, p.mission, "BUTTON_MISSION_NORMAL", "BUTTON_MISSION_ON",
                     "BUTTON_MISSION_PRESS");
    AddButtonSprites(gan, p.exit, "BUTTON_EXIT_NORMAL", "BUTTON_EXIT_ON", "BUTTON_EXIT_PRESS");
    return writers::WriteGan(gan);
}

datagen::Bytes AskCollection(const Pictures& p, const LayoutPicture& layout) {
    writers::GanCollection gan;
    writers::SprSprite empty{"DIALOG_EMPTY", {}};
    // Nine actions named "0" to "8" without layers, so the frame has its actions but draws
    // nothing.
    for (int i = 0; i < 9; ++i) empty.actions.push_back({std::to_string(i), {}});
    gan.sprites.push_back(empty);
    gan.sprites.push_back(StillSprite("BAKGROUD", p.ask));
    // YES and NO count from the dialog's corner while the third box is on the page: with the
    // dialog at (170, 165), YES comes to (206, 263) and NO to (334, 263).
    gan.sprites.push_back(writers::SprSprite{
        "BG",
        {LayeredAction("0", {Place(layout, kYes), Place(layout, kNo), Place(layout, kAsk)})}});
    AddButtonSprites(gan, p.yes, "YES_NORMAL", "YES_ON", "YES_PRESS");
    AddButtonSprites(gan, p.no, "NO_NORMAL", "NO_ON", "NO_PRESS");
    return writers::WriteGan(gan);
}

} // namespace

DATAGEN_MODULE(upgrade_shop) {
    const LayoutPicture layout(kLayout);
    layout.Declare(manifest);
    // The pictures must exist before the collections are declared, because the lambdas below take
    // copies of them. Copies are needed as these locals are gone once the module returns, and a
    // maker may be called later.
    const Pictures p = DeclareSheet(manifest);
    manifest.AddFile(Shop::kShopFile, FileKind::Collection,
                     [=] { return ShopCollection(p, layout); });
    manifest.AddFile(Shop::kAskFile, FileKind::Collection,
                     [=] { return AskCollection(p, layout); });
    manifest.AddFile(
        kBackground, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Background(), {92, false});
        },
        3);
    // One shade picture serves both fades; they differ in the direction of their opacity and in
    // length.
    manifest.AddFile(kShade, FileKind::Picture, [] { return ShadePicture(); });
}
