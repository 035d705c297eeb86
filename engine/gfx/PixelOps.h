// The per-pixel rules of the blitters on RGB565 pixels, written once in plain integer arithmetic.
// The vectorised row loops (BlitRows.cpp) compute exactly these values; a test holds them to it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace gfx {

constexpr int Red565(uint16_t p) {
    return p >> 11;
}
constexpr int Green565(uint16_t p) {
    return (p >> 5) & 63;
}
constexpr int Blue565(uint16_t p) {
    return p & 31;
}
constexpr uint16_t Pack565(int r, int g, int b) {
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// v * k / 64 rounded half up: the entry T[k][v] of the alpha scale table, for k in 0..64.
constexpr int AlphaScale(int k, int v) {
    return (v * k + 32) >> 6;
}

// Alpha blend at level a (0 < a < 63): each side rounded on its own, then limited.
constexpr uint16_t BlendPixel(uint16_t s, uint16_t d, int a) {
    const int ia = 64 - a;
    const int r = std::min(31, AlphaScale(a, Red565(s)) + AlphaScale(ia, Red565(d)));
    const int g = std::min(63, AlphaScale(a, Green565(s)) + AlphaScale(ia, Green565(d)));
    const int b = std::min(31, AlphaScale(a, Blue565(s)) + AlphaScale(ia, Blue565(d)));
    return Pack565(r, g, b);
}

// Additive blend at level a (0 < a < 64): the scaled source added to the destination, limited.
constexpr uint16_t AddPixel(uint16_t s, uint16_t d, int a) {
    const int r = std::min(31, Red565(d) + AlphaScale(a, Red565(s)));
    const int g = std::min(63, Green565(d) + AlphaScale(a, Green565(s)));
    const int b = std::min(31, Blue565(d) + AlphaScale(a, Blue565(s)));
    return Pack565(r, g, b);
}

// The hit-flash tint: the field-wise floor average of the source pixel and the tint.
constexpr uint16_t TintPixel(uint16_t s, uint16_t t) {
    return static_cast<uint16_t>(((((s & 0xF800) + (t & 0xF800)) >> 1) & 0xF800) |
                                 ((((s & 0x07E0) + (t & 0x07E0)) >> 1) & 0x07E0) |
                                 (((s & 0x001F) + (t & 0x001F)) >> 1));
}

// A plane value above this draws the tinted pixel.
constexpr int kTintPlaneThreshold = 20;

// Float to int truncated toward zero, as a cast does for every value in range; values outside
// the int range are limited and NaN gives 0, so no input can make the conversion undefined.
inline int TruncToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

} // namespace gfx
