/*
 * Hands finished frames of the fixed display size to the platform layer; SetMode sets that size
 * even when it finds no window and returns 0.
 */
#include "engine/gfx/DisplayDevice.h"

#include "platform/Platform.h"

DisplayDevice::DisplayDevice() : m_nWidth(plat::kFrameWidth), m_nHeight(plat::kFrameHeight) {}

DisplayDevice::~DisplayDevice() = default;

int DisplayDevice::SetMode() {
    m_nWidth = plat::kFrameWidth;
    m_nHeight = plat::kFrameHeight;
    if (!plat::IsInstalled() || !plat::Current().HasWindow()) return 0;
    CreateSurfaces();
    return 1;
}

int DisplayDevice::CreateSurfaces() {
    return 1;
}

// A skipped frame counts as success, so 0 comes only from a failed Present.
int DisplayDevice::Flip(const DDSurface& frame) {
    if (!frame.HasSurface() || frame.GetWidth() != m_nWidth || frame.GetHeight() != m_nHeight)
        return 1; // no frame of the display's size to show: nothing is lost by skipping it
    return plat::Current().Present(frame.GetPixels(), frame.GetWidth()) ? 1 : 0;
}
