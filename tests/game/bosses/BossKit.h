// What the boss tests share: the bosses' looks in the recording world (boxes of a boss's size,
// ten actions of known lengths), shots compared against table rows, and steppers that run a
// boss until it fires.
#pragma once

#include "tests/game/bosses/BossFight.h"
#include "tests/game/support/ShipHarness.h"

class En;

#include <vector>

namespace test {

// A step that adds up exactly in binary, so that the timers' comparisons fall on known frames.
constexpr float kBossDt = 1.0f / 64.0f;

// Every boss body a box of its size (as in BossBoxSpec) and every part a 40 x 30 box, each with
// ten actions lasting BossBoxActionSeconds(a).
void GiveBossLooks(RecordingWorld& world);

// A shot as a table row expects it: type, point, heading, speed, acceleration direction and
// size, the follows-heading flag, the sound flag.
struct Shot {
    int type = 0;
    Vector2 pos;
    float heading = 0.0f;
    float speed = 0.0f;
    float accelAngle = 0.0f;
    float accel = 0.0f;
    int follows = 1;
    int sound = 0;
};

// The shots recorded from index from on are the rows, in order (points and angles to 1e-3, the
// rest exactly); more may follow.
void ExpectShots(const RecordingWorld& world, size_t from, const std::vector<Shot>& rows);

// Puts the boss at rest at the point, with the facing, into the state: its entry runs in the
// boss's next frame.
void EnterAt(En& boss, int state, const Vector2& at, int facing = 1);

// The behaviour alone (Ship::UpdateBehavior), n times at dt: the ship does not move; n.
inline int Behave(Ship& ship, int n, float dt = kBossDt) {
    return RunFrames(n, [&] { ship.UpdateBehavior(dt); });
}

// Frames of the ship until the world has recorded more shots than it had; the frames run, or
// -1 within maxFrames.
int StepUntilShot(Ship& ship, const RecordingWorld& world, int maxFrames, float dt = kBossDt);
// Frames until the state machine is in the state; the frames run, or -1.
int StepUntilState(Ship& ship, const int& state, int wanted, int maxFrames, float dt = kBossDt);

// Sets the generator's counter to the first one from here at which pick(peek) holds, peek
// reading the draws from that counter on: the next draws then give values the test wants.
template <class Pick>
void DrawUntil(Pick&& pick) {
    uint32_t c = GetRandomCounter();
    for (;;) {
        DrawPeek peek(c);
        if (pick(peek)) break;
        ++c;
    }
    SetRandomCounter(c);
}
// ... so that the next Random(n) draws the value.
inline void DrawNext(uint32_t n, uint32_t value) {
    DrawUntil([&](DrawPeek& p) { return p.Next(n) == value; });
}

// The recording world with the bosses' looks, the hero at (120, 300).
class BossTest : public ShipTest {
protected:
    BossTest() {
        GiveBossLooks(world);
        world.hero.SetPos(Vector2{120.0f, 300.0f});
    }
};

} // namespace test
