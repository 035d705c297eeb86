// The scrolling text page: how a text file becomes lines, the colour states of the '>' marks,
// the picture it is drawn into and the window drawn from it; and the stored sound switch.
#include "engine/app/Application.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "frontend/ScrollingTextPage.h"
#include "frontend/SoundSwitchFile.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const std::vector<String>& lines) {
    std::vector<std::string> out;
    for (const String& s : lines) out.emplace_back(s.GetBuffer(), s.GetLength());
    return out;
}

TEST(TextPage, LinesEndAtLineFeedsWithoutCarriageReturnsAndTheUnfinishedLastIsLost) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"no line feed", {}},
        {"one\n", {"one"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb\nlost", {"a", "", "b"}},
        {"\r\r\n", {""}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(SplitPageLines(c.bytes)), c.lines) << c.bytes;
}

TEST(TextPage, MarksColourARunAndTheFirstPlainLineAfterItSwitchesToTheAfterColour) {
    using C = PageMarks::Change;
    const struct {
        const char* line;
        C change;
        const char* drawn;
    } lines[] = {
        {"before", C::kKeep, "before"},    // the font's own colour
        {">title", C::kToMarked, "title"}, // marked
        {">more", C::kKeep, "more"},       // still marked
        {"body", C::kToAfterMarked, "body"},
        {"body", C::kKeep, "body"}, // the after-marked colour holds
        {"", C::kKeep, ""},
        {">", C::kToMarked, ""}, // a mark alone: an empty marked line
        {"", C::kToAfterMarked, ""},
        {">>x", C::kToMarked, ">x"}, // one mark is taken off
        {" >x", C::kToAfterMarked, " >x"},
    };
    PageMarks marks;
    for (const auto& l : lines) {
        String s(l.line);
        EXPECT_EQ(marks.Next(s), l.change) << l.line;
        EXPECT_STREQ(s.GetBuffer(), l.drawn) << l.line;
    }
}

TEST(SoundSwitch, ReadsOnUnlessFourBytesSayZeroAndWritesFourBytes) {
    test::ScratchDir dir("soundswitch");
    dir.Enter();
    const struct {
        const char* name;
        const char* bytes; // null: no file
        size_t size;
        int on;
    } cases[] = {
        {"missing", nullptr, 0, 1},
        {"empty", "", 0, 1},
        {"three zero bytes", "\0\0\0", 3, 1},
        {"zero", "\0\0\0\0", 4, 0},
        {"one", "\1\0\0\0", 4, 1},
        {"two", "\2\0\0\0", 4, 1},
        {"minus one", "\xff\xff\xff\xff", 4, 1},
        {"zero and more", "\0\0\0\0\1\1\1\1", 8, 0},
        {"zero in a high byte", "\0\0\0\1", 4, 1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.Path() / "Data");
        if (c.bytes) dir.Write("Data/Sound.dat", std::string(c.bytes, c.size));
        EXPECT_EQ(ReadSoundSwitch(), c.on) << c.name;
    }
    EXPECT_EQ(WriteSoundSwitch(0), 1);
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\0\0\0\0", 4));
    EXPECT_EQ(WriteSoundSwitch(2), 1);
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\1\0\0\0", 4));
    EXPECT_EQ(ReadSoundSwitch(), 1);
    // Without the folder nothing is written, and the switch reads on.
    std::filesystem::remove_all(dir.Path() / "Data");
    EXPECT_EQ(WriteSoundSwitch(0), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Data"));
}

// A block font (4 x 8 cells, white) and a page built from a text for a window 40 wide.
class PageBuild : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        fetest::WriteBlockFont(dir, 4, 8, {"gxt/data/NewFont_Red_2.gif"});
    }
    void Build(const std::string& text, Font* outline = nullptr) {
        dir.Write("Data/page.txt", text);
        LoadPageFont(font, "GXT\\Data\\NewFont.qvf", "gxt\\data\\NewFont_Red_2.gif");
        page.Build("Data\\page.txt", 40, font, outline, {kMarked, kAfter});
    }
    uint16_t At(int x, int y) const { return page.GetPicture().GetPixels()[y * 40 + x]; }

    static constexpr Color kMarked{255, 0, 0};
    static constexpr Color kAfter{200, 0, 25};
    test::ScratchDir dir{"page"};
    Font font;
    ScrollingTextPage page;
};

TEST_F(PageBuild, LinesAreCentredOnGreenInTheColoursOfTheirMarks) {
    Build("ab\n>cd\nef\nlost");
    // Three lines and one more line height; the window's width.
    ASSERT_EQ(page.GetWidth(), 40);
    ASSERT_EQ(page.GetHeight(), 32);
    ASSERT_TRUE(page.GetPicture().HasSurface());
    const uint16_t green = ScrollingTextPage::kKeyColour.ToRGB565();
    // "ab" is 8 wide: columns 16 to 23 of rows 0 to 7, in the picture's own white.
    EXPECT_EQ(At(15, 3), green);
    EXPECT_EQ(At(16, 3), COLOR_WHITE.ToRGB565());
    EXPECT_EQ(At(23, 7), COLOR_WHITE.ToRGB565());
    EXPECT_EQ(At(24, 3), green);
    // ">cd" drawn as "cd" in the marked colour, "ef" in the after-marked one; the lost line and
    // the extra height stay green.
    EXPECT_EQ(At(16, 8), kMarked.ToRGB565());
    EXPECT_EQ(At(23, 15), kMarked.ToRGB565());
    EXPECT_EQ(At(24, 12), green);
    EXPECT_EQ(At(20, 20), kAfter.ToRGB565());
    EXPECT_EQ(At(20, 28), green);
}

