// A look at the values the generator will draw next: each call computes one draw with the
// generator's own formula from the peek's counter (the real counter is left as it was) and moves
// the peek's counter on by one. A test predicts what a behaviour must draw, in the order it must
// draw it, then compares:
//
//     test::DrawPeek next;                  // from the real counter
//     const int side = next.Range(1, 2);    // ChooseEntry
//     const float y = next.Range(50, 350);  // the open-water y
//     ...
//     EXPECT_EQ(GetRandomCounter(), next.Counter()); // and no other draws
#pragma once

#include "engine/core/Random.h"

#include <cstdint>

namespace test {

class DrawPeek {
public:
    DrawPeek() : m_nCounter(GetRandomCounter()) {}
    explicit DrawPeek(uint32_t counter) : m_nCounter(counter) {}

    uint32_t Counter() const { return m_nCounter; }
    // Passes over draws whose values the test does not need.
    void Skip(uint32_t n) { m_nCounter += n; }

    uint32_t Raw() {
        return Draw<uint32_t>([] { return RandomRaw(); });
    }
    uint32_t Next(uint32_t n) {
        return Draw<uint32_t>([n] { return Random(n); });
    }
    int32_t Range(int32_t a, int32_t b) {
        return Draw<int32_t>([a, b] { return RandomRange(a, b); });
    }
    float Float(float a, float b) {
        return Draw<float>([a, b] { return RandomFloat(a, b); });
    }

private:
    template <class T, class F>
    T Draw(F f) {
        const uint32_t saved = GetRandomCounter();
        SetRandomCounter(m_nCounter);
        const T value = f();
        m_nCounter = GetRandomCounter();
        SetRandomCounter(saved);
        return value;
    }

    uint32_t m_nCounter;
};

} // namespace test
