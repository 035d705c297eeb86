/*
 * Answers rectangle questions by comparing edges, and measures distances through the difference of
 * two points.
 */
#include "engine/core/Geometry.h"

int RectOverlap(const Rect& a, const Rect& b) {
    // Touching edges count: x ranges 0..10 and 10..20 share column 10 and overlap, while 0..9 and
    // 10..20 do not.
    return a.right >= b.left && b.right >= a.left && a.bottom >= b.top && b.bottom >= a.top ? 1 : 0;
}

int RectInside(const Rect& a, const Rect& b) {
    const auto within = [](int v, int lo, int hi) { return lo <= v && v <= hi; };
    return within(a.left, b.left, b.right) && within(a.right, b.left, b.right) &&
                   within(a.top, b.top, b.bottom) && within(a.bottom, b.top, b.bottom)
               ? 1
               : 0;
}

float Distance(const Vector2& p, const Vector2& q) {
    return (p - q).Length();
}

float DistanceSquared(const Vector2& p, const Vector2& q) {
    return (p - q).LengthSq();
}