TEST_F(PageBuild, AnOutlineFontDrawsTheEightNeighboursUnderTheText) {
    Font outline;
    LoadPageFont(outline, "GXT\\Data\\NewFont.qvf", "gxt\\data\\NewFont_Red_2.gif");
    outline.SetColor(Color(60, 60, 60));
    Build("a\n", &outline);
    // "a" at columns 18 to 21: the outline one pixel around it, the text on top.
    const uint16_t grey = Color(60, 60, 60).ToRGB565();
    EXPECT_EQ(At(17, 3), grey);
    EXPECT_EQ(At(22, 3), grey);
    EXPECT_EQ(At(18, 8), grey); // below the last row of the glyph
    EXPECT_EQ(At(19, 3), COLOR_WHITE.ToRGB565());
    EXPECT_EQ(At(16, 3), ScrollingTextPage::kKeyColour.ToRGB565());
}

TEST_F(PageBuild, AMissingTextGivesAnEmptyPageOneLineTallAndATooLargeOneNoPicture) {
    LoadPageFont(font, "GXT\\Data\\NewFont.qvf", "gxt\\data\\NewFont_Red_2.gif");
    page.Build("Data\\none.txt", 1, font, nullptr, {kMarked, kAfter});
    EXPECT_EQ(page.GetWidth(), 1);
    EXPECT_EQ(page.GetHeight(), 8);
    EXPECT_TRUE(page.GetPicture().HasSurface());
    // 3000 lines: 24008 rows, more than a picture may have. The size stays, for the scroll's end.
    Build(std::string(3000, '\n'));
    EXPECT_EQ(page.GetHeight(), 24008);
    EXPECT_FALSE(page.GetPicture().HasSurface());
    test::SceneRunner run; // a graphics device to draw into: nothing is drawn, nothing breaks
    run.Graphics().Clear(COLOR_BLACK);
    page.Draw(run.Graphics(), Rect(0, 0, 39, 99), Point(0, 0), 15, 1.0f / 15);
    page.Release();
    EXPECT_EQ(page.GetHeight(), 0);
}

// The window (100, 50) to (139, 109), 60 rows, over a page of seven full lines (64 rows: white
// rows 0 to 55, green below): screen row 50 + r shows page row 50 + offset + r.
TEST_F(PageBuild, TheWindowBlendsItsBandsAndDrawsNothingBeyondThePicture) {
    Build("aaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\naaaaaaaaaa\n");
    ASSERT_EQ(page.GetHeight(), 64);
    test::SceneRunner run;
    Gf2D& gf = run.Graphics();
    const Rect window(100, 50, 139, 109);
    auto shown = [&](int offset) {
        gf.Clear(COLOR_BLACK);
        page.Draw(gf, window, Point(0, offset), 15, 1.0f / 15);
        std::vector<int> rows; // the red level of column 110 of each window row
        for (int y = 50; y <= 109; ++y) rows.push_back(gf.GetPixels()[y * 640 + 110] >> 11);
        return rows;
    };
    // Page row 0 at the window's top row: the top band fades in from nothing, the middle is the
    // white page, the bottom band fades out; page row 56 on is the key.
    std::vector<int> rows = shown(-50);
    EXPECT_EQ(rows[0], 0);
    EXPECT_GT(rows[7], 0);
    EXPECT_LT(rows[7], 31);
    EXPECT_LT(rows[7], rows[14]);
    EXPECT_EQ(rows[15], 31);
    EXPECT_EQ(rows[44], 31);
    EXPECT_EQ(rows[45], 31);
    EXPECT_LT(rows[55], rows[45]);
    EXPECT_GT(rows[55], 0);
    EXPECT_EQ(rows[56], 0);
    // Page row 0 four rows down: nothing above it, and the last window row (alpha 1/15) faint.
    rows = shown(-54);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(rows[r], 0) << r;
    EXPECT_GT(rows[4], 0);
    EXPECT_GT(rows[59], 0);
    EXPECT_LT(rows[59], rows[55]);
    // Page rows 20 and on: page row 56 (green, the key) at window row 36, nothing below it.
    rows = shown(-30);
    EXPECT_EQ(rows[35], 31);
    for (int r = 36; r < 60; ++r) EXPECT_EQ(rows[r], 0) << r;
    // The page still below the window: only its first rows show at the bottom.
    rows = shown(-50 - 55);
    for (int r = 0; r < 55; ++r) EXPECT_EQ(rows[r], 0) << r;
    EXPECT_GT(rows[55], 0);
    // Wholly above or below: nothing at all, and no column outside the window is touched.
    for (int offset : {-50 - 60, -50 + 64, 100000, -100000}) {
        rows = shown(offset);
        for (int r = 0; r < 60; ++r) ASSERT_EQ(rows[r], 0) << offset << " " << r;
    }
    gf.Clear(COLOR_BLACK);
    page.Draw(gf, window, Point(0, -40), 15, 1.0f / 15);
    EXPECT_EQ(gf.GetPixels()[70 * 640 + 99], 0);
    EXPECT_EQ(gf.GetPixels()[70 * 640 + 140], 0);
    EXPECT_NE(gf.GetPixels()[70 * 640 + 139], 0);
}

} // namespace
