// The torpedo dasher: where its dart in ends at any frame length (from either side), the roll
// between dash and cruise, the dash's torpedoes by difficulty, the cruise and its dash action.
#include "game/enemies/En10.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Follows the dasher through its dart in (state 0), its lurk (1) and then either the dash (2) or
// the cruise (4), which ends in the dash as well. The first two tests let it get there by itself;
// the others use InState to drop it into a state in mid-screen. Frame returns the position from
// before the move, which the tests need because stopping lines and torpedoes are measured from
// where a frame starts. Random values are foretold by a DrawPeek, which must be taken just before
// the entry that draws them.
class En10Test : public test::ShipTest {
protected:
    En10Test() { world.m_fLayerSpeed = -20.0f; }

    // Sent into a state at an age (a dash follows a lurk of at least 1.5 s).
    std::unique_ptr<En10> InState(int state, int side, int difficulty, float age = 10.0f) {
        auto en = test::Enter<En10>(world, side, difficulty);
        // State 0's entry runs here, so that it cannot overwrite the values set below.
        test::Frame(*en);
        en->m_nState = state;
        // Makes the next frame run the forced state's entry.
        en->m_bStateEntered = 0;
        en->SetPos(Vector2{320.0f, 200.0f});
        en->m_fAge = age;
        return en;
    }
};

TEST_F(En10Test, TheDartInEndsJustInsideEitherEdgeAtAnyFrameLength) {
    for (int side : {1, 2}) {
        for (float dt : {kFrame, 1.0f / 30.0f, 1.0f / 20.0f, 1.0f / 120.0f}) {
            for (uint32_t counter : {1u, 99u, 5000u}) {
                SCOPED_TRACE(testing::Message()
                             << "side " << side << " dt " << dt << " counter " << counter);
                SetRandomCounter(counter);
                auto en = test::Enter<En10>(world, side, 1);
                DrawPeek next;
                test::Frame(*en, dt);
                const float speed = next.Float(300.0f, 500.0f);
                // The layer's -20 is subtracted from side 1 only.
                EXPECT_NEAR(en->GetSpeed(), side == 1 ? speed + 20.0f : speed, 1e-3f);
                Vector2 before;
                Vector2 last;
                int frames = 0;
                while (en->m_nState == 0 && frames < 30) {
                    // Keeps the starts of the last two frames: the final one must be past the line
                    // and the one before it not yet. With a single frame there is no earlier
                    // start, hence the test for frames == 1 below.
                    last = before;
                    before = test::Frame(*en, dt);
                    ++frames;
                }
                ASSERT_EQ(en->m_nState, 1) << "it stops";
                // It stops on the first frame that starts past its line.
                if (side == 1) {
                    EXPECT_LE(before.x, 635.0f);
                    EXPECT_TRUE(frames == 1 || last.x > 635.0f) << last.x;
                } else {
                    EXPECT_GE(before.x, 10.0f);
                    EXPECT_TRUE(frames == 1 || last.x < 10.0f) << last.x;
                }
                test::Frame(*en, dt);
                EXPECT_FLOAT_EQ(en->GetSpeed(), 0.1f);
                const float x = en->GetX();
                // Leaves room for the overshoot. At 520 px/s and 1/20 s a frame covers 26 pixels,
                // so one that starts just outside 635 ends near 609 and the next near 583, where
                // it stops, still above 560.
                EXPECT_TRUE(side == 1 ? x > 560.0f && x < 640.0f : x > 0.0f && x < 80.0f) << x;
            }
        }
    }
}

TEST_F(En10Test, AfterLurkingItDashesOrCruisesByTheRoll) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(testing::Message() << "roll two " << two);
        SetRandomCounter(77);
        auto en = test::Enter<En10>(world, 1, 1);
        ASSERT_GT(test::StepUntil(*en, 60, [&] { return en->m_nState == 1; }), 0);
        // Taken once the lurk is reached but before its entry runs, so the first value is the
        // lurk's limit.
        DrawPeek next;
        test::Frame(*en);
        const float limit = next.Float(1.5f, 6.5f);
        EXPECT_FLOAT_EQ(en->m_fLimit, limit);
        const uint32_t roll =
            test::FirstCounterWhere(100u, [&](DrawPeek d) { return (d.Next(2) == 2) == two; });
        // Set after the limit has been drawn, so the next draw is the roll. The counter must then
        // stand exactly one further, which shows that lurking draws nothing else.
        SetRandomCounter(roll);
        const int frames = test::StepUntil(*en, 60 * 7, [&] { return en->m_nState != 1; });
        ASSERT_GT(frames, 0);
        EXPECT_GT(en->m_fAge, limit);
        EXPECT_LE(en->m_fAge - kFrame, limit);
        EXPECT_EQ(GetRandomCounter(), roll + 1);
        // A roll of 2 leads to the cruise, the others to the dash.
        EXPECT_EQ(en->m_nState, two ? 4 : 2);
    }
}

