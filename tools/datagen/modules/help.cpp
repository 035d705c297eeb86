// The help page, "data\Help.gan": how to steer, aim, fire, bomb and pause, what each of the
// submarine's weapons does, and how money and the shop work, on one glass page over the sea.
//
// How the scene uses it. "BACKGROUD" (spelt so) holds the page picture as action 0, which is the
// frame of the page dialog and its hit shape, and the full-screen background as action "BG",
// drawn at (0, 0) on the scene's running clock (its bubbles loop). "BG_POS" action "POS" places
// the page (layer 1, screen coordinates) and the back button (layer 0, in the page's). The back
// button's three looks are "BACK_NORMAL", "BACK_ON" and "BACK_PRESS"; it shifts by one pixel
// while pressed.
//
// What the page says follows the game: the keys, pad buttons and mouse of the play scene's
// bindings, and the weapons as the submarine fires them (game/ships/HeroWeapons.cpp).
#include "frontend/SceneHelp.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using datagen::FileKind;
using namespace datagen::draw;
using namespace datagen::menu;

constexpr const char* kBackground = "data\\Help\\Background.jpg";
constexpr const char* kBubbles = "data\\Help\\Bubbles.tga";
constexpr const char* kLayout = "data\\Help\\Layout.bmp";
constexpr const char* kSheet = "data\\Help\\Page.tga";

constexpr int kPageX = 24, kPageY = 14, kPageW = 592, kPageH = 452;
constexpr int kBackW = 160, kBackH = 34, kBackX = 404, kBackY = 404;
constexpr int kLeftX = 26, kRightX = 312; // the two columns
constexpr int kColumnTop = 68;

BubbleColumns Columns() {
    return {"help bubbles", {{4, 2}, {620, -2}, {296, 1.5f}}, 2.0f, 80, kScreenH, 16};
}

// --- Drawing on the page ----------------------------------------------------------------------

struct Faces {
    std::unique_ptr<FontFace> bold = MenuFace(true);
    std::unique_ptr<FontFace> plain = MenuFace(false);
};

void Line(Canvas& c, FontFace& face, double size, double x, double y, const std::string& text,
          Rgb colour) {
    OutlinedText(c, face, size, x, y, text, colour, 2.0);
}

void Heading(Canvas& c, Faces& f, double x, double y, double w, const std::string& text) {
    Line(c, *f.bold, 14, x, y, text, palette::BrassLight);
    BrassRule(c, x, y + 6, w, 0);
}

// A key cap w wide with its label (a word, a letter, or an arrow drawn by direction 0-3:
// up, right, down, left), its top-left at (x, y); returns its right edge.
double Key(Canvas& c, Faces& f, double x, double y, double w, const std::string& label,
           int arrow = -1) {
    constexpr double h = 20;
    c.Draw(Drawable(PaintFrame(FieldStyle(), static_cast<int>(w), static_cast<int>(h))), x, y);
    if (arrow >= 0) {
        const double cx = x + w / 2, cy = y + h / 2;
        const double a = arrow * 1.5707963 - 1.5707963; // up first, then a quarter turn each
        const auto at = [&](double along, double across) {
            return std::pair{cx + along * std::cos(a) - across * std::sin(a),
                             cy + along * std::sin(a) + across * std::cos(a)};
        };
        c.NewPath();
        c.Polygon({at(6, 0), at(-4, -5), at(-4, 5)});
        c.Fill(Paint::Solid(palette::Outline));
    } else {
        const double size = label.size() > 1 ? 10 : 12;
        const double tw = Canvas::TextAdvance(*f.bold, size, label);
        c.Text(*f.bold, size, std::round(x + (w - tw) / 2), y + 14.5, label,
               Paint::Solid(palette::Outline));
    }
    return x + w;
}

