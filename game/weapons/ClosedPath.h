// The polyline of a lightning bolt: its points, the lengths of its segments, a point at a
// distance along it, and the jitter that breaks long segments into zigzags.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Vector2.h"

class ClosedPath {
public:
    Array<Vector2> m_Points;

    // lengths[i] = |point i+1 - point i| for i < n - 1, and lengths[n-1] = the closing segment
    // back to the first point; total = the sum of the first n - 1 (the walk's length).
    void GetSegmentLengths(Array<float>& lengths, float& total) const;
    // The point at the distance along segments 0..n-2.
    Vector2 GetPointAtDistance(float distance, const Array<float>& lengths) const;
};

// Breaks every segment longer than minLength, with the given probability per look, by a point
// half its length back from its end, turned by up to 45 degrees. Draws: per segment longer than
// minLength one RandomUnit, and for an insertion one RandomFloat(-45, 45).
void JitterPath(ClosedPath& path, float minLength, float probability);
