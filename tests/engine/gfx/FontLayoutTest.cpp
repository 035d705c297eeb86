/*
 * Checks where text layout puts each glyph, how it measures width and height, and that extreme
 * metrics saturate. A recording font notes the draw calls in place of painting; a table row gives
 * a text, the glyphs expected in draw order and the expected width, and goes through DrawText,
 * GetTextWidth and DrawTextToSurface. The metrics pass through the font writer and the game's
 * reader first, in the form that stores no picture, because positions depend on the tables alone.
 */
#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "tests/engine/gfx/FontFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Glyph {
    int code, x, y;
    bool operator==(const Glyph&) const = default;
};

// googletest finds this overload by argument type when a comparison fails. The code is in hex to
// match the tables below, and std::dec must follow or the coordinates would come out in hex too.
void PrintTo(const Glyph& g, std::ostream* os) {
    *os << "{0x" << std::hex << g.code << std::dec << ", " << g.x << ", " << g.y << "}";
}

// Records where each glyph would be drawn instead of drawing it.
class RecordingFont : public Font {
public:
    int DrawGlyph(Gf2D&, int code, int x, int y, Color, int, float) override {
        drawn.push_back({code, x, y});
        return 1;
    }
    int DrawGlyphToSurface(GC&, int code, int x, int y, Color, int, float) override {
        drawn.push_back({code, x, y});
        return 1;
    }
    std::vector<Glyph> drawn;
};

constexpr int kX = 100, kY = 50;
constexpr int kLine = 15, kTall = 3, kRaise = 4;
constexpr int kA1 = 10, kBB = 11, kD2 = 6, kSpace = 5, kCR = 7;

// Metrics with distinct values, so that every term of a position shows.
writers::QvfFont Metrics() {
    writers::QvfFont f;
    f.tallShift = kTall;
    f.raiseShift = kRaise;
    f.h[0] = kLine;
    f.w['A'] = 9;
    f.w['B'] = 8;
    f.w['C'] = 20;
    f.w[0x20] = kSpace;
    f.w[0x0D] = kCR;
    f.w[0xA1] = kA1;
    f.w[0xBB] = kBB;
    f.w[0xD2] = kD2;
    // Were one of these widths added to the pen, the next glyph or the total would be off by 100:
    // 0xA1, 0xE8, 'B' must measure 10 + 8 = 18, not 118. After 0xD3 the pen moves by the width of
    // 0xD2 instead.
    for (int mark : {0xD1, 0xD3, 0xD4, 0xD8, 0xE8, 0xEE}) f.w[mark] = 100; // never an advance
    return f;
}

