// Sprites drawn into the back buffer, their bounds and their hit tests.
#include "tests/engine/gfx/GfxTestUtil.h"
#include "tests/engine/sprite/SpriteFixture.h"

namespace {

using namespace spritetest;
using gfxtest::P;
using writers::Rgba;
using writers::RgbaImage;

// RGB565 values: five bits of red, six of green and five of blue.
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kGreen = 0x07E0;

class SpriteDrawTest : public SpriteFixture {
protected:
    // The base set-up runs first, since the screen and the pictures build on the fixture.
    void SetUp() override {
        SpriteFixture::SetUp();
        OpenScreen();
        WritePicture("W30.tga", RgbaImage(30, 1, Rgba{255, 255, 255}));
        WritePicture("R.tga", RgbaImage(2, 2, Rgba{255, 0, 0}));
        WritePicture("G.tga", RgbaImage(2, 2, Rgba{0, 255, 0}));
        // 4 x 4: columns 0 and 1 transparent in the plane, 2 and 3 opaque; every pixel white
        // except the black one at (3, 3).
        RgbaImage h(4, 4, Rgba{255, 255, 255, 255});
        // Only the alpha changes. The colour stays white, so a test that looks at colour alone
        // still finds these pixels solid.
        for (int y = 0; y < 4; ++y) h.At(0, y).a = h.At(1, y).a = 0;
        h.At(3, 3) = Rgba{0, 0, 0, 255};
        // The same image twice: 32 bits keep the alpha plane, 24 bits drop it, so a difference
        // between the two comes from the plane.
        WritePicture("PLANE.tga", h, 32);
        WritePicture("NOPLANE.tga", h, 24);
    }
    // Drawn columns of one row: first and last, -1 when none.
    std::pair<int, int> Columns(int y) {
        // Anything that is not black counts as drawn, so the screen has to be cleared between
        // measurements.
        int first = -1, last = -1;
        for (int x = 0; x < gf.GetWidth(); ++x)
            if (Screen(x, y) != 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST_F(SpriteDrawTest, OffsetsPlaceAndTheMirrorReflectsTheLayer) {
    writers::SprLayer l = writers::StillLayer(Pic("W30.TGA", 0));
    writers::SetOffsets(l, {{5, 0}}, {0.0f}, false, false);
    auto s = Read(OneAction({l}));
    // 100.4 rounds to 100, the offset adds 5, and 30 columns from 105 end at 134.
    s->Render(gf, 0, Vector2(100.4f, 10.0f), 0.0f);
    EXPECT_EQ(Columns(10), std::make_pair(105, 134));
    gf.Clear(COLOR_BLACK);
    // The layer is reflected about the sprite's position, offset included: its left edge becomes
    // 100 - 5 - 30 = 65 and its last column 94.
    gf.GetGC()->m_bMirror = 1;
    s->Render(gf, 0, Vector2(100.0f, 10.0f), 0.0f);
    EXPECT_EQ(Columns(10), std::make_pair(65, 94));
    gf.GetGC()->m_bMirror = 0;
    gf.Clear(COLOR_BLACK);
    s->Render(gf, 1, Vector2(100.0f, 10.0f), 0.0f);
    s->Render(gf, -1, Vector2(100.0f, 10.0f), 0.0f);
    EXPECT_EQ(Columns(10), std::make_pair(-1, -1)) << "an action index out of range draws nothing";

    // A rectangle shows its part of the image only, at half away from zero rounding.
    auto part = Read(OneAction({writers::StillLayer(PicRect("W30.TGA", 10, 0, 14, 0, 0))}));
    gf.Clear(COLOR_BLACK);
    // The rectangle's edges are inclusive, so 10 to 14 is five columns. From -1 they reach 3, with
    // the first one clipped off the screen.
    part->Render(gf, 0, Vector2(-0.5f, 20.0f), 0.0f);
    part->Render(gf, 0, Vector2(200.5f, 20.0f), 0.0f);
    EXPECT_EQ(Screen(0, 20), kWhite);
    EXPECT_EQ(Screen(3, 20), kWhite);
    EXPECT_EQ(Screen(4, 20), 0) << "x -0.5 rounds to -1: five columns end at 3";
    EXPECT_EQ(Screen(200, 20), 0);
    EXPECT_EQ(Columns(20).second, 205) << "x 200.5 rounds to 201";
}

TEST_F(SpriteDrawTest, LayerZeroLiesOnTopAndOnlyKeyedLayersFade) {
    writers::SprLayer red = writers::StillLayer(Pic("R.TGA", 0));
    writers::SprLayer green = writers::StillLayer(Pic("G.TGA", 0));
    writers::SprLayer faded = writers::StillLayer(Pic("W30.TGA", 0));
    writers::SetAlphas(faded, {0.5f}, {0.0f}, false, false);
    writers::SprLayer opaque = writers::StillLayer(Pic("W30.TGA", 0));
    // One row lower than faded, as each picture is one pixel high, so both layers can be read from
    // a single render.
    writers::SetOffsets(opaque, {{0, 1}}, {0.0f}, false, false);
    writers::SprLayer noOffset = writers::StillLayer(Pic("G.TGA", 0));
    noOffset.offsets.clear();
    noOffset.offsetTimes.clear();
    auto s = Read(OneAction({red, green, std::nullopt, noOffset}));
    // Red and green cover the same four pixels. Red shows because layer 0 is drawn over the layers
    // after it.
    s->Render(gf, 0, Vector2(10, 10), 0.0f);
    EXPECT_EQ(Screen(10, 10), kRed);
    EXPECT_EQ(Screen(11, 11), kRed);
    EXPECT_EQ(Screen(12, 10), 0);

    auto f = Read(OneAction({faded, opaque}));
    gf.Clear(COLOR_BLACK);
    f->Render(gf, 0, Vector2(0, 30), 0.0f);
    // White is 31, 63, 31 in RGB565. Half of it over black rounds up to 16, 32, 16.
    EXPECT_EQ(Screen(5, 30), P(16, 32, 16)) << "alpha 0.5 over black";
    EXPECT_EQ(Screen(5, 31), kWhite) << "a layer without alpha keys draws opaque";
}

TEST_F(SpriteDrawTest, BoundsAreTheUnionOfTheLayers) {
    writers::SprLayer a = writers::StillLayer(Pic("PLANE.TGA"));
    // -2.5 rounds away from zero to -3, so this 4 x 4 picture spans -3 to 0 across and 3 to 6
    // down.
    writers::SetOffsets(a, {{-2.5f, 3}}, {0.0f}, false, false);
    writers::SprLayer b = writers::StillLayer(PicRect("W30.TGA", 0, 0, 9, 0));
    writers::SetOffsets(b, {{5, -1}}, {0.0f}, false, false);
    writers::SprLayer late = writers::StillLayer(Pic("R.TGA"));
    // The only offset key starts at 1, so at time 0 no offset is in force and the layer adds
    // nothing to the bounds.
    late.offsetTimes = {1.0f};
    auto s = Read(OneAction({a, std::nullopt, b, late}));
    Rect r;
    ASSERT_EQ(s->GetAction(0)->GetBounds(r, 0.0f), 1);
    // The union of -3 to 0 by 3 to 6 with 5 to 14 by -1 to -1.
    EXPECT_EQ(r.left, -3);
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.right, 14);
    EXPECT_EQ(r.bottom, 6);
    // The position is added before truncating towards zero: -3 + 10.9 = 7.9 gives 7, -1 - 0.5 =
    // -1.5 gives -1, and 6 - 0.5 = 5.5 gives 5.
    ASSERT_EQ(s->GetBounds(r, 0, Vector2(10.9f, -0.5f), 0.0f), 1);
    EXPECT_EQ(r.left, 7) << "moved by the position and truncated";
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.right, 24);
    EXPECT_EQ(r.bottom, 5);

    auto none = Read(OneAction({late}));
    // Filled with nonzero values first, so the zero sum below shows that a failed call clears the
    // rectangle.
    r = Rect(1, 2, 3, 4);
    EXPECT_EQ(none->GetAction(0)->GetBounds(r, 0.0f), 0);
    EXPECT_EQ(r.left + r.top + r.right + r.bottom, 0);
    // The sprite's own GetBounds still succeeds here and gives the position itself as a rectangle,
    // truncated: 3.5 becomes 3.
    ASSERT_EQ(none->GetBounds(r, 7, Vector2(3.5f, 4.0f), 0.0f), 1) << "an action that is not there";
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.bottom, 4);
}

TEST_F(SpriteDrawTest, APictureOfNoPixelsBoundsNothing) {
    // Its file missing, the picture is 0 x 0: the action's bounds are the other layer's alone,
    // and alone it gives none.
    writers::SprLayer gone = writers::StillLayer(Pic("NOFILE.TGA"));
    // Far up and to the left, so counting the empty picture would pull the left edge to -40 and
    // the top to -30.
    writers::SetOffsets(gone, {{-40, -30}}, {0.0f}, false, false);
    writers::SprLayer b = writers::StillLayer(PicRect("W30.TGA", 0, 0, 9, 0));
    writers::SetOffsets(b, {{5, -1}}, {0.0f}, false, false);
    auto s = Read(OneAction({gone, b}));
    Rect r;
    ASSERT_EQ(s->GetAction(0)->GetBounds(r, 0.0f), 1);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, -1);
    EXPECT_EQ(r.right, 14);
    EXPECT_EQ(r.bottom, -1);
    auto alone = Read(OneAction({gone}));
    EXPECT_EQ(alone->GetAction(0)->GetBounds(r, 0.0f), 0);
}

