/*
 * Checks the degree-based angle functions, the rectangle and distance helpers, and the splitting
 * and reading of time. Headings start at 0 for up and grow clockwise on a screen whose y axis
 * points down, so right is 90 and down is 180. Most tests run small tables of inputs and expected
 * values; one sweeps the floats around many multiples of 360 to check range limits instead of
 * exact values.
 */
#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

TEST(Angles, NormalisationAndDifferences) {
    // The result lies in [0, 360). For example -720.5 + 3 * 360 = 359.5, and 1e7 leaves 280 after
    // 27777 full turns.
    const struct {
        float a, normalized;
    } norms[] = {{-90, 270},
                 {-360, 0},
                 {720, 0},
                 {359.5f, 359.5f},
                 {0, 0},
                 {-720.5f, 359.5f},
                 {1e7f, std::fmod(1e7f, 360.0f)}};
    for (const auto& n : norms) EXPECT_FLOAT_EQ(NormalizeAngle(n.a), n.normalized) << n.a;
    // Needs its own check because 0 and -0 compare equal in the table test, while std::fmod keeps
    // the sign of its first argument and gives -0 for -360.
    EXPECT_FALSE(std::signbit(NormalizeAngle(-360.0f))) << "no negative zero";

    // cw is the clockwise turn from a to b in [0, 360); diff is the shorter signed turn in (-180,
    // 180]. From 10 to 350 the clockwise turn is 340, so the short way is 340 - 360 = -20.
    // Opposite headings give +180 in both directions.
    const struct {
        float a, b, cw, diff;
    } diffs[] = {{350, 10, 20, 20},  {10, 350, 340, -20}, {0, 180, 180, 180},
                 {180, 0, 180, 180}, {90, 90, 0, 0},      {-10, 10, 20, 20}};
    for (const auto& d : diffs) {
        EXPECT_FLOAT_EQ(AngleDiffCW(d.a, d.b), d.cw) << d.a << " to " << d.b;
        EXPECT_FLOAT_EQ(AngleDiff(d.a, d.b), d.diff) << d.a << " to " << d.b;
    }
}

// The floats right around multiples of 360 are where a float normalisation goes wrong (below 0
// or at 360).
TEST(Angles, NormalisationStaysInRangeAroundMultiplesOf360) {
    // The input is the nearest float below 1800, five full turns, so the result must be just under
    // 360 and not slightly negative.
    EXPECT_GE(NormalizeAngle(1799.99988f), 0.0f);
    EXPECT_NEAR(NormalizeAngle(1799.99988f), 359.99988f, 1e-3f);
    for (int k = -3000; k <= 3000; ++k) {
        const float m = static_cast<float>(k) * 360.0f;
        float below = m, above = m;
        // The first pass tests the multiple itself, and the rest step one float further out on
        // each side. Around k = 0 this covers tiny negative values, where adding 360 in float
        // rounds to 360 itself, which the range excludes.
        for (int i = 0; i < 12; ++i) {
            for (float a : {below, above}) {
                const float n = NormalizeAngle(a);
                ASSERT_GE(n, 0.0f) << a;
                ASSERT_LT(n, 360.0f) << a;
                const float cw = AngleDiffCW(a, 0.0f);
                ASSERT_GE(cw, 0.0f) << a;
                ASSERT_LT(cw, 360.0f) << a;
                const float d = AngleDiff(a, 1.0f);
                // The signed range is open at -180 and closed at 180, so an exact half turn has
                // just one representation.
                ASSERT_GT(d, -180.0f) << a;
                ASSERT_LE(d, 180.0f) << a;
            }
            below = std::nextafter(below, -1e30f);
            above = std::nextafter(above, 1e30f);
        }
    }
}

