// SDL2's software blitter as a yardstick: the benchmarks time the game's own blitters against
// the nearest SDL path for the same work in the same program. Nothing of the game draws with it.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {

class ReferenceBlit {
public:
    enum class Mode {
        ColorKey,      // RGB565 source with a colour key
        ColorKeyRle,   // the same, run-length accelerated
        ConstAlphaKey, // RGB565 source, colour key and constant alpha
        PerPixelAlpha, // ARGB8888 source with per-pixel alpha, blended into RGB565
        Additive,      // ARGB8888 source, additive blend into RGB565
        ColorMod,      // RGB565 source with a colour key and a colour modulation
    };

    // A w x h source from RGB565 pixels and, for the per-pixel modes, a 0..63 plane (scaled to
    // 8 bits); alpha is the constant alpha (0..255) of ConstAlphaKey. The destination is a
    // dw x dh RGB565 surface.
    ReferenceBlit(Mode mode, const uint16_t* pixels, const uint8_t* plane, int w, int h,
                  uint16_t key, int alpha, int dw, int dh);
    ~ReferenceBlit();
    ReferenceBlit(const ReferenceBlit&) = delete;
    ReferenceBlit& operator=(const ReferenceBlit&) = delete;

    bool IsReady() const;
    // The whole source at (dx, dy) of the destination.
    void Blit(int dx, int dy);

private:
    struct Surfaces;
    std::unique_ptr<Surfaces> m_pSurfaces;
};

} // namespace plat
