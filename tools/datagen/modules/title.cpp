// The title ("data\TITLE.spr" and "Data\MV_Title.txt"): the game's name over a sunlit reef, and
// a slate of pale sea glass through which the prologue rises. The title scene plays the one
// action of the sprite at half speed and scrolls the text page through the window of layer 12;
// it ends once the page has passed, or earlier on Return or a click, as the hint at the bottom
// says.
//
// Layers, the first drawn on top: 0 black fading away over the first moments; 1 the hint,
// blinking; 2 to 7 columns of bubbles; 8 the little submarine crossing the water above the slate
// over the whole action, which gives the action its length (a little longer than the page takes,
// so the page ends the title); 9 the name; 10 the slate; 11 the floor; 12 the text window, drawn
// as nothing; 13 the light from the surface; 14 the water and the far ridge.
//
// The text: LF ends every line; a line starting with '>' is a heading, drawn in red, and the
// lines after a heading in the deep crimson the title recolours its font to, both dark enough to
// read on the pale slate.
#include "frontend/SceneTitle.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/MenuArt.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/MenuPages.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/TgaWriter.h"

#include <cmath>
#include <string>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;

constexpr const char* kScene = "data\\Title\\Scene.jpg";
constexpr const char* kPieces = "data\\Title\\Pieces.tga";
constexpr const char* kBubbles = "data\\Title\\Bubbles.tga";
constexpr const char* kWindowPicture = "data\\Title\\Window.bmp";
constexpr const char* kBlack = "data\\Title\\Black.bmp";

constexpr int kW = 640, kH = 480;
// The text window (layer 12) and the slate around it.
constexpr int kWinX = 150, kWinY = 150, kWinW = 340, kWinH = 240;
constexpr int kSlateX = 136, kSlateY = 136, kSlateW = kWinW + 28, kSlateH = kWinH + 28;
constexpr int kLineHeight = 12;  // H[0] of "GXT\Data\NewFont.qvf" (module fonts_gui)
constexpr float kFadeIn = 0.75f; // of the title's half-speed time: 1.5 s from black

const char* const kText = R"(>MAROVANE

The sea rose over the old coast long ago.
Its harbours sleep under forty fathoms
of green water now, where light falls
in slow columns and the kelp stands
taller than the towers it grew over.

For a hundred years the deep was quiet.
Divers charted the drowned streets,
traders ran the warm currents, and the
lamps of the reef towns burned all night.

>THE IRON TIDE

Then the machines came up from the trench.
Red hulls without crews, steel shells that
hunt by sound, gunboats that never tire.
They took the wrecks, then the reefs,
then the lanes between the towns.

One by one the lamps went dark.

>ONE SMALL SUBMARINE

The last yard of Marovane had time
to build one boat: small, quick and yellow,
with room for one pilot and every weapon
the divers could bolt to her hull.

She will not stop the tide alone.
But she can find where it comes from.

>YOUR DIVE BEGINS

Twenty-one missions lie between the reef
and the trench. Salvage what you win,
refit between dives, and bring the light
back to the sea.

Good hunting, pilot.
)";

// Half-speed seconds until the page has risen out of the window.
float PageSeconds() {
    return datagen::menu::PageRiseSeconds(kText, kLineHeight, kWinY, kWinH,
                                          SceneTitle::kScrollSpeed);
}

BubbleColumns Columns() {
    return {"title bubbles",
            {{22, 2}, {70, -2}, {104, 1.5f}, {522, -1.5f}, {560, 2}, {608, -2}},
            1.0f,
            80,
            kH,
            16};
}

void Water(Canvas& c) {
    WaterGradient(c, kW, kH);
    SurfaceRipples(c, kW);
    Rng rng(SeedOf("title far kelp"));
    FarRidge(
        c, kW, kH,
        [](double x) {
            return 356 - 26 * std::sin(x * 0.009 + 2.1) - 12 * std::sin(x * 0.031 + 0.4);
        },
        {16, 430, 240, 320}, rng);
    Motes(c, 70, 0, 30, kW, 420, rng);
}

void LightFromAbove(Canvas& c) {
    Rng rng(SeedOf("title shafts"));
    datagen::draw::Shafts s;
    s.count = 6;
    s.spacing = 110;
    s.alpha = 0.2;
    LightShafts(c, s, rng);
}

// The floor across the bottom, in the band's own coordinates (its top at y = 400).
void Floor(Canvas& c) {
    c.Translate(0, -400);
    Sand(c, 0, kW, 434, kH,
         [](double x) { return 438 + 5 * std::sin(x * 0.024 + 0.5) + 3 * std::sin(x * 0.08); });
    Rng rng(SeedOf("title floor"));
    constexpr double kRoots = 452;
    Kelp(c, 40, kRoots, 150, 16, rng);
    Kelp(c, 606, kRoots, 170, -14, rng);
    Rock(c, 0, 424, 110, 40);
    Rock(c, 540, 418, 100, 46);
    Rock(c, 250, 440, 70, 22, palette::RockLight);
    Coral(c, 130, 452, 30, SeedOf("title coral", 1));
    Coral(c, 494, 450, 36, SeedOf("title coral", 2));
    Coral(c, 372, 458, 22, SeedOf("title coral", 3), palette::CoralLight, palette::CoralViolet);
}

