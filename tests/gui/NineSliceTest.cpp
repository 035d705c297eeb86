// Nine-slice frames: every pixel of a range of box sizes against the piece that must cover it,
// and frames with missing pieces.
#include "gui/NineSlice.h"
#include "engine/gfx/Gf2D.h"
#include "engine/gfx/ImageCache.h"
#include "engine/sprite/Sprite.h"
#include "tests/gui/GuiData.h"
#include "tests/gui/Pixels.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace guitest;

constexpr uint16_t kBackground = 0x0841;
constexpr int C = 8; // corner size and edge thickness of the test frame

class NineSlice : public testing::Test {
protected:
    void SetUp() override {
        sys = &test::InstallHeadlessWindow();
        ASSERT_EQ(gf.Create(0), 1);
        dir.Enter();
        gf.Clear(Color(8, 8, 8));
        ASSERT_EQ(PixelAt(gf, 0, 0), kBackground);
    }
    std::unique_ptr<Sprite> Load(const writers::SprSprite& s) { return LoadSprite(dir, s, cache); }
    writers::SprSprite FrameSource() { return WriteFrameSprite(dir, "FRAME", "Data\\Frame"); }

    // Checks the square around the box (ox, oy, w, h): inside, each pixel has the colour of
    // the piece expect gives (or the background for -1); outside, the background.
    void ExpectPieces(int ox, int oy, int w, int h, const std::function<int(int, int)>& expect) {
        int wrong = 0;
        for (int y = oy - 20; y < oy + h + 20; ++y)
            for (int x = ox - 20; x < ox + w + 20; ++x) {
                const bool inside = x >= ox && x < ox + w && y >= oy && y < oy + h;
                const int piece = inside ? expect(x - ox, y - oy) : -1;
                const uint16_t want = piece < 0 ? kBackground : PiecePixel(piece);
                if (PixelAt(gf, x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x - ox << "," << y - oy << ") of a " << w << "x"
                                  << h << " box: expected piece " << piece;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(gf.IsStackEmpty());
    }

    plat::HeadlessBackend* sys = nullptr;
    test::ScratchDir dir{"nineslice"};
    ImageCache cache;
    Gf2D gf;
};

// The piece that covers (x, y) of a fitted w x h box.
int FittedPiece(int x, int y, int w, int h) {
    const bool left = x < C, right = x >= w - C, top = y < C, bottom = y >= h - C;
    if (top && left) return 0;
    if (top && right) return 1;
    if (bottom && left) return 2;
    if (bottom && right) return 3;
    if (left) return 4;
    if (top) return 5;
    if (right) return 6;
    if (bottom) return 7;
    return 8;
}

TEST_F(NineSlice, FittedFramesFillTheirBoxExactlyOverARangeOfSizes) {
    const auto frame = Load(FrameSource());
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{16, 16}, Size{17, 19}, Size{23, 40}, Size{64, 48}, Size{101, 57},
                         Size{300, 9 + 2 * C}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        gf.Clear(Color(8, 8, 8));
        EXPECT_EQ(DrawNineSlice(gf, frame.get(), 100, 100, 100 + s.w, 100 + s.h, 0.0f, 1), 1);
        ExpectPieces(100, 100, s.w, s.h, [&](int x, int y) { return FittedPiece(x, y, s.w, s.h); });
    }
}

TEST_F(NineSlice, WithoutFitTheCornersHangOutsideTheBox) {
    const auto frame = Load(FrameSource());
    DrawNineSlice(gf, frame.get(), 100, 100, 140, 130, 0.0f, 0);
    // The anchors are the box itself, so the frame spans it grown by a corner on every side.
    ExpectPieces(100 - C, 100 - C, 40 + 2 * C, 30 + 2 * C,
                 [](int x, int y) { return FittedPiece(x, y, 40 + 2 * C, 30 + 2 * C); });
}

TEST_F(NineSlice, ABoxNarrowerThanTwoCornersDrawsOnlyTheCorners) {
    const auto frame = Load(FrameSource());
    // 12 x 12: after the fit the box is inverted; each corner keeps its quarter-plane, the later
    // corners drawn over the earlier ones.
    DrawNineSlice(gf, frame.get(), 100, 100, 112, 112, 0.0f, 1);
    ExpectPieces(100, 100, 12, 12, [](int x, int y) {
        const bool right = x >= 4, bottom = y >= 4;
        return bottom ? (right ? 3 : 2) : (right ? 1 : 0);
    });
}

TEST_F(NineSlice, DrawsOnlyInsideTheClipItInherits) {
    const auto frame = Load(FrameSource());
    gf.SetClip(110, 105, 130, 125);
    DrawNineSlice(gf, frame.get(), 100, 100, 164, 148, 0.0f, 1);
    gf.ResetClip();
    ExpectPieces(100, 100, 64, 48, [](int x, int y) {
        const int sx = x + 100, sy = y + 100;
        if (sx < 110 || sx >= 130 || sy < 105 || sy >= 125) return -1;
        return FittedPiece(x, y, 64, 48);
    });
}

// Frames with pieces missing or damaged: the drawing goes on with what there is.
struct DamageCase {
    const char* name;
    std::function<void(writers::SprSprite&)> damage;
    std::function<int(int, int)> expect; // in a fitted 40 x 30 box
};

class NineSliceDamage : public NineSlice, public testing::WithParamInterface<DamageCase> {};

TEST_P(NineSliceDamage, DrawsWhatThereIs) {
    writers::SprSprite s = FrameSource();
    GetParam().damage(s);
    const auto frame = Load(s);
    EXPECT_EQ(DrawNineSlice(gf, frame.get(), 100, 100, 140, 130, 0.0f, 1), 1);
    ExpectPieces(100, 100, 40, 30, GetParam().expect);
}

int Fitted40x30(int x, int y) {
    return FittedPiece(x, y, 40, 30);
}
int CornersOnly(int x, int y) {
    const int p = Fitted40x30(x, y);
    return p <= 3 ? p : -1;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NineSliceDamage,
    testing::Values(
        DamageCase{"OnlyTheFourCorners", [](auto& s) { s.actions.resize(4); }, CornersOnly},
        DamageCase{"NoActionsAtAll", [](auto& s) { s.actions.clear(); },
                   [](int, int) { return -1; }},
        DamageCase{"AbsentLayersAndPictures",
                   [](auto& s) {
                       s.actions[5].layers[0].reset();              // top edge: no layer
                       s.actions[8].layers[0]->pictures[0].reset(); // centre: no picture
                   },
                   [](int x, int y) {
                       const int p = Fitted40x30(x, y);
                       return p == 5 || p == 8 ? -1 : p;
                   }},
        DamageCase{"NoSourceRectangles",
                   // Edges step by 1000 and are drawn once; the centre needs its rectangle.
                   [](auto& s) {
                       for (auto& a : s.actions) a.layers[0]->pictures[0]->rect.reset();
                   },
                   [](int x, int y) {
                       const int p = Fitted40x30(x, y);
                       if (p == 8) return -1;
                       if (p == 4 || p == 6) return y < C + 4 ? p : -1; // 4 high, once
                       if (p == 5 || p == 7) return x < C + 4 ? p : -1; // 4 wide, once
                       return p;
                   }},
        DamageCase{"AnEdgeStepOfZero",
                   // A one-pixel-wide top edge (left equal to right) would never advance.
                   [](auto& s) { s.actions[5].layers[0]->pictures[0]->rect->right = 0; },
                   [](int x, int y) {
                       const int p = Fitted40x30(x, y);
                       return p == 5 && x != C ? -1 : p;
                   }},
        DamageCase{"AMissingPictureFile",
                   [](auto& s) { s.actions[6].layers[0]->pictures[0]->file = "Data\\None.tga"; },
                   [](int x, int y) {
                       const int p = Fitted40x30(x, y);
                       return p == 6 ? -1 : p;
                   }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NineSlice, ANullSpriteDrawsNothing) {
    EXPECT_EQ(DrawNineSlice(gf, nullptr, 0, 0, 50, 50, 0.0f, 1), 1);
    ExpectPieces(20, 20, 50, 50, [](int, int) { return -1; });
}

} // namespace