// A mouse with its left or right button lit (0 none, 1 left, 2 right), its top-left at (x, y).
double Mouse(Canvas& c, double x, double y, int lit) {
    constexpr double w = 16, h = 22;
    c.NewPath();
    c.RoundedRect(x + 0.5, y + 0.5, w, h, 7);
    c.Fill(Paint::Solid(palette::Foam), true);
    c.Stroke(Paint::Solid(palette::Outline), 1.5);
    if (lit) {
        c.NewPath();
        c.Rect(lit == 1 ? x + 2 : x + w / 2 + 0.5, y + 2, w / 2 - 1.5, 8);
        c.Fill(Paint::Solid(palette::Accent));
    }
    c.NewPath();
    c.MoveTo(x + w / 2 + 0.5, y + 1);
    c.LineTo(x + w / 2 + 0.5, y + 10);
    c.MoveTo(x + 1, y + 10.5);
    c.LineTo(x + w, y + 10.5);
    c.Stroke(Paint::Solid(palette::Outline), 1.0);
    return x + w;
}

// "or" between two inputs, returns the right edge.
double Or(Canvas& c, Faces& f, double x, double y) {
    c.Text(*f.plain, 11, x + 5, y + 14.5, "or", Paint::Solid(palette::SurfaceLight));
    return x + 22;
}

// One control: the inputs drawn by `inputs` from (x, y), then its name and what it does below.
template <class Inputs>
void Control(Canvas& c, Faces& f, double y, const std::string& name, const std::string& text,
             Inputs&& inputs) {
    Line(c, *f.bold, 12, kLeftX, y + 15, name, palette::Hull);
    inputs(kLeftX + 58.0, y);
    Line(c, *f.plain, 11, kLeftX + 58.0, y + 36, text, palette::Foam);
}

void Controls(Canvas& c, Faces& f) {
    Heading(c, f, kLeftX, kColumnTop, 256, "CONTROLS");
    double y = kColumnTop + 12;
    Control(c, f, y, "STEER", "Game pad: the left stick or the d-pad", [&](double x, double ky) {
        for (const char* k : {"W", "A", "S", "D"}) x = Key(c, f, x, ky, 20, k) + 2;
        x = Or(c, f, x, ky);
        for (int a : {0, 3, 2, 1}) x = Key(c, f, x, ky, 20, "", a) + 2; // as W, A, S, D
    });
    y += 50;
    Control(c, f, y, "AIM", "The gun turns toward the pointer", [&](double x, double ky) {
        Mouse(c, x, ky - 1, 0);
        c.Text(*f.plain, 11, x + 24, ky + 14.5, "move the mouse",
               Paint::Solid(palette::SurfaceLight));
    });
    y += 50;
    Control(c, f, y, "FIRE", "Hold it to fire every weapon. Pad: Y", [&](double x, double ky) {
        x = Key(c, f, x, ky, 96, "SPACE");
        x = Or(c, f, x, ky);
        Mouse(c, x, ky - 1, 1);
    });
    y += 50;
    Control(c, f, y, "BOMB", "Lightning across the screen. Pad: B", [&](double x, double ky) {
        x = Key(c, f, x, ky, 56, "SHIFT");
        x = Or(c, f, x, ky);
        Mouse(c, x, ky - 1, 2);
    });
    y += 50;
    Control(c, f, y, "PAUSE", "Go on, or leave for the menu",
            [&](double x, double ky) { Key(c, f, x, ky, 40, "ESC"); });
}

struct Weapon {
    const char* name;
    const char* text;
    Rgb mark;
};
const Weapon kWeapons[] = {
    {"Gun", "Always fitted. Power Up, Rapid Fire and", palette::ShotCyan},
    {"", "Splash Shot: harder, faster, wider.", palette::ShotCyan},
    {"Homing Missiles", "Turn and chase the enemy.", palette::FireOrange},
    {"Torpedoes", "Dropped, then run the way you aim.", palette::SteelLight},
    {"Lightning Laser", "Bolts of lightning along your aim.", palette::Energy},
    {"Marine Sphere", "Energy spheres in every direction.", palette::Accent},
    {"Laser", "A beam along your aim for a moment.", palette::ShotCyan},
    {"Landing Missiles", "Fall and run along the sea floor.", palette::FireYellow},
    {"Needle Fortress", "Spiked balls circle your hull and", palette::SteelLight},
    {"", "answer enemy shots with needles.", palette::SteelLight},
    {"Shield, Speed", "A tougher hull, a quicker boat.", palette::HullLight},
};

