/*
 * Checks that FrameClock turns millisecond ticks into seconds since the previous OnIdle call,
 * whether or not that call gave a frame.
 */
#include "engine/app/FrameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameClock, MeasuresFromThePreviousIdlePass) {
    FrameClock c;
    EXPECT_FLOAT_EQ(c.OnIdle(1000, true, true).value(), 0.0f); // the first pass starts the clock
    EXPECT_FLOAT_EQ(c.OnIdle(1016, true, true).value(), 0.016f);
}

// From 0xFFFFFFF0 to 0x10 is 0x20 ticks in unsigned arithmetic, so 32 ms.
TEST(FrameClock, WrapOfTheTickCounterGivesASmallStep) {
    FrameClock c;
    c.OnIdle(0xFFFFFFF0u, true, true);
    EXPECT_FLOAT_EQ(c.OnIdle(0x10u, true, true).value(), 0.032f);
}

TEST(FrameClock, PassesWithoutFramesStillMoveTheClock) {
    FrameClock c;
    c.OnIdle(0, true, true);
    EXPECT_FALSE(c.OnIdle(5000, true, false).has_value()); // deactivated
    EXPECT_FALSE(c.OnIdle(6000, false, true).has_value()); // minimised
    // Counted from the minimised pass at 6000, not from the last frame at 0.
    EXPECT_FLOAT_EQ(c.OnIdle(6020, true, true).value(), 0.02f);
}

} // namespace
