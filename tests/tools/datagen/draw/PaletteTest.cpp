/*
 * Tests that the palette survives 16-bit 565 colour and stays clear of the all-zero key, and that
 * the shading helpers blend between fixed end colours as their amount goes from 0 to 1.
 */
#include "tools/datagen/draw/Palette.h"

#include <gtest/gtest.h>

namespace datagen::draw {
namespace {

TEST(Palette, EveryColourIsExactIn565NeverTheKeyAndNeverMagenta) {
    for (const NamedColour& c : PaletteColours()) {
        EXPECT_TRUE(IsExact565(c.colour)) << c.name;
        EXPECT_NE(To565(c.colour), 0) << c.name << " reads back as the key";
        EXPECT_NE(c.colour.Packed(), 0xFF00FFu) << c.name;
    }
    EXPECT_EQ(palette::Key.Packed(), 0u);
}

TEST(Palette, SnapsToExact565AndKeepsArtOffTheKey) {
    EXPECT_EQ(Snap565({255, 255, 255}), (Rgb{248, 252, 248}));
    // Red and blue snap to steps of 8, green to steps of 4, halves upward: blue 4 becomes 8, while
    // red 3 and green 1 become 0.
    EXPECT_EQ(Snap565({3, 1, 4}), (Rgb{0, 0, 8}));
    EXPECT_EQ(Snap565({12, 6, 100}), (Rgb{16, 8, 104}));
    // 565 drops the low bits, so 7, 3, 7 would pack to 0, the key; red 8 is the first that does
    // not.
    EXPECT_EQ(KeySafe({7, 3, 7}), palette::NearBlack);
    EXPECT_EQ(KeySafe({8, 0, 0}), (Rgb{8, 0, 0}));
    EXPECT_EQ(To565({255, 255, 255}), 0xFFFF);
    EXPECT_EQ(To565({248, 0, 0}), To565({255, 0, 0})); // fonts match recolours in 565
}

TEST(Palette, ShadingMovesTowardTheShadowAndLightTowardTheFoam) {
    const Rgb base = palette::Hull;
    EXPECT_EQ(Shade(base, 0.0f), base);
    EXPECT_EQ(Shade(base, 1.0f), palette::Outline);
    EXPECT_EQ(Light(base, 1.0f), palette::Foam);
    EXPECT_LT(Shade(base, 0.5f).r, base.r);
    const Rgb far = ThroughWater(palette::Coral, 1.0f);
    EXPECT_LT(far.r, palette::Coral.r);
    EXPECT_EQ(ThroughWater(palette::Coral, 0.0f), palette::Coral);
}

} // namespace
} // namespace datagen::draw
