// The drawing context of one target surface: every blit onto it goes through DrawSurface, which
// picks the blitter from the context's modes. Callers set the modes directly around their draws.
#pragma once

#include "engine/core/Color.h"

class Surface;

constexpr int GC_BLEND_NORMAL = 0;
constexpr int GC_BLEND_ADDITIVE = 1;

class GC {
public:
    GC();
    virtual ~GC();
    GC(const GC&) = delete;
    GC& operator=(const GC&) = delete;

    // Forgets the target; tint off, tint colour white. Nonzero on success.
    int Create();
    int Destroy();
    int SelectSurface(Surface* target);
    Surface* GetTarget() const { return m_pTarget; }

    // Draws a rectangle of src at (dx, dy) with the blitter the modes choose. 1.
    int DrawSurface(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
                    Color key, int alphaFlag, float alpha);
    // A solid line from (x1, y1) up to (x2, y2), the end point left out, cut to the target.
    // Widths 0 and 1 give a one-pixel line; wider lines have round ends.
    int DrawLine(int x1, int y1, int x2, int y2, Color c, int width);
    // Fills between the two corners, ordered; the larger coordinates are exclusive.
    int FillRect(int x1, int y1, int x2, int y2, Color c);
    int Clear(Color c);
    int SetPixel(int x, int y, Color c);

    int m_bTint = 0;
    Color m_TintColor;
    int m_BlendMode = GC_BLEND_NORMAL;
    int m_bMirror = 0;

private:
    Surface* m_pTarget = nullptr;
};
