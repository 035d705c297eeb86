// Reading back what a test drew into the back buffer.
#pragma once

#include "engine/gfx/Gf2D.h"

#include <cstdint>
#include <ostream>

namespace guitest {

// The smallest box holding every pixel of one value; empty (-1s) when there is none.
struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};
inline void PrintTo(const Box& b, std::ostream* os) {
    *os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

inline Box BoxOf(Gf2D& gf, uint16_t value) {
    Box b;
    const uint16_t* px = gf.GetPixels();
    for (int y = 0; y < gf.GetHeight(); ++y)
        for (int x = 0; x < gf.GetWidth(); ++x) {
            if (px[y * gf.GetWidth() + x] != value) continue;
            if (b.left < 0 || x < b.left) b.left = x;
            if (b.right < x) b.right = x;
            if (b.top < 0) b.top = y;
            b.bottom = y;
        }
    return b;
}

inline uint16_t PixelAt(Gf2D& gf, int x, int y) {
    return gf.GetPixels()[y * gf.GetWidth() + x];
}

inline int CountOf(Gf2D& gf, uint16_t value) {
    int n = 0;
    const uint16_t* px = gf.GetPixels();
    for (int i = 0; i < gf.GetWidth() * gf.GetHeight(); ++i) n += px[i] == value;
    return n;
}

} // namespace guitest
