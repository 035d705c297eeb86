// The picture object the program holds: a DDSurface with, on demand, its drawing context.
//
// A Surface is a DDSurface (the size, pixels and plane live there, once): a failed load always
// leaves it 0 x 0, so no size can outlive its pixels.
#pragma once

#include "engine/gfx/DDSurface.h"
#include "engine/gfx/GC.h"

#include <memory>

class Surface : public DDSurface {
public:
    Surface();
    ~Surface() override;

    // Release, then a blank surface; the result of DDSurface::Create.
    int Create(int width, int height);
    // Release, then the picture decoders and, when they refuse the file, the BMP loader. Always
    // 1: a file that nothing loads leaves an empty 0 x 0 surface (after the BMP loader's
    // message).
    int LoadFromFile(const String& path);
    // Drops the context, the plane and the pixels; the size becomes 0 x 0.
    int Release();
    Color GetPixel(int x, int y) const;
    using DDSurface::GetPixel;

    // A fresh context drawing on this surface (its modes start off, tint colour white).
    int CreateGC();
    int ReleaseGC();
    GC* GetGC() const { return m_pGC.get(); }

private:
    std::unique_ptr<GC> m_pGC;
};
