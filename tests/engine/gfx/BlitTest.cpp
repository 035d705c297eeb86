/*
 * Puts small draws with hand-worked results through the surface blitters. The table of cases is
 * plain data: one parameterised test fills a source and a destination from a case, calls the
 * blitter its op selects, then compares the return value and the whole destination. The first test
 * ties the scaling formula to the lookup table, whose rounding the expected blends follow.
 */
#include "engine/gfx/AlphaScaleTable.h"
#include "engine/gfx/DDSurface.h"
#include "engine/gfx/PixelOps.h"
#include "tests/engine/gfx/GfxTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using gfxtest::P;

TEST(AlphaScale, FormulaMatchesTheTableEverywhere) {
    // Both ends count: a blend uses level k for the source and 64 - k for the destination, so
    // levels run from 0 to 64 inclusive.
    for (int k = 0; k <= 64; ++k)
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(gfx::AlphaScale(k, v), gfx::AlphaScaleTable[k][v]) << k << "," << v;
    EXPECT_EQ(gfx::AlphaScaleTable[64][200], 200);
    // 31 * 32 / 64 = 15.5 becomes 16, which is why white at half alpha over black is expected as
    // 16, 32, 16 below.
    EXPECT_EQ(gfx::AlphaScaleTable[32][31], 16); // rounded half up
}

// Mirror and MirrorAdditive reach the same blitter and differ only in its last argument.
enum class Op { Blit, Additive, Mirror, MirrorAdditive, Tinted };

// The cases are written as positional initialisers, so the order of these fields must match every
// row of the table.
struct BlitCase {
    std::string name;
    Op op;
    int srcW, srcH;
    std::vector<uint16_t> src;
    // Empty for a source without a plane, otherwise one level for each source pixel.
    std::vector<uint8_t> plane;
    int dstW, dstH;
    std::vector<uint16_t> dst;
    // The rectangle as asked for, before clipping; several cases place it partly outside the
    // source or the destination.
    int sx, sy, w, h, dx, dy;
    int keyFlag;
    Color key;
    int alphaFlag;
    float alpha;
    Color tint;
    // 0 for the magenta key and 1 otherwise, even when no pixel is drawn.
    int expectResult;
    std::vector<uint16_t> expect;
};

const uint16_t kWhite = P(31, 63, 31);
// Differs from black and white and has a different value in each channel, so an untouched
// destination pixel is easy to tell from a drawn one.
const uint16_t kGrey = P(3, 4, 5);
// Black, passed with a key flag of 0. Tinted draws and plain mirrored copies key regardless of the
// flag, so a black source pixel would still be skipped there.
const Color kNoKey(0, 0, 0);
const uint16_t kKey565 = P(31, 0, 0); // the key colour red used below
const Color kRedKey(255, 0, 0);

// Counts from 1, because a 0 would equal the black key, which a mirrored copy always skips, and
// would also look like the empty destination.
std::vector<uint16_t> Ramp(int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<uint16_t>(i + 1));
    return v;
}

