#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "tests/engine/gfx/FontFixture.h"
#include "tests/engine/gfx/GfxTestUtil.h"
#include "tests/support/CaseName.h"
#include "tests/support/Headless.h"
#include "tests/support/PackedBytes.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using writers::QvfForm;

constexpr uint16_t kWhite = 0xFFFF;

// The picture as a string of 'W' (white) and '.' (black); anything else as '?'.
std::string Picture(const Surface& s) {
    std::string out;
    for (uint16_t p : gfxtest::PixelsOf(s)) out += p == kWhite ? 'W' : p == 0 ? '.' : '?';
    return out;
}

// A font file whose header says width x height, followed by the given run bytes.
std::string WithRuns(uint32_t width, uint32_t height, const std::string& runs) {
    writers::QvfFont f;
    f.name = "Runs";
    f.w['A'] = 4;
    std::string bytes = fonttest::Bytes(f, QvfForm::SeparatePicture);
    bytes.resize(bytes.size() - 8);
    test::PutLittleEndian32(bytes, width);
    test::PutLittleEndian32(bytes, height);
    return bytes + runs;
}

std::string U32Run(uint32_t n) {
    std::string s(1, '\0');
    test::PutLittleEndian32(s, n);
    return s;
}

struct RunCase {
    const char* what;
    std::string runs;
    const char* picture; // 4 x 2
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.what;
}

class FontRuns : public testing::TestWithParam<RunCase> {};

TEST_P(FontRuns, PaintTheStoredPicture) {
    Font font;
    test::MemoryIn in(WithRuns(4, 2, GetParam().runs));
    EXPECT_EQ(font.LoadFromStream(in), 1);
    EXPECT_EQ(font.GetImage().GetWidth(), 4);
    EXPECT_EQ(font.GetImage().GetHeight(), 2);
    EXPECT_EQ(Picture(font.GetImage()), GetParam().picture);
    EXPECT_EQ(font.GetW('A'), 4); // the tables before the picture are read
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontRuns,
    testing::Values(RunCase{"exact fill", "\x02\x03\x03", "..WWW..."},
                    RunCase{"a longer last run is cut", "\x02\x03\xFF", "..WWW..."},
                    RunCase{"u32 and empty runs", U32Run(0) + U32Run(3) + "\x01" + U32Run(10),
                            "WWW.WWWW"},
                    RunCase{"a huge u32 run is cut", "\x01" + U32Run(0xFFFFFFFF), ".WWWWWWW"},
                    RunCase{"truncated after a white run", "\x01\x02", ".WW....."},
                    RunCase{"truncated inside a u32", std::string("\x01\x00\x03", 3), "........"},
                    // Empty runs and then the end of the file: painting stops, it never loops.
                    RunCase{"only empty runs, then the end", U32Run(0) + U32Run(0), "........"},
                    RunCase{"no runs at all", "", "........"}),
    [](const auto& row) { return test::CaseName(row.param.what); });

TEST(FontLoad, PictureSizesThatCannotBeMadeLeaveNoPicture) {
    struct Size {
        uint32_t w, h;
    };
    // Past the picture limits, or wrapping round in 32 bits (65536 x 65536 is 0 there).
    for (Size s : {Size{0xFFFFFFFF, 0xFFFFFFFF}, Size{16385, 1}, Size{1 << 14, 1 << 14},
                   Size{65536, 65536}, Size{65537, 65535}, Size{0x80000000, 1}}) {
        Font font;
        test::MemoryIn in(WithRuns(s.w, s.h, U32Run(0xFFFFFFFF) + "\x05"));
        EXPECT_EQ(font.LoadFromStream(in), 1);
        EXPECT_FALSE(font.GetImage().HasSurface()) << s.w << " x " << s.h;
        EXPECT_EQ(font.GetW('A'), 4);
    }
    for (Size s : {Size{0, 5}, Size{5, 0}}) { // a zero side: no picture in the file, no runs read
        Font font;
        test::MemoryIn in(WithRuns(s.w, s.h, "\x05"));
        font.LoadFromStream(in);
        EXPECT_FALSE(font.GetImage().HasSurface());
        EXPECT_EQ(in.Position(), WithRuns(0, 0, "").size());
    }
}

