// The graphics device: the back buffer on which a frame is composed, the drawing offset and the
// four clip bounds with their stacks, and the presentation of the frame.
//
// Clip bounds are in the caller's coordinates (before the offset): left and top are the first
// visible column and row, right and bottom the first cut ones. kClipUnset (-65535) means unset;
// any greater value counts as set.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/DisplayDevice.h"
#include "engine/gfx/Surface.h"

#include <cstdint>

class Gf2D : public DisplayDevice {
public:
    static constexpr int kClipUnset = -65535;

    Gf2D();
    ~Gf2D() override;

    // Builds the back buffer from the main window's client size, each side halved when half is
    // nonzero (the double-size window shows a 640 x 480 frame). 0, logged, on failure.
    int Create(int half);
    int Release();

    // --- Drawing on the back buffer -----------------------------------------------------------
    int DrawSurface(const Surface& s, int x, int y, int keyFlag, Color key, int alphaFlag,
                    float alpha);
    // Cut by the clip bounds, moved by the offset, drawn through the back buffer's GC. 1.
    int DrawSurfaceRect(const Surface& s, int sx, int sy, int w, int h, int x, int y, int keyFlag,
                        Color key, int alphaFlag, float alpha);
    // The whole back buffer; no offset, no clip.
    int Clear(Color c);
    // Moved by the offset, cut only to the back buffer.
    int DrawLine(int x1, int y1, int x2, int y2, Color c, int width);
    int FillRect(int x1, int y1, int x2, int y2, Color c);
    // x, y, w, h cut by the clip bounds, moved by the offset and cut to the back buffer.
    int FillRectClipped(int x, int y, int w, int h, Color c);
    // Stores the mode in the back buffer's GC; 1 for GC_BLEND_NORMAL and GC_BLEND_ADDITIVE, 0
    // for any other value (stored all the same).
    int SetBlendMode(int mode);

    // --- Offset and clip ----------------------------------------------------------------------
    // With moveClip, every bound that is not exactly unset moves by -v first, so that the clip
    // stays where it is on the screen. Returns the new offset.
    Vector2 Translate(const Vector2& v, int moveClip);
    void ResetClip();
    void SetClip(int left, int top, int right, int bottom);
    void SetClipLeft(int v) { m_nClipLeft = v; }
    void SetClipTop(int v) { m_nClipTop = v; }
    void SetClipRight(int v) { m_nClipRight = v; }
    void SetClipBottom(int v) { m_nClipBottom = v; }
    // Narrow one bound to v (a v that is unset changes nothing). Return v.
    int ClipLeft(int v);
    int ClipTop(int v);
    int ClipRight(int v);
    int ClipBottom(int v);
    int GetClipLeft() const { return m_nClipLeft; }
    int GetClipTop() const { return m_nClipTop; }
    int GetClipRight() const { return m_nClipRight; }
    int GetClipBottom() const { return m_nClipBottom; }
    const Vector2& GetOffset() const { return m_Offset; }
    void SetOffset(const Vector2& v) { m_Offset = v; }

    int PushOffset();
    int PopOffset();
    int PushClip();
    int PopClip();
    int PushState();
    int PopState();
    int IsOffsetStackEmpty() const;
    int IsClipStackEmpty() const;
    int IsStackEmpty() const;

    // Shows the frame. Refuses, with the box "Stack Is Not Empty Before Present", while any
    // stack holds a saved state: 0, and the caller ends the program.
    int Present();

    // --- The back buffer ----------------------------------------------------------------------
    Surface& GetBackBuffer() { return m_BackBuffer; }
    // The back buffer's drawing context, whose modes (tint, mirror, blend) drawers set; null
    // before Create.
    GC* GetGC() const { return m_BackBuffer.GetGC(); }
    int GetWidth() const { return m_BackBuffer.GetWidth(); }
    int GetHeight() const { return m_BackBuffer.GetHeight(); }
    uint16_t* GetPixels() { return m_BackBuffer.GetPixels(); }

private:
    struct Cuts {
        int left, top, right, bottom;
    };
    Cuts CutsFor(int x, int y, int w, int h) const;

    Surface m_BackBuffer;
    Array<Vector2> m_OffsetStack;
    Array<int> m_ClipLeftStack;
    Array<int> m_ClipTopStack;
    Array<int> m_ClipRightStack;
    Array<int> m_ClipBottomStack;
    Vector2 m_Offset;
    int m_nClipLeft = kClipUnset;
    int m_nClipTop = kClipUnset;
    int m_nClipRight = kClipUnset;
    int m_nClipBottom = kClipUnset;
};

// Saves part of a device's drawing state and restores it when it goes out of scope, so every
// saved state is restored on every way out of a drawing routine and Present never finds a state
// left on the stacks: SavedDrawState for the offset and the clip bounds, SavedOffset for the
// offset alone.
template <int (Gf2D::*Push)(), int (Gf2D::*Pop)()>
class SavedGf2DState {
public:
    explicit SavedGf2DState(Gf2D& device) : m_Device(device) { (m_Device.*Push)(); }
    ~SavedGf2DState() { (m_Device.*Pop)(); }
    SavedGf2DState(const SavedGf2DState&) = delete;
    SavedGf2DState& operator=(const SavedGf2DState&) = delete;

private:
    Gf2D& m_Device;
};
using SavedDrawState = SavedGf2DState<&Gf2D::PushState, &Gf2D::PopState>;
using SavedOffset = SavedGf2DState<&Gf2D::PushOffset, &Gf2D::PopOffset>;
