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

const Rgb kWarmWater{40, 112, 152}, kBayWater{40, 128, 152}, kDeepBlue{16, 56, 104};
const Rgb kCaveWater{16, 44, 64}, kLavaWater{56, 40, 56}, kIceWater{40, 100, 144};
const Rgb kEmpireWater{32, 48, 80};

std::vector<Seascape> Places() {
    using namespace palette;
    const Rgb basalt{48, 44, 52}, ice = Mix(Foam, SurfaceLight, 0.5f), steel = SteelDark;
    const Rgb lava = FireOrange, teal = Accent, red = EnemyLight;
    return {
        {"Federation's Under Water Base", Shallow, kWarmWater, Deep, Rock, teal, 0.18, Far::Towers,
         Middle::Kelp, Ground::Sand, kDomes | kLamps | kRocks | kKelp, Ceiling::None,
         Drift::Plankton},
        {"Green Hill's Bay", Mix(Shallow, SurfaceLight, 0.2f), kBayWater, MidWater, Rock,
         FireYellow, 0.22, Far::Hills, Middle::Kelp, Ground::Sand, kKelp | kRocks | kCoral | kWeed},
        {"Green Hill Peninsula", Shallow, kBayWater, Deep, RockLight, FireYellow, 0.2, Far::Hills,
         Middle::Rocks, Ground::Sand, kRocks | kKelp | kAnemones | kWeed},
        {"Green Hill's Under Water Cave", MidWater, kCaveWater, Abyss, Rock, Accent, 0.06,
         Far::Hills, Middle::Rocks, Ground::Sand, kRocks | kAnemones | kCrystals, Ceiling::Rock},
        {"Thick Wood's Under Water Cave", MidWater, kCaveWater, Abyss, RockDark, KelpLight, 0.06,
         Far::Hills, Middle::Weed, Ground::Sand, kRocks | kWeed | kKelp, Ceiling::Roots},
        {"Thick Wood's Bay", Mix(Shallow, Kelp, 0.2f), Mix(kBayWater, Kelp, 0.2f), Deep, Rock,
         FireYellow, 0.2, Far::Hills, Middle::Kelp, Ground::Sand, kKelp | kWeed | kRocks,
         Ceiling::Roots},
        {"Junkle Island's Field", Mix(Shallow, SurfaceLight, 0.15f), kWarmWater, MidWater, Rock,
         FireYellow, 0.22, Far::Hills, Middle::Coral, Ground::Sand,
         kCoral | kAnemones | kWeed | kKelp},
        {"Aqualica Ocean", Shallow, kDeepBlue, Abyss, RockLight, SurfaceLight, 0.16, Far::Hills,
         Middle::Rocks, Ground::Sand, kRocks | kWrecks | kAnemones},
        {"Magma Cave", Mix(kLavaWater, FireOrange, 0.15f), kLavaWater, Outline, basalt, lava, 0,
         Far::Peaks, Middle::Rocks, Ground::Basalt, kLava | kVents | kRocks, Ceiling::Rock,
         Drift::Embers},
        {"Magma Ocean", Mix(kLavaWater, Shallow, 0.35f), kLavaWater, Outline, basalt, lava, 0.08,
         Far::Peaks, Middle::Rocks, Ground::Basalt, kLava | kVents, Ceiling::None, Drift::Embers},
        {"Vlocano Field", Mix(kLavaWater, Shallow, 0.45f), Mix(kLavaWater, Deep, 0.4f), Outline,
         basalt, lava, 0.1, Far::Peaks, Middle::Rocks, Ground::Basalt, kVents | kRocks | kLava,
         Ceiling::None, Drift::Embers},
        {"Vlocano Island", Mix(Shallow, FireOrange, 0.1f), Mix(kLavaWater, Deep, 0.5f), Abyss,
         basalt, lava, 0.14, Far::Peaks, Middle::Rocks, Ground::Basalt, kRocks | kVents | kAnemones,
         Ceiling::None, Drift::Motes},
        {"Arctica Ocean", Mix(Shallow, SurfaceLight, 0.35f), kIceWater, Deep, ice, SurfaceLight,
         0.2, Far::Bergs, Middle::Rocks, Ground::Ice, kIceBlocks | kRocks, Ceiling::Ice,
         Drift::Snow},
        {"Frozen Cave", Shallow, Mix(kIceWater, Deep, 0.5f), Abyss, ice, ShotCyan, 0.08, Far::Bergs,
         Middle::Crystals, Ground::Ice, kIceBlocks | kCrystals, Ceiling::Ice, Drift::Snow},
        {"Mirror Cave", Mix(Deep, CoralViolet, 0.2f), Mix(kCaveWater, CoralViolet, 0.15f), Abyss,
         RockDark, CoralLight, 0.05, Far::Peaks, Middle::Crystals, Ground::Basalt,
         kCrystals | kRocks, Ceiling::Rock, Drift::Plankton},
        {"Froze Bay", Mix(Shallow, SurfaceLight, 0.45f), kIceWater, MidWater, ice, SurfaceLight,
         0.22, Far::Bergs, Middle::Rocks, Ground::Ice, kIceBlocks | kRocks | kWeed, Ceiling::Ice,
         Drift::Snow},
        {"Chaos Empire's Battle Field", Mix(Shallow, Smoke, 0.3f), kEmpireWater, Abyss, Rock, red,
         0.1, Far::Hills, Middle::Ruins, Ground::Sand, kWrecks | kRocks | kGirders, Ceiling::None,
         Drift::Motes},
        {"Chaos Empire's Base", Mix(Deep, Smoke, 0.3f), kEmpireWater, Abyss, steel, red, 0.08,
         Far::Towers, Middle::Pipes, Ground::Metal, kGirders | kLamps | kPipes, Ceiling::None},
        {"Chaos Empire's Command Center", Mix(Deep, Enemy, 0.1f), kEmpireWater, Outline, steel, red,
         0.05, Far::Towers, Middle::Ruins, Ground::Metal, kLamps | kGirders | kPipes,
         Ceiling::Girders},
        {"Chaos Empire's Marine Factory", Mix(Deep, Smoke, 0.4f), Mix(kEmpireWater, Smoke, 0.2f),
         Abyss, steel, FireYellow, 0.06, Far::Towers, Middle::Pipes, Ground::Metal,
         kPipes | kVents | kLamps, Ceiling::Girders, Drift::Embers},
        {"Chaos Empire's Secret Base", Mix(Abyss, Enemy, 0.2f), Mix(Abyss, EnemyDark, 0.3f),
         Outline, steel, red, 0, Far::Towers, Middle::Pipes, Ground::Metal,
         kLamps | kGirders | kWrecks, Ceiling::Rock, Drift::Embers},
    };
}

} // namespace

namespace {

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
    const std::vector<Seascape> places = Places();
    for (int mission = 1; mission <= 21; ++mission)
        DeclareBackground(manifest, mission, places[static_cast<std::size_t>(mission - 1)]);
}
