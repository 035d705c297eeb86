/*
 * Checks the 2D device on a headless window: back buffer size, clip bounds, draw offset, the
 * stacks that save them, fills, blend mode and presenting. Drawing tests read the back buffer
 * directly, while presenting tests ask the headless backend for its frames and message boxes.
 * Bounds are given in caller coordinates and the offset is added after the cut, which most
 * expected columns here depend on. Pushes and pops must balance before Present, or it refuses the
 * frame.
 */
#include "engine/gfx/Gf2D.h"
#include "tests/engine/gfx/GfxTestUtil.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace {

using gfxtest::P;

class Gf2DTest : public testing::Test {
protected:
    void SetUp() override {
        sys = &test::InstallHeadlessWindow();
        // The window has to be installed first, since the back buffer takes its size from the
        // client area.
        ASSERT_EQ(gf.Create(0), 1);
        // A 50 x 1 picture whose pixel i holds the value i + 1.
        std::vector<uint16_t> px;
        // Starting at 1 keeps every source pixel apart from the 0 of an untouched buffer, and the
        // value found on screen tells the source column: 21 means column 20.
        for (int i = 0; i < 50; ++i) px.push_back(static_cast<uint16_t>(i + 1));
        gfxtest::Fill(pic, 50, 1, px);
    }
    // The screen columns of row 0 that were drawn, as (first, last, value at first).
    struct Drawn {
        // The defaults stand for a row where nothing was drawn, and the clip table spells that
        // result as -1, -1, 0.
        int first = -1, last = -1;
        uint16_t firstValue = 0;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Row0() {
        Drawn d;
        for (int x = 0; x < gf.GetWidth(); ++x)
            if (gf.GetPixels()[x] != 0) {
                if (d.first < 0) {
                    d.first = x;
                    d.firstValue = gf.GetPixels()[x];
                }
                d.last = x;
            }
        return d;
    }
    plat::HeadlessBackend* sys = nullptr;
    Gf2D gf;
    Surface pic;
};

TEST_F(Gf2DTest, BackBufferIsTheClientSizeHalvedOnRequest) {
    EXPECT_EQ(gf.GetWidth(), 640);
    EXPECT_EQ(gf.GetHeight(), 480);
    ASSERT_NE(gf.GetGC(), nullptr);
    EXPECT_EQ(gf.GetGC()->GetTarget(), &gf.GetBackBuffer());
    EXPECT_EQ(gf.Create(1), 1);
    EXPECT_EQ(gf.GetWidth(), 320);
    gf.Release();
    EXPECT_EQ(gf.GetWidth(), 0);
    EXPECT_EQ(gf.GetGC(), nullptr);
    gf.Clear(COLOR_WHITE); // harmless without a back buffer
    EXPECT_EQ(gf.Present(), 1);
}

struct ClipCase {
    const char* name;
    int left, right; // clip bounds, kClipUnset for none
    int x, w;        // where the picture is drawn, and how much of it
    int first, last; // expected screen columns, -1 for nothing
    uint16_t firstValue;
};

class Gf2DClip : public Gf2DTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(Gf2DClip, CutsByTheBounds) {
    const ClipCase& c = GetParam();
    gf.SetClip(c.left, Gf2D::kClipUnset, c.right, Gf2D::kClipUnset);
    gf.DrawSurfaceRect(pic, 0, 0, c.w, 1, c.x, 0, 0, COLOR_BLACK, 0, 1.0f);
    EXPECT_EQ(Row0(), (Drawn{c.first, c.last, c.firstValue}));
}

constexpr int U = Gf2D::kClipUnset;
// The first row covers columns 80 to 129, and the left bound 100 drops 20 of them, so drawing
// begins with source column 20, value 21. The right bound is exclusive: 200 leaves 199 as the last
// column. A picture at 50 with width 50 ends at column 99, just short of a left bound of 100.
INSTANTIATE_TEST_SUITE_P(
    Table, Gf2DClip,
    testing::Values(ClipCase{"LeftCutsTheSourceStart", 100, U, 80, 50, 100, 129, 21},
                    ClipCase{"RightCutsTheEnd", U, 200, 160, 50, 160, 199, 1},
                    ClipCase{"EndingAtTheLeftBoundDrawsNothing", 100, U, 50, 50, -1, -1, 0},
                    ClipCase{"WhollyLeftOfTheBoundDrawsNothing", 100, U, 10, 50, -1, -1, 0},
                    ClipCase{"BothBounds", 10, 20, 0, 50, 10, 19, 11}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Gf2DTest, OffsetMovesDrawsAndIsTruncated) {
    gf.SetClipLeft(100);
    // The 0 leaves the clip bounds alone. Were the cut made after the move, the picture would span
    // 90 to 139 and show from column 100 with value 11.
    gf.Translate(Vector2(10.7f, 0.9f), 0);
    gf.DrawSurfaceRect(pic, 0, 0, 50, 1, 80, 0, 0, COLOR_BLACK, 0, 1.0f);
    EXPECT_EQ(Row0(), (Drawn{110, 139, 21})); // cut in caller coordinates, then moved by 10
}

TEST_F(Gf2DTest, TranslateMovesSetBoundsOnly) {
    gf.SetClip(50, 20, Gf2D::kClipUnset, 300);
    // With 1 the set bounds move against the offset, so they stay put on screen. The fraction
    // counts before truncation: 50 - 10.7 = 39.3 gives 39, where a truncated offset would give 40.
    // The offset itself keeps its fraction.
    const Vector2 o = gf.Translate(Vector2(10.7f, -3.2f), 1);
    EXPECT_EQ(gf.GetClipLeft(), 39);
    EXPECT_EQ(gf.GetClipTop(), 23);
    EXPECT_EQ(gf.GetClipRight(), Gf2D::kClipUnset);
    EXPECT_EQ(gf.GetClipBottom(), 303);
    EXPECT_FLOAT_EQ(o.x, 10.7f);
    EXPECT_FLOAT_EQ(o.y, -3.2f);
}

// A right or bottom bound can only shrink and a left or top bound can only grow. Passing the unset
// value changes nothing, and negative numbers such as -100 are ordinary bounds.
TEST_F(Gf2DTest, ClipNarrowsOnly) {
    gf.ClipRight(300);
    EXPECT_EQ(gf.GetClipRight(), 300);
    gf.ClipRight(400);
    EXPECT_EQ(gf.GetClipRight(), 300);
    gf.ClipRight(U);
    EXPECT_EQ(gf.GetClipRight(), 300);
    gf.ClipLeft(U);
    EXPECT_EQ(gf.GetClipLeft(), U);
    gf.ClipLeft(-100);
    gf.ClipLeft(-200);
    EXPECT_EQ(gf.GetClipLeft(), -100);
    gf.ClipBottom(50);
    gf.ClipTop(5);
    EXPECT_EQ(gf.GetClipBottom(), 50);
    EXPECT_EQ(gf.GetClipTop(), 5);
}

TEST_F(Gf2DTest, StacksRestoreAndPresentChecksThem) {
    gf.SetClip(1, 2, 3, 4);
    gf.SetOffset(Vector2(5, 6));
    EXPECT_EQ(gf.PushState(), 1);
    gf.ResetClip();
    gf.SetOffset(Vector2(0, 0));
    EXPECT_EQ(gf.IsStackEmpty(), 0);
    // With a state still pushed, Present returns 0, reports the error in a message box and shows
    // no frame. After the matching pop it works again.
    EXPECT_EQ(gf.Present(), 0);
    ASSERT_EQ(sys->MessageBoxes().size(), 1u);
    EXPECT_EQ(sys->MessageBoxes()[0].text, "Stack Is Not Empty Before Present");
    EXPECT_EQ(sys->MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(sys->MessageBoxes()[0].icon, plat::BoxIcon::Error);
    EXPECT_EQ(sys->FrameCount(), 0);
    EXPECT_EQ(gf.PopState(), 1);
    EXPECT_EQ(gf.GetClipTop(), 2);
    EXPECT_EQ(gf.GetOffset(), Vector2(5, 6));
    EXPECT_EQ(gf.Present(), 1);
    EXPECT_EQ(sys->FrameCount(), 1);

    // The failed PopState must take nothing, which is why the single PopClip after it still
    // succeeds and the second finds the stack empty.
    gf.PushClip(); // PopState with an empty offset stack leaves the clip stacks alone
    EXPECT_EQ(gf.PopState(), 0);
    EXPECT_EQ(gf.IsClipStackEmpty(), 0);
    EXPECT_EQ(gf.PopClip(), 1);
    EXPECT_EQ(gf.PopClip(), 0);
    gf.PushOffset();
    EXPECT_EQ(gf.Present(), 0); // the offset stack alone also counts
    EXPECT_EQ(gf.PopOffset(), 1);
    EXPECT_EQ(gf.PopOffset(), 0);
}

TEST_F(Gf2DTest, SavedStatesRestoreOnEveryWayOut) {
    gf.SetClip(1, 2, 300, 400);
    gf.SetOffset(Vector2(5, 6));
    const auto draw = [this](bool early) {
        SavedDrawState state(gf);
        gf.Translate(Vector2(10, 10), 1);
        gf.ClipRight(50);
        if (early) return;
        // Declared after the full state, so it is destroyed first and the pops run in reverse
        // order of the pushes. Its own move adds 1 to the 5 + 10 and 6 + 10 already in place.
        SavedOffset offset(gf);
        gf.Translate(Vector2(1, 1), 0);
        EXPECT_EQ(gf.GetOffset(), Vector2(16, 17));
    };
    for (bool early : {true, false}) {
        draw(early);
        EXPECT_EQ(gf.IsStackEmpty(), 1) << early;
        EXPECT_EQ(gf.GetOffset(), Vector2(5, 6)) << early;
        EXPECT_EQ(gf.GetClipRight(), 300) << early;
    }
    EXPECT_EQ(gf.Present(), 1);
    EXPECT_TRUE(sys->MessageBoxes().empty());
}

TEST_F(Gf2DTest, PresentShowsTheBackBuffer) {
    gf.Clear(Color(0, 0, 255));
    gf.GetBackBuffer().SetPixel(639, 479, COLOR_WHITE);
    EXPECT_EQ(gf.Present(), 1);
    ASSERT_EQ(sys->LastFrame().size(), 640u * 480u);
    EXPECT_EQ(sys->LastFrame()[0], P(0, 0, 31));
    EXPECT_EQ(sys->LastFrame().back(), P(31, 63, 31));
}

TEST_F(Gf2DTest, FillsAreCutToTheBackBuffer) {
    // Of the 100 x 100 asked for, 640 - 600 = 40 columns and 480 - 470 = 10 rows fit.
    gf.FillRectClipped(600, 470, 100, 100, COLOR_WHITE);
    int count = 0, minX = 1000, minY = 1000;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (gf.GetPixels()[y * 640 + x]) {
                ++count;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
    EXPECT_EQ(count, 40 * 10);
    EXPECT_EQ(minX, 600);
    EXPECT_EQ(minY, 470);

    gf.Clear(COLOR_BLACK);
    gf.SetClip(10, 10, 20, 20);
    gf.FillRectClipped(0, 0, 100, 100, COLOR_WHITE);
    // The last two arguments are the right and bottom edges, not a size as in FillRectClipped: a
    // height of 5 from -1000 would never reach row 0.
    gf.FillRect(-1000, -1000, 2000, 5, Color(0, 0, 255)); // not clipped by the bounds, cut to
    EXPECT_EQ(gf.GetPixels()[0], P(0, 0, 31));            // the buffer
    EXPECT_EQ(gf.GetPixels()[15 * 640 + 15], P(31, 63, 31));
    EXPECT_EQ(gf.GetPixels()[25 * 640 + 25], 0);
    gf.DrawLine(-10, 479, 700, 479, COLOR_WHITE, 1);
    EXPECT_EQ(gf.GetPixels()[479 * 640 + 639], P(31, 63, 31));
}

TEST_F(Gf2DTest, BlendModeIsStoredAndChecked) {
    EXPECT_EQ(gf.SetBlendMode(GC_BLEND_ADDITIVE), 1);
    EXPECT_EQ(gf.GetGC()->m_BlendMode, GC_BLEND_ADDITIVE);
    // An unknown mode returns 0 but is stored all the same, so a caller has to set a valid mode
    // afterwards.
    EXPECT_EQ(gf.SetBlendMode(7), 0);
    EXPECT_EQ(gf.GetGC()->m_BlendMode, 7);
    EXPECT_EQ(gf.SetBlendMode(GC_BLEND_NORMAL), 1);
}

} // namespace
