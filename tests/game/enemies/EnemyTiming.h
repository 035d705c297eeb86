// The frames in which an enemy fires, at a fixed step; the timers' frame counts are the ship
// harness's (FramesPast, FramesReaching).
#pragma once

#include "engine/core/Vector2.h"
#include "tests/game/enemies/ShooterKit.h"
#include "tests/game/support/ShipHarness.h"

#include <functional>
#include <vector>

namespace test {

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
