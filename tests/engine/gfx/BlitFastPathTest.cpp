// The blitters' vector loops and skipped runs against the plain reference, on random pictures,
// planes, keys, alphas and rectangles (many reaching outside both surfaces).
#include "engine/gfx/BlitRows.h"
#include "engine/gfx/DDSurface.h"
#include "tests/engine/gfx/BlitReference.h"
#include "tests/engine/gfx/GfxTestUtil.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Picture {
    DDSurface surface;
    ref::Surface reference;
};

// Pixels with long runs of the key and of plane 0 / 63, so that skipped, opaque and partial runs
// and the vector loops' all-skip and all-copy steps all occur; and runs of the key colour under
// a plane above 0, which a keyed blend skips inside its opaque and partial runs, some of them
// above 63, which every blend skips. With opaqueOnly the plane holds 0 and 63 alone, in runs
// long enough to be copied: a picture with no partial run.
void MakePicture(Picture& p, std::mt19937& rng, int w, int h, uint16_t key, bool plane,
                 int longestRun = 24, bool opaqueOnly = false) {
    std::vector<uint16_t> px(static_cast<size_t>(w * h));
    std::vector<uint8_t> alpha(plane ? px.size() : 0);
    std::uniform_int_distribution<int> any(0, 0xFFFF);
    std::uniform_int_distribution<int> runLength(opaqueOnly ? 8 : 1, longestRun);
    std::uniform_int_distribution<int> kind(0, 5);
    size_t i = 0;
    while (i < px.size()) {
        const int k = kind(rng);
        const size_t n = std::min<size_t>(static_cast<size_t>(runLength(rng)), px.size() - i);
        for (size_t j = 0; j < n; ++j, ++i) {
            px[i] = k == 0 || k >= 4 ? key : static_cast<uint16_t>(any(rng));
            if (plane)
                alpha[i] = static_cast<uint8_t>(k == 0                           ? 0
                                                : opaqueOnly || k == 1 || k == 4 ? 63
                                                : k == 5                         ? any(rng) % 256
                                                                                 : any(rng) % 64);
        }
    }
    gfxtest::Fill(p.surface, w, h, px, alpha);
    p.reference.w = w;
    p.reference.h = h;
    p.reference.px = px;
    p.reference.plane = alpha;
}

// Runs the comparison with the sixteen-pixel steps (where the machine has them) and without.
class BlitFastPath : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (gfx::SetWideVectors(GetParam()) != GetParam())
            GTEST_SKIP() << "this machine has no AVX2";
    }
    void TearDown() override { gfx::SetWideVectors(true); }
};

TEST_P(BlitFastPath, MatchesThePlainReferenceOnRandomData) {
    std::mt19937 rng(20240611);
    const Color keys[] = {Color(255, 0, 0), Color(0, 0, 0), Color(0, 255, 0)};
    const float alphas[] = {1.0f, 0.5f,   0.25f, 0.99f, 0.984375f, 0.01f,
                            1.5f, 1.001f, 3.9f,  -0.5f, 0.73f};
    std::uniform_int_distribution<int> size(1, 70);
    std::uniform_int_distribution<int> wide(70, 300);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    for (int round = 0; round < 300; ++round) {
        const Color key = keys[pick(rng) % 3];
        const uint16_t key565 = key.ToRGB565();
        Picture src;
        // Every eighth source wide, with long runs: the copies' longest forms; every fifth with
        // no partial run.
        const bool isWide = round % 8 == 0;
        MakePicture(src, rng, isWide ? wide(rng) : size(rng), size(rng), key565, coin(rng),
                    isWide ? 150 : 24, round % 5 == 1);
        Picture dst0;
        MakePicture(dst0, rng, isWide ? wide(rng) : size(rng) + 10, size(rng), key565, false);
        const int W = dst0.reference.w, H = dst0.reference.h;
        const int SW = src.reference.w, SH = src.reference.h;
        // Several draws of one source: from the second on the skipped runs are in use.
        for (int draw = 0; draw < 4; ++draw) {
            std::uniform_int_distribution<int> sxd(-8, SW + 4), syd(-8, SH + 4);
            std::uniform_int_distribution<int> wd(0, SW + 12), hd(0, SH + 12);
            std::uniform_int_distribution<int> dxd(-SW - 4, W + 2), dyd(-SH - 4, H + 2);
            int sx = sxd(rng), sy = syd(rng), w = wd(rng), h = hd(rng);
            if (draw == 3) { // the whole picture, the most common draw
                sx = sy = 0;
                w = SW;
                h = SH;
            }
            const int dx = dxd(rng), dy = dyd(rng);
            const int keyFlag = coin(rng);
            const int alphaFlag = coin(rng);
            const float alpha = alphas[pick(rng) % std::size(alphas)];
            const int op = pick(rng) % 6;
            const Color tint(pick(rng) & 255, pick(rng) & 255, pick(rng) & 255);

            DDSurface dst;
            gfxtest::Fill(dst, W, H, dst0.reference.px);
            ref::Surface expect = dst0.reference;
            int got = 0, want = 0;
            switch (op) {
            case 0:
                got = dst.Blit(src.surface, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag, alpha);
                want = ref::Blit(expect, src.reference, sx, sy, w, h, dx, dy, keyFlag,
                                 key.GetValue(), alphaFlag, alpha);
                break;
            case 1:
                got = dst.BlitAdditive(src.surface, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag,
                                       alpha);
                want = ref::BlitAdditive(expect, src.reference, sx, sy, w, h, dx, dy, keyFlag,
                                         key.GetValue(), alphaFlag, alpha);
                break;
            case 2:
            case 3:
                got = dst.BlitMirror(src.surface, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag,
                                     alpha, op == 3);
                want = ref::BlitMirror(expect, src.reference, sx, sy, w, h, dx, dy, keyFlag,
                                       key.GetValue(), alphaFlag, alpha, op == 3);
                break;
            case 4:
                got = dst.BlitTinted(src.surface, sx, sy, w, h, dx, dy, keyFlag, key, tint, alpha);
                want = ref::BlitTinted(expect, src.reference, sx, sy, w, h, dx, dy, keyFlag,
                                       key.GetValue(), tint.GetValue(), alpha);
                break;
            default: // a tinted mirrored draw, as GC::DrawSurface makes it
                dst.m_bMirrorTint = 1;
                dst.m_MirrorTintColor = tint;
                expect.mirrorTint = true;
                expect.mirrorTintColor = tint.GetValue();
                got = dst.BlitMirror(src.surface, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag,
                                     alpha, 0);
                want = ref::BlitMirror(expect, src.reference, sx, sy, w, h, dx, dy, keyFlag,
                                       key.GetValue(), alphaFlag, alpha, 0);
                break;
            }
            ASSERT_EQ(got, want);
            ASSERT_EQ(gfxtest::PixelsOf(dst), expect.px)
                << "round " << round << " draw " << draw << " op " << op << " src " << SW << "x"
                << SH << " rect " << sx << "," << sy << " " << w << "x" << h << " at " << dx << ","
                << dy << " key " << keyFlag << " alpha " << alphaFlag << ":" << alpha;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, BlitFastPath, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "SixteenPixels" : "EightPixels";
                         });

} // namespace
