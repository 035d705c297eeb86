// The alpha and additive loops on sixteen pixels per step, for machines with AVX2. This file
// alone is compiled for AVX2, and BlitRows.cpp calls it only when the machine has it; so that no
// AVX2 code can reach the rest of the program through a shared inline function, it uses nothing
// but intrinsics and its own internal helpers. Its steps give exactly the values of the SSE2
// steps in BlitRows.cpp, which finishes each row.
#include "engine/gfx/BlitRows.h"

#include <immintrin.h>

namespace gfx::avx2 {
namespace {

using V = __m256i;

inline V Reverse16(V v) {
    v = _mm256_permute4x64_epi64(v, 0x1B);
    v = _mm256_shufflelo_epi16(v, 0x1B);
    return _mm256_shufflehi_epi16(v, 0x1B);
}
template <bool Mirror>
inline V Load16(const uint16_t* s, int i) {
    if constexpr (Mirror)
        return Reverse16(_mm256_loadu_si256(reinterpret_cast<const V*>(s - i - 15)));
    else
        return _mm256_loadu_si256(reinterpret_cast<const V*>(s + i));
}
template <bool Mirror>
inline V LoadPlane16(const uint8_t* p, int i) {
    const uint8_t* at = Mirror ? p - i - 15 : p + i;
    const V v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    if constexpr (Mirror)
        return Reverse16(v);
    else
        return v;
}
inline V Select(V mask, V ifSet, V ifClear) {
    return _mm256_or_si256(_mm256_and_si256(mask, ifSet), _mm256_andnot_si256(mask, ifClear));
}
inline V Scale(V v, V k) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(v, k), _mm256_set1_epi16(32)), 6);
}
struct Fields {
    V r, g, b;
};
inline Fields Split(V p) {
    return {_mm256_srli_epi16(p, 11),
            _mm256_and_si256(_mm256_srli_epi16(p, 5), _mm256_set1_epi16(63)),
            _mm256_and_si256(p, _mm256_set1_epi16(31))};
}
inline V Join(const Fields& f) {
    return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(f.r, 11), _mm256_slli_epi16(f.g, 5)),
                           f.b);
}
inline V Limit(V v, int most) {
    return _mm256_min_epi16(v, _mm256_set1_epi16(static_cast<short>(most)));
}

inline V Blend(V s, V d, V a) {
    const V ia = _mm256_sub_epi16(_mm256_set1_epi16(64), a);
    const Fields fs = Split(s);
    const Fields fd = Split(d);
    const Fields out{Limit(_mm256_add_epi16(Scale(fs.r, a), Scale(fd.r, ia)), 31),
                     Limit(_mm256_add_epi16(Scale(fs.g, a), Scale(fd.g, ia)), 63),
                     Limit(_mm256_add_epi16(Scale(fs.b, a), Scale(fd.b, ia)), 31)};
    return Select(_mm256_cmpeq_epi16(a, _mm256_set1_epi16(63)), s, Join(out));
}
inline V Add(V s, V d, V a) {
    const Fields fs = Split(s);
    const Fields fd = Split(d);
    return Join({Limit(_mm256_add_epi16(fd.r, Scale(fs.r, a)), 31),
                 Limit(_mm256_add_epi16(fd.g, Scale(fs.g, a)), 63),
                 Limit(_mm256_add_epi16(fd.b, Scale(fs.b, a)), 31)});
}

template <bool Additive, AlphaSource::Kind Kind, bool Mirror>
int Rows(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a, bool keyed,
         uint16_t key) {
    const V level = _mm256_set1_epi16(static_cast<short>(a.level));
    const V factor = _mm256_set1_epi16(static_cast<short>(a.factor));
    const V keyv = _mm256_set1_epi16(static_cast<short>(key));
    const V zero = _mm256_setzero_si256();
    const V opaque = _mm256_set1_epi16(63);
    const V keyMask = keyed ? _mm256_set1_epi16(-1) : zero;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const V sv = Load16<Mirror>(s, i);
        V av;
        if constexpr (Kind == AlphaSource::Constant)
            av = level;
        else if constexpr (Kind == AlphaSource::Plane)
            av = LoadPlane16<Mirror>(p, i);
        else
            av = _mm256_srli_epi16(_mm256_mullo_epi16(LoadPlane16<Mirror>(p, i), factor), 8);
        V skip = _mm256_or_si256(_mm256_cmpeq_epi16(av, zero), _mm256_cmpgt_epi16(av, opaque));
        skip = _mm256_or_si256(skip, _mm256_and_si256(keyMask, _mm256_cmpeq_epi16(sv, keyv)));
        const int skipped = _mm256_movemask_epi8(skip);
        if (skipped == -1) continue;
        if (!Additive && skipped == 0 &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi16(av, opaque)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<V*>(d + i), sv);
            continue;
        }
        const V dv = _mm256_loadu_si256(reinterpret_cast<const V*>(d + i));
        const V out = Additive ? Add(sv, dv, av) : Blend(sv, dv, av);
        _mm256_storeu_si256(reinterpret_cast<V*>(d + i), Select(skip, dv, out));
    }
    return i;
}

template <bool Additive, bool Mirror>
int ByKind(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
           bool keyed, uint16_t key) {
    switch (a.kind) {
    case AlphaSource::Constant:
        return Rows<Additive, AlphaSource::Constant, Mirror>(d, s, p, n, a, keyed, key);
    case AlphaSource::Plane:
        return Rows<Additive, AlphaSource::Plane, Mirror>(d, s, p, n, a, keyed, key);
    case AlphaSource::PlaneScaled:
        return Rows<Additive, AlphaSource::PlaneScaled, Mirror>(d, s, p, n, a, keyed, key);
    }
    return 0;
}

} // namespace

int AlphaRowSteps(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                  bool keyed, uint16_t key, bool mirror, bool additive) {
    if (additive)
        return mirror ? ByKind<true, true>(d, s, p, n, a, keyed, key)
                      : ByKind<true, false>(d, s, p, n, a, keyed, key);
    return mirror ? ByKind<false, true>(d, s, p, n, a, keyed, key)
                  : ByKind<false, false>(d, s, p, n, a, keyed, key);
}

} // namespace gfx::avx2
