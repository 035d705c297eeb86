#include "engine/gfx/BlitRows.h"

#include "engine/gfx/PixelOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define MAROVANE_SSE2 1
#endif

namespace gfx {

#if MAROVANE_AVX2_ROWS
namespace avx2 {
int AlphaRowSteps(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                  bool keyed, uint16_t key, bool mirror, bool additive);
}
#endif

namespace {

#if MAROVANE_AVX2_ROWS
bool MachineHasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#else
bool MachineHasAvx2() {
    return false;
}
#endif

bool g_bWideVectors = MachineHasAvx2();

int WideSteps(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
              bool keyed, uint16_t key, bool mirror, bool additive) {
#if MAROVANE_AVX2_ROWS
    return avx2::AlphaRowSteps(d, s, p, n, a, keyed, key, mirror, additive);
#else
    (void)d, (void)s, (void)p, (void)n, (void)a, (void)keyed, (void)key, (void)mirror;
    (void)additive;
    return 0;
#endif
}

template <bool Mirror>
inline uint16_t PxAt(const uint16_t* s, int i) {
    return Mirror ? s[-i] : s[i];
}
template <bool Mirror>
inline int PlaneAt(const uint8_t* p, int i) {
    return Mirror ? p[-i] : p[i];
}

template <AlphaSource::Kind Kind, bool Mirror>
inline int LevelAt(const uint8_t* p, int i, const AlphaSource& a) {
    if constexpr (Kind == AlphaSource::Constant)
        return a.level;
    else if constexpr (Kind == AlphaSource::Plane)
        return PlaneAt<Mirror>(p, i);
    else
        return (PlaneAt<Mirror>(p, i) * a.factor) >> 8;
}

struct BlendRule {
    static uint16_t Pixel(uint16_t s, uint16_t d, int a) {
        return a == 63 ? s : BlendPixel(s, d, a);
    }
};
struct AddRule {
    static uint16_t Pixel(uint16_t s, uint16_t d, int a) { return AddPixel(s, d, a); }
};

// The plain per-pixel loop: the tail of every vector loop, and the whole row where no vector
// form applies.
template <class Rule, AlphaSource::Kind Kind, bool Mirror>
void ScalarAlphaRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int from, int n,
                    const AlphaSource& a, bool keyed, uint16_t key) {
    for (int i = from; i < n; ++i) {
        const uint16_t sp = PxAt<Mirror>(s, i);
        if (keyed && sp == key) continue;
        const int level = LevelAt<Kind, Mirror>(p, i, a);
        if (level <= 0 || level >= 64) continue;
        d[i] = Rule::Pixel(sp, d[i], level);
    }
}

#if MAROVANE_SSE2
inline __m128i Reverse8(__m128i v) {
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}
template <bool Mirror>
inline __m128i Load8(const uint16_t* s, int i) {
    if constexpr (Mirror)
        return Reverse8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - 7)));
    else
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
}
template <bool Mirror>
inline __m128i LoadPlane8(const uint8_t* p, int i) {
    const uint8_t* at = Mirror ? p - i - 7 : p + i;
    uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    const __m128i v =
        _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bytes)), _mm_setzero_si128());
    if constexpr (Mirror)
        return Reverse8(v);
    else
        return v;
}
inline void Store8(uint16_t* d, int i, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
}
inline __m128i Load8Dst(const uint16_t* d, int i) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
}
inline __m128i Select(__m128i mask, __m128i ifSet, __m128i ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// The three fields of eight pixels, each in its own 16-bit lanes.
struct Fields {
    __m128i r, g, b;
};
inline Fields Split(__m128i p) {
    const __m128i m31 = _mm_set1_epi16(31);
    const __m128i m63 = _mm_set1_epi16(63);
    return {_mm_srli_epi16(p, 11), _mm_and_si128(_mm_srli_epi16(p, 5), m63), _mm_and_si128(p, m31)};
}
inline __m128i Join(const Fields& f) {
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(f.r, 11), _mm_slli_epi16(f.g, 5)), f.b);
}
// (v * k + 32) >> 6 per lane; every product here is at most 63 * 255 + 32.
inline __m128i Scale(__m128i v, __m128i k) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, k), _mm_set1_epi16(32)), 6);
}