void Weapons(Canvas& c, Faces& f) {
    Heading(c, f, kRightX, kColumnTop, 256, "WEAPONS");
    double y = kColumnTop + 26;
    for (const Weapon& w : kWeapons) {
        if (*w.name) {
            c.NewPath();
            c.Ellipse(kRightX + 5, y - 4, 4, 4);
            c.Fill(Paint::Solid(w.mark), true);
            c.Stroke(Paint::Solid(palette::Outline), 1.2);
            Line(c, *f.bold, 12, kRightX + 14, y, w.name, palette::Hull);
            y += 14;
        }
        Line(c, *f.plain, 11, kRightX + 14, y, w.text, palette::Foam);
        y += 16;
    }
}

// How money and the shop work, under the controls.
void Shop(Canvas& c, Faces& f) {
    Heading(c, f, kLeftX, 336, 256, "MONEY AND THE SHOP");
    const char* const lines[] = {
        "Sunk enemies pay money, and some leave",
        "repairs and bombs behind. Between missions,",
        "spend it in the shop: each upgrade has three",
        "levels. Survival has no shop, but what the",
        "enemies leave behind arms you for that game.",
    };
    double y = 356;
    for (const char* l : lines) {
        Line(c, *f.plain, 11, kLeftX, y, l, palette::Foam);
        y += 15;
    }
}

// The page: the panel and its title, the controls and the shop on the left, the weapons on the
// right, back in the corner below them.
void Page(Canvas& c) {
    PaintPanel(c, kPageW, kPageH, "HOW TO PLAY");
    Faces f;
    Controls(c, f);
    Shop(c, f);
    Weapons(c, f);
}

Image Background() {
    Image img(kScreenW, kScreenH);
    Canvas c(img);
    PaintBackdrop(c, {"help floor", 350, 438, true, 470, 386});
    return img;
}

} // namespace

DATAGEN_MODULE(help) {
    FrameSheet sheet(kSheet);
    const auto page = sheet.Add(kPageW, kPageH, &Page);
    const ButtonLooks back = AddButton(sheet, kBackW, kBackH, {"BACK", 14, 0});
    sheet.Declare(manifest, 2);
    const LayoutPicture layout(kLayout, kPageW, kPageH);
    layout.Declare(manifest);

    manifest.AddFile(SceneHelp::kCollectionFile, FileKind::Collection, [=] {
        writers::GanCollection gan;
        writers::SprAction bg{"BG", {}};
        for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles)) bg.layers.push_back(l);
        bg.layers.push_back(
            PlacedLayer(WholePicture(kBackground, kScreenW, kScreenH, false), 0, 0));
        gan.sprites.push_back(
            writers::SprSprite{SceneHelp::kPageSprite,
                               {writers::SingleLayerAction("0", PlacedLayer(page, 0, 0)), bg}});
        gan.sprites.push_back(writers::SprSprite{
            "BG_POS",
            {LayeredAction("POS", {layout.Layer(kBackX, kBackY, kBackW, kBackH),
                                   layout.Layer(kPageX, kPageY, kPageW, kPageH)})}});
        AddButtonSprites(gan, back, "BACK_NORMAL", "BACK_ON", "BACK_PRESS");
        return writers::WriteGan(gan);
    });
    manifest.AddFile(
        kBackground, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(Background()), {92, false});
        },
        3);
    DeclareBubbles(manifest, kBubbles, Columns());
}
