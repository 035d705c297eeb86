/*
 * Draws on an off-screen buffer and hands the finished frame to the display. The clipped calls
 * first cut their rectangle in the caller's coordinates, then add the offset, and then pass it to
 * the back buffer's GC; lines, FillRect and Clear skip the clip bounds. Create must succeed before
 * drawing has an effect, since without a GC the drawing calls do nothing and still return 1.
 * Offset and clip can be saved on stacks, and each push needs its pop before Present, which
 * refuses to show a frame while something is still saved.
 */
#include "engine/gfx/Gf2D.h"

#include "engine/core/Log.h"
#include "engine/gfx/PixelOps.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>

namespace {

// Coordinates are added up in 64 bits and brought back here, so an extreme position plus an offset
// stops at the int limits instead of overflowing.
int ClampToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Strictly greater: the marker itself and anything below it count as no bound.
bool IsSet(int bound) {
    return bound > Gf2D::kClipUnset;
}

} // namespace

Gf2D::Gf2D() = default;

Gf2D::~Gf2D() {
    Release();
}

// Can be called again, because Release drops the old buffer and saved states first. On failure it
// releases once more, so no half-built buffer stays behind.
int Gf2D::Create(int half) {
    Release();
    SetMode(); // a display without its own mode still takes frames: the result is not needed
    int w = 0;
    int h = 0;
    plat::Current().GetClientSize(w, h);
    // A client area of 1280 x 960 gives a 640 x 480 back buffer.
    if (half) {
        w >>= 1;
        h >>= 1;
    }
    if (!m_BackBuffer.Create(w, h)) {
        WriteLog("Error : Create back buffer failed at Gf2D::Create");
        Release();
        return 0;
    }
    if (!m_BackBuffer.CreateGC()) {
        WriteLog("Error : Create back buffer GC failed at Gf2D::Create");
        Release();
        return 0;
    }
    return 1;
}

// Drops the saved states and the buffer, but leaves the current offset and clip bounds as they
// are.
int Gf2D::Release() {
    m_OffsetStack.RemoveAll();
    m_ClipLeftStack.RemoveAll();
    m_ClipTopStack.RemoveAll();
    m_ClipRightStack.RemoveAll();
    m_ClipBottomStack.RemoveAll();
    m_BackBuffer.Release();
    return 1;
}

// --- Drawing -----------------------------------------------------------------------------------

Gf2D::Cuts Gf2D::CutsFor(int x, int y, int w, int h) const {
    // A side loses pixels only if its bound is set and the rectangle reaches past it. With x = 4,
    // w = 20, left bound 10 and right bound 18, the left cut is 10 - 4 = 6 and the right cut is 4
    // + 20 - 18 = 6, which leaves the 8 columns 10 to 17.
    auto cut = [](int bound, int64_t amount) {
        return IsSet(bound) && amount > 0 ? ClampToInt(amount) : 0;
    };
    return {cut(m_nClipLeft, int64_t{m_nClipLeft} - x), cut(m_nClipTop, int64_t{m_nClipTop} - y),
            cut(m_nClipRight, int64_t{x} + w - m_nClipRight),
            cut(m_nClipBottom, int64_t{y} + h - m_nClipBottom)};
}

int Gf2D::DrawSurface(const Surface& s, int x, int y, int keyFlag, Color key, int alphaFlag,
                      float alpha) {
    return DrawSurfaceRect(s, 0, 0, s.GetWidth(), s.GetHeight(), x, y, keyFlag, key, alphaFlag,
                           alpha);
}

