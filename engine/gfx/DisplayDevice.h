// The display: the 640 x 480 mode and the presentation of finished frames. The platform layer
// owns the window and the texture that stands for the flip chain; a frame reaches the screen
// with one texture update, without conversion.
#pragma once

#include "engine/gfx/DDSurface.h"

class DisplayDevice {
public:
    DisplayDevice();
    virtual ~DisplayDevice();
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    // Takes the main window for the display; 0 when there is none.
    int SetMode();
    // The platform made the presentation texture with the window: nothing left to create.
    int CreateSurfaces();
    // Shows the frame, which must be GetDisplayWidth() x GetDisplayHeight(); 0 when the
    // platform could not show it.
    int Flip(const DDSurface& frame);

    int GetDisplayWidth() const { return m_nWidth; }
    int GetDisplayHeight() const { return m_nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
};
