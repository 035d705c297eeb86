/*
 * Generates the layers, the sprite pictures and the list of placements once, in the constructor,
 * from formulas and a generator with a fixed seed, then draws them through Gf2D as often as asked.
 * Draw clears the back buffer and puts the sprites over the layers; the two halves can also run
 * alone, and each leaves the blend mode normal. FrameChecksum reduces pixels to one number for
 * comparing frames.
 */
#include "tests/support/ComposedFrame.h"

#include <cmath>

namespace test {
namespace {

// A small fixed generator, so that the frame is the same with every standard library.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so they are dropped.
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

const Color kLayerKey(0, 0, 0);

// A triangle wave in 0..amplitude (integer, so the frame is the same on every machine).
int Wave(int x, int period, int amplitude) {
    // With period 44 and amplitude 40, x = 11 gives 11 * 80 / 44 = 20, x = 22 the peak of 40, and
    // x = 33 gives 20 again. x must not be negative.
    const int t = x % period;
    return (t < period / 2 ? t : period - t) * 2 * amplitude / period;
}

// Bands of terrain and weed: about half of each layer is the key colour.
std::unique_ptr<Surface> MakeLayer(int index) {
    auto s = std::make_unique<Surface>();
    s->Create(640, 480);
    uint16_t* px = s->GetPixels();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The edge stays within 120..400. Even layers are solid below it; odd ones are solid
            // more than 200 rows above it and in one of every five 32x24 tiles along a row.
            const int edge =
                120 + Wave(x + index * 97, 250 + index * 60, 240) + Wave(x + index * 13, 44, 40);
            const bool solid = (index % 2 == 0)
                                   ? y > edge
                                   : (y < edge - 200 || (x / 32 + y / 24 + index) % 5 == 0);
            if (!solid) continue;
            const int r = (x * 31 / 640 + index * 5) & 31;
            const int g = (y * 63 / 480 + index * 9) & 63;
            const int b = ((x ^ y) >> 3) & 31;
            const uint16_t v = static_cast<uint16_t>(r << 11 | g << 5 | b);
            px[y * 640 + x] = v == 0 ? 1 : v; // never the key inside the solid parts
        }
    return s;
}

// A soft disc with a coloured rim; the plane falls off towards the edge.
std::unique_ptr<Surface> MakeSprite(int index) {
    constexpr int n = ComposedFrame::kSpriteSide;
    auto s = std::make_unique<Surface>();
    s->Create(n, n);
    uint16_t* px = s->GetPixels();
    std::vector<uint8_t> plane(static_cast<size_t>(n * n), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x - 31.5 - index, dy = y - 31.5;
            const double d = std::sqrt(dx * dx + dy * dy) / 31.5;
            if (d >= 1.0) continue;
            // Full strength of 63 up to 0.6 of the radius, then a linear fall: d = 0.8 gives 63 *
            // 0.2 / 0.4, stored as 31.
            plane[static_cast<size_t>(y * n + x)] =
                static_cast<uint8_t>(d < 0.6 ? 63 : 63 * (1.0 - d) / 0.4);
            px[y * n + x] = static_cast<uint16_t>(((index * 8 + x / 2) & 31) << 11 |
                                                  ((y + index * 16) & 63) << 5 | ((x ^ y) & 31));
        }
    s->SetAlphaPlane(std::move(plane));
    return s;
}

} // namespace

ComposedFrame::ComposedFrame(int sprites) : m_Placements(static_cast<size_t>(sprites)) {
    for (int i = 0; i < kLayers; ++i) m_Layers[static_cast<size_t>(i)] = MakeLayer(i);
    for (int i = 0; i < 4; ++i) m_Sprites[static_cast<size_t>(i)] = MakeSprite(i);
    Lcg rng{7};
    // A braced list is evaluated from left to right, so the four draws come in a fixed order. x
    // runs from -64 to 639 and y from -64 to 479, which lets sprites hang over the edges.
    for (Placement& p : m_Placements)
        p = {rng.Below(640 + 64) - 64, rng.Below(480 + 64) - 64, rng.Below(4), rng.Below(16)};
}

void ComposedFrame::DrawLayers(Gf2D& gf) const {
    for (int i = 0; i < kLayers; ++i) {
        gf.SetBlendMode(i == 0 ? GC_BLEND_ADDITIVE : GC_BLEND_NORMAL);
        gf.DrawSurface(Layer(i), 0, 0, 1, kLayerKey, i == 0 ? 1 : 0, 0.75f);
    }
    gf.SetBlendMode(GC_BLEND_NORMAL);
}

void ComposedFrame::DrawSprites(Gf2D& gf) const {
    GC* gc = gf.GetGC();
    // Keeps the offset and the clip set below from outlasting this function.
    SavedDrawState state(gf);
    gf.Translate(Vector2(3.5f, -2.25f), 1);
    gf.ClipRight(630);
    for (const Placement& p : m_Placements) {
        const Surface& s = Sprite(p.picture);
        // Effects overlap for some of the modes 0..15: 5 is mirrored and tinted, 9 is mirrored,
        // tinted and additive, 13 is mirrored and faded.
        gc->m_bMirror = (p.mode & 3) == 1;
        gc->m_bTint = p.mode == 5 || p.mode == 9;
        gc->m_TintColor = Color(255, 64 * (p.mode & 3), 0);
        gf.SetBlendMode(p.mode == 6 || p.mode == 9 ? GC_BLEND_ADDITIVE : GC_BLEND_NORMAL);
        const int faded = p.mode == 7 || p.mode == 13;
        gf.DrawSurface(s, p.x, p.y, 0, COLOR_BLACK, faded, 0.5f);
    }
    gc->m_bMirror = 0;
    gc->m_bTint = 0;
    gf.SetBlendMode(GC_BLEND_NORMAL);
}

void ComposedFrame::Draw(Gf2D& gf) const {
    gf.Clear(Color(0, 24, 64));
    DrawLayers(gf);
    DrawSprites(gf);
}

uint64_t FrameChecksum(const uint16_t* pixels, int width, int height, int pitch) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pitch counts pixels, and those past the width are left out. Taking the low byte
            // first by arithmetic gives the same sum whatever the machine's byte order.
            const uint16_t v = pixels[static_cast<ptrdiff_t>(y) * pitch + x];
            h = (h ^ (v & 0xFF)) * 1099511628211ull;
            h = (h ^ (v >> 8)) * 1099511628211ull;
        }
    return h;
}

} // namespace test
