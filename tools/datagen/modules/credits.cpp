// The credits: "data\Credit.gan" and "Data\Credits.txt". The deep at night, lit by drifting
// plankton and the little submarine passing high above, with the credits rising through a
// window in the middle: who and what made the game, its data and the libraries it stands on.
//
// How the scene uses it. Sprite 0 (found by index) holds the animated background as action 0,
// drawn at (0, 0) on the scene's clock (everything in it loops), and the text window as layer 0
// of its action "RECT", drawn as nothing. The page rises 40 rows a second and starts again once
// it has passed; "Data\Font2.qvf" writes it in cyan with a grey outline, a line marked with '>'
// in rose.
#include "frontend/SceneCredit.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/writers/JpegWriter.h"

#include <cmath>
#include <string>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;
using namespace datagen::menu;

constexpr const char* kBackground = "data\\Credit\\Deep.jpg";
constexpr const char* kSheet = "data\\Credit\\Pieces.tga";
constexpr const char* kBubbles = "data\\Credit\\Bubbles.tga";
constexpr const char* kLayout = "data\\Credit\\Layout.bmp";

constexpr int kWinX = 120, kWinY = 96, kWinW = 400, kWinH = 360;
constexpr float kCruise = 24.0f; // seconds of the submarine's pass, and of the plankton's loop

const char* const kText = R"(>MAROVANE
An underwater shooting game
in twenty-one missions

>DESIGN AND PROGRAMMING
The Marovane developers

>PICTURES
Painted from code by the game's own
data generator, drawing with Cairo

>MUSIC AND SOUND
Composed in the generator's score
notation and played by its own band
of synthesised instruments

>LETTERS
Rendered with FreeType from
the DejaVu fonts (a derivative of
Bitstream Vera) and, for Thai,
Loma of the TLWG fonts

>THE GAME STANDS ON
SDL 2 and SDL_mixer 2
Xlib of the X Window System
zlib
libjpeg-turbo
This software is based in part on
the work of the Independent JPEG Group

>MADE AND TESTED WITH
GCC, Clang, CMake and Ninja
GoogleTest and Google Benchmark
libFuzzer, AddressSanitizer and
UndefinedBehaviorSanitizer

>THANKS
To the makers of free software,
and to every pilot who dives.

>THANK YOU FOR PLAYING
)";

BubbleColumns Columns() {
    return {"credit bubbles", {{40, 2}, {84, -1.5f}, {560, 2}, {598, -2}}, 3.0f, 80, kScreenH, 16};
}

// The deep at night: dark water darkening downward, faint shafts, the far ridge, the floor in
// the dark, and the title above the window.
Image Background() {
    Image img(kScreenW, kScreenH);
    Canvas c(img);
    c.NewPath();
    c.Rect(0, 0, kScreenW, kScreenH);
    c.Fill(Paint::Linear(0, 0, 0, kScreenH,
                         {{0.0, palette::Deep}, {0.5, palette::Abyss}, {1.0, palette::Outline}}));
    Rng rng(SeedOf("credit deep"));
    Shafts s;
    s.alpha = 0.06;
    s.count = 5;
    LightShafts(c, s, rng);
    FarRidge(
        c, kScreenW, kScreenH,
        [](double x) { return 400 - 24 * std::sin(x * 0.01 + 0.7) - 8 * std::sin(x * 0.04); },
        {10, 470, 330, 390}, rng);
    c.NewPath();
    c.Rect(0, 0, kScreenW, kScreenH);
    c.Fill(Paint::Solid(palette::Abyss, 0.35)); // the night over all of it
    Motes(c, 90, 0, 0, kScreenW, kScreenH, rng, 0.05, 0.2);
    PageTitle(c, "CREDITS", 34, kScreenW / 2.0, 62);
    return img;
}

// Plankton: small cyan lights, painted into a strip twice the screen wide that drifts left by a
// screen's width over the loop.
Image Plankton() {
    Image img(kScreenW * 2, kScreenH);
    Canvas c(img);
    Rng rng(SeedOf("credit plankton"));
    for (int i = 0; i < 36; ++i) {
        const double x = rng.Range(0, kScreenW);
        const double y = rng.Range(80, 470);
        const double r = rng.Range(3, 9);
        const double a = rng.Range(0.25f, 0.7f);
        for (const double at : {x, x + kScreenW}) { // the strip repeats after a screen
            c.Glow(at, y, r * 1.8, palette::ShotCyan, a * 0.45);
            c.NewPath();
            c.Ellipse(at, y, r * 0.35, r * 0.35);
            c.Fill(Paint::Solid(palette::Energy, a));
        }
    }
    return img;
}

} // namespace

DATAGEN_MODULE(credits) {
    FrameSheet sheet(kSheet, 2048);
    const auto plankton =
        sheet.Add(kScreenW * 2, kScreenH, [](Canvas& c) { c.Draw(Plankton(), 0, 0); });
    const auto sub =
        sheet.Add(kSmallSubW, kSmallSubH, [](Canvas& c) { PaintSmallSubmarine(c, true); });
    sheet.Declare(manifest, 2);
    const LayoutPicture layout(kLayout, kWinW, kWinH);
    layout.Declare(manifest);
    DeclareBubbles(manifest, kBubbles, Columns());
    manifest.AddFile(
        kBackground, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(Background()), {92, false});
        },
        3);

    manifest.AddFile(SceneCredit::kCollectionFile, FileKind::Collection, [=] {
        writers::SprAction deep{"0", {}};
        for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles))
            deep.layers.push_back(l);
        writers::SprLayer pass = PlacedLayer(sub, -80, 20);
        writers::SetOffsets(pass, {{-80, 20}, {kScreenW + 10, 34}}, {0.0f, kCruise}, true, true);
        deep.layers.push_back(pass);
        writers::SprLayer drift = PlacedLayer(plankton, 0, 0);
        writers::SetOffsets(drift, {{0, 0}, {-static_cast<float>(kScreenW), 0}}, {0.0f, kCruise},
                            true, true);
        deep.layers.push_back(drift);
        deep.layers.push_back(
            PlacedLayer(WholePicture(kBackground, kScreenW, kScreenH, false), 0, 0));
        writers::GanCollection gan;
        gan.sprites.push_back(writers::SprSprite{
            "CREDITS", {deep, LayeredAction("RECT", {layout.Layer(kWinX, kWinY, kWinW, kWinH)})}});
        return writers::WriteGan(gan);
    });
    DeclareText(manifest, SceneCredit::kTextFile, kText);
}
