/*
 * Keeps picture colours clear of the black key and blends them for shading. Shade, Light and
 * ThroughWater all end in Mix, which runs the clamped Lerp on each channel. A blend is rounded to
 * whole 8-bit values, not to RGB565, so a colour that must read back exactly still has to go
 * through Snap565.
 */
#include "tools/datagen/draw/Palette.h"

#include <algorithm>
#include <cmath>

namespace datagen::draw {

namespace {

// Rounds to the nearest multiple of step. The clamp matters at the top: 252 in steps of 8 rounds
// to 256, which would wrap to 0 in a byte, and becomes 248 instead.
std::uint8_t SnapChannel(int v, int step, int max) {
    const int snapped = static_cast<int>(std::lround(static_cast<double>(v) / step)) * step;
    return static_cast<std::uint8_t>(std::clamp(snapped, 0, max));
}

std::uint8_t Lerp(std::uint8_t a, std::uint8_t b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

} // namespace

Rgb Snap565(Rgb c) {
    return {SnapChannel(c.r, 8, 248), SnapChannel(c.g, 4, 252), SnapChannel(c.b, 8, 248)};
}

// To565 gives 0 for anything below (8, 4, 8) in all three channels, so (7, 3, 7) is replaced while
// (0, 4, 0) passes unchanged.
Rgb KeySafe(Rgb c) {
    return To565(c) == 0 ? palette::NearBlack : c;
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)};
}

Rgb Shade(Rgb c, float t) {
    return Mix(c, palette::Outline, t);
}

Rgb Light(Rgb c, float t) {
    return Mix(c, palette::Foam, t);
}

Rgb ThroughWater(Rgb c, float depth) {
    // Water swallows red first: mix toward the mid-water blue, and flatten contrast.
    const Rgb bluer{static_cast<std::uint8_t>(c.r * (1.0f - 0.5f * depth)), c.g,
                    static_cast<std::uint8_t>(std::min(255.0f, c.b * (1.0f + 0.2f * depth)))};
    // Rock (72, 80, 96) at depth 0.85 first turns to (41, 80, 112), then moves 0.595 of the way to
    // MidWater, giving (31, 75, 112).
    return Mix(bluer, palette::MidWater, depth * 0.7f);
}

const std::vector<NamedColour>& PaletteColours() {
    using namespace palette;
    // Built on the first call and kept, so the returned reference stays valid. Key and GlyphWhite
    // are not listed.
    static const std::vector<NamedColour> colours{
        {"NearBlack", NearBlack},
        {"Outline", Outline},
        {"Abyss", Abyss},
        {"Deep", Deep},
        {"MidWater", MidWater},
        {"Shallow", Shallow},
        {"SurfaceLight", SurfaceLight},
        {"Foam", Foam},
        {"SandDark", SandDark},
        {"Sand", Sand},
        {"SandLight", SandLight},
        {"RockDark", RockDark},
        {"Rock", Rock},
        {"RockLight", RockLight},
        {"KelpDark", KelpDark},
        {"Kelp", Kelp},
        {"KelpLight", KelpLight},
        {"Coral", Coral},
        {"CoralLight", CoralLight},
        {"CoralViolet", CoralViolet},
        {"HullShade", HullShade},
        {"Hull", Hull},
        {"HullLight", HullLight},
        {"Accent", Accent},
        {"EnemyDark", EnemyDark},
        {"Enemy", Enemy},
        {"EnemyLight", EnemyLight},
        {"SteelDark", SteelDark},
        {"Steel", Steel},
        {"SteelLight", SteelLight},
        {"ShotCyan", ShotCyan},
        {"Energy", Energy},
        {"FireYellow", FireYellow},
        {"FireOrange", FireOrange},
        {"Smoke", Smoke},
        {"PanelDark", PanelDark},
        {"Panel", Panel},
        {"PanelLight", PanelLight},
        {"BrassDark", BrassDark},
        {"Brass", Brass},
        {"BrassLight", BrassLight},
        {"GlyphDark", GlyphDark},
        {"GlyphRed", GlyphRed},
        {"GlyphSky", GlyphSky},
    };
    return colours;
}

} // namespace datagen::draw
