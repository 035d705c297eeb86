// "data\demo.gan": the shared collection the game loads at start-up into the framework. Nothing
// looks anything up in it, so it holds one small sprite: a bubble that wobbles as it shimmers.
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/writers/TgaWriter.h"

#include <cmath>

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr const char* kCollection = "data\\demo.gan";
constexpr const char* kPicture = "data\\demo.tga";
constexpr int kSize = 16, kFrames = 4;

Image Bubble() {
    Image img(kSize * kFrames, kSize);
    Canvas c(img);
    for (int f = 0; f < kFrames; ++f) {
        const double squash = 0.6 * std::sin(f * 3.14159265 / 2);
        const double cx = f * kSize + kSize / 2.0, cy = kSize / 2.0;
        c.NewPath();
        c.Ellipse(cx, cy, 6.0 + squash, 6.0 - squash);
        c.Fill(Paint::Radial(cx, cy, 0, 6.5,
                             {{0.0, palette::SurfaceLight, 0.15},
                              {0.75, palette::SurfaceLight, 0.35},
                              {1.0, palette::Foam, 0.9}}));
        c.NewPath();
        c.Ellipse(cx - 2.2, cy - 2.4 + squash * 0.5, 1.6, 1.2);
        c.Fill(Paint::Solid(palette::Foam, 0.95));
    }
    return img;
}

void MakeDemo(datagen::JobOutput& out) {
    writers::TgaOptions tga;
    tga.bpp = 32;
    out.Write(kPicture, writers::WriteTga(WithAlpha(Bubble()), tga));
    std::vector<writers::SprPicture> frames;
    for (int f = 0; f < kFrames; ++f)
        frames.push_back(PartPicture(kPicture, f * kSize, 0, kSize, kSize, false));
    writers::SprSprite bubble{
        "BUBBLE", {writers::SingleLayerAction("0", writers::AnimatedLayer(frames, 0.15f, true))}};
    out.Write(kCollection, writers::WriteGan({{bubble}}));
}

} // namespace

DATAGEN_MODULE(demo) {
    manifest.AddJob({{kCollection, FileKind::Collection}, {kPicture, FileKind::Picture}},
                    &MakeDemo);
}