TEST_F(En10Test, OnlyAtDifficultyThreeDoesItsDashDropATorpedoEveryTenthOfASecond) {
    for (int difficulty : {1, 2, 3}) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " side " << side);
            world.ClearRecords();
            auto en = InState(2, side, difficulty);
            // Gives the dash its heading, which its torpedoes are expected to take over.
            en->SetAngle(side == 1 ? 270.0f : 90.0f);
            std::vector<int> torpedoFrames;
            for (int frame = 1; frame <= 40; ++frame) {
                const size_t shots = world.shots.size();
                // Read before the frame, since a torpedo adds 300 and 10 to the values the ship
                // has when it fires, and the dash keeps speeding up.
                const float speed = en->GetSpeed();
                const float accel = en->GetAccel();
                const Vector2 before = test::Frame(*en);
                if (world.shots.size() == shots) continue;
                ASSERT_EQ(world.shots.size(), shots + 1);
                torpedoFrames.push_back(frame);
                const test::ShotRecord& s = world.shots.back();
                EXPECT_EQ(s.m_Spec.m_nType, BL_TORPEDO1);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, before.x + 10.0f) << "either facing";
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, before.y);
                EXPECT_NEAR(s.m_Spec.m_fHeading, side == 1 ? 270.0f : 90.0f, 1e-3f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, speed + 300.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, accel + 10.0f);
                // Only the dash to the left makes the torpedo's sound.
                EXPECT_EQ(s.m_bPlaySound, side == 1 ? 1 : 0);
                EXPECT_EQ(dynamic_cast<const Torpedo*>(s.m_pBullet.get())->m_nFacing, side);
            }
            EXPECT_GT(en->GetSpeed(), 1000.0f);
            if (difficulty < 3) {
                EXPECT_TRUE(torpedoFrames.empty());
                continue;
            }
            // With the first on frame 3 and at most 8 frames between them, 40 frames hold at least
            // those on 3, 11, 19 and 27.
            ASSERT_GE(torpedoFrames.size(), 4u);
            EXPECT_EQ(torpedoFrames[0], 3) << "the dash starts, then the first torpedo";
            for (size_t i = 1; i < torpedoFrames.size(); ++i) {
                // The timer passes 0.1 s, then the next entry fires.
                const float gap =
                    static_cast<float>(torpedoFrames[i] - torpedoFrames[i - 1]) * kFrame;
                // At 60 frames a second the timer needs 6 or 7 frames to pass 0.1 s, depending on
                // rounding, and one more to fire. The bounds therefore accept gaps of 7 and 8
                // frames.
                EXPECT_GT(gap, 0.1f + kFrame - 1e-4f);
                EXPECT_LE(gap, 0.1f + 2.0f * kFrame + 1e-4f);
            }
        }
    }
}

TEST_F(En10Test, ItCruisesWithAPerFrameBobThenDashes) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        SetRandomCounter(444);
        // Age 0 keeps the cruise from running out at once, as the default of 10 s is past its
        // longest limit of 8 s.
        auto en = InState(4, side, 1, 0.0f);
        DrawPeek next;
        test::Frame(*en);
        const float speed = next.Float(50.0f, 100.0f);
        // Both sides make one draw here, from different ranges.
        const float limit = static_cast<float>(side == 1 ? next.Range(3, 6) : next.Range(4, 8));
        EXPECT_NEAR(en->GetSpeed(), side == 1 ? speed + 20.0f : speed, 1e-3f);
        EXPECT_FLOAT_EQ(en->m_fLimit, limit);
        for (float dt : {kFrame, 1.0f / 30.0f}) {
            for (int i = 0; i < 10; ++i) {
                const float y = en->GetY();
                test::Frame(*en, dt);
                // Five pixels a frame at the peak of the sine, whatever the frame's length.
                EXPECT_NEAR(en->GetY() - y, 5.0f * SinDeg(200.0f * en->m_fAge), 1e-3f);
            }
        }
        // Nine seconds of frames are enough for the longest limit of 8 s.
        ASSERT_GT(test::StepUntil(*en, 60 * 9, [&] { return en->m_nState == 2; }), 0);
        EXPECT_GT(en->m_fAge, limit);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
}

TEST_F(En10Test, TheDashActionShowsUntilTheDashRunsOrOnlyItsFirstFrameAfterFiveSeconds) {
    for (float animTime : {1.0f, 6.0f}) {
        auto en = InState(2, 1, 1);
        en->m_fAnimTime = animTime;
        std::vector<int> actions;
        for (int i = 0; i < 4; ++i) {
            test::Frame(*en);
            actions.push_back(en->m_nAnimAction);
        }
        // From 1 s, action 1 lasts two frames and goes on the third, the same frame on which the
        // first torpedo falls at difficulty 3. From 6 s it goes one frame sooner.
        const std::vector<int> expected =
            animTime < 5.0f ? std::vector<int>{1, 1, 0, 0} : std::vector<int>{1, 0, 0, 0};
        EXPECT_EQ(actions, expected) << animTime;
    }
}

} // namespace
