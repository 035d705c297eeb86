// The data of the help, high-score, story, ending and credit scenes as the scenes read it: every
// control finds its sprites and a layout layer inside its dialog, the high-score cells lie in
// their rows, the timed states last what the texts need, and every line of text fits its window
// in the font that draws it.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/io/FileReader.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteObj.h"
#include "frontend/MenuLayout.h"
#include "frontend/MenuStates.h"
#include "frontend/SceneCredit.h"
#include "frontend/SceneEnding.h"
#include "frontend/SceneHelp.h"
#include "frontend/SceneHighScore.h"
#include "frontend/SceneStory.h"
#include "frontend/ScrollingTextPage.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace datagen {
namespace {

class FrontEndPagesDataTest : public InDataSetTest {
protected:
    void TearDown() override {
        for (SpriteCollection& c : m_Collections) c.Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    const SpriteCollection& Load(const char* file) {
        m_Collections.emplace_back();
        SpriteCollection& c = m_Collections.back();
        c.SetImageCache(&m_Cache);
        EXPECT_EQ(c.LoadFromFile(file), 1) << file;
        return c;
    }
    static Rect Bounds(const SpriteObj* layer) {
        Rect r;
        EXPECT_TRUE(LayerBounds(layer, r));
        return r;
    }
    static Rect Size(const SpriteCollection& c, const char* sprite) {
        Rect r;
        EXPECT_TRUE(ActionBounds(ActionOf(c.FindSprite(sprite), 0), r)) << sprite;
        return r;
    }
    // The control's layer: as large as its normal sprite and inside its dialog.
    static void ExpectInside(const Rect& dialog, const SpriteObj* layer, const SpriteCollection& c,
                             const char* normal) {
        const Rect at = Bounds(layer);
        const Rect size = Size(c, normal);
        EXPECT_EQ(at.GetWidth(), size.GetWidth()) << normal;
        EXPECT_EQ(at.GetHeight(), size.GetHeight()) << normal;
        EXPECT_TRUE(at.GetLeft() >= 0 && at.GetTop() >= 0 && at.GetRight() < dialog.GetWidth() &&
                    at.GetBottom() < dialog.GetHeight())
            << normal;
    }
    static void ExpectOnScreen(const Rect& r, const char* what) {
        EXPECT_TRUE(r.GetLeft() >= 0 && r.GetTop() >= 0 && r.GetRight() < 640 &&
                    r.GetBottom() < 480)
            << what;
    }
    // The lines of a text file of the set (its path in the folder), checked as the page reads
    // them.
    std::vector<String> Lines(const char* file) {
        const Bytes text = ReadFile(First(file));
        EXPECT_FALSE(text.empty()) << file;
        if (text.empty()) return {};
        EXPECT_EQ(text.back(), '\n') << file; // an unfinished last line would be lost
        for (const uint8_t b : text) EXPECT_TRUE(b == '\n' || (b >= 0x20 && b < 0x7F)) << file;
        return SplitPageLines(std::string(text.begin(), text.end()));
    }

    ImageCache m_Cache;
    std::deque<SpriteCollection> m_Collections; // they stay where they are
};

TEST_F(FrontEndPagesDataTest, TheHelpPageAndItsBackButtonAreWhereTheSceneLooks) {
    const SpriteCollection& help = Load(SceneHelp::kCollectionFile);
    const Sprite* page = help.FindSprite(SceneHelp::kPageSprite);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->GetActionCount(), 2);
    // Action 0 is the page, "BG" the full-screen background: two pictures, not one twice.
    EXPECT_NE(ActionOf(page, "BG"), ActionOf(page, 0));
    Rect bg;
    ASSERT_TRUE(ActionBounds(ActionOf(page, "BG"), bg));
    EXPECT_TRUE(bg.GetLeft() <= 0 && bg.GetTop() <= 0 && bg.GetRight() >= 639 &&
                bg.GetBottom() >= 479);
    const Rect place = Bounds(LayoutLayer(help, "BG_POS", "POS", 1));
    EXPECT_EQ(place.GetWidth(), Size(help, SceneHelp::kPageSprite).GetWidth());
    ExpectOnScreen(place, "help page");
    ExpectInside(place, LayoutLayer(help, "BG_POS", "POS", 0), help, "BACK_NORMAL");
    for (const char* look : {"BACK_ON", "BACK_PRESS"}) EXPECT_NE(help.FindSprite(look), nullptr);
    // The page takes the mouse on its picture.
    EXPECT_GE(page->GetAction(0)->HitTest(Vector2(40, 40), Vector2(0, 0), 0, HITTEST_AUTO), 0);
}

TEST_F(FrontEndPagesDataTest, TheHighScorePageHoldsItsControlsAndTenRowsOfCellsPerTable) {
    const SpriteCollection& high = Load(SceneHighScore::kCollectionFile);
    const SpriteCollection& confirm = Load(SceneHighScore::kConfirmFile);
    const Rect page = Bounds(LayoutLayer(high, "BUTTON_POS", "POS", 5));
    ExpectOnScreen(page, "high-score page");
    for (const char* frame : {"BG_MISSION", "BG1", "BG2"}) {
        EXPECT_EQ(Size(high, frame).GetWidth(), page.GetWidth()) << frame;
        EXPECT_EQ(Size(high, frame).GetHeight(), page.GetHeight()) << frame;
    }
    const struct {
        int layer;
        const char* base;
    } controls[] = {
        {0, "BUTTON_BACK_"}, {2, "BUTTON_MODE1_"}, {3, "BUTTON_MODE2_"}, {4, "BUTTON_RESET_"}};
    for (const auto& c : controls) {
        ExpectInside(page, LayoutLayer(high, "BUTTON_POS", "POS", c.layer), high,
                     (std::string(c.base) + "NORMAL").c_str());
        for (const char* look : {"OVER", "CLICK"})
            EXPECT_NE(high.FindSprite((std::string(c.base) + look).c_str()), nullptr);
    }
    // The cells: layer r of each column is row r, the rows going down the page, the columns
    // left to right, every cell (at its fixed size) inside the page.
    const struct {
        const char* action;
        std::vector<int> widths, heights;
    } tables[] = {{"SCORE_POS_MODE1", {150, 80, 20}, {20, 20, 15}},
                  {"SCORE_POS_MODE2", {150, 50}, {20, 15}}};
    for (const auto& t : tables) {
        const SpriteAction* action = FindSpriteAction(high, "HIGH_SCORE", t.action);
        ASSERT_NE(action, nullptr) << t.action;
        ASSERT_EQ(action->GetLayerCount(), 10 * static_cast<int>(t.widths.size())) << t.action;
        for (size_t col = 0; col < t.widths.size(); ++col) {
            int lastTop = -1;
            for (int r = 0; r < 10; ++r) {
                const Rect at = Bounds(action->GetLayer(static_cast<int>(col) * 10 + r));
                EXPECT_GT(at.GetTop(), lastTop) << t.action << " " << col << " " << r;
                lastTop = at.GetTop() + t.heights[col] - 1;
                EXPECT_LT(at.GetLeft() + t.widths[col], page.GetWidth()) << t.action;
                EXPECT_LT(at.GetTop() + t.heights[col], page.GetHeight()) << t.action;
                if (col > 0) {
                    const Rect before = Bounds(action->GetLayer(static_cast<int>(col - 1) * 10));
                    EXPECT_GE(at.GetLeft(), before.GetLeft() + t.widths[col - 1]) << t.action;
                }
            }
        }
    }
    // The background's clock restarts with the fade-in: its loops close at that length.
    const float fade = FindSpriteAction(high, "FADE_IN", "IN")->GetDuration();
    EXPECT_GT(fade, 0.0f);
    const SpriteAction* bg = FindSpriteAction(high, "BACKGROUND", "BG");
    ASSERT_NE(bg, nullptr);
    for (int i = 0; i < bg->GetLayerCount(); ++i) {
        Rect start, end;
        ASSERT_TRUE(bg->GetLayer(i)->GetBounds(start, 0));
        ASSERT_TRUE(bg->GetLayer(i)->GetBounds(end, fade));
        EXPECT_EQ(start.GetTop(), end.GetTop()) << i;
        EXPECT_EQ(start.GetLeft(), end.GetLeft()) << i;
    }

    // The reset question, and the play scene's and the shop's in the same collection.
    const struct {
        const char* frame;
        const char* layout;
        int dialogLayer;
        std::vector<std::pair<int, const char*>> buttons;
    } questions[] = {
        {"RESET", "RESET_POS", 3, {{0, "OK_RESET_NORMAL"}, {1, "CANCEL_RESET_NORMAL"}}},
        {"DIALOG", "DLG_POS", 3, {{0, "OK_NORMAL"}, {1, "CANCEL_NORMAL"}}},
        {"NOMONEY", "MONEY_POS", 2, {{0, "OK_MONEY_NORMAL"}}},
    };
    for (const auto& q : questions) {
        const Rect place = Bounds(LayoutLayer(confirm, q.layout, "POS", q.dialogLayer));
        ExpectOnScreen(place, q.frame);
        EXPECT_EQ(Size(confirm, q.frame).GetWidth(), place.GetWidth()) << q.frame;
        for (const auto& [layer, normal] : q.buttons)
            ExpectInside(place, LayoutLayer(confirm, q.layout, "POS", layer), confirm, normal);
        const Sprite* frame = confirm.FindSprite(q.frame);
        EXPECT_GE(frame->GetAction(0)->HitTest(Vector2(20, 20), Vector2(0, 0), 0, HITTEST_AUTO), 0)
            << q.frame;
    }
}

TEST_F(FrontEndPagesDataTest, EveryChapterStaysLongEnoughToReadAndItsLinesFitTheScreen) {
    const SpriteCollection& story = Load(SceneStory::kCollectionFile);
    EXPECT_GT(FindSpriteAction(story, "FADE_IN", "IN")->GetDuration(), 0.0f);
    EXPECT_GT(FindSpriteAction(story, "FADE_OUT", "OUT")->GetDuration(), 0.0f);
    const Rect place = Bounds(LayoutLayer(story, "DIALOGSTD_POS", "BACKGROUND_POS", 0));
    Font font;
    LoadPageFont(font, SceneStory::kFontFile, SceneStory::kFontPicture);
    ASSERT_GT(font.GetH(0), 0);
    for (const StoryChapter& chapter : kStoryChapters) {
        const Sprite* picture = story.FindSprite(chapter.sprite);
        ASSERT_NE(picture, nullptr) << chapter.sprite;
        // "BG" is action 0, the one the dialog draws; it lasts the fade of the lines and two
        // seconds a line after it.
        EXPECT_EQ(ActionOf(picture, "BG"), ActionOf(picture, 0)) << chapter.sprite;
        const float shown = picture->GetAction(0)->GetDuration();
        EXPECT_GE(shown,
                  SceneStory::kTextFadeSeconds + 2.0f * static_cast<float>(chapter.lineCount))
            << chapter.sprite;
        EXPECT_LE(shown, 20.0f) << chapter.sprite;
        EXPECT_EQ(Size(story, chapter.sprite).GetWidth(), place.GetWidth());
        for (int i = 0; i < chapter.lineCount; ++i)
            EXPECT_LE((i == 0 ? 40 : 30) + font.GetTextWidth(chapter.lines[i]), 610)
                << chapter.lines[i];
    }
}

TEST_F(FrontEndPagesDataTest, TheEpilogueAndTheCreditsFitTheirWindowsAndTheEpiloguePassesOnce) {
    const SpriteCollection& ending = Load(SceneEnding::kCollectionFile);
    const Rect window = Bounds(
        LayoutLayer(SpriteAt(ending, SceneEnding::kWindowSprite), 0, SceneEnding::kWindowLayer));
    ExpectOnScreen(window, "ending window");
    EXPECT_GT(window.GetHeight(), 2 * SceneEnding::kBandRows);
    Font endingFont;
    LoadPageFont(endingFont, SceneEnding::kFontFile, SceneEnding::kFontPicture);
    const std::vector<String> epilogue = Lines("Data/MV_Ending.txt");
    // Lines before the first mark keep the font's white, which the outline drowns: the
    // epilogue starts with a marked line.
    ASSERT_FALSE(epilogue.empty());
    EXPECT_EQ(epilogue.front().GetAt(0), '>');
    PageMarks marks;
    for (String line : epilogue) {
        marks.Next(line);
        EXPECT_LE(endingFont.GetTextWidth(line) + 2, window.GetWidth()) << line.GetBuffer();
    }
    // The picture lasts until the page has risen out of the window once (the scroll starts with
    // the scene, the picture's state after the fade-in), and not much longer.
    const int rows = static_cast<int>(epilogue.size() + 1) * endingFont.GetH(0) + 50 +
                     window.GetHeight() + window.GetTop();
    const float page = static_cast<float>(rows) / SceneEnding::kScrollSpeed;
    const float fadeIn = FindSpriteAction(ending, "FADE_IN", "IN")->GetDuration();
    const float picture = FindSpriteAction(ending, "BACKGROUND", "BG")->GetDuration();
    EXPECT_GT(FindSpriteAction(ending, "FADE_OUT", "OUT")->GetDuration(), 0.0f);
    EXPECT_GE(fadeIn + picture, page);
    EXPECT_LE(fadeIn + picture, page + 5);
    EXPECT_EQ(ActionOf(ending.FindSprite("BACKGROUND"), "BG"),
              ActionOf(ending.FindSprite("BACKGROUND"), 0));

    const SpriteCollection& credit = Load(SceneCredit::kCollectionFile);
    const Sprite* sprite = SpriteAt(credit, SceneCredit::kSprite);
    ASSERT_NE(sprite, nullptr);
    Rect background;
    ASSERT_TRUE(ActionBounds(ActionOf(sprite, 0), background));
    EXPECT_TRUE(background.GetLeft() <= 0 && background.GetRight() >= 639);
    const Rect box = Bounds(LayoutLayer(sprite, "RECT", 0));
    ExpectOnScreen(box, "credits window");
    EXPECT_GT(box.GetHeight(), 2 * SceneCredit::kBandRows);
    Font creditFont;
    LoadPageFont(creditFont, SceneCredit::kFontFile, nullptr);
    int headings = 0;
    PageMarks creditMarks;
    for (String line : Lines("Data/Credits.txt")) {
        headings += creditMarks.Next(line) == PageMarks::kToMarked;
        EXPECT_LE(creditFont.GetTextWidth(line) + 2, box.GetWidth()) << line.GetBuffer();
    }
    EXPECT_GE(headings, 5);
}

} // namespace
} // namespace datagen
