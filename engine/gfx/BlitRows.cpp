/*
 * Draws row segments and run lists of 16-bit pixels with AVX2 steps, SSE2 steps or plain loops,
 * whichever the build, the machine and the width allow. Key copies, tints and alpha loops take the
 * mirror flag as a template argument, so it is not tested for each pixel. BlendRow and AddRow meet
 * in AlphaRowAnyWidth, which tries the widest step first and ends in the per-pixel rules;
 * AlphaRuns has no such fallback and returns false instead. The choice of AVX2 hangs on one shared
 * flag, g_bWideVectors, read anew by each call that has a wide form.
 */
#include "engine/gfx/BlitRows.h"

#include "engine/gfx/PixelOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
// Left undefined without SSE2; the #if tests below then read it as 0 and compile the plain loops.
#define MAROVANE_SSE2 1
#include "engine/gfx/BlitSteps.h"
#endif

namespace gfx {

#if MAROVANE_AVX2_ROWS
namespace avx2 {
// BlitRowsAvx2.cpp: the same as the functions below, sixteen pixels per step. The alpha loops
// need n >= 16 and a rectangle at least 16 wide.
void CopyRuns(const RunWalk& walk, bool mirror);
void AlphaRuns(const RunWalk& walk, const AlphaSource& a, bool keyed, uint16_t key, bool mirror,
               bool additive, bool copyOpaque);
void AlphaRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
              bool keyed, uint16_t key, bool mirror, bool additive);
} // namespace avx2
#endif

namespace {

#if MAROVANE_AVX2_ROWS
// Having the AVX2 functions in the program is not enough: the processor is asked too, since
// running them without AVX2 would stop the program with an illegal instruction.
bool MachineHasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#else
bool MachineHasAvx2() {
    return false;
}
#endif

// Until this initializer has run the flag is false, so a blit made during another file's static
// initialization may take the narrower loops; the pixels come out the same.
bool g_bWideVectors = MachineHasAvx2();

template <bool Mirror>
inline uint16_t PxAt(const uint16_t* s, int i) {
    // With s at column 9, a mirrored i = 2 reads column 7.
    return Mirror ? s[-i] : s[i];
}
template <bool Mirror>
inline int PlaneAt(const uint8_t* p, int i) {
    return Mirror ? p[-i] : p[i];
}

template <AlphaSource::Kind Kind, bool Mirror>
inline int LevelAt(const uint8_t* p, int i, const AlphaSource& a) {
    // Plane value 63 at factor 128 gives (63 * 128) >> 8 = 31. A negative factor gives a level of
    // 0 or less, which the caller skips.
    if constexpr (Kind == AlphaSource::Constant)
        return a.level;
    else if constexpr (Kind == AlphaSource::Plane)
        return PlaneAt<Mirror>(p, i);
    else
        return (PlaneAt<Mirror>(p, i) * a.factor) >> 8;
}

struct BlendRule {
    static uint16_t Pixel(uint16_t s, uint16_t d, int a) {
        // Level 63 counts as opaque. Weighted 63/64, a green of 63 over 0 would come out as (63 *
        // 63 + 32) >> 6 = 62, so the source is taken as it is.
        return a == 63 ? s : BlendPixel(s, d, a);
    }
};
// No shortcut at level 63 here: the destination still adds to the result.
struct AddRule {
    static uint16_t Pixel(uint16_t s, uint16_t d, int a) { return AddPixel(s, d, a); }
};

// The plain per-pixel loop: rows too short for a vector step, and factors beyond the steps'
// range.
template <class Rule, AlphaSource::Kind Kind, bool Mirror>
void ScalarAlphaRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                    bool keyed, uint16_t key) {
    for (int i = 0; i < n; ++i) {
        const uint16_t sp = PxAt<Mirror>(s, i);
        if (keyed && sp == key) continue;
        const int level = LevelAt<Kind, Mirror>(p, i, a);
        // Levels of 64 and more draw nothing; they are not limited to opaque. Plane value 63 at
        // factor 300 gives 73 and is skipped, while at factor 256 it stays 63 and is drawn.
        if (level <= 0 || level >= 64) continue;
        d[i] = Rule::Pixel(sp, d[i], level);
    }
}