// Most blends use level 32, from alpha 0.5. Plane 63 at that alpha gives level 63 * 128 >> 8 = 31
// instead, so white over black becomes 15, 31, 15. Tinting white with black halves each channel
// downwards and gives the same 15, 31, 15.
std::vector<BlitCase> Cases() {
    // This key makes a draw return 0 even with the key flag off, and one case sets bits above the
    // low 24 to show that they are ignored in the comparison.
    const Color magenta(255, 0, 255);
    // Ten columns drawn at dx = -3 leave seven. Column 0 shows source column 6, whose value is 7,
    // and the last three columns keep their 0.
    std::vector<uint16_t> mirrorExpect(10, 0);
    for (int i = 0; i < 7; ++i) mirrorExpect[i] = static_cast<uint16_t>(7 - i); // source 6..0
    // clang-format off
    return {
        {"MagentaKeyDrawsNothingAndReturns0", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, magenta, 0, 1.0f, {}, 0, {0}},
        {"MagentaInHighBitsStillCounts", Op::Additive, 1, 1, {kWhite}, {}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 1, Color(0x7FFF00FF), 0, 1.0f, {}, 0, {0}},
        {"HalfAlphaRoundsEachSide", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {P(16, 32, 16)}},
        {"HalfAlphaSumIsLimited", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {kWhite}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {kWhite}},
        {"AlphaBelowOneLevelDrawsNothing", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.01f, {}, 1, {kGrey}},
        {"AlphaAboveOneDrawsNothing", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 1.5f, {}, 1, {kGrey}},
        {"HugeAlphaDrawsNothing", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 1e30f, {}, 1, {kGrey}},
        {"NanAlphaDrawsNothing", Op::Additive, 1, 1, {kWhite}, {63}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, std::numeric_limits<float>::quiet_NaN(), {}, 1, {kGrey}},
        {"AlphaLevel63Copies", Op::Blit, 1, 1, {kWhite}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.99f, {}, 1, {kWhite}},
        {"Plane63Copies", Op::Blit, 1, 1, {kWhite}, {63}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {kWhite}},
        {"Plane0LeavesTheDestination", Op::Blit, 1, 1, {kWhite}, {0}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {kGrey}},
        {"PlaneTimesHalfIsLevel31", Op::Blit, 1, 1, {kWhite}, {63}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {P(15, 31, 15)}},
        {"AdditiveWhiteAtHalfOntoBlack", Op::Additive, 1, 1, {kWhite}, {}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {P(16, 32, 16)}},
        {"AdditiveBlackChangesNothing", Op::Additive, 1, 1, {0}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {kGrey}},
        {"AdditiveAtLevel63AddsScaled", Op::Additive, 1, 1, {P(0, 63, 0)}, {63}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {P(0, 62, 0)}},
        {"AdditiveAtFullAlphaIsACopy", Op::Additive, 1, 1, {P(10, 20, 10)}, {}, 1, 1, {kGrey}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 1, 1.0f, {}, 1, {P(10, 20, 10)}},
        {"KeyedCopySkipsTheKey", Op::Blit, 2, 1, {kKey565, kWhite}, {}, 2, 1, {kGrey, kGrey}, 0, 0, 2, 1, 0, 0, 1, kRedKey, 0, 1.0f, {}, 1, {kGrey, kWhite}},
        {"TintRedOverWhite", Op::Tinted, 1, 1, {kWhite}, {}, 1, 1, {0}, 0, 0, 1, 1, 0, 0, 0, kNoKey, 0, 1.0f, Color(255, 0, 0), 1, {P(31, 31, 15)}},
        {"TintDrawsPlaneAbove20Only", Op::Tinted, 2, 1, {kWhite, kWhite}, {20, 21}, 2, 1, {kGrey, kGrey}, 0, 0, 2, 1, 0, 0, 0, kNoKey, 0, 1.0f, Color(0, 0, 0), 1, {kGrey, P(15, 31, 15)}},
        {"TintSkipsTheKeyWhateverTheFlag", Op::Tinted, 2, 1, {kKey565, kWhite}, {}, 2, 1, {kGrey, kGrey}, 0, 0, 2, 1, 0, 0, 0, kRedKey, 0, 1.0f, Color(0, 0, 0), 1, {kGrey, P(15, 31, 15)}},
        {"MirrorCutOnTheLeftShowsTheSourceStart", Op::Mirror, 10, 1, Ramp(10), {}, 10, 1, std::vector<uint16_t>(10, 0), 0, 0, 10, 1, -3, 0, 0, kNoKey, 0, 1.0f, {}, 1, mirrorExpect},
        // Destination columns 2 and 3 show source columns 3 and 2: plane 63 copies, 0 does not.
        {"MirrorAtTheRightEdgeReadsTheShownPixelsAlpha", Op::Mirror, 4, 1, {1, 2, 3, 4}, {63, 63, 0, 63}, 4, 1, {9, 9, 9, 9}, 0, 0, 4, 1, 2, 0, 0, kNoKey, 0, 1.0f, {}, 1, {9, 9, 4, 9}},
        {"MirrorCopyIsAlwaysKeyed", Op::Mirror, 2, 1, {kKey565, kWhite}, {}, 2, 1, {kGrey, kGrey}, 0, 0, 2, 1, 0, 0, 0, kRedKey, 0, 1.0f, {}, 1, {kWhite, kGrey}},
        {"MirrorWithAlphaHonoursTheKeyFlag", Op::Mirror, 2, 1, {kKey565, kWhite}, {}, 2, 1, {kGrey, kGrey}, 0, 0, 2, 1, 0, 0, 0, kRedKey, 1, 0.99f, {}, 1, {kWhite, kKey565}},
        {"MirrorAdditiveReadsMirrored", Op::MirrorAdditive, 2, 1, {kWhite, 0}, {}, 2, 1, {0, 0}, 0, 0, 2, 1, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {0, P(16, 32, 16)}},
        {"SourceRectPastThePictureIsCut", Op::Blit, 2, 1, {1, 2}, {}, 4, 1, {9, 9, 9, 9}, 1, 0, 5, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {2, 9, 9, 9}},
        {"NegativeSourceMovesTheDestination", Op::Blit, 2, 1, {1, 2}, {}, 4, 1, {9, 9, 9, 9}, -1, 0, 3, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {9, 1, 2, 9}},
        {"MirroredSourceRectPastThePictureIsCut", Op::Mirror, 2, 1, {1, 2}, {}, 6, 1, std::vector<uint16_t>(6, 9), 1, 0, 5, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {9, 9, 9, 9, 2, 9}},
        {"MirroredNegativeSourceIsCutOnTheRight", Op::Mirror, 2, 1, {1, 2}, {}, 4, 1, {9, 9, 9, 9}, -2, 0, 4, 1, 0, 0, 0, kNoKey, 0, 1.0f, {}, 1, {2, 1, 9, 9}},
        {"EmptyPictureDrawsNothing", Op::Mirror, 0, 0, {}, {}, 2, 1, {9, 9}, 0, 0, 5, 5, 0, 0, 0, kNoKey, 1, 0.5f, {}, 1, {9, 9}},
        {"DxAtTheWidthDrawsNothing", Op::Blit, 1, 1, {kWhite}, {}, 2, 1, {9, 9}, 0, 0, 1, 1, 2, 0, 0, kNoKey, 0, 1.0f, {}, 1, {9, 9}},
        {"MirrorDxAtTheWidthDrawsNothing", Op::Mirror, 1, 1, {kWhite}, {63}, 2, 1, {9, 9}, 0, 0, 1, 1, 2, 0, 0, kNoKey, 0, 1.0f, {}, 1, {9, 9}},
    };
    // clang-format on
}

