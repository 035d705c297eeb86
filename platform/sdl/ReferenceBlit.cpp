#include "platform/sdl/ReferenceBlit.h"

#include <SDL.h>

#include <vector>

namespace plat {

struct ReferenceBlit::Surfaces {
    SDL_Surface* src = nullptr;
    SDL_Surface* dst = nullptr;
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
    const bool perPixel = mode == Mode::PerPixelAlpha || mode == Mode::Additive;
    s.src = SDL_CreateRGBSurfaceWithFormat(
        0, w, h, perPixel ? 32 : 16, perPixel ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB565);
    if (!s.src || !s.dst) return;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s.src->pixels) + static_cast<ptrdiff_t>(y) * s.src->pitch;
        for (int x = 0; x < w; ++x) {
            const uint16_t p = pixels[y * w + x];
            if (!perPixel) {
                reinterpret_cast<uint16_t*>(row)[x] = p;
                continue;
            }
            const uint32_t a = plane ? plane[y * w + x] * 255u / 63u : 255u;
            const uint32_t r = (p >> 8) & 0xF8, g = (p >> 3) & 0xFC, b = (p << 3) & 0xF8;
            reinterpret_cast<uint32_t*>(row)[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    switch (mode) {
    case Mode::ColorKey:
    case Mode::ColorKeyRle:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        SDL_SetSurfaceRLE(s.src, mode == Mode::ColorKeyRle ? 1 : 0);
        break;
    case Mode::ConstAlphaKey:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        SDL_SetSurfaceAlphaMod(s.src, static_cast<Uint8>(alpha));
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
        break;
    case Mode::PerPixelAlpha:
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_BLEND);
        break;
    case Mode::Additive:
        SDL_SetSurfaceBlendMode(s.src, SDL_BLENDMODE_ADD);
        break;
    case Mode::ColorMod:
        SDL_SetColorKey(s.src, SDL_TRUE, key);
        SDL_SetSurfaceColorMod(s.src, 255, 128, 128);
        break;
    }
}

ReferenceBlit::~ReferenceBlit() = default;

bool ReferenceBlit::IsReady() const {
    return m_pSurfaces->src && m_pSurfaces->dst;
}

void ReferenceBlit::Blit(int dx, int dy) {
    SDL_Rect to{dx, dy, 0, 0};
    SDL_BlitSurface(m_pSurfaces->src, nullptr, m_pSurfaces->dst, &to);
}

} // namespace plat
