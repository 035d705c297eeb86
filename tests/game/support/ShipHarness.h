// The setting of the ship, enemy and boss tests: a recording world with its in-memory sprites
// and hero stand-in, the generator's counter and the ship id counter put back after each test,
// a fixed-step stepper and the frames a timer takes at that step.
//
//     class En13Test : public test::ShipTest {};
//     TEST_F(En13Test, ...) {
//         world.SetBodySprite(SHIP_EN13, world.sprites.Boxes(2, 0.5f));
//         world.hero.SetPos({100, 200});
//         SetRandomCounter(1234);
//         test::DrawPeek next;
//         En13 en(&world, 1, 1);
//         en.SetEntry(en.ChooseEntry());
//         test::Step(en, 30);          // half a second at 60 frames per second
//         ...
//     }
#pragma once

#include "engine/core/Random.h"
#include "game/ships/Ship.h"
#include "tests/game/support/DrawPeek.h"
#include "tests/game/support/RecordingWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace test {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frame() n times; n.
template <class Frame>
int RunFrames(int n, Frame&& frame) {
    for (int i = 0; i < n; ++i) frame();
    return n;
}

// Runs frame() until done() holds after a frame, at most maxFrames times: the number of frames
// run when done() came to hold, or -1 when it never did.
template <class Frame, class Done>
int RunUntil(int maxFrames, Frame&& frame, Done&& done) {
    for (int i = 1; i <= maxFrames; ++i) {
        frame();
        if (done()) return i;
    }
    return -1;
}

// The ship's own frame (Ship::Update), n times at dt.
inline int Step(Ship& ship, int n, float dt = kFrame) {
    return RunFrames(n, [&] { ship.Update(dt); });
}

template <class Done>
int StepUntil(Ship& ship, int maxFrames, Done&& done, float dt = kFrame) {
    return RunUntil(
        maxFrames, [&] { ship.Update(dt); }, done);
}

// A timer that starts at 0 and grows by dt once a frame is a float sum; at 1/60 s the sum of
// twelve steps is not exactly 0.2, so the frame on which a comparison first holds is found by
// summing the same way the frame does.
// The number of frames (at least one) after which a timer grown by dt from 0 meets reached().
template <class Reached>
int FramesUntil(Reached&& reached, float dt) {
    float sum = 0.0f;
    int n = 0;
    do {
        sum += dt;
        ++n;
    } while (!reached(sum) && n < 1000000);
    return n;
}

// The frames until such a timer is past t (sum > t).
inline int FramesPast(float t, float dt = kFrame) {
    return FramesUntil([t](float sum) { return sum > t; }, dt);
}

// The frames until such a timer has reached t (sum >= t).
inline int FramesReaching(float t, float dt = kFrame) {
    return FramesUntil([t](float sum) { return sum >= t; }, dt);
}

class ShipTest : public testing::Test {
protected:
    ShipTest() : m_nSavedCounter(GetRandomCounter()), m_nSavedShipId(GetShipIdCounter()) {}
    ~ShipTest() override {
        SetRandomCounter(m_nSavedCounter);
        SetShipIdCounter(m_nSavedShipId);
    }

    RecordingWorld world;

private:
    uint32_t m_nSavedCounter;
    int m_nSavedShipId;
};

} // namespace test
