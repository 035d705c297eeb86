#include "engine/gfx/Gf2D.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <algorithm>

Gf2D::Gf2D() = default;

Gf2D::~Gf2D() {
    Release();
}

int Gf2D::Create(int half) {
    Release();
    int w = 0;
    int h = 0;
    plat::Current().GetClientSize(w, h);
    if (half) {
        w >>= 1;
        h >>= 1;
    }
    if (w <= 0 || h <= 0) {
        WriteLog("Error : Create back buffer failed at Gf2D::Create");
        Release();
        return 0;
    }
    m_nWidth = w;
    m_nHeight = h;
    m_Pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    return 1;
}

int Gf2D::Release() {
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_nWidth = 0;
    m_nHeight = 0;
    return 1;
}

int Gf2D::Clear(Color c) {
    std::fill(m_Pixels.begin(), m_Pixels.end(), c.ToRGB565());
    return 1;
}

int Gf2D::Present() {
    if (m_nWidth != plat::kFrameWidth || m_nHeight != plat::kFrameHeight) return 1; // no frame yet
    return plat::Current().Present(m_Pixels.data(), m_nWidth) ? 1 : 0;
}
