/*
 * Builds the table of background looks for the campaign, one Seascape for each of twenty-one
 * missions. An entry gives a name, five colours, a number, the far band, the middle band, the
 * ground, a set of flags and, where needed, a ceiling and a drift. Groups of missions share the
 * water tints and local colours, so one change to a tint reaches several places. The list is built
 * anew on each call and returned by value.
 */
#include "tools/datagen/modules/PlayPlaces.h"

namespace datagen::play {

using namespace draw;

namespace {

// Second colours of the entries: kWarmWater serves missions 1 and 7, kBayWater 2, 3 and, mixed
// with Kelp, 6, and kDeepBlue mission 8 alone.
const Rgb kWarmWater{40, 112, 152}, kBayWater{40, 128, 152}, kDeepBlue{16, 56, 104};
// kLavaWater also goes into the first colour of missions 9 to 11, so changing it shifts two of
// their colours at once.
const Rgb kCaveWater{16, 44, 64}, kLavaWater{56, 40, 56}, kIceWater{40, 100, 144};
// Missions 17 to 20 use this, the last mixed with Smoke; mission 21 mixes its own from Abyss.
const Rgb kEmpireWater{32, 48, 80};

} // namespace

// Position is the only link to a mission: mission n is element n - 1, so mission 9, Magma Cave, is
// element 8. Inserting or moving an entry shifts the look of the missions after it.
std::vector<Seascape> CampaignPlaces() {
    using namespace palette;
    // Fourth colours: basalt for missions 9 to 12, ice for 13, 14 and 16, steel for 18 to 21.
    const Rgb basalt{48, 44, 52}, ice = Mix(Foam, SurfaceLight, 0.5f), steel = SteelDark;
    // Fifth colours: lava for missions 9 to 12, teal for 1, red for 17 to 19 and 21.
    const Rgb lava = FireOrange, teal = Accent, red = EnemyLight;
    // Fields are filled by position, so an entry with a drift but no roof must still write
    // Ceiling::None, as mission 1 does; entries that stop early leave the rest to Seascape's
    // defaults. The flags are joined with |, so their order does not matter.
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

} // namespace datagen::play
