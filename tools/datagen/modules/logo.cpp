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
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/writers/BmpWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/TgaWriter.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace {

using datagen::FileKind;
using datagen::synth::Rng;
using datagen::synth::SeedOf;
using namespace datagen::draw;

constexpr const char* kCollection = "data\\Logo.gan";
constexpr const char* kScene = "data\\Logo\\Logo.jpg";
constexpr const char* kBubbles = "data\\Logo\\Bubbles.tga";
constexpr const char* kBlack = "data\\Logo\\Black.bmp";

constexpr int kW = 640, kH = 480;
constexpr float kFade = 1.25f;         // each fade
constexpr float kHold = 2.5f;          // the logo alone
constexpr float kBubblePeriod = 1.25f; // divides both
constexpr int kBubbleRise = 80;        // pixels a bubble rises in one period: the pattern's repeat
constexpr int kStripW = 16;
constexpr int kStripH = kH + kBubbleRise;

struct Column {
    float x;    // left edge of the strip on the screen
    float sway; // pixels of side-to-side drift over a period
};
constexpr Column kColumns[] = {{34, 2}, {86, -2}, {212, 1.5f}, {508, -1.5f}, {566, 2}, {606, -2}};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

FontFace TitleFace() {
    const std::string file = FindFontFile("DejaVuSans-Bold.ttf");
    if (file.empty()) throw std::runtime_error("DejaVuSans-Bold.ttf not found");
    return FontFace(file);
}

void Water(Canvas& c) {
    c.Rect(0, 0, kW, kH);
    c.Fill(Paint::Linear(0, 0, 0, kH,
                         {{0.0, Mix(palette::Shallow, palette::SurfaceLight, 0.35f)},
                          {0.3, palette::Shallow},
                          {0.62, palette::MidWater},
                          {0.86, palette::Deep},
                          {1.0, palette::Abyss}}));
    // The surface far above: a bright band with rippled edges.
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        cairo_t* cr = c.Raw();
        cairo_move_to(cr, 0, 0);
        for (int x = 0; x <= kW; x += 8)
            cairo_line_to(
                cr, x, 10 + i * 9 + 4 * std::sin(x * 0.045 + i * 1.7) + 2 * std::sin(x * 0.13 + i));
        cairo_line_to(cr, kW, 0);
        cairo_close_path(cr);
        c.Fill(Paint::Solid(palette::Foam, 0.12));
    }
    // Shafts of light slanting down from the upper left.
    Rng rng(SeedOf("logo shafts"));
    for (int i = 0; i < 7; ++i) {
        const double x0 = -60 + i * 95 + rng.Range(-20, 20), w = rng.Range(26, 60);
        const double drift = 170 + rng.Range(-20, 30);
        c.NewPath();
        c.Polygon(
            {{x0, -10}, {x0 + w, -10}, {x0 + w * 1.8 + drift, kH * 0.85}, {x0 + drift, kH * 0.85}});
        c.Fill(Paint::Linear(0, 0, drift * 0.3, kH * 0.85,
                             {{0.0, palette::SurfaceLight, rng.Range(0.12, 0.2)},
                              {1.0, palette::SurfaceLight, 0.0}}));
    }
}

void FarRidge(Canvas& c) {
    c.NewPath();
    cairo_t* cr = c.Raw();
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 10)
        cairo_line_to(cr, x, 372 - 22 * std::sin(x * 0.011 + 0.8) - 10 * std::sin(x * 0.037));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    c.Fill(Paint::Solid(ThroughWater(palette::Rock, 0.85f)));
    // Kelp far off, no outlines.
    Rng rng(SeedOf("logo far kelp"));
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(0, kW), top = rng.Range(250, 330);
        c.NewPath();
        cairo_move_to(cr, x, 420);
        cairo_curve_to(cr, x + rng.Range(-18, 18), 380, x + rng.Range(-24, 24), top + 40,
                       x + rng.Range(-8, 8), top);
        c.Stroke(Paint::Solid(ThroughWater(palette::Kelp, 0.7f), 0.9), rng.Range(3, 6));
    }
}

void Rock(Canvas& c, double x, double y, double w, double h) {
    c.NewPath();
    c.Polygon({{x, y + h},
               {x + w * 0.08, y + h * 0.35},
               {x + w * 0.3, y + h * 0.05},
               {x + w * 0.62, y},
               {x + w * 0.88, y + h * 0.3},
               {x + w, y + h}});
    c.FillLit(palette::Rock, x, y, w, h, 1.5);
}

