// Bounds on picture sizes taken from files: every width and height is checked against them
// before anything is allocated, with the arithmetic in 64 bits.
#pragma once

#include <cstdint>

namespace gfx {

constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t{1} << 24; // 64 MiB at 32 bits per pixel

constexpr bool ImageSizeOk(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

} // namespace gfx
