// The 21 backgrounds of play ("Data\BG01.spr" .. "Data\BG21.spr", one per campaign mission;
// survival plays over BG20), each a place of the campaign's map drawn in six bands.
//
// How play draws them: action 0 has 12 layers; background band n is layers 2n and 2n + 1,
// drawn from band 5 (the water, farthest) to band 0 between the object layers; band 2 (layers 4
// and 5) lies right behind the ships and holds the sea floor, whose line is y = 420; band 1 is
// in front of them (kept low and sparse); band 0 is added as light. The two layers of a band
// never overlap (the lower part of the screen and the upper part), so their order does not
// matter. Every layer has an offset key at 0; the scrolling ones move left by one period of
// their picture (640 pixels) over a loop, interpolated, and the picture repeats after a period,
// so the loop has no seam. Layer 4's track gives the floor's speed, which floor enemies ride:
// -40 pixels a second.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/Pictures.h"
#include "tools/datagen/draw/Seascape.h"
#include "tools/datagen/draw/SpriteParts.h"
#include "tools/datagen/modules/PlayPlaces.h"
#include "tools/writers/JpegWriter.h"

#include <cstdio>

namespace {

using datagen::FileKind;
using namespace datagen::draw;

constexpr double kPeriod = 640;
constexpr int kStrip = static_cast<int>(kPeriod) + 640;

// Speeds in pixels a second of the bands (0 .. 5) and of the drift within band 0.
constexpr float kBandSpeed[6] = {-4, -72, -40, -18, -7, 0};
constexpr float kDriftSpeed = -14;

writers::SprLayer Scrolling(const writers::SprPicture& picture, float y, float speed) {
    writers::SprLayer layer = writers::StillLayer(picture);
    if (speed == 0) {
        writers::SetOffsets(layer, {{0, y}}, {0.0f}, false, false);
        return layer;
    }
    const float period = static_cast<float>(kPeriod);
    writers::SetOffsets(layer, {{0, y}, {-period, y}}, {0.0f, period / -speed}, true, true);
    return layer;
}

void DeclareBackground(datagen::Manifest& m, int mission, const Seascape& s) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "Data\\BG\\BG%02d", mission);
    const std::string water = std::string(stem) + "_Water.jpg";
    m.AddFile(
        water, FileKind::Picture,
        [s] {
            Image img(640, 480);
            Canvas c(img);
            PaintWater(c, s);
            return writers::WriteJpeg(Opaque(img), {90, false});
        },
        2);

    FrameSheet atlas(std::string(stem) + ".jpg", kStrip, 16);
    using Painter = void (*)(Canvas&, const Seascape&, double);
    auto strip = [&](int h, Painter paint) {
        return atlas.Add(kStrip, h, [s, paint](Canvas& c) { paint(c, s, kPeriod); });
    };
    const bool bRoof = s.ceiling != Ceiling::None;
    const auto blank = atlas.Add(16, 16, [](Canvas&) {});
    const auto light = strip(kLightH, &PaintLight);
    const auto drift = strip(kLightH, &PaintDrift);
    const auto fore = strip(kForeH, &PaintFore);
    const auto floor = strip(kFloorH, &PaintFloor);
    const auto middle = strip(kMiddleH, &PaintMiddle);
    const auto far = strip(kFarH, &PaintFar);
    const bool bTips = s.ceiling == Ceiling::Rock || s.ceiling == Ceiling::Ice;
    const auto tips = bTips ? strip(kTipsH, &PaintTips) : blank;
    const auto roof = bRoof ? strip(kRoofH, &PaintRoof) : blank;
    const auto middleRoof = bRoof ? strip(kMiddleRoofH, &PaintMiddleRoof) : blank;
    const auto farRoof = bRoof ? strip(kFarRoofH, &PaintFarRoof) : blank;
    atlas.Declare(m, 6);

    auto upper = [&](const writers::SprPicture& p, int band) {
        return Scrolling(p, 0, p == blank ? 0 : kBandSpeed[band]);
    };
    std::vector<writers::SprLayer> layers{
        Scrolling(light, 0, kBandSpeed[0]),
        Scrolling(drift, 0, kDriftSpeed),
        Scrolling(fore, kForeTop, kBandSpeed[1]),
        upper(tips, 1),
        Scrolling(floor, kFloorTop, kBandSpeed[2]), // layer 4: the floor's speed
        upper(roof, 2),
        Scrolling(middle, kMiddleTop, kBandSpeed[3]),
        upper(middleRoof, 3),
        Scrolling(far, kFarTop, kBandSpeed[4]),
        upper(farRoof, 4),
        Scrolling(PartPicture(water, 0, 200, 640, 280, false), 200, 0),
        Scrolling(PartPicture(water, 0, 0, 640, 200, false), 0, 0),
    };
    const std::string name = std::string(stem).substr(8);
    const writers::SprSprite sprite{name, {LayeredAction("0", std::move(layers))}};
    m.AddFile(GetBackgroundFile(mission), FileKind::Sprite,
              [sprite] { return writers::WriteSpr(sprite); });
}

} // namespace

DATAGEN_MODULE(play_backgrounds) {
    const std::vector<Seascape> places = datagen::play::CampaignPlaces();
    for (int mission = 1; mission <= 21; ++mission)
        DeclareBackground(manifest, mission, places[static_cast<std::size_t>(mission - 1)]);
}