void Kelp(Canvas& c, double x, double height, double lean, Rng& rng) {
    cairo_t* cr = c.Raw();
    for (int strand = 0; strand < 3; ++strand) {
        const double sx = x + strand * 5 - 5;
        c.NewPath();
        cairo_move_to(cr, sx, 446);
        cairo_curve_to(cr, sx + lean * 0.3 + rng.Range(-8, 8), 446 - height * 0.35,
                       sx + lean * 0.7 + rng.Range(-10, 10), 446 - height * 0.7, sx + lean,
                       446 - height + rng.Range(-10, 10));
        c.Stroke(Paint::Solid(palette::Outline), 6.5, true);
        c.Stroke(Paint::Linear(
                     sx - 4, 0, sx + 4, 0,
                     {{0.0, palette::KelpLight}, {0.5, palette::Kelp}, {1.0, palette::KelpDark}}),
                 4.5);
    }
}

// A branching coral: round-capped strokes forking upward, outlined in ink, lit on the left.
void Branch(Canvas& c, double x, double y, double angle, double length, double width, int depth,
            Rng& rng, bool bInk) {
    const double ex = x + std::sin(angle) * length, ey = y - std::cos(angle) * length;
    cairo_t* cr = c.Raw();
    c.NewPath();
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (bInk)
        c.Stroke(Paint::Solid(palette::Outline), width + 2.5);
    else
        c.Stroke(Paint::Linear(ex - width, 0, ex + width, 0,
                               {{0.0, palette::CoralLight},
                                {0.5, palette::Coral},
                                {1.0, Shade(palette::Coral, 0.3f)}}),
                 width);
    if (depth == 0) return;
    for (double side : {-1.0, 1.0})
        Branch(c, ex, ey, angle + side * rng.Range(0.3f, 0.6f), length * rng.Range(0.6f, 0.8f),
               width * 0.75, depth - 1, rng, bInk);
}

void Coral(Canvas& c, double x, double y, double size, int seed) {
    // The same branches twice: first all the ink, then the colour over it.
    for (bool bInk : {true, false}) {
        Rng rng(SeedOf("logo coral", static_cast<std::uint64_t>(seed)));
        Branch(c, x, y, rng.Range(-0.15f, 0.15f), size * 0.45, size * 0.16, 3, rng, bInk);
    }
}

void Floor(Canvas& c) {
    cairo_t* cr = c.Raw();
    c.NewPath();
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 8)
        cairo_line_to(cr, x, 436 + 6 * std::sin(x * 0.02) + 3 * std::sin(x * 0.07 + 1));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    c.Fill(Paint::Linear(
        0, 430, 0, kH,
        {{0.0, palette::SandLight}, {0.35, palette::Sand}, {1.0, palette::SandDark}}));
    Rng rng(SeedOf("logo floor"));
    Kelp(c, 60, 120, 14, rng);
    Kelp(c, 590, 150, -18, rng);
    Kelp(c, 250, 70, 8, rng);
    Rock(c, 10, 408, 90, 44);
    Rock(c, 520, 400, 120, 52);
    Rock(c, 300, 424, 60, 24);
    Coral(c, 150, 446, 34, 1);
    Coral(c, 468, 442, 42, 2);
    Coral(c, 392, 450, 24, 3);
    // Motes drifting in the water.
    for (int i = 0; i < 90; ++i) {
        c.NewPath();
        c.Ellipse(rng.Range(0, kW), rng.Range(30, 420), rng.Range(0.6, 1.4), rng.Range(0.6, 1.4));
        c.Fill(Paint::Solid(palette::Foam, rng.Range(0.1, 0.35)));
    }
}

