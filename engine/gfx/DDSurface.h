// One off-screen RGB565 picture in memory with an optional alpha plane (one byte per pixel,
// 0 transparent to 63 opaque, kept apart from the pixels), and the blitters that draw other
// surfaces onto it.
//
// "No surface" (width and height 0, no pixel memory) is a normal state: a picture whose file is
// missing stays like that, and every operation on it is safe and draws nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/String.h"
#include "engine/gfx/SpanList.h"

#include <cstdint>
#include <vector>

class DDSurface {
public:
    DDSurface();
    virtual ~DDSurface();
    DDSurface(const DDSurface&) = delete;
    DDSurface& operator=(const DDSurface&) = delete;

    // A blank (black) surface of width x height; the plane is dropped. 0, with no surface left,
    // when a side is not positive or the size passes the picture limits.
    int Create(int width, int height);
    // TGA, JPEG and GIF pictures through ImageDecoder; 0 without a message when it refuses the
    // file (a BMP among them).
    int LoadFromImage(const String& path);
    // BMP pictures, plain or packed. A failure logs, shows "Some File are Missing" and leaves no
    // surface.
    int LoadFromBmp(const String& path);
    // Frees the pixels and the plane; the size becomes 0 x 0.
    void ReleaseSurface();
    void ReleaseAlphaPlane();

    // Outside the surface: black (GetPixel) or nothing (SetPixel).
    int GetPixel(int x, int y, Color& out) const;
    int SetPixel(int x, int y, Color c);
    // The plane value; 0 outside the surface or without a plane.
    uint8_t GetAlpha(int x, int y) const;
    // Fills [left, right) x [top, bottom), cut to the surface. 0 (the fill's success code).
    int FillRect(const Rect& r, Color c);
    int Clear(Color c);
    int SetColorKey(Color c);

    // The blitters: draw a rectangle of src onto this surface at (dx, dy). A key whose low 24
    // bits are magenta (0xFF00FF) draws nothing and returns 0; everything else returns 1.
    int Blit(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
             Color key, int alphaFlag, float alpha);
    int BlitAdditive(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy,
                     int keyFlag, Color key, int alphaFlag, float alpha);
    // Left-right mirrored: destination column dx + i shows source column sx + w - 1 - i.
    int BlitMirror(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
                   Color key, int alphaFlag, float alpha, int additive);
    int BlitTinted(const DDSurface& src, int sx, int sy, int w, int h, int dx, int dy, int keyFlag,
                   Color key, Color tint, float alpha);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool HasSurface() const { return !m_Pixels.empty(); }
    int HasAlphaPlane() const { return m_bHasAlphaPlane; }
    uint16_t GetColorKey565() const { return m_ColorKey; }

    // Direct access, row-major with a pitch of GetWidth() pixels; null without a surface. The
    // writable forms drop the cached runs: take them again for each pass that writes.
    const uint16_t* GetPixels() const { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }
    uint16_t* GetPixels();
    const uint8_t* GetAlphaPlane() const {
        return m_bHasAlphaPlane ? m_AlphaPlane.data() : nullptr;
    }
    uint8_t* GetAlphaPlane();
    // Installs a plane of width x height values (anything else is refused with false).
    bool SetAlphaPlane(std::vector<uint8_t> plane);

    // The runs of drawable pixels of one kind, or null while they are not worth building (a
    // surface drawn from once since its last change) or not worth walking.
    const gfx::SpanList* GetSpans(gfx::SpanKind kind, uint16_t key) const;

    // Set by GC::DrawSurface around a tinted mirrored draw onto this surface.
    int m_bMirrorTint = 0;
    Color m_MirrorTintColor;

private:
    // Called by every write: the cached runs no longer describe the pixels.
    void Changed();

    std::vector<uint16_t> m_Pixels;
    std::vector<uint8_t> m_AlphaPlane;
    int m_bHasAlphaPlane = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    uint16_t m_ColorKey = 0;

    // One list of each kind, so that a planed picture drawn both keyed and not (a tinted draw
    // reads the plane alone) keeps both.
    mutable gfx::SpanList m_KeySpans;
    mutable gfx::SpanList m_PlaneSpans;
    mutable gfx::SpanList m_PlaneKeyedSpans;
    mutable int m_nSourceUses = 0; // span requests since the last change
    mutable int m_nKeyChanges = 0; // requests for runs of another key since the last change
};