writers::QvfFont SampleFont() {
    writers::FontSpec spec;
    spec.name = "Sample";
    spec.lineHeight = 12;
    spec.tallShift = 2;
    spec.raiseShift = -3;
    // 'A' starts with a glyph pixel (an empty first run); '_' is one row of 300 (a u32 run).
    spec.glyphs['A'] = {3, 2, {1, 0, 1, 1, 1, 1}};
    spec.glyphs['B'] = {2, 3, {0, 1, 1, 0, 0, 1}};
    spec.glyphs['_'] = fonttest::Solid(300, 1);
    spec.glyphs[0xE8] = fonttest::Solid(1, 1);
    spec.glyphs[0x20] = fonttest::Solid(4, 12); // the space takes no room
    spec.glyphs[0x0A] = fonttest::Solid(5, 5);  // line ends are always empty
    spec.glyphs[0x0D] = fonttest::Solid(5, 5);
    spec.glyphs[0] = fonttest::Solid(5, 5); // code 0 holds the line height only
    return writers::PackFont(spec, 64);
}

void ExpectTablesOf(const Font& font, const writers::QvfFont& f) {
    EXPECT_EQ(font.GetName(), f.name.c_str());
    EXPECT_EQ(font.GetTallShift(), f.tallShift);
    EXPECT_EQ(font.GetRaiseShift(), f.raiseShift);
    for (int c = 0; c < Font::kCodes; ++c) {
        ASSERT_EQ(font.GetX(c), f.x[c]) << c;
        ASSERT_EQ(font.GetY(c), f.y[c]) << c;
        ASSERT_EQ(font.GetW(c), f.w[c]) << c;
        ASSERT_EQ(font.GetH(c), f.h[c]) << c;
    }
}

TEST(FontLoad, PackedFontFollowsTheLayoutRules) {
    const writers::QvfFont f = SampleFont();
    EXPECT_EQ(f.h[0], 12);
    EXPECT_EQ(f.w[0], 0);
    for (int c : {0x0A, 0x0D}) EXPECT_EQ(f.x[c] | f.y[c] | f.w[c] | f.h[c], 0) << c;
    EXPECT_EQ(f.w[0x20], 4);
    EXPECT_EQ(f.x[0x20] | f.y[0x20], 0);
    // 'A' and 'B' share the first row; the 300-wide '_' gets a row of its own and widens the
    // picture; 0xE8 follows it.
    EXPECT_EQ(f.x['A'], 0);
    EXPECT_EQ(f.x['B'], 3);
    EXPECT_EQ(f.y['_'], 3);
    EXPECT_EQ(f.y[0xE8], 4);
    EXPECT_EQ(f.pictureWidth, 300);
    EXPECT_EQ(f.pictureHeight, 5);
}

TEST(FontLoad, StoredPictureRoundTrips) {
    const writers::QvfFont f = SampleFont();
    test::ScratchDir dir;
    dir.Enter();
    const writers::Bytes b = writers::WriteQvf(f, QvfForm::RunsInFile);
    dir.Write("Data/Font2.qvf", std::string(b.begin(), b.end()));

    Font font;
    ASSERT_EQ(font.LoadFromFile("DATA\\FONT2.QVF"), 1);
    ExpectTablesOf(font, f);
    ASSERT_EQ(font.GetImage().GetWidth(), f.pictureWidth);
    ASSERT_EQ(font.GetImage().GetHeight(), f.pictureHeight);
    std::string expected;
    for (uint8_t p : f.picture) expected += p ? 'W' : '.';
    EXPECT_EQ(Picture(font.GetImage()), expected);
    EXPECT_EQ(font.GetGlyphColor(), COLOR_WHITE);
    EXPECT_EQ(font.GetKeyColor(), COLOR_BLACK);

    EXPECT_EQ(Font().LoadFromFile("Data\\Missing.qvf"), 0);
}

