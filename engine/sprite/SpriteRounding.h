// The conversions of sprite positions to pixels. Positions, offsets and hit-test points round
// half away from zero; values that no int can hold (a damaged file's offsets, an infinity)
// saturate instead of overflowing, and a NaN counts as 0.
#pragma once

#include "engine/gfx/PixelOps.h"

#include <cstdint>

namespace sprite {

inline int RoundToPixel(float v) {
    return gfx::TruncToInt(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

inline int TruncToPixel(float v) {
    return gfx::TruncToInt(v);
}

// Edge sums done in 64 bits and brought back into the int range.
inline int ClampEdge(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

} // namespace sprite
