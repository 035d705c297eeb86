// SDL2's software blitter as a yardstick: the benchmarks time the game's own blitters against
// SDL's paths for the same work in the same program, and compare what both drew. Nothing of the
// game draws with it.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {

class ReferenceBlit {
public:
    enum class Mode {
        ColorKey,         // RGB565 source with a colour key
        ColorKeyRle,      // the same, run-length accelerated
        ConstAlphaKey,    // RGB565 source, colour key and constant alpha
        ConstAlphaKeyRle, // the same, run-length accelerated
        PerPixelAlpha,    // ARGB8888 source with per-pixel alpha, blended into RGB565
        PerPixelAlphaRle, // the same, run-length accelerated
        Additive,         // ARGB8888 source, per-pixel alpha times constant alpha, added
        ColorMod,         // RGB565 source with a colour key and a colour modulation
    };
    // The ARGB8888 modes, which read the plane.
    static bool ReadsPlane(Mode mode) {
        return mode == Mode::PerPixelAlpha || mode == Mode::PerPixelAlphaRle ||
               mode == Mode::Additive;
    }

    // A w x h source from RGB565 pixels and, for the ARGB8888 modes, a 0..63 plane (scaled to
    // 8 bits); alpha is the constant alpha (0..255) of ConstAlphaKey and Additive. The
    // destination is a dw x dh RGB565 surface.
    ReferenceBlit(Mode mode, const uint16_t* pixels, const uint8_t* plane, int w, int h,
                  uint16_t key, int alpha, int dw, int dh);
    ~ReferenceBlit();
    ReferenceBlit(const ReferenceBlit&) = delete;
    ReferenceBlit& operator=(const ReferenceBlit&) = delete;

    // False when SDL could not make the surfaces, or refused the run-length form a mode asks for.
    bool IsReady() const;
    // The whole source at (dx, dy) of the destination.
    void Blit(int dx, int dy);
    // The destination's pixels: every one set to v, or copied out row after row (dw x dh).
    void FillDestination(uint16_t v);
    void ReadDestination(uint16_t* out) const;

private:
    struct Surfaces;
    std::unique_ptr<Surfaces> m_pSurfaces;
};

} // namespace plat
