// The game's palette (docs/art-direction.md gives the reasons): named colours, every one exact in
// RGB565 (red and blue multiples of 8, green a multiple of 4), so a colour written into a picture
// reads back from the 16-bit screen unchanged and can serve as a key where needed. Black (0,0,0)
// is kept for the colour key alone; magenta is never used.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace datagen::draw {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
    constexpr std::uint32_t Packed() const { return (r << 16) | (g << 8) | b; } // 0x00RRGGBB
};

constexpr std::uint16_t To565(Rgb c) {
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}
constexpr bool IsExact565(Rgb c) {
    return c.r % 8 == 0 && c.g % 4 == 0 && c.b % 8 == 0;
}
// The exact 565 colour nearest to c.
Rgb Snap565(Rgb c);
// Opaque art must never read back as the black key: such colours become the darkest safe one.
Rgb KeySafe(Rgb c);

// a + (b - a) t, t in [0, 1].
Rgb Mix(Rgb a, Rgb b, float t);
// Toward the shadow colour (a cool, dark blue), by t.
Rgb Shade(Rgb c, float t);
// Toward the light colour (pale sea foam), by t.
Rgb Light(Rgb c, float t);
// Seen through `depth` (0 .. 1) of water: bluer and flatter, as far layers are drawn.
Rgb ThroughWater(Rgb c, float depth);

namespace palette {

// The key colour of every keyed picture and font background. Never used for art.
inline constexpr Rgb Key{0, 0, 0};
// The darkest colour opaque art may use (reads back as 565 (1,1,1), never the key).
inline constexpr Rgb NearBlack{8, 4, 8};
// Outlines: a deep ink blue rather than black.
inline constexpr Rgb Outline{16, 20, 40};

// Water, from the abyss up to the surface light.
inline constexpr Rgb Abyss{8, 16, 40};
inline constexpr Rgb Deep{16, 40, 72};
inline constexpr Rgb MidWater{24, 72, 112};
inline constexpr Rgb Shallow{48, 120, 160};
inline constexpr Rgb SurfaceLight{120, 200, 224};
inline constexpr Rgb Foam{216, 240, 248};

// Sea floor.
inline constexpr Rgb SandDark{72, 56, 40};
inline constexpr Rgb Sand{144, 116, 80};
inline constexpr Rgb SandLight{200, 172, 128};
inline constexpr Rgb RockDark{40, 44, 56};
inline constexpr Rgb Rock{72, 80, 96};
inline constexpr Rgb RockLight{120, 132, 144};

// Life.
inline constexpr Rgb KelpDark{24, 64, 40};
inline constexpr Rgb Kelp{48, 112, 64};
inline constexpr Rgb KelpLight{104, 168, 88};
inline constexpr Rgb Coral{232, 112, 96};
inline constexpr Rgb CoralLight{248, 168, 136};
inline constexpr Rgb CoralViolet{152, 80, 144};

// The player's submarine: warm yellow with a teal accent, the warmest thing in the sea.
inline constexpr Rgb HullShade{176, 120, 24};
inline constexpr Rgb Hull{240, 192, 48};
inline constexpr Rgb HullLight{248, 228, 128};
inline constexpr Rgb Accent{40, 184, 176};

// Enemies: red machines and grey steel.
inline constexpr Rgb EnemyDark{112, 24, 32};
inline constexpr Rgb Enemy{192, 56, 48};
inline constexpr Rgb EnemyLight{240, 112, 80};
inline constexpr Rgb SteelDark{56, 60, 72};
inline constexpr Rgb Steel{104, 112, 128};
inline constexpr Rgb SteelLight{168, 176, 192};

// Shots, fire and smoke.
inline constexpr Rgb ShotCyan{120, 232, 248};
inline constexpr Rgb Energy{232, 248, 248};
inline constexpr Rgb FireYellow{248, 224, 96};
inline constexpr Rgb FireOrange{248, 152, 40};
inline constexpr Rgb Smoke{96, 104, 112};

// Interface: navy glass panels in a brass frame.
inline constexpr Rgb PanelDark{16, 36, 64};
inline constexpr Rgb Panel{32, 64, 104};
inline constexpr Rgb PanelLight{64, 108, 152};
inline constexpr Rgb BrassDark{136, 96, 40};
inline constexpr Rgb Brass{216, 176, 88};
inline constexpr Rgb BrassLight{248, 224, 152};

// Font glyph colours. Fonts are recoloured by exact 565 match, so these are what the scenes
// compare against: white as loaded, and the GUI's four pictures.
inline constexpr Rgb GlyphWhite{255, 255, 255};
inline constexpr Rgb GlyphDark{16, 16, 16};
inline constexpr Rgb GlyphRed{248, 0, 0};
inline constexpr Rgb GlyphSky{120, 200, 248};

} // namespace palette

struct NamedColour {
    std::string_view name;
    Rgb colour;
};
// Every palette colour, for the art direction's table and its checks.
const std::vector<NamedColour>& PaletteColours();

} // namespace datagen::draw