// The little yellow submarine, heading right, its lamp cutting a cone of light.
void Submarine(Canvas& c, double x, double y) {
    cairo_t* cr = c.Raw();
    c.NewPath();
    c.Polygon({{x + 92, y + 14}, {x + 250, y - 14}, {x + 250, y + 48}});
    c.Fill(Paint::Linear(x + 92, 0, x + 250, 0,
                         {{0.0, palette::FireYellow, 0.35}, {1.0, palette::FireYellow, 0.0}}));
    // Tail fins and propeller.
    c.NewPath();
    c.Polygon({{x + 4, y + 4}, {x + 16, y + 12}, {x + 16, y + 26}, {x + 4, y + 34}});
    c.FillLit(palette::HullShade, x, y, 16, 34, 1.5);
    c.NewPath();
    c.Ellipse(x + 2, y + 19, 3, 9);
    c.FillLit(palette::Steel, x - 1, y + 10, 6, 18, 1.0);
    // Conning tower.
    c.NewPath();
    c.RoundedRect(x + 38, y - 6, 26, 14, 4);
    c.FillLit(palette::Hull, x + 38, y - 6, 26, 14, 1.5);
    c.NewPath();
    cairo_move_to(cr, x + 52, y - 6);
    cairo_line_to(cr, x + 52, y - 16);
    cairo_line_to(cr, x + 60, y - 16);
    c.Stroke(Paint::Solid(palette::Outline), 2.0);
    // Hull.
    c.NewPath();
    c.Ellipse(x + 52, y + 19, 42, 15);
    c.FillLit(palette::Hull, x + 10, y + 4, 84, 30, 1.5);
    c.NewPath();
    c.Ellipse(x + 46, y + 11, 22, 3);
    c.Fill(Paint::Solid(palette::HullLight, 0.8));
    // Portholes.
    for (int i = 0; i < 3; ++i) {
        c.NewPath();
        c.Ellipse(x + 34 + i * 16, y + 20, 4.5, 4.5);
        c.Fill(Paint::Solid(palette::HullShade), true);
        c.Stroke(Paint::Solid(palette::Outline), 1.0);
        c.NewPath();
        c.Ellipse(x + 34 + i * 16, y + 20, 3, 3);
        c.Fill(Paint::Radial(x + 33 + i * 16, y + 19, 0, 3,
                             {{0.0, palette::Foam}, {1.0, palette::Accent}}));
    }
    c.Glow(x + 93, y + 18, 9, palette::FireYellow, 0.9);
}

