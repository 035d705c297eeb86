// Integer rectangle with inclusive edges, always normalised (left <= right, top <= bottom).
#pragma once

#include "engine/core/Vector2.h"

class Rect {
public:
    Rect() = default;
    Rect(int x1, int y1, int x2, int y2) { Set(x1, y1, x2, y2); }

    int GetLeft() const { return left; }
    int GetTop() const { return top; }
    int GetRight() const { return right; }
    int GetBottom() const { return bottom; }
    int GetWidth() const { return right - left + 1; }
    int GetHeight() const { return bottom - top + 1; }

    void Set(int x1, int y1, int x2, int y2);
    // Set(x, y, x + w, y + h): the width becomes w + 1, which the GUI layout relies on.
    void SetXYWH(int x, int y, int w, int h) { Set(x, y, x + w, y + h); }

    bool Contains(const Point& p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    bool Contains(const Vector2& v) const {
        return static_cast<float>(left) <= v.x && v.x <= static_cast<float>(right) &&
               static_cast<float>(top) <= v.y && v.y <= static_cast<float>(bottom);
    }
    // Mirror image about x = a / 2 (flips a hit box with a mirrored sprite).
    void MirrorX(int a) { Set(a - left, top, a - right, bottom); }
    // Moves by v rounded to the nearest integer, halves away from zero.
    void Offset(const Vector2& v);

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Nearest integer with halves rounded away from zero (the program's rounding of positions).
inline int RoundHalfAway(float v) {
    return v >= 0.0f ? static_cast<int>(v + 0.5f) : static_cast<int>(v - 0.5f);
}
