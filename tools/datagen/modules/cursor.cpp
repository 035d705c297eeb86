// "data\MV_CURSOR.spr": the mouse cursor of the menu scenes. Action 0 is the plain arrow, a brass
// pointer with an ink outline; action 1, shown over a control, is the same arrow with a ring of
// sea-foam light pulsing round its tip. The scenes draw the cursor at the mouse point, so every
// layer's offset is minus the hot spot, the arrow's tip. Soft edges: 32-bit pictures with alpha.
#include "frontend/MenuCursor.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/SpriteParts.h"

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr const char* kPicture = "data\\MV_CURSOR.tga";

constexpr int kCell = 32;    // every frame's cell in the picture
constexpr double kTip = 9.5; // the tip's place in a cell (pixel centre of (9, 9))
constexpr int kRingFrames = 4;
constexpr float kRingFrame = 0.12f;

void Arrow(Canvas& c, double ox, double oy) {
    const double x = ox + kTip - 0.5, y = oy + kTip - 0.5;
    const std::vector<std::pair<double, double>> shape = {{x, y},
                                                          {x, y + 17},
                                                          {x + 4.2, y + 13.2},
                                                          {x + 7.4, y + 20},
                                                          {x + 10.2, y + 18.8},
                                                          {x + 7.2, y + 12.2},
                                                          {x + 12.6, y + 12.2}};
    c.NewPath();
    c.Polygon(shape);
    c.Stroke(Paint::Solid(palette::Outline), 2.6, true);
    c.Fill(Paint::Linear(
        x, y, x + 10, y + 18,
        {{0.0, palette::BrassLight}, {0.5, palette::Brass}, {1.0, palette::BrassDark}}));
    c.NewPath();
    c.Polygon({{x + 1.6, y + 3.5}, {x + 1.6, y + 12}, {x + 4, y + 9.6}});
    c.Fill(Paint::Solid(palette::Foam, 0.55));
}

void Ring(Canvas& c, double ox, double oy, int frame) {
    const double grow = static_cast<double>(frame) / kRingFrames;
    const double r = 4.5 + 4.0 * grow;
    c.NewPath();
    c.Ellipse(ox + kTip, oy + kTip, r, r);
    c.Stroke(Paint::Solid(palette::Foam, 0.9 - 0.6 * grow), 2.0);
    c.Glow(ox + kTip, oy + kTip, 5.0, palette::SurfaceLight, 0.35);
}

} // namespace

DATAGEN_MODULE(cursor) {
    // Cell 0: the arrow; cells 1..: the arrow with the ring at each step of its pulse.
    FrameSheet sheet(kPicture, kCell * (1 + kRingFrames), 0);
    const writers::SprPicture arrow = sheet.Add(kCell, kCell, [](Canvas& c) { Arrow(c, 0, 0); });
    const auto pulse = sheet.AddFrames(kRingFrames, kCell, kCell, [](Canvas& c, int f) {
        Ring(c, 0, 0, f);
        Arrow(c, 0, 0);
    });
    sheet.Declare(manifest);

    manifest.AddFile(MenuCursor::kSpriteFile, FileKind::Sprite, [arrow, pulse] {
        const float hot = -static_cast<float>(static_cast<int>(kTip));
        writers::SprLayer plain = PlacedLayer(arrow, hot, hot);
        writers::SprLayer over = writers::AnimatedLayer(pulse, kRingFrame, true);
        writers::SetOffsets(over, {{hot, hot}}, {0.0f}, false, false);
        writers::SprSprite cursor{
            "MV_CURSOR",
            {writers::SingleLayerAction("0", plain), writers::SingleLayerAction("1", over)}};
        return writers::WriteSpr(cursor);
    });
}