int Gf2D::DrawSurfaceRect(const Surface& s, int sx, int sy, int w, int h, int x, int y, int keyFlag,
                          Color key, int alphaFlag, float alpha) {
    const Cuts c = CutsFor(x, y, w, h);
    const int64_t cw = int64_t{w} - c.left - c.right;
    const int64_t ch = int64_t{h} - c.top - c.bottom;
    // The cuts exceed the size when the rectangle lies wholly beyond a bound: x = 0, w = 10 with
    // left bound 15 leaves -5. A remainder of exactly zero is still passed on.
    if (cw < 0 || ch < 0) return 1;
    GC* gc = GetGC();
    if (!gc) return 1;
    const int64_t ox = gfx::TruncToInt(m_Offset.x);
    const int64_t oy = gfx::TruncToInt(m_Offset.y);
    // The left and top cuts move the source start and the destination by the same amount, so the
    // visible part stays where it would be without the clip. The offset comes in only now because
    // the bounds are in coordinates before it.
    gc->DrawSurface(s, ClampToInt(int64_t{sx} + c.left), ClampToInt(int64_t{sy} + c.top),
                    ClampToInt(cw), ClampToInt(ch), ClampToInt(int64_t{x} + c.left + ox),
                    ClampToInt(int64_t{y} + c.top + oy), keyFlag, key, alphaFlag, alpha);
    return 1;
}

int Gf2D::Clear(Color c) {
    if (GC* gc = GetGC()) gc->Clear(c);
    return 1;
}

int Gf2D::DrawLine(int x1, int y1, int x2, int y2, Color c, int width) {
    GC* gc = GetGC();
    if (!gc) return 1;
    const int64_t ox = gfx::TruncToInt(m_Offset.x);
    const int64_t oy = gfx::TruncToInt(m_Offset.y);
    gc->DrawLine(ClampToInt(x1 + ox), ClampToInt(y1 + oy), ClampToInt(x2 + ox), ClampToInt(y2 + oy),
                 c, width);
    return 1;
}

int Gf2D::FillRect(int x1, int y1, int x2, int y2, Color c) {
    GC* gc = GetGC();
    if (!gc) return 1;
    const int64_t ox = gfx::TruncToInt(m_Offset.x);
    const int64_t oy = gfx::TruncToInt(m_Offset.y);
    gc->FillRect(ClampToInt(x1 + ox), ClampToInt(y1 + oy), ClampToInt(x2 + ox), ClampToInt(y2 + oy),
                 c);
    return 1;
}

// Works out the cut and moved rectangle in 64 bits, then limits it to the back buffer by itself,
// so the final casts to int lose nothing.
int Gf2D::FillRectClipped(int x, int y, int w, int h, Color c) {
    const Cuts cut = CutsFor(x, y, w, h);
    const int64_t cw = int64_t{w} - cut.left - cut.right;
    const int64_t ch = int64_t{h} - cut.top - cut.bottom;
    if (cw < 0 || ch < 0) return 1;
    GC* gc = GetGC();
    if (!gc) return 1;
    const int64_t W = GetWidth();
    const int64_t H = GetHeight();
    int64_t left = int64_t{x} + cut.left + gfx::TruncToInt(m_Offset.x);
    if (left >= W) return 1;
    int64_t top = int64_t{y} + cut.top + gfx::TruncToInt(m_Offset.y);
    if (top >= H) return 1;
    int64_t right = left + cw;
    int64_t bottom = top + ch;
    // Together with the tests against W and H above, this keeps the corners in order. GC::FillRect
    // orders its corners, so a reversed pair would not count as empty there.
    if (right < 0 || bottom < 0) return 1;
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min(right, W);
    bottom = std::min(bottom, H);
    gc->FillRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                 static_cast<int>(bottom), c);
    return 1;
}

// The result depends on the mode alone, so it is the same when there is no GC to store it in.
int Gf2D::SetBlendMode(int mode) {
    if (GC* gc = GetGC()) gc->m_BlendMode = mode;
    return mode == GC_BLEND_NORMAL || mode == GC_BLEND_ADDITIVE ? 1 : 0;
}

// --- Offset and clip ---------------------------------------------------------------------------

Vector2 Gf2D::Translate(const Vector2& v, int moveClip) {
    if (moveClip) {
        auto move = [](int& bound, float by) {
            // With left bound 10, moving by 4 makes the bound 6 and raises the offset by 4, so the
            // edge stays at screen column 10. The unset marker must not be moved, or it could turn
            // into a real bound.
            if (bound != kClipUnset) bound = gfx::TruncToInt(static_cast<float>(bound) - by);
        };
        move(m_nClipLeft, v.x);
        move(m_nClipRight, v.x);
        move(m_nClipTop, v.y);
        move(m_nClipBottom, v.y);
    }
    m_Offset += v;
    return m_Offset;
}

