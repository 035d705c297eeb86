/*
 * Answers the rectangle tests from the rectangle RectFor gets through GetRect, and the polygon and
 * line tests by trying single points with IsVecHit. A subclass that overrides IsVecHit therefore
 * refines both of those, while the rectangle tests stay as coarse as GetRect. The rectangle is
 * fetched anew for each test, so it follows a moving object.
 */
#include "engine/object/Collide.h"

#include "engine/core/FatalError.h"
#include "engine/core/Geometry.h"
#include "platform/Platform.h"

namespace {

// Edges are inclusive, hence the - 1.
const Rect kScreen(0, 0, plat::kFrameWidth - 1, plat::kFrameHeight - 1);

} // namespace

ICollide::~ICollide() = default;

Rect ICollide::RectFor(const char* test) const {
    Rect r;
    if (!GetRect(r)) FatalError("Error in ICollide::%s : GetRect not Implement", test);
    return r;
}

int ICollide::IsVecInRect(const Vector2& p) const {
    return RectFor("IsVecInRect").Contains(p) ? 1 : 0;
}

int ICollide::IsVecHit(const Vector2& p) const {
    return IsVecInRect(p);
}

int ICollide::IsPolyInRect(const Polygon& poly, const Vector2& offset) const {
    for (int i = 0; i < poly.m_nCount; ++i)
        if (IsVecHit(poly.m_pPoints[i] + offset)) return 1;
    return 0;
}

int ICollide::IsLineInRect(const Vector2& start, const Vector2& dir, float length,
                           float step) const {
    if (length < 0.0f) return 0;
    for (float t = 0.0f; t <= length;) {
        if (IsVecHit(start + dir * t)) return 1;
        const float next = t + step;
        // At a large t a small step can round away, leaving next equal to t; written as !(next >
        // t), the test also stops on NaN.
        if (!(next > t)) break;
        t = next;
    }
    return 0;
}

int ICollide::IsRectIntersect(const Rect& other) const {
    return RectOverlap(RectFor("IsRectIntersect"), other);
}

int ICollide::IsRectIntersect(int marginX, int marginY) const {
    const Rect r = RectFor("IsRectIntersect");
    // A marginX of 16 stretches the screen from 0..639 to -16..655.
    Rect grown;
    grown.left = kScreen.left - marginX;
    grown.top = kScreen.top - marginY;
    grown.right = kScreen.right + marginX;
    grown.bottom = kScreen.bottom + marginY;
    return RectOverlap(r, grown);
}

int ICollide::IsAllInScreen() const {
    return RectInside(RectFor("IsAllInScreen"), kScreen);
}
