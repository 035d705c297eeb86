/*
 * Measures a polyline, finds points along it and roughens it at random. GetPointAtDistance needs
 * the lengths that GetSegmentLengths filled from the same points, so a path changed by JitterPath
 * must be measured again before it is walked.
 */
#include "game/weapons/ClosedPath.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"

void ClosedPath::GetSegmentLengths(Array<float>& lengths, float& total) const {
    const int n = m_Points.GetCount();
    lengths.RemoveAt(0, lengths.GetCount()); // keeps the block for the next frame's path
    lengths.Reserve(n);
    total = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector2& next = m_Points[i + 1 < n ? i + 1 : 0];
        const float length = (next - m_Points[i]).Length();
        lengths.Add(length);
        // The closing segment is stored but not added, so a walk up to total ends at the last
        // point.
        if (i + 1 < n) total += length;
    }
}

Vector2 ClosedPath::GetPointAtDistance(float distance, const Array<float>& lengths) const {
    const int n = m_Points.GetCount();
    if (n == 0) return Vector2{};
    float walked = 0.0f;
    for (int i = 0; i + 1 < n && i < lengths.GetCount(); ++i) {
        const float length = lengths[i];
        if (walked + length >= distance) {
            // A segment of no length has no direction: its start is the point.
            if (length <= 0.0f) return m_Points[i];
            // With lengths 30 and 40, distance 50 falls in the second segment at (50 - 30) / 40,
            // half way.
            return m_Points[i] + (m_Points[i + 1] - m_Points[i]) * ((distance - walked) / length);
        }
        walked += length;
    }
    // Reached by a distance past the end and by a path of one point.
    return m_Points[n - 1];
}

void JitterPath(ClosedPath& path, float minLength, float probability) {
    Array<Vector2>& points = path.m_Points;
    for (int i = 1; i < points.GetCount();) {
        const Vector2 p = points[i - 1];
        const Vector2 q = points[i];
        const float d = (q - p).Length();
        if (d > minLength && RandomUnit() <= probability) {
            const float back = AngleOfVector(q - p) + 180.0f;
            const float turn = RandomFloat(-45.0f, 45.0f);
            // The new point takes index i and q moves to i + 1. For d = 100 it lies 50 from q and
            // 50 to about 74 from p, so the repeated look always meets a shorter segment.
            points.InsertAt(i, MoveByAngle(q, back + turn, d * 0.5f));
            // The segment from p to the new point is looked at again.
        } else {
            ++i;
        }
    }
}
