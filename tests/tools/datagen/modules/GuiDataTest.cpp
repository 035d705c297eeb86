// The GUI's data as the framework loads it: every skin frame draws exactly into its box through the
// nine-slice routine, the check box marks sit on the box's centre, the fonts keep the rules of the
// text layout, and the mission map's fixed text places centre its texts.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteObj.h"
#include "engine/sprite/SpritePicture.h"
#include "gui/GuiSkin.h"
#include "gui/NineSlice.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace datagen {
namespace {

const Color kClear(0, 252, 0); // exact in 16 bits; no skin pixel is this colour

struct Frame {
    const char* name;
    int corner;
    int actions;
};
constexpr Frame kFrames[] = {
    {"DIALOG_001", 8, 9},   {"BUTTON_001_N", 4, 9},    {"BUTTON_001_H", 4, 9},
    {"BUTTON_001_P", 4, 9}, {"CHECKBOX_001_N", 3, 11}, {"CHECKBOX_001_D", 3, 11},
    {"EDIT_001_N", 3, 9},   {"EDIT_001_D", 3, 9},      {"LIST_001_N", 3, 9},
    {"LIST_001_D", 3, 9},   {"SLIDEBAR_001_N", 3, 9},  {"SLIDEBAR_001_D", 3, 9},
};

class GuiDataTest : public InDataSetTest {
protected:
    void SetUp() override {
        InDataSetTest::SetUp();
        if (HasFatalFailure()) return;
        m_Skin.SetImageCache(&m_Cache);
        ASSERT_EQ(m_Skin.LoadFromFile("GXT\\Data\\GXT.gan"), 1);
        m_Gf.GetBackBuffer().Create(200, 120);
        m_Gf.GetBackBuffer().CreateGC();
    }
    void TearDown() override {
        m_Skin.Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    bool Drawn(int x, int y) {
        return m_Gf.GetBackBuffer().GetPixel(x, y).GetValue() != kClear.GetValue();
    }

    ImageCache m_Cache;
    SpriteCollection m_Skin;
    Gf2D m_Gf;
};

TEST_F(GuiDataTest, EveryFrameHasItsPiecesWithTheOffsetsTheFitNeeds) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        const Sprite* s = m_Skin.FindSprite(f.name);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->GetActionCount(), f.actions);
        const int c = f.corner;
        const int offsets[9][2] = {{-c, -c}, {0, -c}, {-c, 0}, {0, 0}, {-c, 0},
                                   {0, -c},  {0, 0},  {0, 0},  {0, 0}};
        for (int k = 0; k < f.actions; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(std::string(s->GetActionName(k).GetBuffer()), std::to_string(k));
            const SpriteObj* layer = s->GetAction(k)->GetLayer(0);
            ASSERT_NE(layer, nullptr);
            const SpritePicture* pic = layer->GetPicture(0);
            ASSERT_NE(pic, nullptr);
            const Surface* surface = pic->GetSurface();
            ASSERT_TRUE(surface && surface->HasSurface());
            ASSERT_NE(pic->GetRect(), nullptr); // the edges step and the centre tiles by it
            EXPECT_EQ(pic->GetRect()->GetWidth(), surface->GetWidth());
            EXPECT_EQ(pic->GetRect()->GetHeight(), surface->GetHeight());
            if (k >= 9) continue;
            const Vector2* key = layer->GetOffsetKey(0);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->x, offsets[k][0]);
            EXPECT_EQ(key->y, offsets[k][1]);
            if (k < 4) {
                EXPECT_EQ(surface->GetWidth(), c);
                EXPECT_EQ(surface->GetHeight(), c);
            }
            // Edges are uniform along the direction they tile in, at least 2 pixels long.
            if (k == 4 || k == 6 || k == 5 || k == 7) {
                const bool vertical = k == 4 || k == 6;
                EXPECT_GE(vertical ? surface->GetHeight() : surface->GetWidth(), 2);
                for (int y = 0; y < surface->GetHeight(); ++y)
                    for (int x = 0; x < surface->GetWidth(); ++x)
                        ASSERT_EQ(surface->GetPixel(x, y).GetValue(),
                                  surface->GetPixel(vertical ? x : 0, vertical ? 0 : y).GetValue())
                            << x << "," << y;
            }
        }
    }
}

TEST_F(GuiDataTest, FramesFillExactlyTheirBoxApartFromTheRoundedCorners) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        for (const auto& [w, h] :
             {std::pair{100, 60}, {41, 23}, {2 * f.corner + 1, 2 * f.corner + 3}}) {
            m_Gf.Clear(kClear);
            const int x1 = 20, y1 = 30;
            DrawNineSlice(m_Gf, m_Skin.FindSprite(f.name), x1, y1, x1 + w, y1 + h, 0.0f, 1);
            int holes = 0;
            for (int y = 0; y < m_Gf.GetHeight(); ++y)
                for (int x = 0; x < m_Gf.GetWidth(); ++x) {
                    const bool inside = x >= x1 && x < x1 + w && y >= y1 && y < y1 + h;
                    if (!inside)
                        ASSERT_FALSE(Drawn(x, y)) << "outside at " << x << "," << y;
                    else if (!Drawn(x, y))
                        ++holes;
                }
            EXPECT_LE(holes, 4 * 3) << w << " x " << h; // at most three pixels per rounded corner
        }
    }
}