// A damaged file's rectangle may span more than an int counts, and its offsets any float: sizes,
// bounds and positions saturate instead of overflowing.
TEST_F(SpriteDrawTest, ExtremeValuesStayInRange) {
    // With inclusive edges the width is 2^32, which is held to INT32_MAX. The height is 5 - (-5) +
    // 1 = 11.
    writers::SprLayer l = writers::StillLayer(PicRect("W30.TGA", INT32_MIN, -5, INT32_MAX, 5));
    // Finite as floats but far outside the int range, so each conversion to a pixel position has
    // to be limited.
    writers::SetOffsets(l, {{3e38f, -3e38f}}, {0.0f}, false, false);
    auto s = Read(OneAction({l}));
    const SpritePicture* p = s->GetAction(0)->GetLayer(0)->GetPicture(0);
    EXPECT_EQ(p->GetWidth(), INT32_MAX);
    EXPECT_EQ(p->GetHeight(), 11);
    Rect r;
    ASSERT_EQ(s->GetAction(0)->GetBounds(r, 0.0f), 1);
    EXPECT_EQ(r.left, INT32_MAX);
    // The left edge already sits at the largest int, so adding the width must not carry the right
    // edge past it.
    EXPECT_EQ(r.right, INT32_MAX);
    EXPECT_EQ(r.top, INT32_MIN);
    // Nothing is compared for these two draws; they only have to return. The mirrored one takes
    // the reflection through the same extreme values.
    s->Render(gf, 0, Vector2(0, 0), 0.0f);
    gf.GetGC()->m_bMirror = 1;
    s->Render(gf, 0, Vector2(0, 0), 0.0f);
    EXPECT_EQ(p->HitTest(Vector2(1e30f, 0), HITTEST_BOX), 0);
    // The rectangle's top-left is added to the point: row 5 becomes image row 0, but column 3
    // becomes INT32_MIN + 3.
    EXPECT_EQ(p->HitTest(Vector2(3, 5), HITTEST_PIXEL), 0) << "outside the image";

    // An alpha key far above 1 on a picture with a plane draws nothing.
    writers::SprLayer bright = writers::StillLayer(Pic("PLANE.TGA", 0));
    writers::SetAlphas(bright, {1e30f}, {0.0f}, false, false);
    auto b = Read(OneAction({bright}));
    gf.Clear(COLOR_BLACK);
    // The mirror is still on from above and would move the picture away from the pixel checked
    // below.
    gf.GetGC()->m_bMirror = 0;
    b->Render(gf, 0, Vector2(100, 100), 0.0f);
    // Column 3 of row 0 is white and opaque in the plane, so it would show if the picture were
    // drawn.
    EXPECT_EQ(Screen(103, 100), 0);
}

