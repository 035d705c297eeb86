// The play field's scenery, band by band: painters of the water, far ridges, the middle
// distance, the sea floor with its props, cave ceilings, the foreground and the light, in the
// look of one place (a Seascape: its water, rock, ground, what grows or stands there). Every
// painter but the water's draws a strip that repeats every `period` pixels across its width, so
// that a layer scrolled left by one period looks as it did: the backgrounds loop seamlessly.
// Strips are drawn from their own top-left; the comment of each says where it sits on screen.
#pragma once

#include "tools/datagen/draw/Canvas.h"

#include <string>

namespace datagen::draw {

enum class Far { Hills, Peaks, Bergs, Towers };
enum class Middle { Kelp, Rocks, Coral, Crystals, Ruins, Pipes, Weed };
enum class Ground { Sand, Basalt, Ice, Metal };
enum class Ceiling { None, Rock, Ice, Roots, Girders };
enum class Drift { Motes, Embers, Snow, Plankton };

// Props standing on the floor, any combination.
enum Prop : unsigned {
    kKelp = 1u << 0,
    kCoral = 1u << 1,
    kRocks = 1u << 2,
    kVents = 1u << 3,
    kCrystals = 1u << 4,
    kWrecks = 1u << 5,
    kPipes = 1u << 6,
    kDomes = 1u << 7,
    kLamps = 1u << 8,
    kLava = 1u << 9,
    kWeed = 1u << 10,
    kIceBlocks = 1u << 11,
    kGirders = 1u << 12,
    kAnemones = 1u << 13,
};

struct Seascape {
    std::string name;         // seeds every scattering
    Rgb surface, water, deep; // the water from the top through the middle to the bottom
    Rgb rock;                 // the place's stone (rock, basalt, ice, steel)
    Rgb glow;                 // lamps, lava, embers, crystals' light
    double shafts = 0.16;     // strength of the light from the surface; 0 for none
    Far far = Far::Hills;
    Middle middle = Middle::Rocks;
    Ground ground = Ground::Sand;
    unsigned props = kRocks;
    Ceiling ceiling = Ceiling::None;
    Drift drift = Drift::Motes;
};

// Heights of the strips and their tops on the screen.
inline constexpr int kFarTop = 200, kFarH = 240;          // far ridges, y 200 .. 440
inline constexpr int kMiddleTop = 224, kMiddleH = 224;    // middle distance, y 224 .. 448
inline constexpr int kFloorTop = 336, kFloorH = 144;      // the sea floor, y 336 .. 480 (line 420)
inline constexpr int kForeTop = 400, kForeH = 80;         // foreground, y 400 .. 480
inline constexpr int kFarRoofH = 176, kMiddleRoofH = 144; // ceilings from y 0
inline constexpr int kRoofH = 112, kTipsH = 48;
inline constexpr int kLightH = 432; // light and drift, y 0 .. 432

// The water: 640 x 480, still.
void PaintWater(Canvas& c, const Seascape& s);
// Strips `period + 640` wide.
void PaintFar(Canvas& c, const Seascape& s, double period);
void PaintMiddle(Canvas& c, const Seascape& s, double period);
void PaintFloor(Canvas& c, const Seascape& s, double period);
void PaintFore(Canvas& c, const Seascape& s, double period);
// Ceilings at three depths and the tips hanging in front; nothing when the place has none.
void PaintFarRoof(Canvas& c, const Seascape& s, double period);
void PaintMiddleRoof(Canvas& c, const Seascape& s, double period);
void PaintRoof(Canvas& c, const Seascape& s, double period);
void PaintTips(Canvas& c, const Seascape& s, double period);
// Additive light: shafts from the surface (or heat from below), and drifting motes.
void PaintLight(Canvas& c, const Seascape& s, double period);
void PaintDrift(Canvas& c, const Seascape& s, double period);

} // namespace datagen::draw
