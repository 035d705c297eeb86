#include "engine/gfx/LineRaster.h"

#include <algorithm>
#include <cmath>

namespace gfx {
namespace {

struct Target {
    uint16_t* pixels;
    int w, h;
    uint16_t color;

    void Row(int64_t y, int64_t x0, int64_t x1) const {
        if (y < 0 || y >= h) return;
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min<int64_t>(x1, w - 1);
        for (int64_t x = x0; x <= x1; ++x) pixels[y * w + x] = color;
    }
};

void Stamp(const Target& t, int64_t x, int64_t y, int width) {
    if (width <= 1) {
        t.Row(y, x, x);
        return;
    }
    const int r = width / 2;
    const double r2 = static_cast<double>(width) * width / 4.0;
    for (int oy = -r; oy <= r; ++oy) {
        const auto half = static_cast<int64_t>(std::floor(std::sqrt(r2 - double(oy) * oy)));
        t.Row(y + oy, x - half, x + half);
    }
}

} // namespace

void DrawLine565(uint16_t* pixels, int w, int h, int x1, int y1, int x2, int y2, uint16_t color,
                 int width) {
    if (!pixels || w <= 0 || h <= 0) return;
    const Target t{pixels, w, h, color};
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady; // points 0 .. n - 1: the end point is left out
    if (n == 0) return;
    const int64_t major = xMajor ? adx : ady;
    const int64_t minor = xMajor ? ady : adx;
    const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t start = xMajor ? x1 : y1;
    const int64_t limit = xMajor ? w : h;
    // Only the steps whose major coordinate can touch the picture are walked, so a line far
    // longer than the picture costs no more than one across it.
    const int64_t reach = width > 1 ? width / 2 : 0;
    int64_t from = 0;
    int64_t to = n - 1;
    if (majorStep > 0) {
        from = std::max(from, -reach - start);
        to = std::min(to, limit - 1 + reach - start);
    } else {
        from = std::max(from, start - (limit - 1 + reach));
        to = std::min(to, start + reach);
    }
    for (int64_t i = from; i <= to; ++i) {
        const int64_t m = start + majorStep * i;
        // 128-bit: 2 * i * minor reaches 2^65 for a line across the whole int range.
        using Wide = __int128;
        const auto k =
            static_cast<int64_t>(minorStep * ((Wide{2} * i * minor + major) / (Wide{2} * major)));
        if (xMajor)
            Stamp(t, m, y1 + k, width);
        else
            Stamp(t, x1 + k, m, width);
    }
}

} // namespace gfx