TEST(FontLoad, SeparatePictureRoundTrips) {
    const writers::QvfFont f = SampleFont();
    test::ScratchDir dir;
    dir.Enter();
    const writers::Bytes qvf = writers::WriteQvf(f, QvfForm::SeparatePicture);
    const writers::Bytes gif = writers::WriteFontGif(f, {255, 0, 0, 255});
    dir.Write("GXT/Data/NewFont.qvf", std::string(qvf.begin(), qvf.end()));
    dir.Write("GXT/Data/NewFont_Red_2.gif", std::string(gif.begin(), gif.end()));

    Font font;
    ASSERT_EQ(font.LoadFromFile("gxt\\data\\NewFont.qvf"), 1);
    EXPECT_FALSE(font.GetImage().HasSurface());
    ExpectTablesOf(font, f);
    EXPECT_EQ(font.LoadImage("gxt\\data\\NewFont_Red_2.gif"), 1);
    ASSERT_EQ(font.GetImage().GetWidth(), f.pictureWidth);
    ASSERT_EQ(font.GetImage().GetHeight(), f.pictureHeight);
    std::vector<uint16_t> expected;
    for (uint8_t p : f.picture) expected.push_back(p ? 0xF800 : 0);
    EXPECT_EQ(gfxtest::PixelsOf(font.GetImage()), expected);

    EXPECT_EQ(font.LoadImage("gxt\\data\\Nothing.gif"), 1); // a missing picture: no glyphs
    EXPECT_FALSE(font.GetImage().HasSurface());
}

TEST(FontLoad, ShortFileKeepsWhatWasNotRead) {
    writers::QvfFont first;
    first.name = "First";
    first.h.fill(7);
    first.w.fill(7);
    Font font;
    fonttest::Load(font, first, QvfForm::SeparatePicture);

    writers::QvfFont second = SampleFont();
    std::string bytes = fonttest::Bytes(second, QvfForm::RunsInFile);
    // Cut inside W[100]: the name, the shifts, X, Y and W[0..99] are read.
    const size_t wTable = 4 + second.name.size() + 20 + 2 * 1024;
    bytes.resize(wTable + 4 * 100 + 2);
    test::MemoryIn in(bytes);
    EXPECT_EQ(font.LoadFromStream(in), 1);
    EXPECT_EQ(font.GetName(), "Sample");
    EXPECT_EQ(font.GetX('B'), second.x['B']);
    EXPECT_EQ(font.GetW(99), second.w[99]);
    EXPECT_EQ(font.GetW(100), 7);
    EXPECT_EQ(font.GetH(0), 7);
    EXPECT_FALSE(font.GetImage().HasSurface());
}

// Delivers at most five bytes per read, as a slow source may (a stored string's length must come
// in one read).
class TrickleIn : public InStream {
public:
    explicit TrickleIn(std::string bytes) : m_Bytes(std::move(bytes)) {}
    int Read(void* dst, unsigned len) override {
        const size_t n = std::min<size_t>({len, 5, m_Bytes.size() - m_Pos});
        std::memcpy(dst, m_Bytes.data() + m_Pos, n);
        m_Pos += n;
        return static_cast<int>(n);
    }

private:
    std::string m_Bytes;
    size_t m_Pos = 0;
};

TEST(FontLoad, StreamsDeliveringShortReadsGiveTheSameFont) {
    const writers::QvfFont f = SampleFont();
    Font whole, trickled;
    fonttest::Load(whole, f);
    TrickleIn in(fonttest::Bytes(f, QvfForm::RunsInFile));
    trickled.LoadFromStream(in);
    ExpectTablesOf(trickled, f);
    EXPECT_EQ(Picture(trickled.GetImage()), Picture(whole.GetImage()));
}

// A font of one glyph 'A' (3 x 2: "W.W" over "WWW") in the stored form.
void LoadGlyphA(Font& font) {
    writers::FontSpec spec;
    spec.lineHeight = 2;
    spec.glyphs['A'] = {3, 2, {1, 0, 1, 1, 1, 1}};
    spec.glyphs['x'] = {1, 1, {0}}; // a picture wider than 'A' alone
    fonttest::Load(font, writers::PackFont(spec));
}