// The name, gold with an ink outline, centred in a box 600 x 96.
void Name(Canvas& c) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    const char* text = "MAROVANE";
    const double size = 62, tracking = 3;
    const double width = Canvas::TextAdvance(*face, size, text, tracking);
    const double x = (600 - width) / 2, base = 70;
    for (const auto& [w, a] : {std::pair{20.0, 0.05}, {12.0, 0.08}, {7.0, 0.12}}) {
        c.NewPath();
        c.TextPath(*face, size, x, base, text, tracking);
        c.Stroke(Paint::Solid(palette::SurfaceLight, a), w);
    }
    c.NewPath();
    c.TextPath(*face, size, x + 3, base + 4, text, tracking);
    c.Fill(Paint::Solid(palette::Abyss, 0.3));
    c.NewPath();
    c.TextPath(*face, size, x, base, text, tracking);
    c.Stroke(Paint::Solid(palette::Outline), 6.0, true);
    c.Fill(GoldLettering(base - 52, base + 2), true);
    c.Save();
    c.Clip();
    c.NewPath();
    c.Band(0, 600, 8, base - 60, [&](double px) { return base - 29 + 3 * std::sin(px * 0.05); });
    c.Fill(Paint::Solid(palette::Foam, 0.28));
    c.Restore();
    BrassRule(c, x, base + 14, width, 10);
}

void Hint(Canvas& c) {
    std::unique_ptr<FontFace> face = MenuFace(true);
    const std::string text = "Press Return or click to dive";
    const double size = 13;
    const double x = (300 - Canvas::TextAdvance(*face, size, text)) / 2;
    c.NewPath();
    c.TextPath(*face, size, x, 15, text);
    c.Stroke(Paint::Solid(palette::Outline, 0.9), 3.5, true);
    c.Fill(Paint::Solid(palette::Foam));
}

} // namespace

DATAGEN_MODULE(title) {
    FrameSheet sheet(kPieces);
    const auto name = sheet.Add(600, 96, &Name);
    const auto slate =
        sheet.Add(kSlateW, kSlateH, [](Canvas& c) { PaintSlate(c, kSlateW, kSlateH); });
    const auto floor = sheet.Add(kW, 80, &Floor);
    const auto shafts = sheet.Add(kW, 410, &LightFromAbove);
    const auto sub = sheet.Add(datagen::menu::kSmallSubW, datagen::menu::kSmallSubH,
                               [](Canvas& c) { datagen::menu::PaintSmallSubmarine(c, false); });
    const auto hint = sheet.Add(300, 20, &Hint);
    sheet.Declare(manifest, 2);
    const LayoutPicture window(kWindowPicture, kWinW, kWinH);
    window.Declare(manifest);

    manifest.AddFile(SceneTitle::kSpriteFile, FileKind::Sprite, [=] {
        const float length = PageSeconds() + 0.5f;
        writers::SprAction action{"0", {}};
        writers::SprLayer black = PlacedLayer(WholePicture(kBlack, kW, kH, false), 0, 0);
        writers::SetAlphas(black, {1.0f, 0.0f}, {0.0f, kFadeIn}, false, true);
        action.layers.push_back(black);
        writers::SprLayer blink = PlacedLayer(hint, 170, 410);
        writers::SetAlphas(blink, {1.0f, 0.3f, 1.0f}, {0.0f, 1.0f, 2.0f}, true, true);
        action.layers.push_back(blink);
        for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles))
            action.layers.push_back(l);
        writers::SprLayer cruise = PlacedLayer(sub, -80, 98);
        writers::SetOffsets(cruise, {{-80, 98}, {kW + 10, 92}}, {0.0f, length}, false, true);
        action.layers.push_back(cruise);
        action.layers.push_back(PlacedLayer(name, 20, 8));
        action.layers.push_back(PlacedLayer(slate, kSlateX, kSlateY));
        action.layers.push_back(PlacedLayer(floor, 0, 400));
        action.layers.push_back(window.Layer(kWinX, kWinY, kWinW, kWinH));
        action.layers.push_back(PlacedLayer(shafts, 0, 0));
        action.layers.push_back(PlacedLayer(WholePicture(kScene, kW, kH, false), 0, 0));
        return writers::WriteSpr({"TITLE", {action}});
    });
    manifest.AddFile(
        kScene, FileKind::Picture,
        [] {
            Image img(kW, kH);
            Canvas c(img);
            Water(c);
            return writers::WriteJpeg(Opaque(img), {92, false});
        },
        3);
    manifest.AddFile(kBubbles, FileKind::Picture, [] {
        writers::TgaOptions tga;
        tga.bpp = 32;
        tga.rle = true;
        return writers::WriteTga(WithAlpha(PaintBubbleStrips(Columns())), tga);
    });
    manifest.AddFile(kBlack, FileKind::Picture, [] {
        const Rgb c = palette::NearBlack;
        return writers::PackBmp(
            writers::WriteBmp24(writers::RgbaImage(kW, kH, {c.r, c.g, c.b, 255})));
    });
    datagen::menu::DeclareText(manifest, SceneTitle::kTextFile, kText);
}