TEST_F(GuiDataTest, CheckBoxMarksAreCentredOnTheBox) {
    for (const char* name : {"CHECKBOX_001_N", "CHECKBOX_001_D"})
        for (int k : {9, 10}) {
            Rect r;
            ASSERT_EQ(m_Skin.FindSprite(name)->GetAction(k)->GetBounds(r, 0.0f), 1);
            EXPECT_LE(std::abs(r.GetLeft() + r.GetRight()), 1) << name << " " << k;
            EXPECT_LE(std::abs(r.GetTop() + r.GetBottom()), 1) << name << " " << k;
        }
}

TEST_F(GuiDataTest, TheDialogIsDrawnFromPackedBitmaps) {
    const Bytes piece = ReadFile(First("GXT/Data/Skin/DIALOG_001_8.bmp"));
    ASSERT_GE(piece.size(), 12u);
    EXPECT_EQ(std::string(piece.begin(), piece.begin() + 12), "QKVERSION1.0");
    const Surface* s =
        m_Skin.FindSprite("DIALOG_001")->GetAction(8)->GetLayer(0)->GetPicture(0)->GetSurface();
    EXPECT_EQ(s->GetWidth(), 16);
}

class FontDataTest : public InDataSetTest {};

TEST_F(FontDataTest, FontsHaveALineHeightAndEmptyLineEnds) {
    const struct {
        const char* file;
        int line;
    } fonts[] = {{"GXT\\Data\\NewFont.qvf", 12},
                 {"Font2.qvf", 14},
                 {"Data\\Font2.qvf", 14},
                 {"Data\\Font\\FontCombo.qvf", 15},
                 {"GXT\\Data\\Mission_Text.qvf", 36},
                 {"GXT\\Data\\Mission_Text(35)_New.qvf", 24}};
    for (const auto& f : fonts) {
        Font font;
        ASSERT_EQ(font.LoadFromFile(f.file), 1) << f.file;
        EXPECT_EQ(font.GetH(0), f.line) << f.file;
        EXPECT_EQ(font.GetTextHeight("a\nb"), 2 * f.line) << f.file;
        for (int code : {0x0A, 0x0D})
            EXPECT_EQ(font.GetW(code) + font.GetH(code) + font.GetX(code) + font.GetY(code), 0)
                << f.file;
        EXPECT_GT(font.GetW(' '), 0) << f.file;
        EXPECT_GT(font.GetW('|'), 0) << f.file; // the edit box's caret
    }
}

// Names are typed in Thai too (TIS-620): the GUI font and the game font carry its letters, and
// their marks take no advance, as the layout draws them back over the letter before.
TEST_F(FontDataTest, TheSmallFontsWriteThai) {
    for (const char* file : {"GXT\\Data\\NewFont.qvf", "Font2.qvf", "Data\\Font2.qvf"}) {
        SCOPED_TRACE(file);
        Font font;
        ASSERT_EQ(font.LoadFromFile(file), 1);
        for (int code = 0xA1; code <= 0xFB; ++code)
            if (code < 0xDB || code > 0xDE) {
                EXPECT_GT(font.GetW(code) * font.GetH(code), 0) << code;
            }
        EXPECT_GT(font.GetW(0xA1), 0);
        EXPECT_GT(font.GetRaiseShift(), 0);
        EXPECT_GE(font.GetTallShift(), 0);
        // ko kai, sara ii, mai ek: one advance; sara am adds the width of sara aa.
        EXPECT_EQ(font.GetTextWidth("\xA1\xD5\xE8"), font.GetW(0xA1));
        EXPECT_EQ(font.GetTextWidth("\xB9\xE9\xD3"), font.GetW(0xB9) + font.GetW(0xD2));
    }
}

// The map writes each title at a fixed x and each place name at another; the fonts are sized so
// that the texts come out centred on the 640-pixel screen.
TEST_F(FontDataTest, MissionMapTextsAreCentredAtTheirFixedPlaces) {
    Font title, place;
    ASSERT_EQ(title.LoadFromFile("GXT\\Data\\Mission_Text.qvf"), 1);
    ASSERT_EQ(place.LoadFromFile("GXT\\Data\\Mission_Text(35)_New.qvf"), 1);
    const struct {
        const char* text;
        int x;
        Font* font;
    } texts[] = {{"Mission 1", 250, &title},
                 {"Mission 10", 240, &title},
                 {"Final Mission", 230, &title},
                 {"Federation's Under Water Base", 125, &place},
                 {"Green Hill's Bay", 217, &place},
                 {"Magma Cave", 252, &place},
                 {"Froze Bay", 265, &place},
                 {"Chaos Empire's Command Center", 120, &place},
                 {"Chaos Empire's Secret Base", 160, &place}};
    for (const auto& t : texts) {
        const int centre = t.x + t.font->GetTextWidth(t.text) / 2;
        EXPECT_NEAR(centre, 320, 20) << t.text;
    }
}

} // namespace
} // namespace datagen
