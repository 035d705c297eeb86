#include "engine/gfx/Surface.h"
#include "tests/engine/gfx/GfxTestUtil.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

using gfxtest::P;

TEST(DDSurface, PixelAccessOutsideTheSurfaceIsSafe) {
    DDSurface s;
    ASSERT_EQ(s.Create(4, 3), 1);
    EXPECT_EQ(s.SetPixel(3, 2, Color(255, 255, 255)), 0);
    Color c;
    s.GetPixel(3, 2, c);
    EXPECT_EQ(c, Color(248, 252, 248)); // low bits of each channel stay 0
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}, {1 << 30, 1 << 30}}) {
        s.SetPixel(x, y, COLOR_WHITE); // nothing written, nothing outside touched
        s.GetPixel(x, y, c);
        EXPECT_EQ(c, COLOR_BLACK);
        EXPECT_EQ(s.GetAlpha(x, y), 0);
    }
    EXPECT_EQ(s.GetAlpha(3, 2), 0); // no plane
    ASSERT_TRUE(s.SetAlphaPlane(std::vector<uint8_t>(12, 40)));
    EXPECT_EQ(s.GetAlpha(3, 2), 40);
    EXPECT_EQ(s.GetAlpha(4, 2), 0);
    EXPECT_EQ(s.GetAlpha(3, 3), 0);

    DDSurface none; // no pixels at all
    none.SetPixel(0, 0, COLOR_WHITE);
    none.GetPixel(0, 0, c);
    EXPECT_EQ(c, COLOR_BLACK);
}

TEST(DDSurface, CreateRefusesBadSizesAndLeavesNoSurface) {
    DDSurface s;
    ASSERT_EQ(s.Create(2, 2), 1);
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {16385, 1}, {16384, 16384}}) {
        EXPECT_EQ(s.Create(w, h), 0);
        EXPECT_FALSE(s.HasSurface());
        EXPECT_EQ(s.GetWidth(), 0);
        EXPECT_EQ(s.GetHeight(), 0);
    }
    ASSERT_EQ(s.Create(3, 1), 1);
    EXPECT_EQ(gfxtest::PixelsOf(s), std::vector<uint16_t>(3, 0)); // created black
}

// A planed picture drawn both keyed and tinted (the tint reads the plane alone) keeps the runs of
// both ways; runs for yet another key each time are given up, and a write drops every list.
TEST(DDSurface, RunListsOfEachKindLastSideBySide) {
    DDSurface src;
    gfxtest::Fill(src, 64, 4, std::vector<uint16_t>(256, P(3, 5, 7)),
                  std::vector<uint8_t>(256, 63));
    DDSurface dst;
    dst.Create(80, 8);
    const Color key(0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        dst.Blit(src, 0, 0, 64, 4, 0, 0, 1, key, 0, 1.0f);
        dst.BlitTinted(src, 0, 0, 64, 4, 0, 0, 0, key, Color(255, 0, 0), 1.0f);
    }
    EXPECT_NE(src.GetSpans(gfx::SpanKind::PlaneKeyed, key.ToRGB565()), nullptr);
    EXPECT_NE(src.GetSpans(gfx::SpanKind::Plane, 0), nullptr);

    for (int k = 1; k <= 3; ++k) src.GetSpans(gfx::SpanKind::PlaneKeyed, static_cast<uint16_t>(k));
    EXPECT_EQ(src.GetSpans(gfx::SpanKind::PlaneKeyed, 4), nullptr);
    src.GetPixels(); // a write: the lists describe the pixels no more
    EXPECT_EQ(src.GetSpans(gfx::SpanKind::Plane, 0), nullptr); // the first use after it
    EXPECT_NE(src.GetSpans(gfx::SpanKind::Plane, 0), nullptr);
}

TEST(DDSurface, FillsAreCutToTheSurface) {
    DDSurface s;
    s.Create(4, 3);
    EXPECT_EQ(s.FillRect(Rect(-5, -5, 2, 1), Color(0, 0, 255)), 0);
    s.FillRect(Rect(3, 2, 100, 100), Color(0, 255, 0));
    s.FillRect(Rect(10, 10, 20, 20), COLOR_WHITE); // wholly outside
    s.FillRect(Rect(1, 1, 1, 3), COLOR_WHITE);     // empty
    const uint16_t b = P(0, 0, 31), g = P(0, 63, 0);
    EXPECT_EQ(gfxtest::PixelsOf(s), (std::vector<uint16_t>{b, b, 0, 0, 0, 0, 0, 0, 0, 0, 0, g}));
    s.Clear(COLOR_WHITE);
    EXPECT_EQ(gfxtest::PixelsOf(s), std::vector<uint16_t>(12, P(31, 63, 31))); // last row, column
}

class SurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        sys = &test::InstallHeadless();
        dir.Enter();
        target.Create(10, 10);
        target.CreateGC();
        gc = target.GetGC();
    }
    plat::HeadlessBackend* sys = nullptr;
    test::ScratchDir dir{"surface"};
    Surface target;
    GC* gc = nullptr;
};

TEST_F(SurfaceTest, GcFillRectOrdersTheCornersAndExcludesTheLargerOnes) {
    gc->FillRect(10, 10, 5, 5, COLOR_WHITE);
    int filled = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (target.GetPixel(x, y) == Color(248, 252, 248)) {
                ++filled;
                EXPECT_TRUE(x >= 5 && x <= 9 && y >= 5 && y <= 9);
            }
    EXPECT_EQ(filled, 25);
}

