/*
 * Shows a 16-bit frame through SDL's software renderer in a hidden window. Open builds window,
 * renderer and texture in that order and keeps the size that Present later fits the frame into;
 * the destructor releases whatever Open managed to make.
 */
#include "platform/sdl/ReferencePresent.h"

#include "platform/Platform.h"
#include "platform/sdl/SdlView.h"

#include <SDL.h>

namespace plat {

ReferencePresent::~ReferencePresent() {
    if (m_pTexture) SDL_DestroyTexture(m_pTexture);
    if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    // A non-null window also records that Open left video started, since Open undoes its own start
    // when no window comes.
    if (m_pWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool ReferencePresent::Open(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    m_pWindow = SDL_CreateWindow("reference", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!m_pWindow) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (m_pRenderer)
        m_pTexture = SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_RGB565,
                                       SDL_TEXTUREACCESS_STREAMING, kFrameWidth, kFrameHeight);
    m_nWidth = width;
    m_nHeight = height;
    return m_pTexture != nullptr;
}

void ReferencePresent::Present(const uint16_t* pixels, int pitch) {
    if (!m_pTexture) return;
    const sdl::FrameView v = sdl::FitFrame(m_nWidth, m_nHeight);
    const SDL_Rect target{v.x, v.y, v.width, v.height};
    // SDL wants the pitch in bytes: 640 pixels become 1280.
    SDL_UpdateTexture(m_pTexture, nullptr, pixels, pitch * static_cast<int>(sizeof(uint16_t)));
    SDL_RenderClear(m_pRenderer);
    SDL_RenderCopy(m_pRenderer, m_pTexture, nullptr, &target);
    SDL_RenderPresent(m_pRenderer);
}

} // namespace plat
