/*
 * Pins down a random generator whose whole state is one counter: each draw is a fixed function of
 * the counter and moves it on by one. Setting the counter therefore replays a sequence exactly,
 * which the tests use to compare results with known values. They also cover empty and full ranges
 * and the limits of signed and float results.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Starts every test at a known counter and puts the counter back afterwards.
struct RandomTest : ::testing::Test {
    uint32_t saved = GetRandomCounter();
    ~RandomTest() override { SetRandomCounter(saved); }
};

TEST_F(RandomTest, KnownVectors) {
    const struct {
        uint32_t counter;
        uint32_t raw;
    } raws[] = {{0, 0x74D1F5A9u}, {1, 0x16CFDEAFu},    {2, 0x28036EA3u},          {3, 0xCEDC0FEDu},
                {4, 0x8C785A7Eu}, {1000, 0x915AFF7Fu}, {0xFFFFFFFFu, 0x873009A0u}};
    for (const auto& r : raws) {
        SetRandomCounter(r.counter);
        EXPECT_EQ(RandomRaw(), r.raw) << r.counter;
        // Unsigned arithmetic wraps here, so after a draw at 0xFFFFFFFF the counter is expected to
        // be 0.
        EXPECT_EQ(GetRandomCounter(), r.counter + 1u) << "one draw";
    }

    // The upper bound is included, so Random(n) is the raw value modulo n + 1. At counter 1 the
    // raw value 0x16CFDEAF is 382721711, and modulo 100001 that leaves 17884. A -1 in the columns
    // random100000 and range13 means that no value is checked.
    const struct {
        uint32_t counter;
        int random100000, random99, range13, rangeM5P5;
        float floatM90P90;
    } vectors[] = {
        {0, 97371, 69, 2, 5, 85.267807f},
        {1, 17884, 11, 3, 4, -57.8088f},
        {2, 6858, 71, 2, 0, -77.6556f},
        {1000, -1, 67, -1, 2, -25.9542f},
        {0xFFFFFFFFu, -1, 52, -1, 2, -0.5904007f},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.counter);
        if (v.random100000 >= 0) {
            SetRandomCounter(v.counter);
            EXPECT_EQ(Random(100000), static_cast<uint32_t>(v.random100000));
        }
        SetRandomCounter(v.counter);
        EXPECT_EQ(Random(99), static_cast<uint32_t>(v.random99));
        if (v.range13 >= 0) {
            SetRandomCounter(v.counter);
            EXPECT_EQ(RandomRange(1, 3), v.range13);
        }
        SetRandomCounter(v.counter);
        EXPECT_EQ(RandomRange(-5, 5), v.rangeM5P5);
        SetRandomCounter(v.counter);
        EXPECT_NEAR(RandomFloat(-90.0f, 90.0f), v.floatM90P90, 1e-4f);
    }
    SetRandomCounter(3);
    EXPECT_EQ(Random(100000), 93789u);
    EXPECT_EQ(Random(100000), 74160u);
    // Setting the counter back replays draws 3 and 4, now mapped onto another range.
    SetRandomCounter(3);
    EXPECT_EQ(RandomRange(1, 3), 1);
    EXPECT_EQ(RandomRange(1, 3), 3);
}

TEST_F(RandomTest, DegenerateRangesNeverDivideByZeroAndStillDraw) {
    SetRandomCounter(7);
    EXPECT_EQ(Random(0), 0u);
    // Even a range with one possible result uses up a draw, so the position in the sequence does
    // not depend on the bounds passed.
    EXPECT_EQ(GetRandomCounter(), 8u);
    EXPECT_EQ(RandomRange(5, 5), 5);
    EXPECT_EQ(RandomRange(9, 3), 9) << "b < a gives a";
    EXPECT_EQ(GetRandomCounter(), 10u);

    SetRandomCounter(1000);
    // For this bound n + 1 wraps to 0, which would be a division by zero if it were used as a
    // modulus.
    EXPECT_EQ(Random(0xFFFFFFFFu), 0x915AFF7Fu) << "the whole range is the raw value";
    SetRandomCounter(1000);
    // The raw value is added to the lower bound with wrap-around: 0x915AFF7F + 0x80000000 gives
    // 0x115AFF7F.
    EXPECT_EQ(RandomRange(INT_MIN, INT_MAX), static_cast<int32_t>(0x915AFF7Fu + 0x80000000u));
}

TEST_F(RandomTest, SignedRangesComeOutSigned) {
    SetRandomCounter(0);
    int lowest = 0;
    for (int i = 0; i < 5000; ++i) {
        const int32_t v = RandomRange(-40, 10);
        ASSERT_GE(v, -40);
        ASSERT_LE(v, 10);
        lowest = std::min(lowest, v);
        const float f = RandomFloat(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float u = RandomUnit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // With 51 possible values and 5000 draws the lower bound itself must turn up, so an off-by-one
    // at that end would show.
    EXPECT_EQ(lowest, -40);
    // Three draws per pass, one for each kind of result, times 5000 passes.
    EXPECT_EQ(GetRandomCounter(), 15000u);
}

} // namespace
