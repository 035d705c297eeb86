// "data\demo.gan": the shared collection the game loads at start-up into the framework. Nothing
// looks anything up in it, so it holds one small sprite: a bubble that wobbles as it shimmers.
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"

#include <cmath>

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr const char* kCollection = "data\\demo.gan";
constexpr const char* kPicture = "data\\demo.tga";
constexpr int kSize = 16, kFrames = 4;

// A bubble that squashes and stretches a little as it shimmers.
void PaintBubble(Canvas& c, int frame) {
    const double squash = 0.6 * std::sin(frame * 3.14159265 / 2);
    const double cx = kSize / 2.0, cy = kSize / 2.0;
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

} // namespace

DATAGEN_MODULE(demo) {
    FrameSheet sheet(kPicture, kSize * kFrames, 0);
    const auto frames = sheet.AddFrames(kFrames, kSize, kSize, &PaintBubble);
    sheet.Declare(manifest);
    manifest.AddFile(kCollection, FileKind::Collection, [frames] {
        writers::SprSprite bubble{
            "BUBBLE",
            {writers::SingleLayerAction("0", writers::AnimatedLayer(frames, 0.15f, true))}};
        return writers::WriteGan({{bubble}});
    });
}