template <class Rule, bool Mirror>
void ScalarAlphaKinds(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                      bool keyed, uint16_t key) {
    // The kind is settled once per row, so the pixel loop is compiled separately for each.
    switch (a.kind) {
    case AlphaSource::Constant:
        ScalarAlphaRow<Rule, AlphaSource::Constant, Mirror>(d, s, p, n, a, keyed, key);
        break;
    case AlphaSource::Plane:
        ScalarAlphaRow<Rule, AlphaSource::Plane, Mirror>(d, s, p, n, a, keyed, key);
        break;
    case AlphaSource::PlaneScaled:
        ScalarAlphaRow<Rule, AlphaSource::PlaneScaled, Mirror>(d, s, p, n, a, keyed, key);
        break;
    }
}

// The 16-bit vector product holds plane * factor only up to a factor of 256.
bool StepsTakeFactor(const AlphaSource& a) {
    // Plane value 255 at factor 256 gives 65280, which fits. At factor 300 the product 76500 would
    // wrap to 10964 and give level 42, a drawn pixel, where the plain loop gets 298 and skips it.
    return a.kind != AlphaSource::PlaneScaled || (a.factor >= 0 && a.factor <= 256);
}

#if MAROVANE_SSE2
// Eight pixels per step.
struct Sse2 {
    using R = __m128i;
    static constexpr int N = 8;

    static R Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const R*>(p)); }
    static void Store(uint16_t* p, R v) { _mm_storeu_si128(reinterpret_cast<R*>(p), v); }
    // Reads exactly eight bytes, at any alignment, and interleaves them with zeros so that each
    // becomes a 16-bit lane.
    static R LoadPlane(const uint8_t* p) {
        uint64_t bytes;
        __builtin_memcpy(&bytes, p, sizeof bytes);
        return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bytes)),
                                 _mm_setzero_si128());
    }
    // SSE2 cannot reorder all eight words at once: each half is reversed in place, 01234567 to
    // 32107654, and swapping the halves then gives 76543210.
    static R Reverse(R v) {
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
    }
    static R Set(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static R Zero() { return _mm_setzero_si128(); }
    static R Ones() { return _mm_set1_epi16(-1); }
    static R Add(R a, R b) { return _mm_add_epi16(a, b); }
    static R Sub(R a, R b) { return _mm_sub_epi16(a, b); }
    static R MulLo(R a, R b) { return _mm_mullo_epi16(a, b); }
    template <int K>
    static R Srl(R v) {
        return _mm_srli_epi16(v, K);
    }
    template <int K>
    static R Sll(R v) {
        return _mm_slli_epi16(v, K);
    }
    static R And(R a, R b) { return _mm_and_si128(a, b); }
    static R Or(R a, R b) { return _mm_or_si128(a, b); }
    static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); } // ~a & b
    static R CmpEq(R a, R b) { return _mm_cmpeq_epi16(a, b); }
    // Signed, as is Min; plane values and scaled levels are at most 255, so they compare as
    // expected.
    static R CmpGt(R a, R b) { return _mm_cmpgt_epi16(a, b); }
    static R Min(R a, R b) { return _mm_min_epi16(a, b); }
    // Works bit by bit, so each mask lane must be all ones or all zeros, as the comparisons
    // deliver it.
    static R Select(R mask, R ifSet, R ifClear) {
        return Or(And(mask, ifSet), AndNot(mask, ifClear));
    }
    static bool AllSet(R v) { return _mm_movemask_epi8(v) == 0xFFFF; }
    static bool NoneSet(R v) { return _mm_movemask_epi8(v) == 0; }
    // LanesBelow(3) sets lanes 0 to 2. A k of 0 or less sets none and 8 or more sets all, which
    // Segment relies on at the edges of a span.
    static R LanesBelow(int k) {
        return _mm_cmplt_epi16(_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), Set(k));
    }
};

using Steps8 = Dispatch<Sse2>;

template <bool Mirror>
void KeyedCopyT(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    const __m128i keyv = _mm_set1_epi16(static_cast<short>(key));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = Steps<Sse2>::Source<Mirror>(s, i);
        const __m128i skip = _mm_cmpeq_epi16(sv, keyv);
        // Two bits per pixel. With none set the eight pixels are stored without reading the
        // destination, with all set nothing is written, and only a mixed step has to merge the
        // two.
        const int bits = _mm_movemask_epi8(skip);
        if (bits == 0)
            Sse2::Store(d + i, sv);
        else if (bits != 0xFFFF)
            Sse2::Store(d + i, Sse2::Select(skip, Sse2::Load(d + i), sv));
    }
    // The last n % 8 pixels go one by one, because a full step would write beyond the segment.
    for (; i < n; ++i)
        if (PxAt<Mirror>(s, i) != key) d[i] = PxAt<Mirror>(s, i);
}

