// An inline copy of a short run of pixels between two different pictures: the inner step of the
// keyed copy over runs, where a library call per run would cost more than the copy.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

// Runs at least this long go to the library's copy.
constexpr int kLongRun = 24;

// d and s must not overlap.
inline void CopyPixels(uint16_t* d, const uint16_t* s, int n) {
    if (n >= kLongRun) { // the library copy uses the widest vectors the machine has
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint16_t));
        return;
    }
#if defined(__SSE2__)
    if (n >= 8) {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        if (i < n) // the last eight, overlapping what is already copied
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 8),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 8)));
        return;
    }
#endif
    for (int i = 0; i < n; ++i) d[i] = s[i];
}

// d[i] = last[-i] for i < n: a run copied mirrored. d and the run must not overlap.
inline void CopyPixelsReversed(uint16_t* d, const uint16_t* last, int n) {
#if defined(__SSE2__)
    auto reversed8 = [](const uint16_t* from) { // from[7], from[6], ..., from[0]
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
    };
    if (n >= 8) {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), reversed8(last - i - 7));
        if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 8), reversed8(last - n + 1));
        return;
    }
#endif
    for (int i = 0; i < n; ++i) d[i] = last[-i];
}

} // namespace gfx
