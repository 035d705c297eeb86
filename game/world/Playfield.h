// The play field's fixed lines. The screen is 640 x 480; the sea floor is 60 pixels above its
// bottom: ships, items, bullets and particles stop, sink or burst there.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"

constexpr int kPlayScreenWidth = 640;
constexpr int kPlayScreenHeight = 480;

// The y of the sea-floor line, screen height - 60 = 420.
constexpr float GetPlayfieldBottom() {
    return static_cast<float>(kPlayScreenHeight - 60);
}

// The rectangle overlaps the screen (0, 0)-(639, 479) grown by the margins on every side.
inline int IsRectNearScreen(const Rect& r, int marginX, int marginY) {
    Rect near;
    near.left = -marginX;
    near.top = -marginY;
    near.right = kPlayScreenWidth - 1 + marginX;
    near.bottom = kPlayScreenHeight - 1 + marginY;
    return RectOverlap(r, near);
}