template <bool Mirror>
void TintT(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint) {
    const __m128i t = _mm_set1_epi16(static_cast<short>(tint));
    // Red needs no mask: the shift by 11 leaves only its five bits. Green and blue have neighbours
    // to clear.
    const __m128i tr = _mm_srli_epi16(t, 11);
    const __m128i tg = _mm_and_si128(_mm_srli_epi16(t, 5), Sse2::Set(63));
    const __m128i tb = _mm_and_si128(t, Sse2::Set(31));
    const __m128i keyv = _mm_set1_epi16(static_cast<short>(key));
    const __m128i threshold = _mm_set1_epi16(kTintPlaneThreshold);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Mirrored, pixels i to i + 7 lie at s[-i - 7] to s[-i]: they are loaded from the lowest
        // address and reversed. The plane below is read the same way, so its lanes match the
        // pixels.
        const __m128i sv = Steps<Sse2>::Source<Mirror>(s, i);
        // skip lanes: plane value <= 20, or without a plane the key colour
        const __m128i skip =
            p ? _mm_cmpeq_epi16(_mm_cmpgt_epi16(Mirror ? Sse2::Reverse(Sse2::LoadPlane(p - i - 7))
                                                       : Sse2::LoadPlane(p + i),
                                                threshold),
                                _mm_setzero_si128())
              : _mm_cmpeq_epi16(sv, keyv);
        if (Sse2::AllSet(skip)) continue;
        // Each field becomes the average of source and tint, rounded down: red 31 with tint red 10
        // gives 41 >> 1 = 20. Working on separated fields keeps a carry from spilling into the
        // neighbouring colour.
        const __m128i r = _mm_srli_epi16(_mm_add_epi16(_mm_srli_epi16(sv, 11), tr), 1);
        const __m128i g = _mm_srli_epi16(
            _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(sv, 5), Sse2::Set(63)), tg), 1);
        const __m128i b = _mm_srli_epi16(_mm_add_epi16(_mm_and_si128(sv, Sse2::Set(31)), tb), 1);
        const __m128i avg =
            _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
        // Skipped lanes get back the value just loaded from the destination.
        Sse2::Store(d + i, Sse2::Select(skip, Sse2::Load(d + i), avg));
    }
    for (; i < n; ++i) {
        const uint16_t sp = PxAt<Mirror>(s, i);
        const bool draw = p ? PlaneAt<Mirror>(p, i) > kTintPlaneThreshold : sp != key;
        if (draw) d[i] = TintPixel(sp, tint);
    }
}
#else
// Without SSE2 the whole row takes the loops that otherwise only finish its end.
template <bool Mirror>
void KeyedCopyT(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    for (int i = 0; i < n; ++i)
        if (PxAt<Mirror>(s, i) != key) d[i] = PxAt<Mirror>(s, i);
}
template <bool Mirror>
void TintT(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint) {
    for (int i = 0; i < n; ++i) {
        const uint16_t sp = PxAt<Mirror>(s, i);
        const bool draw = p ? PlaneAt<Mirror>(p, i) > kTintPlaneThreshold : sp != key;
        if (draw) d[i] = TintPixel(sp, tint);
    }
}
#endif

void AlphaRowAnyWidth(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                      bool keyed, uint16_t key, bool mirror, bool additive) {
    // Neither vector form leaves a tail for the plain loop: Segment ends a row with two
    // overlapping steps and masks the shared lanes, so no pixel is blended twice. At eight lanes,
    // 19 pixels are steps at 0, 8 and 11, the last drawing only 16 to 18. This is why n must reach
    // one full step.
    if (StepsTakeFactor(a)) {
#if MAROVANE_AVX2_ROWS
        if (g_bWideVectors && n >= 16) {
            avx2::AlphaRow(d, s, p, n, a, keyed, key, mirror, additive);
            return;
        }
#endif
#if MAROVANE_SSE2
        // Rows of 8 to 15 pixels come here even when the wide steps are in use.
        if (n >= 8) {
            Steps8::AlphaRow(d, s, p, n, a, keyed, key, mirror, additive);
            return;
        }
#endif
    }
    if (additive) {
        if (mirror)
            ScalarAlphaKinds<AddRule, true>(d, s, p, n, a, keyed, key);
        else
            ScalarAlphaKinds<AddRule, false>(d, s, p, n, a, keyed, key);
    } else if (mirror) {
        ScalarAlphaKinds<BlendRule, true>(d, s, p, n, a, keyed, key);
    } else {
        ScalarAlphaKinds<BlendRule, false>(d, s, p, n, a, keyed, key);
    }
}

} // namespace

