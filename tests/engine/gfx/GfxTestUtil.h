// Small helpers of the graphics tests: pixels from fields, surfaces from pixel lists.
#pragma once

#include "engine/gfx/DDSurface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfxtest {

constexpr uint16_t P(int r, int g, int b) {
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// A w x h surface holding the given pixels (row-major) and, when not empty, the plane.
inline void Fill(DDSurface& s, int w, int h, const std::vector<uint16_t>& px,
                 const std::vector<uint8_t>& plane = {}) {
    s.Create(w, h);
    uint16_t* d = s.GetPixels();
    for (size_t i = 0; i < px.size() && i < static_cast<size_t>(w * h); ++i) d[i] = px[i];
    if (!plane.empty()) s.SetAlphaPlane(plane);
}

inline std::vector<uint16_t> PixelsOf(const DDSurface& s) {
    std::vector<uint16_t> out;
    if (const uint16_t* p = s.GetPixels())
        out.assign(p, p + static_cast<size_t>(s.GetWidth()) * s.GetHeight());
    return out;
}

} // namespace gfxtest
