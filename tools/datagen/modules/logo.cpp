// "data\Logo.gan": the first thing the game shows. A sunlit underwater scene, the name
// "MAROVANE" in lit gold lettering with an ink outline and a halo of surface light, the little
// yellow submarine below it, and bubbles rising through the water.
//
// How the logo scene plays it: "FADE_IN" (action "IN") is drawn over the logo while it fades in,
// then "LOGO" (action "0") alone, then "FADE_OUT" (action "OUT") alone over black. So FADE_IN is
// black fading out (alpha 1 to 0), and FADE_OUT is the logo itself fading out (alpha 1 to 0 on
// each of its layers). LOGO's clock starts again when the fade-in ends, and FADE_OUT's when the
// logo ends: the bubbles loop with a period that divides both lengths, so the picture never
// jumps at a change of state.
#include "frontend/SceneLogo.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/BubbleColumns.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Scenery.h"
#include "tools/datagen/draw/SkinStyles.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/TgaWriter.h"

#include <cmath>
#include <stdexcept>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;

constexpr const char* kScene = "data\\Logo\\Logo.jpg";
constexpr const char* kBubbles = "data\\Logo\\Bubbles.tga";
constexpr const char* kBlack = "data\\Logo\\Black.bmp";

constexpr int kW = 640, kH = 480;
constexpr float kFade = 1.25f; // each fade
constexpr float kHold = 2.5f;  // the logo alone

// The columns of bubbles; their period (1.25 s) divides both fades and the hold.
BubbleColumns Columns() {
    return {"logo bubbles",
            {{34, 2}, {86, -2}, {212, 1.5f}, {508, -1.5f}, {566, 2}, {606, -2}},
            1.25f,
            80,
            kH,
            16};
}

FontFace TitleFace() {
    const std::string file = FindFontFile("DejaVuSans-Bold.ttf");
    if (file.empty()) throw std::runtime_error("DejaVuSans-Bold.ttf not found");
    return FontFace(file);
}

void Water(Canvas& c) {
    WaterGradient(c, kW, kH);
    SurfaceRipples(c, kW);
    Rng rng(SeedOf("logo shafts"));
    LightShafts(c, Shafts{}, rng);
}

// The ridge and kelp far off.
void Distance(Canvas& c) {
    Rng rng(SeedOf("logo far kelp"));
    FarRidge(
        c, kW, kH,
        [](double x) { return 372 - 22 * std::sin(x * 0.011 + 0.8) - 10 * std::sin(x * 0.037); },
        {14, 420, 250, 330}, rng);
}

void Floor(Canvas& c) {
    Sand(c, 0, kW, 430, kH,
         [](double x) { return 436 + 6 * std::sin(x * 0.02) + 3 * std::sin(x * 0.07 + 1); });
    Rng rng(SeedOf("logo floor"));
    constexpr double kRoots = 446;
    Kelp(c, 60, kRoots, 120, 14, rng);
    Kelp(c, 590, kRoots, 150, -18, rng);
    Kelp(c, 250, kRoots, 70, 8, rng);
    Rock(c, 10, 408, 90, 44);
    Rock(c, 520, 400, 120, 52);
    Rock(c, 300, 424, 60, 24);
    Coral(c, 150, 446, 34, SeedOf("logo coral", 1));
    Coral(c, 468, 442, 42, SeedOf("logo coral", 2));
    Coral(c, 392, 450, 24, SeedOf("logo coral", 3));
    Motes(c, 90, 0, 30, kW, 420, rng);
}

