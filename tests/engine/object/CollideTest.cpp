// Collision tests answered from one rectangle, the line walk, and objects without a rectangle.
#include "engine/object/Collide.h"
#include "tests/support/FatalTrap.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A rectangle object that records the points its precise test is asked about.
class Box : public ICollide {
public:
    // With hasRect false, GetRect reports failure, which the last test needs to reach the fatal
    // messages.
    explicit Box(Rect r, bool hasRect = true) : m_Rect(r), m_bHas(hasRect) {}
    int GetRect(Rect& r) const override {
        r = m_Rect;
        return m_bHas ? 1 : 0;
    }
    // Notes the point and leaves the answer to the base class, so recording does not alter the
    // result under test.
    int IsVecHit(const Vector2& p) const override {
        asked.push_back(p);
        return ICollide::IsVecHit(p);
    }
    // Mutable because the const IsVecHit appends to it. It is not cleared between calls, so a
    // count covers the box's whole life.
    mutable std::vector<Vector2> asked;

private:
    Rect m_Rect;
    bool m_bHas;
};

TEST(Collide, PointPolygonAndRectangleTests) {
    Box b(Rect(10, 20, 30, 40));
    EXPECT_EQ(b.IsVecInRect(Vector2(10, 20)), 1) << "edges are inside";
    EXPECT_EQ(b.IsVecInRect(Vector2(30.5f, 30)), 0);
    const Vector2 pts[] = {{0, 0}, {15, 25}, {16, 26}};
    // (0, 0) misses, (15, 25) hits and (16, 26) is not asked. The count of 2 also shows that the
    // IsVecInRect calls above do not go through IsVecHit.
    EXPECT_EQ(b.IsPolyInRect(Polygon{pts, 3}, Vector2(0, 0)), 1);
    EXPECT_EQ(b.asked.size(), 2u) << "stops at the first hit";
    // The second argument shifts the points: x becomes 100, 115 and 116, all right of the edge at
    // 30.
    EXPECT_EQ(b.IsPolyInRect(Polygon{pts, 3}, Vector2(100, 0)), 0);
    EXPECT_EQ(b.IsPolyInRect(Polygon{}, Vector2()), 0);
    // The two rectangles share only the corner (30, 40), and edges count as inside. One column
    // further right they no longer touch.
    EXPECT_EQ(b.IsRectIntersect(Rect(30, 40, 50, 50)), 1);
    EXPECT_EQ(b.IsRectIntersect(Rect(31, 40, 50, 50)), 0);

    struct Screen {
        Rect r;
        // Margins that widen the screen on each side for the overlap test. With mx 10 a left edge
        // at 645 still overlaps and 650 does not; with my 20 a bottom edge at -20 overlaps and -21
        // does not.
        int mx, my;
        int overlaps, inside;
    };
    const Screen cases[] = {
        {Rect(645, 10, 660, 20), 10, 0, 1, 0},   {Rect(650, 10, 660, 20), 10, 0, 0, 0},
        {Rect(0, 0, 639, 479), 0, 0, 1, 1},      {Rect(-1, 0, 639, 479), 0, 0, 1, 0},
        {Rect(100, -30, 120, -20), 0, 20, 1, 0}, {Rect(100, -30, 120, -21), 0, 20, 0, 0},
    };
    for (const Screen& c : cases) {
        Box s(c.r);
        EXPECT_EQ(s.IsRectIntersect(c.mx, c.my), c.overlaps) << c.r.left << "," << c.r.top;
        EXPECT_EQ(s.IsAllInScreen(), c.inside) << c.r.left << "," << c.r.top;
    }
}

TEST(Collide, TheLineWalkEnds) {
    struct Case {
        float length, step;
        // The distances at which a point is expected to be tested. The walk starts at the origin
        // along (1, 0), so a recorded point's x is its distance.
        std::vector<float> ts;
    };
    const Case cases[] = {
        {10, 4, {0, 4, 8}}, {8, 4, {0, 4, 8}},
        {-1, 4, {}},        {10, 0, {0}}, // a step that is not positive tests the start only
        {10, -3, {0}},      {0, 1, {0}},
    };
    for (const Case& c : cases) {
        // Far from the line, so no hit cuts the walk short. The end itself is tested when a step
        // lands on it: length 8 with step 4 gives 0, 4, 8.
        Box b(Rect(1000, 1000, 1001, 1001));
        EXPECT_EQ(b.IsLineInRect(Vector2(0, 0), Vector2(1, 0), c.length, c.step), 0);
        std::vector<float> ts;
        for (const Vector2& p : b.asked) ts.push_back(p.x);
        EXPECT_EQ(ts, c.ts) << c.length << " step " << c.step;
    }
    Box hit(Rect(5, -1, 6, 1));
    EXPECT_EQ(hit.IsLineInRect(Vector2(0, 0), Vector2(1, 0), 10, 1), 1);
    // Points 0 to 5 are asked, and the hit at x = 5 ends the walk.
    EXPECT_EQ(hit.asked.size(), 6u);
    // A length so long that float steps stop adding up (at t = 2^24 for a step of 1) still ends.
    struct Counter : ICollide {
        int GetRect(Rect& r) const override {
            r = Rect(-5, -5, -4, -4);
            return 1;
        }
        int IsVecHit(const Vector2&) const override { return ++count, 0; }
        mutable long count = 0;
    } far;
    // The direction is zero, so the point stays at the origin and only the distance grows. In
    // float 2^24 + 1 rounds back to 2^24, so the distance stops rising there. Counting from 0,
    // that makes 2^24 + 1 tests.
    EXPECT_EQ(far.IsLineInRect(Vector2(0, 0), Vector2(0, 0), 1e30f, 1.0f), 0);
    EXPECT_EQ(far.count, (1L << 24) + 1);
}

TEST(Collide, AMissingRectangleEndsTheProgram) {
    test::InstallHeadless();
    test::FatalTrap trap;
    Box none(Rect(), false);
    const char* messages[] = {"Error in ICollide::IsVecInRect : GetRect not Implement",
                              "Error in ICollide::IsRectIntersect : GetRect not Implement",
                              "Error in ICollide::IsRectIntersect : GetRect not Implement",
                              "Error in ICollide::IsAllInScreen : GetRect not Implement"};
    // In the same order as messages, since both are indexed by i. The two IsRectIntersect
    // overloads share one text.
    const std::function<void()> calls[] = {
        [&] { none.IsVecInRect(Vector2()); }, [&] { none.IsRectIntersect(Rect()); },
        [&] { none.IsRectIntersect(0, 0); }, [&] { none.IsAllInScreen(); }};
    for (int i = 0; i < 4; ++i) {
        // Installed anew for each call, so the single message box expected below belongs to this
        // call alone.
        auto& sys = test::InstallHeadless();
        EXPECT_THROW(calls[i](), test::FatalEnd);
        ASSERT_EQ(sys.MessageBoxes().size(), 1u);
        EXPECT_EQ(sys.MessageBoxes()[0].text, messages[i]);
    }
}

} // namespace