struct BlendVec {
    static constexpr bool kCopiesAt63 = true;
    // Lanes with a == 63 copy the source; the caller masks out the skipped lanes.
    static __m128i Apply(__m128i s, __m128i d, __m128i a) {
        const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(64), a);
        const Fields fs = Split(s);
        const Fields fd = Split(d);
        const Fields out{
            _mm_min_epi16(_mm_add_epi16(Scale(fs.r, a), Scale(fd.r, ia)), _mm_set1_epi16(31)),
            _mm_min_epi16(_mm_add_epi16(Scale(fs.g, a), Scale(fd.g, ia)), _mm_set1_epi16(63)),
            _mm_min_epi16(_mm_add_epi16(Scale(fs.b, a), Scale(fd.b, ia)), _mm_set1_epi16(31))};
        return Select(_mm_cmpeq_epi16(a, _mm_set1_epi16(63)), s, Join(out));
    }
};
struct AddVec {
    static constexpr bool kCopiesAt63 = false;
    static __m128i Apply(__m128i s, __m128i d, __m128i a) {
        const Fields fs = Split(s);
        const Fields fd = Split(d);
        const Fields out{_mm_min_epi16(_mm_add_epi16(fd.r, Scale(fs.r, a)), _mm_set1_epi16(31)),
                         _mm_min_epi16(_mm_add_epi16(fd.g, Scale(fs.g, a)), _mm_set1_epi16(63)),
                         _mm_min_epi16(_mm_add_epi16(fd.b, Scale(fs.b, a)), _mm_set1_epi16(31))};
        return Join(out);
    }
};

template <AlphaSource::Kind Kind, bool Mirror>
inline __m128i Levels8(const uint8_t* p, int i, __m128i level, __m128i factor) {
    if constexpr (Kind == AlphaSource::Constant)
        return level;
    else if constexpr (Kind == AlphaSource::Plane)
        return LoadPlane8<Mirror>(p, i);
    else
        return _mm_srli_epi16(_mm_mullo_epi16(LoadPlane8<Mirror>(p, i), factor), 8);
}

template <class Vec, class Rule, AlphaSource::Kind Kind, bool Mirror>
void AlphaRowT(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
               bool keyed, uint16_t key, int start) {
    const __m128i level = _mm_set1_epi16(static_cast<short>(a.level));
    const __m128i factor = _mm_set1_epi16(static_cast<short>(a.factor));
    const __m128i keyv = _mm_set1_epi16(static_cast<short>(key));
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_set1_epi16(63);
    const __m128i none = keyed ? _mm_set1_epi16(-1) : zero; // all ones: compare with the key
    // Eight pixels from `at`; lanes set in `done` are left as they are.
    auto step = [&](int at, __m128i done) {
        const __m128i sv = Load8<Mirror>(s, at);
        const __m128i av = Levels8<Kind, Mirror>(p, at, level, factor);
        __m128i skip = _mm_or_si128(_mm_cmpeq_epi16(av, zero), _mm_cmpgt_epi16(av, above));
        skip = _mm_or_si128(skip, _mm_and_si128(none, _mm_cmpeq_epi16(sv, keyv)));
        skip = _mm_or_si128(skip, done);
        const int skipped = _mm_movemask_epi8(skip);
        if (skipped == 0xFFFF) return;
        if (Vec::kCopiesAt63 && skipped == 0 &&
            _mm_movemask_epi8(_mm_cmpeq_epi16(av, above)) == 0xFFFF) {
            Store8(d, at, sv); // all opaque: the blend would give the source
            return;
        }
        const __m128i dv = Load8Dst(d, at);
        Store8(d, at, Select(skip, dv, Vec::Apply(sv, dv, av)));
    };
    int i = start;
    for (; i + 8 <= n; i += 8) step(i, zero);
    if (i < n && n >= 8) {
        // The last eight pixels, overlapping some already drawn: those lanes are kept.
        const int overlap = i - (n - 8);
        step(n - 8, _mm_cmplt_epi16(_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7),
                                    _mm_set1_epi16(static_cast<short>(overlap))));
        return;
    }
    ScalarAlphaRow<Rule, Kind, Mirror>(d, s, p, i, n, a, keyed, key);
}

template <bool Mirror>
void KeyedCopyT(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    const __m128i keyv = _mm_set1_epi16(static_cast<short>(key));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = Load8<Mirror>(s, i);
        const __m128i skip = _mm_cmpeq_epi16(sv, keyv);
        const int bits = _mm_movemask_epi8(skip);
        if (bits == 0)
            Store8(d, i, sv);
        else if (bits != 0xFFFF)
            Store8(d, i, Select(skip, Load8Dst(d, i), sv));
    }
    for (; i < n; ++i)
        if (PxAt<Mirror>(s, i) != key) d[i] = PxAt<Mirror>(s, i);
}