void Gf2D::ResetClip() {
    SetClip(kClipUnset, kClipUnset, kClipUnset, kClipUnset);
}

void Gf2D::SetClip(int left, int top, int right, int bottom) {
    m_nClipLeft = left;
    m_nClipTop = top;
    m_nClipRight = right;
    m_nClipBottom = bottom;
}

int Gf2D::ClipLeft(int v) {
    // No test for an unset current bound is needed here, since the marker is lower than any set
    // value and so gives way to v.
    if (IsSet(v) && m_nClipLeft < v) m_nClipLeft = v;
    return v;
}

int Gf2D::ClipTop(int v) {
    if (IsSet(v) && m_nClipTop < v) m_nClipTop = v;
    return v;
}

int Gf2D::ClipRight(int v) {
    // Here the smaller value is the tighter one, so the unset marker would look tighter than any
    // v; it has to be tested for separately.
    if (IsSet(v) && (!IsSet(m_nClipRight) || m_nClipRight > v)) m_nClipRight = v;
    return v;
}

int Gf2D::ClipBottom(int v) {
    if (IsSet(v) && (!IsSet(m_nClipBottom) || m_nClipBottom > v)) m_nClipBottom = v;
    return v;
}

int Gf2D::PushOffset() {
    m_OffsetStack.Add(m_Offset);
    return 1;
}

// With nothing saved it returns 0 and keeps the current offset.
int Gf2D::PopOffset() {
    const int n = m_OffsetStack.GetCount();
    if (n == 0) return 0;
    m_Offset = m_OffsetStack[n - 1];
    m_OffsetStack.RemoveAt(n - 1);
    return 1;
}

int Gf2D::PushClip() {
    m_ClipLeftStack.Add(m_nClipLeft);
    m_ClipTopStack.Add(m_nClipTop);
    m_ClipRightStack.Add(m_nClipRight);
    m_ClipBottomStack.Add(m_nClipBottom);
    return 1;
}

int Gf2D::PopClip() {
    const int n = m_ClipLeftStack.GetCount();
    if (n == 0) return 0;
    // The four stacks only ever change together, so they hold the same count.
    m_nClipLeft = m_ClipLeftStack[n - 1];
    m_nClipTop = m_ClipTopStack[n - 1];
    m_nClipRight = m_ClipRightStack[n - 1];
    m_nClipBottom = m_ClipBottomStack[n - 1];
    m_ClipLeftStack.RemoveAt(n - 1);
    m_ClipTopStack.RemoveAt(n - 1);
    m_ClipRightStack.RemoveAt(n - 1);
    m_ClipBottomStack.RemoveAt(n - 1);
    return 1;
}

int Gf2D::PushState() {
    const int a = PushOffset();
    const int b = PushClip();
    return a && b ? 1 : 0;
}

// The offset goes first, and if none is saved the clip stacks are not touched. If only the clip is
// missing, the result is 0 but the offset has already been restored.
int Gf2D::PopState() {
    if (!PopOffset()) return 0;
    return PopClip();
}

int Gf2D::IsOffsetStackEmpty() const {
    return m_OffsetStack.GetCount() == 0 ? 1 : 0;
}

int Gf2D::IsClipStackEmpty() const {
    return m_ClipLeftStack.GetCount() == 0 && m_ClipTopStack.GetCount() == 0 &&
                   m_ClipRightStack.GetCount() == 0 && m_ClipBottomStack.GetCount() == 0
               ? 1
               : 0;
}

int Gf2D::IsStackEmpty() const {
    return IsOffsetStackEmpty() && IsClipStackEmpty() ? 1 : 0;
}

// --- Presentation ------------------------------------------------------------------------------

int Gf2D::Present() {
    // Checked before the flip, so a frame drawn with an unmatched push is not shown.
    if (!IsStackEmpty()) {
        plat::Current().ShowMessageBox("Stack Is Not Empty Before Present", "Error",
                                       plat::BoxIcon::Error, true);
        return 0;
    }
    return Flip(m_BackBuffer);
}
