// The lightning bolt's path: segment lengths, points along it, and the jitter.
#include "game/weapons/ClosedPath.h"
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "tests/game/support/DrawPeek.h"

#include <gtest/gtest.h>

namespace {

ClosedPath PathOf(std::initializer_list<Vector2> points) {
    ClosedPath path;
    for (const Vector2& p : points) path.m_Points.Add(p);
    return path;
}

TEST(ClosedPathTest, LengthsCloseThePathButTheWalkDoesNot) {
    const ClosedPath path = PathOf({{0, 0}, {3, 0}, {3, 4}});
    Array<float> lengths;
    float total = -1.0f;
    path.GetSegmentLengths(lengths, total);
    ASSERT_EQ(lengths.GetCount(), 3);
    EXPECT_FLOAT_EQ(lengths[0], 3.0f);
    EXPECT_FLOAT_EQ(lengths[1], 4.0f);
    EXPECT_FLOAT_EQ(lengths[2], 5.0f);
    EXPECT_FLOAT_EQ(total, 7.0f);

    const Vector2 at5 = path.GetPointAtDistance(5.0f, lengths);
    EXPECT_FLOAT_EQ(at5.x, 3.0f);
    EXPECT_FLOAT_EQ(at5.y, 2.0f);
    const Vector2 at3 = path.GetPointAtDistance(3.0f, lengths);
    EXPECT_FLOAT_EQ(at3.x, 3.0f); // the end of a segment belongs to it
    EXPECT_FLOAT_EQ(at3.y, 0.0f);
    const Vector2 at0 = path.GetPointAtDistance(0.0f, lengths);
    EXPECT_FLOAT_EQ(at0.x, 0.0f);

    // Lengths are taken again into the same array.
    const ClosedPath two = PathOf({{0, 0}, {0, 10}});
    two.GetSegmentLengths(lengths, total);
    EXPECT_EQ(lengths.GetCount(), 2);
    EXPECT_FLOAT_EQ(total, 10.0f);
}

TEST(ClosedPathTest, ASegmentOfNoLengthGivesItsPointNotNaN) {
    const ClosedPath path = PathOf({{5, 5}, {5, 5}, {8, 9}});
    Array<float> lengths;
    float total = 0.0f;
    path.GetSegmentLengths(lengths, total);
    const Vector2 p = path.GetPointAtDistance(0.0f, lengths);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 5.0f);
    const Vector2 q = path.GetPointAtDistance(2.5f, lengths);
    EXPECT_FLOAT_EQ(q.x, 6.5f);
    EXPECT_FLOAT_EQ(q.y, 7.0f);
    // Past the walk and on paths too short to walk: an end point, never garbage.
    EXPECT_FLOAT_EQ(path.GetPointAtDistance(50.0f, lengths).x, 8.0f);
    const ClosedPath one = PathOf({{1, 2}});
    one.GetSegmentLengths(lengths, total);
    EXPECT_FLOAT_EQ(total, 0.0f);
    EXPECT_FLOAT_EQ(one.GetPointAtDistance(0.0f, lengths).y, 2.0f);
    EXPECT_FLOAT_EQ(ClosedPath{}.GetPointAtDistance(0.0f, lengths).x, 0.0f);
}

TEST(ClosedPathTest, JitterBreaksEverySegmentDownToTheMinimumWithTwoDrawsAnInsertion) {
    for (uint32_t start : {0u, 777u, 123456u}) {
        SCOPED_TRACE(start);
        SetRandomCounter(start);
        ClosedPath path = PathOf({{100, 100}, {200, 100}});
        // Predict the walk from the generator: each look at a segment longer than 3 draws a
        // unit value (always <= 1 here), each insertion a turn.
        test::DrawPeek next;
        ClosedPath expected = PathOf({{100, 100}, {200, 100}});
        int insertions = 0;
        for (int i = 1; i < expected.m_Points.GetCount();) {
            const Vector2 p = expected.m_Points[i - 1];
            const Vector2 q = expected.m_Points[i];
            const float d = (q - p).Length();
            if (d > 3.0f) {
                next.Float(0.0f, 1.0f);
                const float turn = next.Float(-45.0f, 45.0f);
                // The new point lies half the segment back from q, turned by the draw.
                expected.m_Points.InsertAt(
                    i, MoveByAngle(q, AngleOfVector(q - p) + 180.0f + turn, 0.5f * d));
                ++insertions;
            } else {
                ++i;
            }
        }
        JitterPath(path, 3.0f, 1.0f);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_EQ(GetRandomCounter() - start, static_cast<uint32_t>(2 * insertions));
        ASSERT_EQ(path.m_Points.GetCount(), expected.m_Points.GetCount());
        EXPECT_GT(insertions, 30);
        for (int i = 0; i < path.m_Points.GetCount(); ++i) {
            EXPECT_NEAR(path.m_Points[i].x, expected.m_Points[i].x, 0.05f);
            EXPECT_NEAR(path.m_Points[i].y, expected.m_Points[i].y, 0.05f);
            if (i > 0) {
                EXPECT_LE((path.m_Points[i] - path.m_Points[i - 1]).Length(), 3.0f);
            }
        }
        EXPECT_FLOAT_EQ(path.m_Points[0].x, 100.0f);
        EXPECT_FLOAT_EQ(path.m_Points[path.m_Points.GetCount() - 1].x, 200.0f);
    }
}

TEST(ClosedPathTest, AJitterThatNeverFiresStillDrawsForEveryLongSegment) {
    SetRandomCounter(50);
    ClosedPath path = PathOf({{0, 0}, {10, 0}, {11, 0}, {11, 20}});
    JitterPath(path, 3.0f, -1.0f); // no unit value is below 0
    EXPECT_EQ(path.m_Points.GetCount(), 4);
    EXPECT_EQ(GetRandomCounter(), 52u) << "two long segments, one draw each";
}

} // namespace
