/*
 * Puts corners in order and shifts rectangles by whole pixels.
 */
#include "engine/core/Rect.h"

#include <algorithm>

void Rect::Set(int x1, int y1, int x2, int y2) {
    left = std::min(x1, x2);
    top = std::min(y1, y2);
    right = std::max(x1, x2);
    bottom = std::max(y1, y2);
}

void Rect::Offset(const Vector2& v) {
    // Both opposite edges get the same rounded step, so the size never changes.
    const int dx = RoundHalfAway(v.x);
    const int dy = RoundHalfAway(v.y);
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}