template <bool Mirror>
void TintT(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint) {
    const Fields ft = Split(_mm_set1_epi16(static_cast<short>(tint)));
    const __m128i keyv = _mm_set1_epi16(static_cast<short>(key));
    const __m128i threshold = _mm_set1_epi16(kTintPlaneThreshold);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = Load8<Mirror>(s, i);
        // skip lanes: plane value <= 20, or without a plane the key colour
        const __m128i skip =
            p ? _mm_cmpeq_epi16(_mm_cmpgt_epi16(LoadPlane8<Mirror>(p, i), threshold),
                                _mm_setzero_si128())
              : _mm_cmpeq_epi16(sv, keyv);
        if (_mm_movemask_epi8(skip) == 0xFFFF) continue;
        const Fields fs = Split(sv);
        const Fields avg{_mm_srli_epi16(_mm_add_epi16(fs.r, ft.r), 1),
                         _mm_srli_epi16(_mm_add_epi16(fs.g, ft.g), 1),
                         _mm_srli_epi16(_mm_add_epi16(fs.b, ft.b), 1)};
        Store8(d, i, Select(skip, Load8Dst(d, i), Join(avg)));
    }
    for (; i < n; ++i) {
        const uint16_t sp = PxAt<Mirror>(s, i);
        const bool draw = p ? PlaneAt<Mirror>(p, i) > kTintPlaneThreshold : sp != key;
        if (draw) d[i] = TintPixel(sp, tint);
    }
}
#else
template <class Vec, class Rule, AlphaSource::Kind Kind, bool Mirror>
void AlphaRowT(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
               bool keyed, uint16_t key, int start) {
    ScalarAlphaRow<Rule, Kind, Mirror>(d, s, p, start, n, a, keyed, key);
}
struct BlendVec {
    static constexpr bool kCopiesAt63 = true;
};
struct AddVec {
    static constexpr bool kCopiesAt63 = false;
};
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

template <class Vec, class Rule, bool Mirror>
void AlphaRowKinds(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
                   bool keyed, uint16_t key) {
    // The 16-bit vector product holds plane * factor only up to a factor of 256.
    if (a.kind == AlphaSource::PlaneScaled && (a.factor < 0 || a.factor > 256)) {
        ScalarAlphaRow<Rule, AlphaSource::PlaneScaled, Mirror>(d, s, p, 0, n, a, keyed, key);
        return;
    }
    // The wide steps go as far as whole steps of sixteen reach; the rest is done here.
    const int start =
        g_bWideVectors ? WideSteps(d, s, p, n, a, keyed, key, Mirror, !Vec::kCopiesAt63) : 0;
    switch (a.kind) {
    case AlphaSource::Constant:
        AlphaRowT<Vec, Rule, AlphaSource::Constant, Mirror>(d, s, p, n, a, keyed, key, start);
        break;
    case AlphaSource::Plane:
        AlphaRowT<Vec, Rule, AlphaSource::Plane, Mirror>(d, s, p, n, a, keyed, key, start);
        break;
    case AlphaSource::PlaneScaled:
        AlphaRowT<Vec, Rule, AlphaSource::PlaneScaled, Mirror>(d, s, p, n, a, keyed, key, start);
        break;
    }
}

} // namespace

bool SetWideVectors(bool allowed) {
    g_bWideVectors = allowed && MachineHasAvx2();
    return g_bWideVectors;
}

void CopyRow(uint16_t* d, const uint16_t* s, int n, bool mirror) {
    if (!mirror) {
        std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint16_t));
        return;
    }
    int i = 0;
#if MAROVANE_SSE2
    for (; i + 8 <= n; i += 8) Store8(d, i, Load8<true>(s, i));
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
    if (mirror)
        AlphaRowKinds<BlendVec, BlendRule, true>(d, s, p, n, a, keyed, key);
    else
        AlphaRowKinds<BlendVec, BlendRule, false>(d, s, p, n, a, keyed, key);
}

void AddRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, const AlphaSource& a,
            bool keyed, uint16_t key, bool mirror) {
    if (mirror)
        AlphaRowKinds<AddVec, AddRule, true>(d, s, p, n, a, keyed, key);
    else
        AlphaRowKinds<AddVec, AddRule, false>(d, s, p, n, a, keyed, key);
}

void TintRow(uint16_t* d, const uint16_t* s, const uint8_t* p, int n, uint16_t key, uint16_t tint,
             bool mirror) {
    if (mirror)
        TintT<true>(d, s, p, n, key, tint);
    else
        TintT<false>(d, s, p, n, key, tint);
}

} // namespace gfx
