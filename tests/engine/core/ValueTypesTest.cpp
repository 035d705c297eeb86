/*
 * Pins down the exact results of the small value types: inclusive rectangle edges, offset
 * rounding, colour packing and vector arithmetic. The expected numbers are worked out by hand.
 * Each test builds its own values, so the tests share no state.
 */
#include "engine/core/Color.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Rect, IsAlwaysNormalisedWithInclusiveEdges) {
    const Rect r(10, 20, 5, 2);
    EXPECT_EQ(r.GetLeft(), 5);
    EXPECT_EQ(r.GetTop(), 2);
    EXPECT_EQ(r.GetRight(), 10);
    EXPECT_EQ(r.GetBottom(), 20);
    // Both edge columns count, so the width is 10 - 5 + 1 = 6.
    EXPECT_EQ(r.GetWidth(), 6);
    EXPECT_EQ(r.GetHeight(), 19);
}

TEST(Rect, SetXYWHIsOneWiderThanAsked) {
    Rect r;
    r.SetXYWH(0, 0, 10, 10);
    // The right edge lands on 0 + 10 = 10, and columns 0 to 10 are eleven.
    EXPECT_EQ(r.GetWidth(), 11);
    EXPECT_TRUE(r.Contains(Point(10, 10)));
    EXPECT_FALSE(r.Contains(Point(11, 10)));
    EXPECT_TRUE(r.Contains(Vector2(10.0f, 0.0f)));
    EXPECT_FALSE(r.Contains(Vector2(10.01f, 0.0f)));
}

TEST(Rect, OffsetRoundsHalvesAwayFromZero) {
    struct Case {
        Vector2 by;
        // 2.5 must give 3 and -0.5 must give -1, which rules out half-to-even and floor(x + 0.5).
        int dx, dy;
    } cases[] = {{{1.5f, -1.5f}, 2, -2}, {{0.49f, -0.49f}, 0, 0}, {{-0.5f, 2.5f}, -1, 3}};
    for (const Case& c : cases) {
        Rect r(0, 0, 4, 4);
        r.Offset(c.by);
        EXPECT_EQ(r.GetLeft(), c.dx);
        EXPECT_EQ(r.GetRight(), 4 + c.dx);
        EXPECT_EQ(r.GetTop(), c.dy);
        EXPECT_EQ(r.GetBottom(), 4 + c.dy);
    }
}

TEST(Rect, MirrorXFlipsAboutHalfTheAxis) {
    Rect r(10, 0, 30, 5);
    r.MirrorX(100);
    // The edges swap roles: 100 - 30 = 70 becomes the left, 100 - 10 = 90 the right.
    EXPECT_EQ(r.GetLeft(), 70);
    EXPECT_EQ(r.GetRight(), 90);
    EXPECT_EQ(r.GetTop(), 0);
    EXPECT_EQ(r.GetBottom(), 5);
}

TEST(Color, ConvertsToAndFromScreenPixels) {
    EXPECT_EQ(Color(255, 0, 255).ToRGBX(), 0xFF00FF00u);
    EXPECT_EQ(Color(255, 255, 255).ToRGB565(), 0xFFFF);
    EXPECT_EQ(Color(8, 4, 8).ToRGB565(), 0x0821);
    Color c;
    c.SetRGB565(0xFFFF);
    // The dropped low bits come back as zeros: 31 << 3 = 248, 63 << 2 = 252.
    EXPECT_EQ(c.GetR(), 248);
    EXPECT_EQ(c.GetG(), 252);
    EXPECT_EQ(c.GetB(), 248);
    c.SetRGB(300, -1, 0);
    // Channels wrap to eight bits instead of being limited: 300 - 256 = 44.
    EXPECT_EQ(c.GetR(), 44);
    EXPECT_EQ(c.GetG(), 255);
    EXPECT_EQ(c.GetB(), 0);
    EXPECT_EQ(Color(0x11, 0x22, 0x33).ToBGR(), 0x332211u);
    c.SetValue(0x7F123456);
    EXPECT_EQ(c.GetValue(), 0x123456u);
    EXPECT_EQ(Color(0x7F123456).GetValue(), 0x7F123456u); // stored as given
}

TEST(Vector2, ArithmeticAndNormalize) {
    Vector2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.Length(), 5.0f);
    EXPECT_FLOAT_EQ(v.LengthSq(), 25.0f);
    EXPECT_FLOAT_EQ(v.Dot(Vector2(1.0f, 2.0f)), 11.0f);
    EXPECT_TRUE(-v == Vector2(-3.0f, -4.0f));
    EXPECT_TRUE(2.0f * v == v * 2.0f);
    EXPECT_TRUE(v / 2.0f == Vector2(1.5f, 2.0f));
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    Vector2 zero = VEC2_ZERO;
    zero.Normalize();
    // Dividing by a zero length would give NaN, so the zero vector must stay as it is.
    EXPECT_TRUE(zero == VEC2_ZERO);
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(MathConstants, MatchTheirDefinitions) {
    EXPECT_FLOAT_EQ(MATH_INV_2PI, 1.0f / 6.2831855f);
    EXPECT_FLOAT_EQ(MATH_DEG2RAD * MATH_RAD2DEG, 1.0f);
}

} // namespace