TEST_F(SurfaceTest, DrawSurfacePicksTheBlitterFromTheModes) {
    Surface src;
    gfxtest::Fill(src, 2, 1, {P(31, 63, 31), P(0, 0, 0)});
    const Color black = COLOR_BLACK;
    auto draw = [&](int keyFlag, int alphaFlag, float alpha) {
        target.Clear(COLOR_BLACK);
        target.SetPixel(0, 0, Color(0, 0, 64)); // a destination value under the black pixel
        target.SetPixel(1, 0, Color(0, 0, 64));
        gc->DrawSurface(src, 0, 0, 2, 1, 0, 0, keyFlag, black, alphaFlag, alpha);
        return std::pair{target.GetPixels()[0], target.GetPixels()[1]};
    };
    const uint16_t under = Color(0, 0, 64).ToRGB565();
    EXPECT_EQ(draw(1, 0, 1.0f), std::pair(P(31, 63, 31), under)); // keyed copy

    gc->m_BlendMode = GC_BLEND_ADDITIVE;
    EXPECT_EQ(draw(0, 1, 0.5f), std::pair(static_cast<uint16_t>(P(16, 32, 16) + under), under));

    gc->m_bTint = 1; // tint ignores the blend mode without mirror
    gc->m_TintColor = Color(255, 0, 0);
    EXPECT_EQ(draw(0, 1, 0.5f), std::pair(P(31, 31, 15), under));

    gc->m_bMirror = 1; // tint + mirror + additive draws additive
    EXPECT_EQ(draw(0, 1, 0.5f), std::pair(under, static_cast<uint16_t>(P(16, 32, 16) + under)));
    EXPECT_EQ(target.m_bMirrorTint, 0);

    gc->m_BlendMode = GC_BLEND_NORMAL; // tint + mirror: tinted, mirrored
    EXPECT_EQ(draw(0, 1, 0.5f), std::pair(under, P(31, 31, 15)));
    EXPECT_EQ(target.m_bMirrorTint, 0); // cleared after the draw
    EXPECT_EQ(target.m_MirrorTintColor, COLOR_BLACK);

    gc->m_bTint = 0; // the next plain mirrored draw is not tinted
    EXPECT_EQ(draw(1, 0, 1.0f), std::pair(under, P(31, 63, 31)));
}

TEST_F(SurfaceTest, MissingFileGivesAnEmptySurfaceThatDrawsNothing) {
    Surface s;
    EXPECT_EQ(s.LoadFromFile("NOPE.BMP"), 1);
    EXPECT_EQ(s.GetWidth(), 0);
    EXPECT_EQ(s.GetHeight(), 0);
    ASSERT_EQ(sys->MessageBoxes().size(), 1u);
    EXPECT_EQ(sys->MessageBoxes()[0].text, "Some File are Missing");
    EXPECT_EQ(sys->MessageBoxes()[0].caption, "Error");
    EXPECT_FALSE(sys->MessageBoxes()[0].withOwner);
    target.Clear(Color(0, 0, 64));
    const auto before = gfxtest::PixelsOf(target);
    for (int mirror : {0, 1})
        for (int alphaFlag : {0, 1}) {
            gc->m_bMirror = mirror;
            gc->DrawSurface(s, -3, 0, 10, 10, 0, 0, 1, COLOR_BLACK, alphaFlag, 0.5f);
        }
    EXPECT_EQ(gfxtest::PixelsOf(target), before);
}

TEST_F(SurfaceTest, ReloadReleasesTheContextAndAFailedReloadLeavesNoSize) {
    Surface s;
    ASSERT_EQ(s.Create(8, 8), 1);
    ASSERT_EQ(s.CreateGC(), 1);
    EXPECT_NE(s.GetGC(), nullptr);
    EXPECT_EQ(s.GetGC()->m_TintColor, COLOR_WHITE);
    s.LoadFromFile("MISSING.TGA");
    EXPECT_EQ(s.GetGC(), nullptr);
    EXPECT_EQ(s.GetWidth(), 0); // not the old 8 x 8
    EXPECT_FALSE(s.HasSurface());
    EXPECT_EQ(GC().m_TintColor, COLOR_BLACK); // a context starts black until Create
}

TEST_F(SurfaceTest, DrawLineLeavesOutTheEndPointAndIsCut) {
    gc->DrawLine(0, 0, 4, 0, COLOR_WHITE, 1);
    const uint16_t w = P(31, 63, 31);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(target.GetPixels()[x], x < 4 ? w : 0) << x;
    target.Clear(COLOR_BLACK);
    gc->DrawLine(-100000000, 5, 100000000, 5, COLOR_WHITE, 1); // far outside: cut, and quick
    for (int x = 0; x < 10; ++x) EXPECT_EQ(target.GetPixels()[50 + x], w);
    target.Clear(COLOR_BLACK);
    gc->DrawLine(2, 2, 2, 2, COLOR_WHITE, 1); // no length: nothing
    gc->DrawLine(0, 0, 9, 3, COLOR_WHITE, 1); // a diagonal visits one pixel per column
    int count = 0;
    for (uint16_t p : gfxtest::PixelsOf(target)) count += p == w;
    EXPECT_EQ(count, 9);
    target.Clear(COLOR_BLACK);
    gc->DrawLine(5, 5, 6, 5, COLOR_WHITE, 3); // one stamp of a 3-pixel disc
    count = 0;
    for (uint16_t p : gfxtest::PixelsOf(target)) count += p == w;
    EXPECT_EQ(count, 9); // a disc of diameter 3 covers its whole 3 x 3 square
    gc->DrawLine(-5, -5, 30, 30, COLOR_WHITE, 4000); // a huge pen stays inside the surface
}

} // namespace
