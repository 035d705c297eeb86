// Frame counts of the enemies' timers at a fixed step, and what else the enemy tests share.
//
// A timer that starts at 0 and grows by dt once a frame is a float sum; at 1/60 s the sum of
// twelve steps is not exactly 0.2, so the frame on which a comparison first holds is found by
// summing the same way the frame does.
#pragma once

#include "engine/core/Vector2.h"
#include "tests/game/enemies/ShooterKit.h"
#include "tests/game/support/ShipHarness.h"

#include <functional>
#include <vector>

namespace test {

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

// Steps the ship n frames at dt, calling before() ahead of each frame when given; the number of
// each frame (from 1) that made a shot, once per shot made in it.
inline std::vector<int> ShotFrames(Ship& ship, RecordingWorld& world, int n, float dt = kFrame,
                                   const std::function<void()>& before = {}) {
    std::vector<int> frames;
    for (int i = 1; i <= n; ++i) {
        if (before) before();
        const size_t shots = world.shots.size();
        ship.Update(dt);
        for (size_t k = shots; k < world.shots.size(); ++k) frames.push_back(i);
    }
    return frames;
}

} // namespace test
