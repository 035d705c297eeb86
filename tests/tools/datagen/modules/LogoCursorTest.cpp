// The logo, the cursor and the shared demo collection as the scenes load and draw them: the logo
// scene's sprites and their timing (nothing jumps when the scene changes state), the cursor's hot
// spot at the arrow's tip, and the demo collection's sprite.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteObj.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <vector>

namespace datagen {
namespace {

class SceneDataTest : public InDataSetTest {
protected:
    void SetUp() override {
        InDataSetTest::SetUp();
        if (HasFatalFailure()) return;
        m_Gf.GetBackBuffer().Create(640, 480);
        m_Gf.GetBackBuffer().CreateGC();
    }
    void TearDown() override {
        m_Logo.Clear();
        m_Cursor.Clear();
        m_Cache.Clear();
        InDataSetTest::TearDown();
    }
    // The frame the action draws at t over black.
    std::vector<uint16_t> Frame(const Sprite* sprite, float t, Vector2 at = Vector2(0, 0)) {
        m_Gf.Clear(Color(0, 0, 0));
        if (sprite) sprite->Render(m_Gf, 0, at, t);
        const uint16_t* p = m_Gf.GetPixels();
        return std::vector<uint16_t>(p, p + 640 * 480);
    }
    static int Lit(const std::vector<uint16_t>& frame) {
        int n = 0;
        for (uint16_t p : frame) n += p != 0;
        return n;
    }

    ImageCache m_Cache;
    SpriteCollection m_Logo;
    Sprite m_Cursor;
    Gf2D m_Gf;
};

TEST_F(SceneDataTest, LogoSpritesAreTimedByTheirNamedActionsAtIndexZero) {
    m_Logo.SetImageCache(&m_Cache);
    ASSERT_EQ(m_Logo.LoadFromFile("data\\Logo.gan"), 1);
    const struct {
        const char* sprite;
        const char* action;
        float length;
    } expected[] = {{"LOGO", "0", 2.5f}, {"FADE_IN", "IN", 1.25f}, {"FADE_OUT", "OUT", 1.25f}};
    for (const auto& e : expected) {
        const Sprite* s = m_Logo.FindSprite(e.sprite);
        ASSERT_NE(s, nullptr) << e.sprite;
        // The scene times the state by the named action and draws action 0: the same one.
        EXPECT_EQ(s->FindAction(e.action), s->GetAction(0)) << e.sprite;
        EXPECT_FLOAT_EQ(s->GetAction(0)->GetDuration(), e.length) << e.sprite;
    }
}

TEST_F(SceneDataTest, TheLogoFadesInAndOutWithoutAJump) {
    m_Logo.SetImageCache(&m_Cache);
    ASSERT_EQ(m_Logo.LoadFromFile("data\\Logo.gan"), 1);
    const Sprite* logo = m_Logo.FindSprite("LOGO");
    const Sprite* in = m_Logo.FindSprite("FADE_IN");
    const Sprite* out = m_Logo.FindSprite("FADE_OUT");
    ASSERT_TRUE(logo && in && out);
    const float fadeIn = in->GetAction(0)->GetDuration();
    const float hold = logo->GetAction(0)->GetDuration();

    // The fade-in covers the logo with black, then uncovers it.
    m_Gf.Clear(Color(0, 0, 0));
    logo->Render(m_Gf, 0, Vector2(0, 0), 0.0f);
    in->Render(m_Gf, 0, Vector2(0, 0), 0.0f);
    EXPECT_EQ(Lit(std::vector<uint16_t>(m_Gf.GetPixels(), m_Gf.GetPixels() + 640 * 480)), 0);
    // Where the fade-in ends the logo's clock starts again: it shows the same picture.
    EXPECT_EQ(Frame(logo, fadeIn), Frame(logo, 0.0f));
    // The fade-out starts with the logo's last picture and ends in black.
    EXPECT_EQ(Frame(out, 0.0f), Frame(logo, hold));
    EXPECT_GT(Lit(Frame(out, 0.0f)), 640 * 480 * 9 / 10);
    EXPECT_EQ(Lit(Frame(out, out->GetAction(0)->GetDuration())), 0);
}

TEST_F(SceneDataTest, TheCursorPointsWithTheTipOfItsArrow) {
    m_Cursor.SetImageCache(&m_Cache);
    ASSERT_EQ(m_Cursor.LoadFromFile("data\\MV_CURSOR.spr"), 1);
    ASSERT_EQ(m_Cursor.GetActionCount(), 2);
    const SpriteObj* over = m_Cursor.GetAction(1)->GetLayer(0);
    ASSERT_NE(over, nullptr);
    // The pulse over a control loops: its last picture repeats its first.
    const std::vector<float>& times = over->GetPictureTimes();
    ASSERT_GE(times.size(), 3u);
    EXPECT_EQ(over->GetPicture(static_cast<int>(times.size()) - 1)->GetRect()->GetLeft(),
              over->GetPicture(0)->GetRect()->GetLeft());

    // The arrow drawn at the mouse point: its solid pixels start at the point (the outline may
    // reach a pixel or two beyond the tip).
    const std::vector<uint16_t> frame = Frame(&m_Cursor, 0.0f, Vector2(300, 200));
    int left = 640, top = 480;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint16_t p = frame[static_cast<size_t>(y) * 640 + x];
            if (((p >> 11) & 31) >= 8) left = std::min(left, x), top = std::min(top, y); // bright
        }
    EXPECT_NEAR(left, 300, 2);
    EXPECT_NEAR(top, 200, 2);
}

TEST_F(SceneDataTest, TheDemoCollectionHoldsADrawableSprite) {
    SpriteCollection demo;
    demo.SetImageCache(&m_Cache);
    ASSERT_EQ(demo.LoadFromFile("data\\demo.gan"), 1);
    ASSERT_GE(demo.GetSpriteCount(), 1);
    EXPECT_GT(Lit(Frame(demo.GetSprite(0), 0.0f, Vector2(100, 100))), 20);
    demo.Clear();
}

} // namespace
} // namespace datagen
