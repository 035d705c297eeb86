/*
 * Gives the boss tests their sprites, their comparison of recorded shots and their ways of placing
 * and stepping a ship. The sprites take sizes and action times from the tables of the boss fight,
 * so both kinds of test see the same boxes. The steppers only supply StepUntil with a condition.
 */
#include "tests/game/bosses/BossKit.h"

#include "game/ships/En.h"
#include "game/ships/ShipLooks.h"
#include "game/world/ShipTypes.h"

namespace test {

void GiveBossLooks(RecordingWorld& world) {
    const auto box = [&](int w, int h) {
        std::vector<TestAction> actions;
        for (int a = 0; a < kPlaceholderActions; ++a) {
            TestAction action = Lasting(BossBoxActionSeconds(a));
            action.m_Layers[0].m_nWidth = w;
            action.m_Layers[0].m_nHeight = h;
            action.m_Layers[0].m_vOffset =
                Vector2{static_cast<float>(-w / 2), static_cast<float>(-h / 2)};
            actions.push_back(action);
        }
        return world.sprites.Make(actions);
    };
    for (const BossBoxSize& b : kBossBoxes) world.SetBodySprite(b.type, box(b.w, b.h));
    Sprite* part = box(40, 30);
    for (int type : kBossPartTypes) world.SetBodySprite(type, part);
}

void ExpectShots(const RecordingWorld& world, size_t from, const std::vector<Shot>& rows) {
    // Keeps the indexing below within the recorded shots. A failure leaves only this function; the
    // calling test runs on.
    ASSERT_GE(world.shots.size(), from + rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ShotRecord& got = world.shots[from + i];
        const Shot& want = rows[i];
        SCOPED_TRACE("shot " + std::to_string(i));
        EXPECT_EQ(got.m_Spec.m_nType, want.type);
        EXPECT_NEAR(got.m_Spec.m_vPos.x, want.pos.x, 1e-3f);
        EXPECT_NEAR(got.m_Spec.m_vPos.y, want.pos.y, 1e-3f);
        EXPECT_NEAR(got.m_Spec.m_fHeading, want.heading, 1e-3f);
        EXPECT_FLOAT_EQ(got.m_Spec.m_fSpeed, want.speed);
        EXPECT_NEAR(got.m_Spec.m_fAccelAngle, want.accelAngle, 1e-3f);
        EXPECT_FLOAT_EQ(got.m_Spec.m_fAccel, want.accel);
        EXPECT_EQ(got.m_Spec.m_bAccelFollowsHeading, want.follows);
        EXPECT_EQ(got.m_bPlaySound, want.sound);
    }
}

void EnterAt(En& boss, int state, const Vector2& at, int facing) {
    boss.SetPos(at);
    boss.SetSpeed(0.0f);
    boss.m_nFacing = facing;
    // Set last, so that the entry, run in the next frame, finds the position, speed and facing
    // already in place.
    boss.SetState(state);
}

int StepUntilShot(Ship& ship, const RecordingWorld& world, int maxFrames, float dt) {
    // Counted before stepping, so shots recorded earlier do not end the wait.
    const size_t had = world.shots.size();
    return StepUntil(
        ship, maxFrames, [&] { return world.shots.size() > had; }, dt);
}

// The state is taken by reference because the condition reads it again as the ship steps; a copy
// would keep its first value.
int StepUntilState(Ship& ship, const int& state, int wanted, int maxFrames, float dt) {
    return StepUntil(
        ship, maxFrames, [&] { return state == wanted; }, dt);
}

} // namespace test
