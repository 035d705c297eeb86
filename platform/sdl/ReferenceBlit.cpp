/*
 * Sets up one SDL blit in the constructor and repeats it on demand. The given pixels are copied
 * into a source surface in the format the mode needs, the mode's key, alpha and blend state are
 * set on it, and a first blit settles whether run-length encoding took hold. Blit, FillDestination
 * and ReadDestination use the surfaces unchecked, so IsReady must be true before they are called.
 */
#include "platform/sdl/ReferenceBlit.h"

#include <SDL.h>

#include <cstring>

namespace plat {

struct ReferenceBlit::Surfaces {
    SDL_Surface* src = nullptr;
    SDL_Surface* dst = nullptr;
    bool ready = false;
    ~Surfaces() {
        if (src) SDL_FreeSurface(src);
        if (dst) SDL_FreeSurface(dst);
    }
};

ReferenceBlit::ReferenceBlit(Mode mode, const uint16_t* pixels, const uint8_t* plane, int w, int h,
                             uint16_t key, int alpha, int dw, int dh)
    : m_pSurfaces(std::make_unique<Surfaces>()) {
    Surfaces& s = *m_pSurfaces;
    s.dst = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 16, SDL_PIXELFORMAT_RGB565);
    const bool argb = ReadsPlane(mode);
    s.src = SDL_CreateRGBSurfaceWithFormat(
        0, w, h, argb ? 32 : 16, argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB565);
    if (!s.src || !s.dst) return;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s.src->pixels) + static_cast<ptrdiff_t>(y) * s.src->pitch;
        for (int x = 0; x < w; ++x) {
            const uint16_t p = pixels[y * w + x];
            if (!argb) {
                std::memcpy(row + x * 2, &p, 2);
                continue;
            }
            // Scales 0..63 to 0..255, rounding down: 63 gives 255 and 32 gives 129. Without a
            // plane the source is opaque.
            const uint32_t a = plane ? plane[y * w + x] * 255u / 63u : 255u;
            // Each field widened with its top bits repeated, so that it narrows back unchanged.
            const uint32_t r = (p >> 8 & 0xF8) | (p >> 13);
            // Green has six bits: a value of 32 (p = 0x0400) gives 0x80 | 2 = 130, and 130 >> 2 is
            // 32 again.
            const uint32_t g = (p >> 3 & 0xFC) | (p >> 9 & 3);
            const uint32_t b = (p << 3 & 0xF8) | (p >> 2 & 7);
            const uint32_t v = a << 24 | r << 16 | g << 8 | b;
            std::memcpy(row + x * 4, &v, 4);
        }
    }
    bool rle = false;
    switch (mode) {
    case Mode::ColorKey:
    case Mode::ColorKeyRle:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        rle = mode == Mode::ColorKeyRle;
        break;
    case Mode::ConstAlphaKey:
    case Mode::ConstAlphaKeyRle:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        SDL_SetSurfaceAlphaMod(s.src, static_cast<Uint8>(alpha));
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
        rle = mode == Mode::ConstAlphaKeyRle;
        break;
    case Mode::PerPixelAlpha:
    case Mode::PerPixelAlphaRle:
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
        rle = mode == Mode::PerPixelAlphaRle;
        break;
    case Mode::Additive:
        SDL_SetSurfaceAlphaMod(s.src, static_cast<Uint8>(alpha));
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_ADD);
        break;
    case Mode::ColorMod:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        SDL_SetSurfaceColorMod(s.src, 255, 128, 128);
        break;
    }
    SDL_SetSurfaceRLE(s.src, rle ? 1 : 0);
    // SDL encodes the runs at the first blit; a mode asking for them must get them.
    SDL_Rect to{0, 0, 0, 0};
    // This blit already draws into the destination, so fill that before comparing pixels.
    SDL_BlitSurface(s.src, nullptr, s.dst, &to);
    // Modes without run-length encoding need no flag; the others are ready only if SDL has set it.
    s.ready = !rle || (s.src->flags & SDL_RLEACCEL) != 0;
}

ReferenceBlit::~ReferenceBlit() = default;

bool ReferenceBlit::IsReady() const {
    return m_pSurfaces->src && m_pSurfaces->dst && m_pSurfaces->ready;
}

void ReferenceBlit::Blit(int dx, int dy) {
    // SDL takes only the position from this rectangle and writes the clipped area back into it,
    // hence a fresh one for each call.
    SDL_Rect to{dx, dy, 0, 0};
    SDL_BlitSurface(m_pSurfaces->src, nullptr, m_pSurfaces->dst, &to);
}

void ReferenceBlit::FillDestination(uint16_t v) {
    SDL_FillRect(m_pSurfaces->dst, nullptr, v);
}

void ReferenceBlit::ReadDestination(uint16_t* out) const {
    const SDL_Surface* d = m_pSurfaces->dst;
    // Copied row by row because the surface's pitch may exceed w * 2 bytes, while out is packed.
    for (int y = 0; y < d->h; ++y)
        std::memcpy(out + static_cast<ptrdiff_t>(y) * d->w,
                    static_cast<const uint8_t*>(d->pixels) + static_cast<ptrdiff_t>(y) * d->pitch,
                    static_cast<size_t>(d->w) * 2);
}

} // namespace plat