TEST(FontRecolour, RepaintsOnlyTheGlyphColour) {
    Font font;
    LoadGlyphA(font);
    EXPECT_EQ(font.SetColor(Color(0, 240, 240)), 1);
    const uint16_t cyan = 0x079E;
    EXPECT_EQ(gfxtest::PixelsOf(font.GetImage()),
              (std::vector<uint16_t>{cyan, 0, cyan, 0, cyan, cyan, cyan, 0}));
    EXPECT_EQ(font.GetGlyphColor(), Color(0, 240, 240));
    EXPECT_EQ(font.GetKeyColor(), COLOR_BLACK);
    font.SetColor(COLOR_RED); // the glyph colour is now cyan: recolouring goes on from there
    EXPECT_EQ(gfxtest::PixelsOf(font.GetImage()),
              (std::vector<uint16_t>{0xF800, 0, 0xF800, 0, 0xF800, 0xF800, 0xF800, 0}));

    font.SetColor(COLOR_BLACK); // black glyphs need another key
    EXPECT_EQ(font.GetKeyColor(), Color(128, 128, 128));
    EXPECT_EQ(font.GetGlyphColor(), COLOR_BLACK);

    Font empty; // no picture: only the colours change
    EXPECT_EQ(empty.SetColor(COLOR_RED), 1);
    EXPECT_EQ(empty.GetGlyphColor(), COLOR_RED);
    EXPECT_FALSE(empty.GetImage().HasSurface());
}

TEST(FontRecolour, PictureInTheFirstColourSetKeepsRecolouring) {
    // A separate picture already red, first set to red and then to another colour, as a scene
    // that marks lines does.
    test::ScratchDir dir;
    dir.Enter();
    writers::FontSpec spec;
    spec.glyphs['A'] = {2, 1, {1, 0}};
    const writers::Bytes gif = writers::WriteFontGif(writers::PackFont(spec), {255, 0, 0, 255});
    dir.Write("red.gif", std::string(gif.begin(), gif.end()));
    Font font;
    font.LoadImage("red.gif");
    font.SetColor(COLOR_RED);
    EXPECT_EQ(gfxtest::PixelsOf(font.GetImage()), (std::vector<uint16_t>{0xF800, 0}));
    font.SetColor(Color(200, 0, 25));
    EXPECT_EQ(gfxtest::PixelsOf(font.GetImage()),
              (std::vector<uint16_t>{Color(200, 0, 25).ToRGB565(), 0}));
}

class FontDraw : public testing::Test {
protected:
    void SetUp() override {
        test::InstallHeadlessWindow();
        ASSERT_EQ(gf.Create(0), 1);
        gf.Clear(Color(0, 0, 255));
        LoadGlyphA(font);
    }
    // Row y of the back buffer from x on, n pixels: 'W' white, 'b' the blue background.
    std::string Row(int x, int y, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            const uint16_t p = gf.GetPixels()[y * gf.GetWidth() + x + i];
            s += p == kWhite ? 'W' : p == 0x001F ? 'b' : '?';
        }
        return s;
    }
    Gf2D gf;
    Font font;
};

TEST_F(FontDraw, GlyphsAreKeyedOnTheBackground) {
    font.DrawText(gf, 10, 20, "AA");
    EXPECT_EQ(Row(9, 20, 8), "bWbWWbWb"); // the black key pixels are never drawn
    EXPECT_EQ(Row(9, 21, 8), "bWWWWWWb");
}

TEST_F(FontDraw, TheDeviceMovesAndClipsTheText) {
    gf.Translate(Vector2(100, 0), 0);
    gf.SetClip(Gf2D::kClipUnset, Gf2D::kClipUnset, 12, Gf2D::kClipUnset);
    font.DrawText(gf, 10, 20, "AA");
    EXPECT_EQ(Row(109, 20, 8), "bWbbbbbb");
    EXPECT_EQ(Row(109, 21, 8), "bWWbbbbb");
    EXPECT_EQ(Row(9, 21, 8), "bbbbbbbb");
}

TEST_F(FontDraw, BlendingPassesThrough) {
    font.DrawText(gf, 10, 20, "A", COLOR_WHITE, 1, 0.0f); // fully faded: nothing shows
    EXPECT_EQ(Row(9, 21, 5), "bbbbb");
}

TEST_F(FontDraw, SurfaceFormIgnoresTheDevice) {
    gf.Translate(Vector2(100, 0), 0);
    gf.SetClip(0, 0, 1, 1);
    Surface page;
    ASSERT_EQ(page.Create(6, 2), 1);
    ASSERT_EQ(page.CreateGC(), 1);
    page.Clear(Color(0, 255, 0));
    font.DrawTextToSurface(*page.GetGC(), 2, 0, "A");
    const uint16_t g = 0x07E0, w = kWhite;
    EXPECT_EQ(gfxtest::PixelsOf(page), (std::vector<uint16_t>{g, g, w, g, w, g, g, g, w, w, w, g}));
}

} // namespace