// Builds the text byte by byte because a hex escape in a literal would swallow a following letter
// such as 'B' as another hex digit. The tests pass the result as a C string, so a code of 0 would
// end the text early.
std::string Text(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

struct LayoutCase {
    const char* what;
    std::string text;
    std::vector<Glyph> glyphs;
    int width;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class FontLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(FontLayout, PlacesGlyphsAndMeasuresTheText) {
    const LayoutCase& c = GetParam();
    RecordingFont font;
    fonttest::Load(font, Metrics(), writers::QvfForm::SeparatePicture);
    Gf2D gf;
    font.DrawText(gf, kX, kY, c.text.c_str());
    EXPECT_EQ(font.drawn, c.glyphs);
    EXPECT_EQ(font.GetTextWidth(c.text.c_str()), c.width);

    // The surface form lays out the same.
    RecordingFont again;
    // A second font is needed because the recorded list is never emptied: reusing the first would
    // append to the glyphs already there.
    fonttest::Load(again, Metrics(), writers::QvfForm::SeparatePicture);
    GC gc;
    again.DrawTextToSurface(gc, kX, kY, c.text.c_str());
    EXPECT_EQ(again.drawn, c.glyphs);
}

// Marks are placed at the pen minus the width of 0xA1, whatever came before them, so at the start
// of a text that is 100 - 10 = 90, left of the origin.
const int kBack = kX - kA1; // where a mark right after the start is drawn

// Worked example for 0xBB, 0xD4, 0xE8: the pen stands at 100 + 11 = 111 after the consonant. Both
// marks go back by 10 and, since the consonant is tall, by 3 more, to x = 98. The tone mark also
// rises by 4 to y = 46 because an upper vowel precedes it. With the lower vowel 0xD8 the vowel
// stays at 101 and the tone mark at y = 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontLayout,
    testing::Values(
        LayoutCase{"pen moves by each width", "AB", {{'A', kX, kY}, {'B', kX + 9, kY}}, 17},
        LayoutCase{"line feed drawn, then a new line",
                   "AB\nC",
                   {{'A', kX, kY}, {'B', kX + 9, kY}, {0x0A, kX + 17, kY}, {'C', kX, kY + kLine}},
                   20},
        LayoutCase{"space moves the pen unseen",
                   "A A",
                   {{'A', kX, kY}, {'A', kX + 9 + kSpace, kY}},
                   9 + kSpace + 9},
        LayoutCase{"carriage return is drawn and advances",
                   "A\rB",
                   {{'A', kX, kY}, {0x0D, kX + 9, kY}, {'B', kX + 9 + kCR, kY}},
                   9 + kCR + 8},
        LayoutCase{"tone mark drawn back, pen stays",
                   Text({0xA1, 0xE8, 'B'}),
                   {{0xA1, kX, kY}, {0xE8, kX, kY}, {'B', kX + kA1, kY}},
                   kA1 + 8},
        LayoutCase{"tone mark over a tall consonant",
                   Text({0xBB, 0xE8}),
                   {{0xBB, kX, kY}, {0xE8, kX + kBB - kA1 - kTall, kY}},
                   kBB},
        LayoutCase{"tall consonant, upper vowel, tone mark",
                   Text({0xBB, 0xD4, 0xE8}),
                   {{0xBB, kX, kY},
                    {0xD4, kX + kBB - kA1 - kTall, kY},
                    {0xE8, kX + kBB - kA1 - kTall, kY - kRaise}},
                   kBB},
        LayoutCase{"tall consonant, lower vowel, tone mark: left but not raised",
                   Text({0xBB, 0xD8, 0xE8}),
                   {{0xBB, kX, kY}, {0xD8, kX + kBB - kA1, kY}, {0xE8, kX + kBB - kA1 - kTall, kY}},
                   kBB},
        LayoutCase{
            "0xD3 draws itself back and 0xD2 at the pen",
            Text({0xA1, 0xD3, 'B'}),
            {{0xA1, kX, kY}, {0xD3, kX, kY}, {0xD2, kX + kA1, kY}, {'B', kX + kA1 + kD2, kY}},
            kA1 + kD2 + 8},
        LayoutCase{"a tone mark before 0xD3 is raised",
                   Text({0xA1, 0xE8, 0xD3}),
                   {{0xA1, kX, kY}, {0xE8, kX, kY - kRaise}, {0xD3, kX, kY}, {0xD2, kX + kA1, kY}},
                   kA1 + kD2},
        LayoutCase{"marks at the start are drawn back from the first pen",
                   Text({0xD1, 0xEE}),
                   {{0xD1, kBack, kY}, {0xEE, kBack, kY}},
                   0},
        LayoutCase{"the widest line is the width",
                   "C\nAB\n",
                   {{'C', kX, kY},
                    {0x0A, kX + 20, kY},
                    {'A', kX, kY + kLine},
                    {'B', kX + 9, kY + kLine},
                    {0x0A, kX + 17, kY + kLine}},
                   20},
        LayoutCase{"empty text", "", {}, 0}),
    [](const auto& row) { return test::CaseName(row.param.what); });

// There is one line more than there are line feeds, so empty text still has a height of 15 and
// three line feeds give 4 * 15 = 60.
TEST(Font, HeightIsLinesTimesTheLineHeight) {
    Font font;
    fonttest::Load(font, Metrics(), writers::QvfForm::SeparatePicture);
    EXPECT_EQ(font.GetTextHeight(""), kLine);
    EXPECT_EQ(font.GetTextHeight("AB"), kLine);
    EXPECT_EQ(font.GetTextHeight("AB\nC"), 2 * kLine);
    EXPECT_EQ(font.GetTextHeight("\n\n\n"), 4 * kLine);
}

TEST(Font, ExtremeMetricsNeitherOverflowNorWrap) {
    // Tables come from files: sums past the int range saturate instead of wrapping around.
    writers::QvfFont f;
    f.w['A'] = INT_MAX;
    f.w[0xA1] = INT_MIN;
    f.h[0] = INT_MAX;
    f.tallShift = INT_MIN;
    f.raiseShift = INT_MIN;
    RecordingFont font;
    fonttest::Load(font, f, writers::QvfForm::SeparatePicture);
    EXPECT_EQ(font.GetTextWidth("AAA"), INT_MAX);
    EXPECT_EQ(font.GetTextHeight("\n\n"), INT_MAX);
    Gf2D gf;
    // The pen starts at the limit and 'A' pushes it further, so 0xBB shows whether the x sum is
    // clamped. The tone mark 0xE8 stands after an upper vowel and before 0xD3, and each of the two
    // raises it.
    font.DrawText(gf, INT_MAX, 0, Text({'A', 0xBB, 0xD4, 0xE8, 0xD3, '\n'}).c_str());
    // The draw order is 'A', 0xBB, 0xD4, 0xE8, 0xD3, 0xD2, 0x0A, which makes index 1 the tall
    // consonant and index 3 the tone mark.
    ASSERT_EQ(font.drawn.size(), 7u); // 0xD3 draws 0xD2 too
    EXPECT_EQ(font.drawn[1].x, INT_MAX);
    EXPECT_EQ(font.drawn[3].y, INT_MAX); // raised by INT_MIN twice: far down, clamped
}

} // namespace