// Holds no state: each case is a test of its own, with fresh surfaces.
class BlitTable : public testing::TestWithParam<BlitCase> {};

TEST_P(BlitTable, DrawsExactly) {
    const BlitCase& c = GetParam();
    DDSurface src;
    DDSurface dst;
    // A case with width 0 leaves the source as constructed, to draw from a surface that was never
    // given a picture.
    if (c.srcW > 0) gfxtest::Fill(src, c.srcW, c.srcH, c.src, c.plane);
    gfxtest::Fill(dst, c.dstW, c.dstH, c.dst);
    // No case expects -1, so an op that the switch does not handle would fail the check on the
    // result.
    int result = -1;
    switch (c.op) {
    case Op::Blit:
        result =
            dst.Blit(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.keyFlag, c.key, c.alphaFlag, c.alpha);
        break;
    case Op::Additive:
        result = dst.BlitAdditive(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.keyFlag, c.key,
                                  c.alphaFlag, c.alpha);
        break;
    // The comparison in the last argument turns additive drawing on for MirrorAdditive alone.
    case Op::Mirror:
    case Op::MirrorAdditive:
        result = dst.BlitMirror(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.keyFlag, c.key,
                                c.alphaFlag, c.alpha, c.op == Op::MirrorAdditive);
        break;
    // The key flag is passed although the draw is expected to skip the key without it; alphaFlag
    // has no place in this call.
    case Op::Tinted:
        result = dst.BlitTinted(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.keyFlag, c.key, c.tint,
                                c.alpha);
        break;
    }
    // Checked apart from the pixels, since a refused draw and one that is clipped away leave the
    // same picture but return 0 and 1.
    EXPECT_EQ(result, c.expectResult);
    // Compares the whole destination, so a pixel written outside the clipped rectangle fails too.
    EXPECT_EQ(gfxtest::PixelsOf(dst), c.expect);
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, BlitTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BlitCase>& i) { return i.param.name; });

} // namespace