// "MAROVANE" in gold, lit from the surface.
void Title(Canvas& c) {
    FontFace face = TitleFace();
    const char* text = "MAROVANE";
    const double size = 80, tracking = 4;
    const double width = Canvas::TextAdvance(face, size, text, tracking);
    const double x = (kW - width) / 2, base = 218;
    cairo_t* cr = c.Raw();
    // A halo of surface light behind the letters, then their shadow in the water.
    for (const auto& [w, a] : {std::pair{26.0, 0.05}, {16.0, 0.08}, {9.0, 0.12}}) {
        c.NewPath();
        c.TextPath(face, size, x, base, text, tracking);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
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
    c.Fill(Paint::Linear(0, base - 68, 0, base + 2,
                         {{0.0, palette::HullLight},
                          {0.45, palette::Hull},
                          {0.55, palette::HullShade},
                          {1.0, Mix(palette::HullShade, palette::Hull, 0.5f)}}),
           true);
    // Inside the letters: a glassy sheen over the upper half and two ripples of caustic light.
    c.Save();
    cairo_clip(cr);
    c.NewPath();
    cairo_move_to(cr, 0, base - 80);
    cairo_line_to(cr, kW, base - 80);
    for (int px = kW; px >= 0; px -= 8) cairo_line_to(cr, px, base - 38 + 4 * std::sin(px * 0.05));
    cairo_close_path(cr);
    c.Fill(Paint::Solid(palette::Foam, 0.28));
    for (int k = 0; k < 2; ++k) {
        c.NewPath();
        for (int px = 0; px <= kW; px += 6) {
            const double py = base - 22 + k * 12 + 3 * std::sin(px * 0.08 + k * 2.1);
            if (px == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        c.Stroke(Paint::Solid(palette::HullLight, 0.35), 1.5);
    }
    c.Restore();
    // A thin bright rim on the lit edges.
    c.NewPath();
    c.TextPath(face, size, x - 0.6, base - 0.8, text, tracking);
    c.Stroke(Paint::Solid(palette::HullLight, 0.45), 1.0);
    // A brass rule under the name, fading at its ends.
    c.NewPath();
    c.Rect(x + 10, base + 22, width - 20, 2);
    c.Fill(Paint::Linear(x, 0, x + width, 0,
                         {{0.0, palette::Brass, 0.0},
                          {0.2, palette::BrassLight, 0.9},
                          {0.8, palette::BrassLight, 0.9},
                          {1.0, palette::Brass, 0.0}}));
}

Image Scene() {
    Image img(kW, kH);
    Canvas c(img);
    Water(c);
    FarRidge(c);
    Title(c);
    Submarine(c, 90, 318);
    Floor(c);
    return img;
}

// Columns of bubbles: one strip per column, the pattern repeating every kBubbleRise rows so that
// a strip moved up by that much looks the same. Bubbles fade toward the surface.
Image Bubbles() {
    Image img(kStripW * kColumnCount, kStripH);
    Canvas c(img);
    for (int col = 0; col < kColumnCount; ++col) {
        Rng rng(SeedOf("logo bubbles", static_cast<std::uint64_t>(col)));
        const int count = 3 + static_cast<int>(rng.Uniform() * 2);
        for (int b = 0; b < count; ++b) {
            const double bx = col * kStripW + kStripW / 2.0 + rng.Range(-3.5, 3.5);
            const double r = rng.Range(1.4, 3.6);
            const double phase = rng.Range(0, kBubbleRise);
            for (double by = phase; by < kStripH + r; by += kBubbleRise) {
                const double fade = std::clamp((by - 40.0) / 260.0, 0.0, 1.0);
                if (fade <= 0) continue;
                c.NewPath();
                c.Ellipse(bx, by, r, r);
                c.Fill(Paint::Radial(bx, by, 0, r,
                                     {{0.0, palette::SurfaceLight, 0.15 * fade},
                                      {0.75, palette::SurfaceLight, 0.35 * fade},
                                      {1.0, palette::Foam, 0.85 * fade}}));
                c.NewPath();
                c.Ellipse(bx - r * 0.35, by - r * 0.35, r * 0.3, r * 0.3);
                c.Fill(Paint::Solid(palette::Foam, 0.95 * fade));
            }
        }
    }
    return img;
}

// The bubble columns' layers: each strip rises by one repeat per period, swaying a little.
std::vector<writers::SprLayer> BubbleLayers() {
    std::vector<writers::SprLayer> layers;
    for (int col = 0; col < kColumnCount; ++col) {
        const Column& k = kColumns[col];
        writers::SprLayer layer =
            writers::StillLayer(PartPicture(kBubbles, col * kStripW, 0, kStripW, kStripH, false));
        const float p = kBubblePeriod;
        writers::SetOffsets(layer,
                            {{k.x, 0},
                             {k.x + k.sway, -kBubbleRise * 0.25f},
                             {k.x, -kBubbleRise * 0.5f},
                             {k.x - k.sway, -kBubbleRise * 0.75f},
                             {k.x, float(-kBubbleRise)}},
                            {0, p * 0.25f, p * 0.5f, p * 0.75f, p}, true, true);
        layers.push_back(layer);
    }
    return layers;
}

writers::SprLayer SceneLayer() {
    // Two offset keys: the second, at the end of the hold, gives the logo its length.
    writers::SprLayer layer = writers::StillLayer(WholePicture(kScene, kW, kH, false));
    writers::SetOffsets(layer, {{0, 0}, {0, 0}}, {0, kHold}, false, false);
    return layer;
}

void MakeLogo(datagen::JobOutput& out) {
    out.Write(kScene, writers::WriteJpeg(Opaque(Scene()), {92, false}));
    writers::TgaOptions tga;
    tga.bpp = 32;
    tga.rle = true;
    out.Write(kBubbles, writers::WriteTga(WithAlpha(Bubbles()), tga));
    out.Write(kBlack,
              writers::PackBmp(writers::WriteBmp24(writers::RgbaImage(kW, kH, {0, 0, 0, 255}))));

    writers::SprSprite logo{"LOGO", {}};
    writers::SprAction hold{"0", {}};
    for (const writers::SprLayer& l : BubbleLayers()) hold.layers.emplace_back(l);
    hold.layers.emplace_back(SceneLayer()); // the last layer is drawn first: the scene behind
    logo.actions.push_back(hold);

    writers::SprLayer black = writers::StillLayer(WholePicture(kBlack, kW, kH, false));
    writers::SetAlphas(black, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
    writers::SprSprite fadeIn{"FADE_IN", {writers::SingleLayerAction("IN", black)}};

    writers::SprAction leave{"OUT", {}};
    for (writers::SprLayer l : BubbleLayers()) {
        writers::SetAlphas(l, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
        leave.layers.emplace_back(l);
    }
    writers::SprLayer scene = writers::StillLayer(WholePicture(kScene, kW, kH, false));
    writers::SetAlphas(scene, {1.0f, 0.0f}, {0.0f, kFade}, false, true);
    leave.layers.emplace_back(scene);
    writers::SprSprite fadeOut{"FADE_OUT", {leave}};

    out.Write(kCollection, writers::WriteGan({{logo, fadeIn, fadeOut}}));
}

} // namespace

DATAGEN_MODULE(logo) {
    manifest.AddJob({{kCollection, FileKind::Collection},
                     {kScene, FileKind::Picture},
                     {kBubbles, FileKind::Picture},
                     {kBlack, FileKind::Picture}},
                    &MakeLogo, 4);
}
