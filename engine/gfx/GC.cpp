/*
 * Forwards drawing to the selected surface and picks the blitter from the tint, mirror and blend
 * settings. The target is a plain pointer that is never freed here, so the surface must live as
 * long as it is selected. Without a target the drawing calls do nothing and still return 1.
 */
#include "engine/gfx/GC.h"

#include "engine/core/Rect.h"
#include "engine/gfx/LineRaster.h"
#include "engine/gfx/Surface.h"

GC::GC() = default;

GC::~GC() {
    Destroy();
}

int GC::Create() {
    // This also forgets the target, so SelectSurface has to come after Create.
    Destroy();
    m_bTint = 0;
    m_TintColor = COLOR_WHITE;
    return 1;
}

int GC::Destroy() {
    m_pTarget = nullptr;
    return 1;
}

int GC::SelectSurface(Surface* target) {
    m_pTarget = target;
    return 1;
}

int GC::DrawSurface(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
                    Color key, int alphaFlag, float alpha) {
    if (!m_pTarget) return 1;
    Surface& dst = *m_pTarget;
    const int additive = m_BlendMode == GC_BLEND_ADDITIVE ? 1 : 0;
    // Tint is tested first: a tinted draw without mirroring ignores the additive mode and
    // alphaFlag.
    if (m_bTint) {
        if (m_bMirror) {
            // BlitMirror has no tint parameter, so the tint travels in fields of the target. They
            // are reset afterwards, or the next plain mirrored draw would find them still set.
            dst.m_bMirrorTint = 1;
            dst.m_MirrorTintColor = m_TintColor;
            dst.BlitMirror(src, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag, alpha, additive);
            dst.m_bMirrorTint = 0;
            dst.m_MirrorTintColor = COLOR_BLACK;
        } else {
            dst.BlitTinted(src, sx, sy, w, h, dx, dy, keyFlag, key, m_TintColor, alpha);
        }
    } else if (m_bMirror) {
        dst.BlitMirror(src, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag, alpha, additive);
    } else if (additive) {
        dst.BlitAdditive(src, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag, alpha);
    } else {
        dst.Blit(src, sx, sy, w, h, dx, dy, keyFlag, key, alphaFlag, alpha);
    }
    return 1;
}

int GC::DrawLine(int x1, int y1, int x2, int y2, Color c, int width) {
    if (!m_pTarget || !m_pTarget->HasSurface()) return 1;
    gfx::DrawLine565(m_pTarget->GetPixels(), m_pTarget->GetWidth(), m_pTarget->GetHeight(), x1, y1,
                     x2, y2, c.ToRGB565(), width);
    return 1;
}

int GC::FillRect(int x1, int y1, int x2, int y2, Color c) {
    if (m_pTarget) m_pTarget->FillRect(Rect(x1, y1, x2, y2), c);
    return 1;
}

int GC::Clear(Color c) {
    if (m_pTarget) m_pTarget->Clear(c);
    return 1;
}

int GC::SetPixel(int x, int y, Color c) {
    if (m_pTarget) m_pTarget->SetPixel(x, y, c);
    return 1;
}