// "MAROVANE" in gold, lit from the surface.
void Title(Canvas& c) {
    FontFace face = TitleFace();
    const char* text = "MAROVANE";
    const double size = 80, tracking = 4;
    const double width = Canvas::TextAdvance(face, size, text, tracking);
    const double x = (kW - width) / 2, base = 218;
    // A halo of surface light behind the letters, then their shadow in the water.
    for (const auto& [w, a] : {std::pair{26.0, 0.05}, {16.0, 0.08}, {9.0, 0.12}}) {
        c.NewPath();
        c.TextPath(face, size, x, base, text, tracking);
        c.Stroke(Paint::Solid(palette::SurfaceLight, a), w);
    }
    for (int i = 3; i >= 1; --i) {
        c.NewPath();
        c.TextPath(face, size, x + 2 * i, base + 3 * i, text, tracking);
        c.Fill(Paint::Solid(palette::Abyss, 0.22));
    }
    // Ink outline, then the gold body: light above, deep gold below.
    c.NewPath();
    c.TextPath(face, size, x, base, text, tracking);
    c.Stroke(Paint::Solid(palette::Outline), 8.0, true);
    c.Fill(GoldLettering(base - 68, base + 2), true);
    // Inside the letters: a glassy sheen over the upper half and two ripples of caustic light.
    c.Save();
    c.Clip();
    c.NewPath();
    c.Band(0, kW, 8, base - 80, [&](double px) { return base - 38 + 4 * std::sin(px * 0.05); });
    c.Fill(Paint::Solid(palette::Foam, 0.28));
    for (int k = 0; k < 2; ++k) {
        c.NewPath();
        c.Graph(0, kW, 6,
                [&](double px) { return base - 22 + k * 12 + 3 * std::sin(px * 0.08 + k * 2.1); });
        c.Stroke(Paint::Solid(palette::HullLight, 0.35), 1.5);
    }
    c.Restore();
    // A thin bright rim on the lit edges.
    c.NewPath();
    c.TextPath(face, size, x - 0.6, base - 0.8, text, tracking);
    c.Stroke(Paint::Solid(palette::HullLight, 0.45), 1.0);
    // A brass rule under the name, fading at its ends.
    BrassRule(c, x, base + 22, width, 10);
}

Image LogoScene() {
    Image img(kW, kH);
    Canvas c(img);
    Water(c);
    Distance(c);
    Title(c);
    Submarine(c, 90, 318);
    Floor(c);
    return img;
}

writers::SprLayer SceneLayer() {
    // Two offset keys: the second, at the end of the hold, gives the logo its length.
    writers::SprLayer layer = writers::StillLayer(WholePicture(kScene, kW, kH, false));
    writers::SetOffsets(layer, {{0, 0}, {0, 0}}, {0, kHold}, false, false);
    return layer;
}

datagen::Bytes LogoCollection() {
    writers::SprSprite logo{"LOGO", {}};
    writers::SprAction hold{"0", {}};
    for (const writers::SprLayer& l : BubbleLayers(Columns(), kBubbles))
        hold.layers.emplace_back(l);
    hold.layers.emplace_back(SceneLayer()); // the last layer is drawn first: the scene behind
    logo.actions.push_back(hold);

    writers::SprLayer black = writers::StillLayer(WholePicture(kBlack, kW, kH, false));
    writers::SetAlphas(black, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
    writers::SprSprite fadeIn{"FADE_IN", {writers::SingleLayerAction("IN", black)}};

    writers::SprAction leave{"OUT", {}};
    for (writers::SprLayer l : BubbleLayers(Columns(), kBubbles)) {
        writers::SetAlphas(l, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
        leave.layers.emplace_back(l);
    }
    writers::SprLayer scene = writers::StillLayer(WholePicture(kScene, kW, kH, false));
    writers::SetAlphas(scene, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
    leave.layers.emplace_back(scene);
    writers::SprSprite fadeOut{"FADE_OUT", {leave}};

    return writers::WriteGan({{logo, fadeIn, fadeOut}});
}

} // namespace

DATAGEN_MODULE(logo) {
    manifest.AddFile(SceneLogo::kCollectionFile, FileKind::Collection, &LogoCollection);
    manifest.AddFile(
        kScene, FileKind::Picture,
        [] {
            return writers::WriteJpeg(Opaque(LogoScene()), {92, false});
        },
        4);
    manifest.AddFile(kBubbles, FileKind::Picture, [] {
        writers::TgaOptions tga;
        tga.bpp = 32;
        tga.rle = true;
        return writers::WriteTga(WithAlpha(PaintBubbleStrips(Columns())), tga);
    });
    manifest.AddFile(kBlack, FileKind::Picture, [] {
        return writers::PackBmp(writers::WriteBmp24(writers::RgbaImage(kW, kH, {0, 0, 0, 255})));
    });
}
