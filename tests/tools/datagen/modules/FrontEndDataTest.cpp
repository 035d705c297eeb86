// The title's and the main menu's data as their scenes read it: the title's one action with its
// text window at layer 12 and a length the page ends first, the text's lines and marks, and the
// menu's layouts: every control the scene builds finds its sprites and its layer, lies inside
// its dialog and on the screen, and the dialogs take the mouse on their pictures.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteObj.h"
#include "frontend/MenuLayout.h"
#include "frontend/SceneMainMenu.h"
#include "frontend/SceneTitle.h"
#include "frontend/ScrollingTextPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace datagen {
namespace {

using M = SceneMainMenu;

class FrontEndDataTest : public InDataSetTest {
protected:
    void TearDown() override {
        for (SpriteCollection* c : {&m_Menu, &m_Option, &m_Mode, &m_Continue}) c->Clear();
        m_Title.Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    void LoadMenu() {
        const std::pair<SpriteCollection*, const char*> files[] = {{&m_Menu, M::kMenuFile},
                                                                   {&m_Option, M::kOptionFile},
                                                                   {&m_Mode, M::kPlayModeFile},
                                                                   {&m_Continue, M::kContinueFile}};
        for (const auto& [c, file] : files) {
            c->SetImageCache(&m_Cache);
            ASSERT_EQ(c->LoadFromFile(file), 1) << file;
        }
    }
    static Rect Bounds(const SpriteObj* layer) {
        Rect r;
        EXPECT_TRUE(LayerBounds(layer, r));
        return r;
    }
    // The size of action 0 of a control's normal sprite, as SizeToSprite takes it.
    static Rect Size(const SpriteCollection& c, const std::string& sprite) {
        Rect r;
        EXPECT_TRUE(LayerBounds(LayoutLayer(c.FindSprite(sprite.c_str()), 0, 0), r)) << sprite;
        return r;
    }

    ImageCache m_Cache;
    Sprite m_Title;
    SpriteCollection m_Menu, m_Option, m_Mode, m_Continue;
};

TEST_F(FrontEndDataTest, TheTitleIsOneActionWithItsWindowAtLayerTwelveEndedByThePage) {
    m_Title.SetImageCache(&m_Cache);
    ASSERT_EQ(m_Title.LoadFromFile(SceneTitle::kSpriteFile), 1);
    ASSERT_EQ(m_Title.GetActionCount(), 1); // played one after another and drawn as action 0
    const SpriteAction* action = m_Title.GetAction(0);
    ASSERT_GT(action->GetLayerCount(), SceneTitle::kTextWindowLayer);
    const Rect window = Bounds(action->GetLayer(SceneTitle::kTextWindowLayer));
    EXPECT_GE(window.GetLeft(), 0);
    EXPECT_LE(window.GetRight(), 639);
    EXPECT_GT(window.GetHeight(), 2 * SceneTitle::kBandRows);
    // The window draws nothing: a black part of a black picture, keyed.
    const SpritePicture* picture = action->GetLayer(SceneTitle::kTextWindowLayer)->GetPictureAt(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetKeyFlag(), 1);
    EXPECT_EQ(picture->GetKeyColor(), Color(0, 0, 0));

    // The page: the text's lines in the title's font, each narrower than the window.
    const Bytes text = ReadFile(First("Data/MV_Title.txt"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n'); // an unfinished last line would be lost
    const std::vector<String> lines = SplitPageLines(std::string(text.begin(), text.end()));
    Font font;
    LoadPageFont(font, SceneTitle::kFontFile, SceneTitle::kFontPicture);
    int marked = 0;
    PageMarks marks;
    for (String line : lines) {
        for (int i = 0; i < line.GetLength(); ++i)
            EXPECT_LT(static_cast<unsigned char>(line.GetAt(i)), 0x80) << line.GetBuffer();
        marked += marks.Next(line) == PageMarks::kToMarked;
        EXPECT_LE(font.GetTextWidth(line), window.GetWidth()) << line.GetBuffer();
    }
    EXPECT_GE(marked, 2);
    // The page leaves the window (offset past its height) before the action is over, in the
    // title's half-speed seconds.
    const int height = static_cast<int>(lines.size() + 1) * font.GetH(0);
    const float pageEnds = static_cast<float>(height + 50 + window.GetHeight() + window.GetTop()) /
                           SceneTitle::kScrollSpeed;
    EXPECT_GT(action->GetDuration(), pageEnds);
    EXPECT_LT(action->GetDuration(), pageEnds + 2);
}

TEST_F(FrontEndDataTest, EveryMenuControlFindsItsSpritesAndLayoutInsideItsDialog) {
    LoadMenu();
    // The page's buttons: layout layer, sprites, the layer as large as the picture.
    const struct {
        int layer;
        const char* name;
    } page[] = {{0, "HIGH_SCORE"}, {1, "OPTION"}, {2, "CHANGE"},
                {3, "EXIT"},       {4, "CREDIT"}, {5, "PLAY_MODE1"}};
    const Rect nameText(227, 408, 327, 423);
    for (const auto& b : page) {
        const Rect at = Bounds(LayoutLayer(m_Menu, "MENU", "POS", b.layer));
        const std::string base = std::string("BUTTON_") + b.name;
        for (const char* look : {"_NORMAL", "_OVER", "_CLICK"}) {
            const Rect size = Size(m_Menu, base + look);
            EXPECT_EQ(size.GetWidth(), at.GetWidth()) << base << look;
            EXPECT_EQ(size.GetHeight(), at.GetHeight()) << base << look;
        }
        EXPECT_TRUE(at.GetLeft() >= 0 && at.GetRight() < 640 && at.GetTop() >= 0 &&
                    at.GetBottom() < 480)
            << base;
        EXPECT_FALSE(at.Contains(Point(nameText.GetLeft(), nameText.GetTop())) ||
                     at.GetBottom() >= nameText.GetTop())
            << base << " covers the player's name";
    }
    EXPECT_EQ(m_Menu.FindSprite("DIALOG_EMPTY")->GetActionCount(), 9);

    // Each dialog: its screen place, its frame, and its buttons' layers inside the frame.
    struct Dialog {
        const char* name;
        const Sprite* frame;
        Rect place;
        std::vector<std::pair<const SpriteObj*, std::string>> controls;
    };
    Rect exitPlace;
    ASSERT_TRUE(
        ActionBounds(ActionOf(m_Menu.FindSprite("DIALOG_SMALL_POS"), "DLG_POS"), exitPlace));
    const Sprite* small = m_Menu.FindSprite("DIALOG_SMALL_POS");
    const Sprite* option = SpriteAt(m_Option, M::kOptionFrameSprite);
    const Sprite* mode = m_Mode.FindSprite("BG_POS");
    const Sprite* resume = m_Continue.FindSprite("POSITION");
    const Dialog dialogs[] = {
        {"exit",
         m_Menu.FindSprite("DIALOG_SMALL"),
         exitPlace,
         {{LayoutLayer(small, "POS", 0), "BUTTON_YES_NORMAL"},
          {LayoutLayer(small, "POS", 1), "BUTTON_NO_NORMAL"}}},
        {"options",
         option,
         Bounds(LayoutLayer(option, 1, 0)),
         {{LayoutLayer(m_Option, "POSITION", "POS", 0), "NORMAL_ON"},
          {LayoutLayer(m_Option, "POSITION", "POS", 1), "NORMAL_OFF"},
          {LayoutLayer(m_Option, "POSITION", "POS", 2), "NORMAL_BACK"}}},
        {"play mode",
         m_Mode.FindSprite("BACKGROUND"),
         Bounds(LayoutLayer(mode, "POS", 5)),
         {{LayoutLayer(mode, "POS", 0), "NEWGAME_NORMAL"},
          {LayoutLayer(mode, "POS", 1), "SURVIVAL_NORMAL"},
          {LayoutLayer(mode, "POS", 2), "CANCEL_NORMAL"},
          {LayoutLayer(mode, "POS", 3), "HELP_NORMAL"}}},
        {"continue",
         m_Continue.FindSprite("DIALOG"),
         Bounds(LastLayer(ActionOf(m_Continue.FindSprite("DIALOG"), 1))),
         {{LayoutLayer(resume, 0, 0), "NORMAL_CONTINUE"},
          {LayoutLayer(resume, 1, 0), "NORMAL_NEWGAME"},
          {LayoutLayer(resume, 2, 0), "NORMAL_EXIT"}}},
    };
    const std::vector<const SpriteCollection*> owners = {&m_Menu, &m_Option, &m_Mode, &m_Continue};
    for (size_t d = 0; d < std::size(dialogs); ++d) {
        const Dialog& dialog = dialogs[d];
        ASSERT_NE(dialog.frame, nullptr) << dialog.name;
        Rect frame;
        ASSERT_TRUE(ActionBounds(dialog.frame->GetAction(0), frame)) << dialog.name;
        EXPECT_EQ(frame.GetWidth(), dialog.place.GetWidth()) << dialog.name;
        EXPECT_EQ(frame.GetHeight(), dialog.place.GetHeight()) << dialog.name;
        EXPECT_TRUE(dialog.place.GetLeft() >= 0 && dialog.place.GetRight() < 640 &&
                    dialog.place.GetTop() >= 0 && dialog.place.GetBottom() < 480)
            << dialog.name;
        // The dialog takes the mouse on its picture (a SpriteDialog has no rectangle to fall
        // back on), in its middle and near its corners.
        for (const Vector2 p : {Vector2(static_cast<float>(frame.GetWidth()) / 2.0f,
                                        static_cast<float>(frame.GetHeight()) / 2.0f),
                                Vector2(12, 12),
                                Vector2(static_cast<float>(frame.GetWidth()) - 12.0f,
                                        static_cast<float>(frame.GetHeight()) - 12.0f)})
            EXPECT_GE(dialog.frame->GetAction(0)->HitTest(p, Vector2(0, 0), 0, HITTEST_AUTO), 0)
                << dialog.name;
        for (const auto& [layer, sprite] : dialog.controls) {
            const Rect at = Bounds(layer);
            const Rect size = Size(*owners[d], sprite);
            EXPECT_EQ(size.GetWidth(), at.GetWidth()) << sprite;
            EXPECT_TRUE(at.GetLeft() >= 0 && at.GetTop() >= 0 && at.GetRight() < frame.GetWidth() &&
                        at.GetBottom() < frame.GetHeight())
                << sprite << " outside the " << dialog.name << " dialog";
        }
    }
    // The balloons are found by the scene's names, and hang from their bottom-right corner.
    for (const auto& [sprite, action] :
         {std::pair{"CLASSIC", "BALLON_CLASSIC"}, std::pair{"SURVIVAL", "BALLON_SURVIVAL"}}) {
        Rect b;
        ASSERT_TRUE(ActionBounds(ActionOf(m_Mode.FindSprite(sprite), action), b)) << sprite;
        EXPECT_EQ(b.GetLeft(), 0);
        EXPECT_EQ(b.GetTop(), 0);
    }
}

TEST_F(FrontEndDataTest, TheMenuFadesAreTimedAndItsBubblesNeverJump) {
    LoadMenu();
    const float in = m_Menu.FindSprite("FADE_IN")->GetAction(0)->GetDuration();
    const float down = m_Menu.FindSprite("FADE_DOWN")->GetAction(0)->GetDuration();
    const float out = m_Menu.FindSprite("FADE_OUT")->GetAction(0)->GetDuration();
    EXPECT_GT(in, 0.0f);
    EXPECT_GT(down, 0.0f);
    EXPECT_GT(out, 0.0f);
    // Every looping layer of the background (drawn at twice the state time) comes back to its
    // start at the end of the fade-down, and the fade-in's at the end of the fade-in.
    const auto loopsCloseAt = [](const SpriteAction* action, float t) {
        for (int i = 0; i < action->GetLayerCount(); ++i) {
            Rect start, end;
            const SpriteObj* layer = action->GetLayer(i);
            if (!layer->GetBounds(start, 0) || !layer->GetBounds(end, t)) return false;
            if (start.GetLeft() != end.GetLeft() || start.GetTop() != end.GetTop()) return false;
        }
        return true;
    };
    EXPECT_TRUE(loopsCloseAt(m_Menu.FindSprite("BG1")->GetAction(0), 2 * down));
    // The fade-in's bubbles at its end stand where the background's start.
    const SpriteAction* fadeIn = m_Menu.FindSprite("FADE_IN")->GetAction(0);
    const SpriteAction* background = m_Menu.FindSprite("BG1")->GetAction(0);
    ASSERT_EQ(fadeIn->GetLayerCount(), background->GetLayerCount());
    for (int i = 0; i < fadeIn->GetLayerCount(); ++i) {
        Rect a, b;
        ASSERT_TRUE(fadeIn->GetLayer(i)->GetBounds(a, in));
        ASSERT_TRUE(background->GetLayer(i)->GetBounds(b, 0));
        EXPECT_EQ(a.GetTop(), b.GetTop()) << i;
        EXPECT_EQ(a.GetLeft(), b.GetLeft()) << i;
    }
}

} // namespace
} // namespace datagen
