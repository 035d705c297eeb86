/*
 * Ties a DDSurface's pixels to the GC that draws on them: creating, loading and destroying all go
 * through Release, which drops the context before the pixels, so CreateGC has to be called again
 * after a new picture.
 */
#include "engine/gfx/Surface.h"

#include "engine/core/Log.h"

#include <new>

Surface::Surface() = default;

Surface::~Surface() {
    Release();
}

int Surface::Create(int width, int height) {
    Release();
    return DDSurface::Create(width, height);
}

int Surface::LoadFromFile(const String& path) {
    Release();
    if (!LoadFromImage(path)) LoadFromBmp(path);
    return 1;
}

int Surface::Release() {
    ReleaseGC();
    ReleaseSurface();
    return 1;
}

Color Surface::GetPixel(int x, int y) const {
    Color c;
    DDSurface::GetPixel(x, y, c);
    return c;
}

int Surface::CreateGC() {
    ReleaseGC();
    std::unique_ptr<GC> gc(new (std::nothrow) GC);
    if (!gc || !gc->Create()) {
        WriteLog("Error : Create GC failed in Surface::CreateGC");
        return 0;
    }
    // Stored only once created; after a failure GetGC gives null.
    gc->SelectSurface(this);
    m_pGC = std::move(gc);
    return 1;
}

int Surface::ReleaseGC() {
    if (m_pGC) m_pGC->Destroy();
    m_pGC.reset();
    return 1;
}
