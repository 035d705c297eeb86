// SDL's software renderer scaling the 640 x 480 frame into a window of a given size, letterboxed
// as the game does: the yardstick of the presentation benchmark for a machine without a graphics
// driver. Nothing of the game presents with it. Needs SDL's video started (any driver).
#pragma once

#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class ReferencePresent {
public:
    ReferencePresent() = default;
    ~ReferencePresent();
    ReferencePresent(const ReferencePresent&) = delete;
    ReferencePresent& operator=(const ReferencePresent&) = delete;

    // A hidden window of this size with a software renderer; false when SDL cannot make one.
    bool Open(int width, int height);
    // Uploads the frame (640 x 480 RGB565, pitch in pixels), scales it into the window, presents.
    void Present(const uint16_t* pixels, int pitch);

private:
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pTexture = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

} // namespace plat
