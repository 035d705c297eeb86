// The blitters' vector steps on sixteen pixels, for machines with AVX2. This file alone is
// compiled for AVX2, and BlitRows.cpp calls it only when the machine has it; so that no AVX2
// code can reach the rest of the program through a shared inline function, it uses nothing but
// intrinsics and the internal templates of BlitSteps.h.
#include "engine/gfx/BlitRows.h"

#include <immintrin.h>

#include "engine/gfx/BlitSteps.h"

namespace gfx::avx2 {
namespace {

struct Avx2 {
    using R = __m256i;
    using Half = __m128i;
    static constexpr int N = 16;

    static R Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const R*>(p)); }
    static void Store(uint16_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<R*>(p), v); }
    static R LoadPlane(const uint8_t* p) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    static R Reverse(R v) {
        const R words = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14,
                                         15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, words), 0x4E);
    }
    static R Set(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static R Zero() { return _mm256_setzero_si256(); }
    static R Ones() { return _mm256_set1_epi16(-1); }
    static R Add(R a, R b) { return _mm256_add_epi16(a, b); }
    static R Sub(R a, R b) { return _mm256_sub_epi16(a, b); }
    static R MulLo(R a, R b) { return _mm256_mullo_epi16(a, b); }
    template <int K>
    static R Srl(R v) {
        return _mm256_srli_epi16(v, K);
    }
    template <int K>
    static R Sll(R v) {
        return _mm256_slli_epi16(v, K);
    }
    static R And(R a, R b) { return _mm256_and_si256(a, b); }
    static R Or(R a, R b) { return _mm256_or_si256(a, b); }
    static R AndNot(R a, R b) { return _mm256_andnot_si256(a, b); } // ~a & b
    static R CmpEq(R a, R b) { return _mm256_cmpeq_epi16(a, b); }
    static R CmpGt(R a, R b) { return _mm256_cmpgt_epi16(a, b); }
    static R Min(R a, R b) { return _mm256_min_epi16(a, b); }
    static R Select(R mask, R ifSet, R ifClear) { return _mm256_blendv_epi8(ifClear, ifSet, mask); }
    static bool AllSet(R v) { return _mm256_movemask_epi8(v) == -1; }
    static bool NoneSet(R v) { return _mm256_testz_si256(v, v) != 0; }
    static R LanesBelow(int k) {
        return _mm256_cmpgt_epi16(
            Set(k), _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    }
};

using Steps16 = Dispatch<Avx2>;

} // namespace

void CopyRuns(const RunWalk& walk, bool mirror) {
    Steps16::CopyRuns(walk, mirror);
}

void AlphaRuns(const RunWalk& walk, const AlphaSource& a, bool keyed, uint16_t key, bool mirror,
               bool additive, bool copyOpaque) {
    Steps16::AlphaRuns(walk, a, keyed, key, mirror, additive, copyOpaque);
}

void AlphaRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
              bool keyed, uint16_t key, bool mirror, bool additive) {
    Steps16::AlphaRow(d, s, p, n, a, keyed, key, mirror, additive);
}

} // namespace gfx::avx2
