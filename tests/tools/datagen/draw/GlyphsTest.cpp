/*
 * Tests how characters of a real font become pixel glyphs, and how a font that cannot be found or
 * opened is reported. The fixture opens the font at 16 pixels before each of its tests, which then
 * check sizes, positions and amounts of ink. Two-colour pixels are 0 or 1, so their plain sum is
 * the ink; grey ones run up to 255.
 */
#include "tools/datagen/draw/Glyphs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace datagen::draw {
namespace {

class GlyphsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string file = FindFontFile("DejaVuSans.ttf");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reaches m_Face
        // while it is null.
        ASSERT_FALSE(file.empty()) << "fonts-dejavu-core is not installed";
        m_Face = std::make_unique<FontFace>(file);
        m_Face->SetPixelSize(16);
    }
    std::unique_ptr<FontFace> m_Face;
};

TEST_F(GlyphsTest, CapitalIIsOneUprightStemOfSolidPixels) {
    for (Raster raster : {Raster::Threshold, Raster::Mono}) {
        const Glyph g = m_Face->TwoColour('I', {raster});
        // Ends the test on an empty glyph, so the remainder by g.height below never divides by
        // zero.
        ASSERT_GT(g.height, 8);
        ASSERT_GE(g.width, 1);
        EXPECT_GT(g.advance, g.width);
        EXPECT_NEAR(g.top, 12, 1); // the cap height at 16 px
        int lit = 0;
        for (std::uint8_t p : g.pixels) {
            ASSERT_LE(p, 1);
            lit += p;
        }
        // Every row of the stem is set across the same columns.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) EXPECT_EQ(g.At(x, y), g.At(x, 0)) << x << "," << y;
        // Equal rows make the total a multiple of the height: a stem 2 wide and 12 high gives 24,
        // remainder 0.
        EXPECT_EQ(lit % g.height, 0);
        EXPECT_GT(lit, 0);
    }
}

TEST_F(GlyphsTest, CapitalOHasAHoleAndSpaceHasOnlyAnAdvance) {
    const Glyph o = m_Face->TwoColour('O');
    const int cx = o.width / 2, cy = o.height / 2;
    EXPECT_EQ(o.At(cx, cy), 0);
    int left = 0, right = 0;
    for (int x = 0; x < cx; ++x) left += o.At(x, cy);
    for (int x = cx; x < o.width; ++x) right += o.At(x, cy);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);

    const Glyph space = m_Face->TwoColour(' ');
    EXPECT_EQ(space.width * space.height, 0);
    EXPECT_GT(space.advance, 2);
}

TEST_F(GlyphsTest, ThresholdAndEmboldeningDecideHowMuchInkIsKept) {
    auto ink = [](const Glyph& g) {
        int n = 0;
        for (std::uint8_t p : g.pixels) n += p;
        return n;
    };
    // A higher threshold drops more partly covered edge pixels, so 0.8 keeps less ink than 0.5;
    // the third value, 1.0, thickens the strokes at the same threshold.
    const int light = ink(m_Face->TwoColour('e', {Raster::Threshold, 0.8f}));
    const int normal = ink(m_Face->TwoColour('e', {Raster::Threshold, 0.5f}));
    const int heavy = ink(m_Face->TwoColour('e', {Raster::Threshold, 0.5f, 1.0f}));
    EXPECT_LT(light, normal);
    EXPECT_LT(normal, heavy);
    const Glyph grey = m_Face->Grey('e');
    bool partial = false;
    for (std::uint8_t p : grey.pixels) partial = partial || (p > 0 && p < 255);
    EXPECT_TRUE(partial);
}

TEST_F(GlyphsTest, ACellPutsTheGlyphOnTheBaselineAsWideAsItsAdvance) {
    const FontMetrics m = m_Face->Metrics();
    EXPECT_GT(m.ascent, 10);
    EXPECT_GT(m.descent, 2);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);

    const Glyph g = m_Face->TwoColour('g');
    const Glyph cell = Cell(g, m.ascent, m.ascent + m.descent);
    EXPECT_EQ(cell.height, m.ascent + m.descent);
    EXPECT_EQ(cell.advance, cell.width);
    EXPECT_GE(cell.width, g.advance);
    int cellInk = 0, glyphInk = 0;
    for (std::uint8_t p : cell.pixels) cellInk += p;
    for (std::uint8_t p : g.pixels) glyphInk += p;
    EXPECT_EQ(cellInk, glyphInk); // a descender fits below the baseline
    int below = 0;
    // Row m.ascent is the first below the baseline, as the cell's top row lies m.ascent rows above
    // it.
    for (int y = m.ascent; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) below += cell.At(x, y);
    EXPECT_GT(below, 0);

    // The ink starts one column left of the pen, so the cell must span columns -1 to 2: the
    // advance of 3 grows to a width of 4 and the ink moves to column 0.
    Glyph overhang;
    overhang.width = 2, overhang.height = 1, overhang.left = -1, overhang.top = 1,
    overhang.advance = 3;
    overhang.pixels = {1, 1};
    const Glyph shifted = Cell(overhang, 1, 2);
    EXPECT_EQ(shifted.width, 4);
    EXPECT_EQ(shifted.At(0, 0), 1);
}

TEST(Glyphs, MapsSingleByteCodesThroughWindows1252) {
    // 0 means no character, as for the control codes and the unassigned 0x81; 0x80 and 0x92 show
    // codes whose character differs from their value.
    const std::pair<int, std::uint32_t> cases[] = {
        {'A', 'A'}, {0x20, 0x20},   {0x0A, 0},      {0x0D, 0},    {0x7F, 0},    {0x80, 0x20AC},
        {0x81, 0},  {0x92, 0x2019}, {0x9F, 0x0178}, {0xA0, 0xA0}, {0xE9, 0xE9}, {0xFF, 0xFF}};
    for (const auto& [code, ch] : cases) EXPECT_EQ(CharOfCode(std::uint8_t(code)), ch) << code;
}

TEST(Glyphs, AMissingFontFileIsAClearError) {
    EXPECT_TRUE(FindFontFile("NoSuchFont.ttf").empty());
    EXPECT_THROW(FontFace("/nonexistent/font.ttf"), std::runtime_error);
    EXPECT_THROW(FontFace(""), std::runtime_error);
}

} // namespace
} // namespace datagen::draw
