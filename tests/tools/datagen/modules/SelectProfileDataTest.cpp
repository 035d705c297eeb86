// The profile selection's collections as the scene reads them: the list box's skin in its index
// order, a list layout that never takes the mouse itself (so the list answers over its
// rectangle), message pictures as large as the dialog that shows them, every layout layer with a
// place and a size, and a fade that is the scene's clock while the background stays still.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteObj.h"
#include "engine/sprite/SpritePicture.h"
#include "frontend/MenuLayout.h"
#include "frontend/SceneSelectProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace datagen {
namespace {

using Scene_ = SceneSelectProfile;

// Both collections are loaded afresh for each test through one shared image cache, so the tests
// can look up sprites without loading anything themselves.
class SelectProfileData : public InDataSetTest {
protected:
    void SetUp() override {
        InDataSetTest::SetUp();
        // A fatal assertion only leaves the function it stands in. Without this check a failed
        // base SetUp would still go on to load the files.
        if (HasFatalFailure()) return;
        // The cache is handed over before the loads, so that the collections have it when they
        // read their pictures.
        for (SpriteCollection* c : {&m_Layout, &m_List}) c->SetImageCache(&m_Cache);
        ASSERT_EQ(m_Layout.LoadFromFile(Scene_::kLayoutFile), 1);
        ASSERT_EQ(m_List.LoadFromFile(Scene_::kListFile), 1);
    }
    // The order is the reverse of SetUp: the collections go first, then the cache their images
    // came from, and the base fixture last.
    void TearDown() override {
        m_Layout.Clear();
        m_List.Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    // The check is a non-fatal one because a function that returns a value cannot hold a fatal
    // assertion. After a failure the test goes on with whatever rectangle is in r.
    static Rect Bounds(const SpriteAction* action) {
        Rect r;
        EXPECT_TRUE(ActionBounds(action, r));
        return r;
    }
    // The right and bottom edges belong to the rectangle, so they must be less than the size: in
    // an area 640 wide the last column allowed is 639.
    static bool Inside(const Rect& inner, int w, int h) {
        return inner.left >= 0 && inner.top >= 0 && inner.right < w && inner.bottom < h;
    }

    ImageCache m_Cache;
    SpriteCollection m_Layout;
    SpriteCollection m_List;
};

TEST_F(SelectProfileData, TheListSkinComesFirstAndItsLayoutNeverTakesTheMouse) {
    // The skin takes the indices 0 to 12, so there must be at least 13 sprites. Sprites added in
    // front of them would shift the skin, and the scene reads it by index.
    ASSERT_GE(m_List.GetSpriteCount(), 13);
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        // Only sprite 0 is read further below, but each skin sprite needs an action 0.
        ASSERT_NE(m_List.GetSprite(i), nullptr);
        EXPECT_NE(ActionOf(m_List.GetSprite(i), 0), nullptr);
    }
    const SpriteAction* layout = ActionOf(m_List.GetSprite(0), 0);
    ASSERT_EQ(layout->GetLayerCount(), 5);
    Rect list;
    // Layer 4 is the list's own rectangle. It has to start at 0,0, because the other four layers
    // are then compared with its width and height alone.
    ASSERT_TRUE(LayerBounds(layout->GetLayer(4), list));
    EXPECT_EQ(list.left, 0);
    EXPECT_EQ(list.top, 0);
    for (int k = 0; k < 4; ++k) {
        Rect part;
        ASSERT_TRUE(LayerBounds(layout->GetLayer(k), part)) << k;
        EXPECT_TRUE(Inside(part, list.GetWidth(), list.GetHeight())) << k;
    }
    // No layer hits anywhere on the list, so its own rectangle answers.
    for (int y = 1; y < list.GetHeight(); y += 7)
        for (int x = 1; x < list.GetWidth(); x += 7)
            ASSERT_LT(layout->HitTest(Vector2(float(x), float(y)), Vector2(0, 0), 0, HITTEST_AUTO),
                      0)
                << x << "," << y;
}

TEST_F(SelectProfileData, DialogsTakeClicksOnTheirAreaAndMessagesFillTheSmallDialog) {
    // The small dialog's size is the measure for the five messages. Only width and height are
    // compared, not the position.
    const Rect small = Bounds(ActionOf(m_Layout.FindSprite("DIALOG_SMALL"), 0));
    for (const char* message : {Scene_::kAskDelete, Scene_::kPleaseSelect, Scene_::kEnterName,
                                Scene_::kDuplicate, Scene_::kNotDeleted}) {
        SCOPED_TRACE(message);
        const Rect r = Bounds(ActionOf(m_Layout.FindSprite(message), 0));
        EXPECT_EQ(r.GetWidth(), small.GetWidth());
        EXPECT_EQ(r.GetHeight(), small.GetHeight());
    }
    for (const Sprite* dialog : {m_Layout.FindSprite("DIALOG_SMALL"), m_List.FindSprite("DLG")}) {
        const Rect r = Bounds(ActionOf(dialog, 0));
        // HitTest gives a negative number where no layer is hit, so 0 or more means the dialog
        // takes the click. The point is half the width across and 20 pixels down: 100,20 for a
        // dialog 200 wide.
        EXPECT_GE(ActionOf(dialog, 0)->HitTest(Vector2(float(r.GetWidth() / 2), 20.0f),
                                               Vector2(0, 0), 0, HITTEST_AUTO),
                  0);
    }
}

TEST_F(SelectProfileData, EveryControlHasAPlaceInsideItsDialog) {
    Rect dialog, page;
    // The dialog and the page are placed on the screen, while their controls are placed from the
    // dialog's or page's own corner. With a dialog at x 100 and 200 wide, a control may reach to
    // 199, not 299.
    ASSERT_TRUE(LayerBounds(LayoutLayer(m_Layout, "EDIT_POS", "POS", 5), dialog));
    ASSERT_TRUE(LayerBounds(LayoutLayer(m_List, "POSITION", "POS", 7), page));
    EXPECT_TRUE(Inside(dialog, 640, 480));
    EXPECT_TRUE(Inside(page, 640, 480));
    // Layer 5 is the dialog itself and so is not measured against its own size.
    for (int k : {0, 1, 2, 3, 6}) {
        Rect r;
        ASSERT_TRUE(LayerBounds(LayoutLayer(m_Layout, "EDIT_POS", "POS", k), r)) << k;
        EXPECT_TRUE(Inside(r, dialog.GetWidth(), dialog.GetHeight())) << k;
    }
    Rect frame, text;
    ASSERT_TRUE(LayerBounds(LayoutLayer(m_Layout, "EDIT_POS", "POS", 3), frame));
    ASSERT_TRUE(LayerBounds(LayoutLayer(m_Layout, "EDIT_POS", "POS", 2), text));
    // The text must lie within the frame drawn around it; shared edges are allowed.
    EXPECT_TRUE(frame.left <= text.left && frame.top <= text.top && text.right <= frame.right &&
                text.bottom <= frame.bottom);
    for (int k = 0; k <= 5; ++k) {
        Rect r;
        ASSERT_TRUE(LayerBounds(LayoutLayer(m_List, "POSITION", "POS", k), r)) << k;
        EXPECT_TRUE(Inside(r, page.GetWidth(), page.GetHeight())) << k;
    }
}

TEST_F(SelectProfileData, TheFadeIsTheScenesClockAndTheBackgroundStaysStill) {
    const SpriteAction* fade = ActionOf(m_Layout.FindSprite("FADE_IN"), "IN");
    ASSERT_NE(fade, nullptr);
    // The scene takes its timing from this action, so another length would change how long the
    // scene's fade lasts.
    EXPECT_FLOAT_EQ(fade->GetDuration(), 1.0f);
    const SpriteAction* back = ActionOf(m_Layout.FindSprite("BG1"), 0);
    ASSERT_NE(back, nullptr);
    // A duration of zero means a still picture. It must also cover the whole 640 by 480 screen.
    EXPECT_EQ(back->GetDuration(), 0.0f);
    Rect r = Bounds(back);
    EXPECT_EQ(r.GetWidth(), 640);
    EXPECT_EQ(r.GetHeight(), 480);
}

} // namespace
} // namespace datagen
