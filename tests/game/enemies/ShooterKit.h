// What the tests of the firing enemy kinds share: entering a kind from a side, turning the
// bubbles off so that only the behaviour draws, stepping with the position before each frame's
// move (where a muzzle is taken), and reading the shots of a frame.
#pragma once

#include "game/ships/En.h"
#include "tests/game/support/ShipHarness.h"

#include <cmath>
#include <memory>
#include <vector>

namespace test {

// No bubble burst comes during a test: only the behaviour draws.
inline void NoBubbles(Ship& ship) {
    ship.m_fBubbleTimer = -1.0e9f;
}

// A kind of the world, entered from the side (its entry draws happen here), bubbles off.
template <class Kind>
std::unique_ptr<Kind> Enter(RecordingWorld& world, int side, int difficulty, int pattern = 1) {
    auto en = std::make_unique<Kind>(&world, difficulty, pattern);
    en->SetEntry(side);
    NoBubbles(*en);
    return en;
}

// One frame; the position the ship had before it, where this frame's muzzles are.
inline Vector2 Frame(Ship& ship, float dt = kFrame) {
    const Vector2 before = ship.GetPos();
    ship.Update(dt);
    return before;
}

// Steps until a frame makes a shot (or maxFrames pass): the frame count (-1 without a shot), the
// position before that frame, and the index of its first shot.
struct ShotFrame {
    int m_nFrames = -1;
    Vector2 m_vBefore;
    size_t m_nFirst = 0;
    float m_fAgeBefore = 0.0f; // the age the frame started from
};
inline ShotFrame StepUntilShot(RecordingWorld& world, Ship& ship, int maxFrames,
                               float dt = kFrame) {
    ShotFrame f;
    for (int i = 1; i <= maxFrames; ++i) {
        const size_t shots = world.shots.size();
        f.m_fAgeBefore = ship.m_fAge;
        f.m_vBefore = Frame(ship, dt);
        if (world.shots.size() > shots) {
            f.m_nFrames = i;
            f.m_nFirst = shots;
            return f;
        }
    }
    f.m_nFrames = -1;
    return f;
}

// The first counter from `from` at which the draws pass the test (given a peek at that counter):
// a test sets it so that a roll comes out as the case needs.
template <class Test>
uint32_t FirstCounterWhere(uint32_t from, Test&& test) {
    while (!test(DrawPeek(from))) ++from;
    return from;
}

inline bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace test