TEST_F(SpriteDrawTest, HitTestsByMode) {
    struct Case {
        const char* what;
        writers::SprPicture picture;
        // The box mode looks at the picture's rectangle alone, the pixel mode at the image's
        // colour against the key, and the automatic mode chooses by whether there is a plane and a
        // key.
        int mode;
        Vector2 point; // relative to the picture's top-left
        int hit;
    };
    // Points are rounded to whole pixels and then moved by the rectangle's top-left. With the
    // rectangle 1, 1 to 3, 3, point (0, 0) is image pixel (1, 1), transparent, and (1, 0) is (2,
    // 1), opaque. With 2 to 5 across, point 3 is column 5 of a 4-column image: inside the box, but
    // with no pixel to hit. Rounding takes (3.4, -0.4) to (3, 0), inside, and 3.5 to 4, outside.
    const Case cases[] = {
        {"keyed, no plane: auto never hits", Pic("NOPLANE.TGA", 1), HITTEST_AUTO, {2, 1}, 0},
        {"keyed, no plane: box", Pic("NOPLANE.TGA", 1), HITTEST_BOX, {2, 1}, 1},
        {"unkeyed, no plane: auto is the box", Pic("NOPLANE.TGA", 0), HITTEST_AUTO, {3, 3}, 1},
        {"plane opaque", Pic("PLANE.TGA", 1), HITTEST_AUTO, {2, 1}, 1},
        {"plane transparent", Pic("PLANE.TGA", 1), HITTEST_AUTO, {1, 1}, 0},
        {"plane opaque, key pixel", Pic("PLANE.TGA", 1), HITTEST_AUTO, {3, 3}, 0},
        {"plane, unkeyed, key pixel", Pic("PLANE.TGA", 0), HITTEST_AUTO, {3, 3}, 0},
        {"rounded into the picture", Pic("PLANE.TGA", 1), HITTEST_AUTO, {3.4f, -0.4f}, 1},
        {"rounded out of it", Pic("PLANE.TGA", 1), HITTEST_AUTO, {3.5f, 0}, 0},
        {"pixel test ignores the plane", Pic("PLANE.TGA", 1), HITTEST_PIXEL, {0, 0}, 1},
        {"pixel test, key pixel", Pic("PLANE.TGA", 1), HITTEST_PIXEL, {3, 3}, 0},
        {"magenta key: every pixel solid",
         Pic("NOPLANE.TGA", 1, 0xFF00FF),
         HITTEST_PIXEL,
         {3, 3},
         1},
        {"inexact key never matches", Pic("NOPLANE.TGA", 1, 0x010101), HITTEST_PIXEL, {3, 3}, 1},
        {"rectangle moves the pixel", PicRect("PLANE.TGA", 1, 1, 3, 3, 1), HITTEST_AUTO, {0, 0}, 0},
        {"rectangle moves the pixel", PicRect("PLANE.TGA", 1, 1, 3, 3, 1), HITTEST_AUTO, {1, 0}, 1},
        {"rectangle past the image: box",
         PicRect("PLANE.TGA", 2, 0, 5, 3, 1),
         HITTEST_BOX,
         {3, 0},
         1},
        {"rectangle past the image: pixel",
         PicRect("PLANE.TGA", 2, 0, 5, 3, 1),
         HITTEST_PIXEL,
         {3, 0},
         0},
        {"rectangle before the image",
         PicRect("PLANE.TGA", -2, 0, 1, 3, 0),
         HITTEST_PIXEL,
         {0, 0},
         0},
        {"unknown mode", Pic("PLANE.TGA", 1), 3, {2, 1}, 0},
        {"missing image", Pic("NONE.TGA", 0), HITTEST_BOX, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        auto s = Read(OneAction({writers::StillLayer(c.picture)}));
        // Taken straight from the layer, so neither offsets nor a sprite position enter into the
        // test.
        const SpritePicture* p = s->GetAction(0)->GetLayer(0)->GetPicture(0);
        EXPECT_EQ(p->HitTest(c.point, c.mode), c.hit) << c.what;
    }
}

TEST_F(SpriteDrawTest, ActionHitTestGivesTheFirstLayerHit) {
    writers::SprLayer right = writers::StillLayer(Pic("PLANE.TGA"));
    writers::SetOffsets(right, {{10, 0}}, {0.0f}, false, false);
    writers::SprLayer left = writers::StillLayer(Pic("NOPLANE.TGA", 0));
    // The absent layer 0 is passed over but keeps its number, so a hit on right gives 1 and on
    // left 2.
    auto s = Read(OneAction({std::nullopt, right, left}));
    const SpriteAction* a = s->GetAction(0);
    const Vector2 pos(100, 50);
    // right starts at 100 + 10, so 113 is its opaque column 3 and 111 its transparent column 1.
    // left covers 100 to 103 and does not reach either, so 111 hits nothing.
    EXPECT_EQ(a->HitTest(Vector2(113, 52), pos, 0.0f, HITTEST_AUTO), 1);
    EXPECT_EQ(a->HitTest(Vector2(111, 52), pos, 0.0f, HITTEST_AUTO), -1) << "transparent";
    EXPECT_EQ(a->HitTest(Vector2(101, 52), pos, 0.0f, HITTEST_AUTO), 2);
    EXPECT_EQ(a->HitTest(Vector2(99, 52), pos, 0.0f, HITTEST_AUTO), -1);
    // A mirrored layer would lie to the left of x = 100 and miss this point, so the unchanged
    // result shows that the setting is ignored.
    gf.GetGC()->m_bMirror = 1;
    EXPECT_EQ(a->HitTest(Vector2(101, 52), pos, 0.0f, HITTEST_AUTO), 2) << "never mirrored";
}

} // namespace