bool SetWideVectors(bool allowed) {
    // Allowing the wide steps cannot force them on: without AVX2 the flag stays false.
    g_bWideVectors = allowed && MachineHasAvx2();
    return g_bWideVectors;
}

void CopyRow(uint16_t* d, const uint16_t* s, int n, bool mirror) {
    if (!mirror) {
        // memmove lets source and destination overlap. The mirrored loops below do not: they store
        // pixels before reading the rest of the source.
        std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint16_t));
        return;
    }
    int i = 0;
#if MAROVANE_SSE2
    for (; i + 8 <= n; i += 8) Sse2::Store(d + i, Steps<Sse2>::Source<true>(s, i));
#endif
    for (; i < n; ++i) d[i] = s[-i];
}

void KeyedCopyRow(uint16_t* d, const uint16_t* s, int n, uint16_t key, bool mirror) {
    if (mirror)
        KeyedCopyT<true>(d, s, n, key);
    else
        KeyedCopyT<false>(d, s, n, key);
}

void BlendRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
              bool keyed, uint16_t key, bool mirror) {
    AlphaRowAnyWidth(d, s, p, n, a, keyed, key, mirror, false);
}

void AddRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
            bool keyed, uint16_t key, bool mirror) {
    AlphaRowAnyWidth(d, s, p, n, a, keyed, key, mirror, true);
}

void TintRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint,
             bool mirror) {
    if (mirror)
        TintT<true>(d, s, p, n, key, tint);
    else
        TintT<false>(d, s, p, n, key, tint);
}

void CopyRuns(const RunWalk& walk, bool mirror) {
#if MAROVANE_AVX2_ROWS
    // Unlike AlphaRuns, no minimum width is needed: Steps::Copy has its own moves for runs shorter
    // than a vector.
    if (g_bWideVectors) {
        avx2::CopyRuns(walk, mirror);
        return;
    }
#endif
#if MAROVANE_SSE2
    Steps8::CopyRuns(walk, mirror);
#else
    for (int j = 0; j < walk.h; ++j) {
        uint16_t* dRow = walk.dst + static_cast<ptrdiff_t>(j) * walk.pitch;
        // Row j owns the runs from rowStarts[j] up to rowStarts[j + 1], so the array holds h + 1
        // entries, and equal neighbours mean an empty row.
        for (uint32_t r = walk.rowStarts[j]; r < walk.rowStarts[j + 1]; ++r) {
            const Span& run = walk.runs[r];
            // Cuts the run to the rectangle: [2, 10) within [4, 8) leaves columns 4 to 7. A run
            // wholly outside gives a >= b and copies nothing.
            const int a = run.begin > walk.sx ? run.begin : walk.sx;
            const int b = run.end < walk.end ? run.end : walk.end;
            for (int c = a; c < b; ++c)
                dRow[mirror ? walk.end - 1 - c : c - walk.sx] =
                    walk.packed[run.packed + (c - run.begin)];
        }
    }
#endif
}

bool AlphaRuns(const RunWalk& walk, const AlphaSource& a, bool keyed, uint16_t key, bool mirror,
               bool additive, bool copyOpaque) {
    // Refused before any pixel is touched, so the caller can draw all the runs itself without
    // blending one twice.
    if (!StepsTakeFactor(a)) return false;
    // The width of the rectangle counts, not that of the runs: a short run is drawn by a full step
    // shifted to lie inside the rectangle. In a rectangle 10 wide, a run at columns 6 to 8 uses an
    // eight-pixel step at column 2 and changes only its lanes 4 to 6.
    const int w = walk.end - walk.sx;
#if MAROVANE_AVX2_ROWS
    if (g_bWideVectors && w >= 16) {
        avx2::AlphaRuns(walk, a, keyed, key, mirror, additive, copyOpaque);
        return true;
    }
#endif
#if MAROVANE_SSE2
    if (w >= 8) {
        Steps8::AlphaRuns(walk, a, keyed, key, mirror, additive, copyOpaque);
        return true;
    }
#endif
    (void)w, (void)keyed, (void)key, (void)mirror, (void)additive, (void)copyOpaque;
    return false;
}

} // namespace gfx