TEST(Angles, HeadingsAndVectors) {
    const struct {
        Vector2 v;
        float heading;
    } axes[] = {{{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}, {{0, -1}, 0}, {{0, 0}, 0}};
    for (const auto& a : axes) EXPECT_NEAR(AngleOfVector(a.v), a.heading, 1e-4f);

    // Nearly parallel vectors whose float cosine rounds to just above 1.
    const Vector2 u(1.85f, 5.65f);
    EXPECT_EQ(AngleBetween(u, u * 3.0f), 0.0f);
    // The opposite direction brings the cosine close to -1, where a rounding step too far would
    // make acos return NaN.
    EXPECT_FALSE(std::isnan(AngleBetween(u, u * -3.0f)));
    EXPECT_FALSE(std::isnan(AngleFromTo(Vector2(1, 1), Vector2(1, 1) + u)));
    // A zero vector has no direction; the answer is defined as 0 instead of coming from a division
    // by its length.
    EXPECT_EQ(AngleBetween(Vector2(0, 0), u), 0.0f);

    const Vector2 right = VectorFromAngle(2.0f, 90.0f);
    EXPECT_NEAR(right.x, 2.0f, 1e-5f);
    EXPECT_NEAR(right.y, 0.0f, 1e-5f);
    const Vector2 moved = MoveByAngle(Vector2(10, 10), 180.0f, 5.0f);
    EXPECT_NEAR(moved.x, 10.0f, 1e-5f);
    EXPECT_NEAR(moved.y, 15.0f, 1e-5f) << "heading 180 points down the screen";
    // Both outputs start at a value the call cannot produce, so a result that was never written
    // would show.
    float length = -1, heading = -1;
    EXPECT_EQ(VectorToPolar(Vector2(-3, 0), length, heading), 1);
    EXPECT_FLOAT_EQ(length, 3.0f);
    EXPECT_NEAR(heading, 270.0f, 1e-4f);
    VectorToPolar(Vector2(0, 0), length, heading);
    EXPECT_EQ(length, 0.0f);
    EXPECT_EQ(heading, 0.0f);

    // The wave runs in straight lines between 0, 90, 180 and 270, so 45 gives 0.5 where a sine
    // would give about 0.707.
    const struct {
        float a, wave;
    } waves[] = {{0, 0},   {45, 0.5f}, {90, 1},      {135, 0.5f},
                 {180, 0}, {270, -1},  {315, -0.5f}, {-90, -1}};
    for (const auto& w : waves) EXPECT_NEAR(TriangleWave(w.a), w.wave, 1e-6f) << w.a;
    EXPECT_NEAR(SinDeg(30), 0.5f, 1e-6f);
    EXPECT_NEAR(CosDeg(60), 0.5f, 1e-6f);
    EXPECT_NEAR(AcosDeg(0), 90.0f, 1e-4f);
}

TEST(Geometry, RectanglesAndDistances) {
    // Edges belong to the rectangle: one that starts at column 10 still overlaps this one, and one
    // that starts at 11 does not.
    const Rect a(0, 0, 10, 10);
    EXPECT_EQ(RectOverlap(a, Rect(10, 5, 20, 6)), 1) << "a shared edge column";
    EXPECT_EQ(RectOverlap(a, Rect(5, 10, 6, 20)), 1) << "a shared edge row";
    EXPECT_EQ(RectOverlap(a, Rect(11, 0, 20, 10)), 0);
    EXPECT_EQ(RectOverlap(a, Rect(0, -5, 10, -1)), 0);
    // Inside includes touching the edges, so a rectangle lies inside itself. The first argument is
    // the inner one.
    EXPECT_EQ(RectInside(a, a), 1);
    EXPECT_EQ(RectInside(Rect(2, 2, 10, 3), a), 1);
    EXPECT_EQ(RectInside(Rect(2, 2, 11, 3), a), 0);
    EXPECT_EQ(RectInside(a, Rect(2, 2, 3, 3)), 0);
    EXPECT_FLOAT_EQ(Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(DistanceSquared(Vector2(1, 1), Vector2(4, 5)), 25.0f);
}

TEST(Time, MinutesAndTheLocalClock) {
    int m = -1, s = -1;
    // 125.7 s is 2 minutes and 5.7 s, and the fraction is cut off, not rounded. That is also why
    // 59.99 below gives 59 and never 60.
    EXPECT_EQ(SplitMinutes(125.7f, m, s), 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 5);
    SplitMinutes(59.99f, m, s);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 59);

    // The date read lies between two readings of the system clock (a day may turn meanwhile).
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        // std::tm counts months from 0 and years from 1900, hence the two corrections.
        return LocalDate{t.tm_mday, t.tm_mon + 1, t.tm_year + 1900};
    };
    const LocalDate before = today();
    LocalDate d{};
    GetDate(d);
    const LocalDate after = today();
    const auto same = [](const LocalDate& x, const LocalDate& y) {
        return x.day == y.day && x.month == y.month && x.year == y.year;
    };
    EXPECT_TRUE(same(d, before) || same(d, after)) << d.year << "-" << d.month << "-" << d.day;
    LocalTime lt{};
    GetTime(lt);
    EXPECT_GE(lt.hour, 0);
    EXPECT_LE(lt.hour, 23);
    // 60 is allowed because the C library's seconds field leaves room for a leap second.
    EXPECT_LE(lt.second, 60);
}

} // namespace
