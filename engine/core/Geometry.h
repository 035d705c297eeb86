// Rectangle overlap and containment (edges inclusive) and distances.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

// The two rectangles share at least one pixel.
int RectOverlap(const Rect& a, const Rect& b);
// a lies wholly inside b, edges included.
int RectInside(const Rect& a, const Rect& b);
float Distance(const Vector2& p, const Vector2& q);
float DistanceSquared(const Vector2& p, const Vector2& q);
