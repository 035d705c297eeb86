// The missile fan: its entry draws, the fan of each stop as a table, and the rhythm of stops.
#include "game/enemies/En04.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Follows a ship through three rounds of stopping, firing a fan and swimming on. One DrawPeek runs
// through the entry and all three rounds, so a stray draw anywhere breaks the later checks. Each
// round ends with the ship back in state 1 and its timer and fired flag cleared, which is where
// the next round begins.
class En04Test : public test::ShipTest {
protected:
    // Side 1 adds these 20 units to its own swimming speed: 100 becomes 120 on entry.
    En04Test() { world.m_fLayerSpeed = -20.0f; }
};

TEST_F(En04Test, EachStopFansOutFourOrSixMissilesOnce) {
    struct Case {
        int side, difficulty;
        int missiles;
        float base;
        int hp;
    };
    // Difficulty 1 fires four missiles and the higher two fire six. The base is the first heading:
    // side 1 fans from straight down through the left, 180 to 270 with four missiles, and side 2
    // from straight up through the right, 0 to 90.
    const Case cases[] = {
        {1, 1, 4, 180.0f, 400}, {2, 1, 4, 0.0f, 400}, {1, 2, 6, 180.0f, 500}, {2, 3, 6, 0.0f, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " difficulty " << c.difficulty);
        world.ClearRecords();
        SetRandomCounter(60u + static_cast<uint32_t>(c.difficulty * 3 + c.side));
        auto en = test::Enter<En04>(world, c.side, c.difficulty);
        DrawPeek next;
        test::Frame(*en);
        const float y = static_cast<float>(next.Range(50, 420));
        // The second draw sets when the first stop comes. It is kept in the same limit field that
        // later holds the end of each swim.
        const float stopAge = static_cast<float>(next.Range(1, 2));
        EXPECT_FLOAT_EQ(en->GetY(), y);
        EXPECT_FLOAT_EQ(en->m_fLimit, stopAge);
        EXPECT_FLOAT_EQ(en->GetSpeed(), c.side == 1 ? 120.0f : 100.0f);
        EXPECT_EQ(en->GetHP(), c.hp);

        for (int stop = 0; stop < 3; ++stop) {
            SCOPED_TRACE(testing::Message() << "stop " << stop);
            // The records are not cleared between stops, so each fan is counted as the growth
            // since this point.
            const size_t shotsBefore = world.shots.size();
            const test::ShotFrame f = test::StepUntilShot(world, *en, 60 * 8);
            ASSERT_GT(f.m_nFrames, 0);
            EXPECT_FLOAT_EQ(en->GetSpeed(), 0.0f) << "stopped";
            // The fan goes out on the first frame the stop has lasted more than half a second.
            EXPECT_GT(en->m_fPauseTimer, 0.5f);
            // Half a second had not been exceeded one frame earlier, so the fan cannot have been
            // late.
            EXPECT_LE(en->m_fPauseTimer - kFrame, 0.5f);
            ASSERT_EQ(world.shots.size() - shotsBefore, static_cast<size_t>(c.missiles));
            const Vector2 muzzle = f.m_vBefore + Vector2{c.side == 1 ? -55.0f : 55.0f, -5.0f};
            for (int i = 0; i < c.missiles; ++i) {
                const test::ShotRecord& s = world.shots[f.m_nFirst + static_cast<size_t>(i)];
                EXPECT_EQ(s.m_Spec.m_nType, BL_ENMISSILE1);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, muzzle.x);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, muzzle.y);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, c.base + 30.0f * static_cast<float>(i));
                EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 150.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 20.0f);
                // The whole fan is pulled along the base angle, not along each missile's own
                // heading, so the outer missiles curve back towards it.
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccelAngle, c.base);
                EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
                const auto* m = dynamic_cast<const Missile*>(s.m_pBullet.get());
                ASSERT_NE(m, nullptr);
                EXPECT_FLOAT_EQ(m->m_fTurnRate, 60.0f);
            }
            EXPECT_EQ(GetRandomCounter(), next.Counter()) << "the fan draws nothing";

            // Then it swims on, for 3 to 5 seconds of swimming time.
            const float running = en->m_fRunningTime;
            test::Frame(*en);
            const float speed =
                c.difficulty == 1 ? next.Float(50.0f, 100.0f) : next.Float(200.0f, 300.0f);
            EXPECT_FLOAT_EQ(en->m_fLimit, running + static_cast<float>(next.Range(3, 5)));
            EXPECT_NEAR(en->GetSpeed(), c.side == 1 ? speed + 20.0f : speed, 1e-3f);
            EXPECT_NEAR(en->GetAngle(), c.side == 1 ? 270.0f : 90.0f, 1e-3f);
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            // State 1 is the stop. The cap of 6 s leaves room for the longest swim of 5 s.
            const int swum = test::StepUntil(*en, 60 * 6, [&] { return en->m_nState == 1; });
            ASSERT_GT(swum, 0);
            EXPECT_GT(en->m_fRunningTime, en->m_fLimit);
            EXPECT_LE(en->m_fRunningTime - kFrame, en->m_fLimit);
            EXPECT_FLOAT_EQ(en->m_fPauseTimer, 0.0f);
            // The flag is down again on arrival, so the coming stop starts with its fan still to
            // be fired.
            EXPECT_EQ(en->m_bFired, 0);
        }
    }
}

} // namespace
