// The darting fish: its entry draws, the bobbing, the wind-up that waits for its picture and for
// the age of 2 s, and the rush that never fires.
#include "game/enemies/En09.h"
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

// Runs the fish from its entry through bobbing (state 0) and wind-up (1) to the rush (2),
// predicting the frame of each change instead of waiting for it. FramesPast turns a time into the
// first frame whose age exceeds it, and a state's entry runs one frame after the state number
// changes, hence the + 1 in the sums. The random peek is taken before the fish is built, so it
// must also step over the draw for the entry's y. Bubbles are switched off in both tests because
// their draws would shift the counter.
constexpr float kLayerSpeed = -40.0f;

class En09Test : public test::ShipTest {
protected:
    En09Test() { world.m_fLayerSpeed = kLayerSpeed; }

    // Action 1 is the wind-up picture, so its length decides when the rush may start. Both tests
    // call this before they build a fish.
    void SetDartLength(float d) {
        world.SetBodySprite(SHIP_EN09,
                            world.sprites.Make({test::Lasting(1.0f, 2), test::Lasting(d, 3)}));
    }
};

TEST_F(En09Test, ItBobsAboutARandomLine) {
    SetDartLength(0.5f);
    for (int side : {1, 2}) {
        for (uint32_t counter : {0u, 8u, 77777u}) {
            SetRandomCounter(counter);
            DrawPeek next;
            next.Skip(1); // the entry's y
            const float y = static_cast<float>(next.Range(20, 350));
            // Subtracting the layer's -40 adds 40 from side 1: a draw of 25 becomes 65.
            const float speed = next.Float(20.0f, 40.0f) - (side == 1 ? kLayerSpeed : 0.0f);
            const float limit = side == 1 ? static_cast<float>(next.Range(1, 2)) : 4.0f;
            En09 en(&world, 1, 1);
            en.SetEntry(side);
            test::NoBubbles(en); // only the behaviour draws
            test::Step(en, 1);
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_FLOAT_EQ(en.GetY(), y);
            EXPECT_EQ(en.m_nBaseY, static_cast<int>(y));
            EXPECT_FLOAT_EQ(en.GetSpeed(), speed);
            EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
            EXPECT_FLOAT_EQ(en.m_fLimit, limit);
            EXPECT_EQ(en.m_nAnimAction, 0);
            const int bobbing = FramesPast(limit);
            // Starts at 2 because the step above was frame 1. The state must stay 0 up to the last
            // bobbing frame and be 1 right after it.
            for (int frame = 2; frame <= bobbing; ++frame) {
                en.Update(kFrame);
                EXPECT_NEAR(en.GetY(), y + 80.0f * SinDeg(200.0f * en.m_fAge), 1e-3f)
                    << "frame " << frame;
                ASSERT_EQ(en.m_nState, frame < bobbing ? 0 : 1);
            }
            // The wind-up's entry runs only now, a frame after the state changed.
            en.Update(kFrame);
            EXPECT_EQ(en.m_nAnimAction, 1) << "the wind-up";
            EXPECT_NEAR(en.GetSpeed(), 0.1f, 1e-6f);
            EXPECT_FLOAT_EQ(en.m_fAnimTime, 0.0f);
        }
    }
}

// The rush starts once the wind-up picture is over and the fish is more than 2 s old.
TEST_F(En09Test, ItRushesAfterItsWindUpAndNeverFires) {
    // With a limit of 1 s, a 0.3 s picture ends at about 1.3 s and the fish still waits for the
    // age of 2 s; a 1.4 s picture ends at about 2.4 s and decides the moment itself. From side 2
    // the limit of 4 s is past that age anyway.
    for (float dart : {0.3f, 1.4f, 2.6f}) {
        SetDartLength(dart);
        for (int side : {1, 2}) {
            for (int d = 1; d <= 3; ++d) {
                world.ClearRecords();
                SetRandomCounter(static_cast<uint32_t>(d * 31 + side));
                DrawPeek next;
                next.Skip(1 + 1 + 1); // the entry's y, the line, the speed
                const float limit = side == 1 ? static_cast<float>(next.Range(1, 2)) : 4.0f;
                En09 en(&world, d, 1);
                en.SetEntry(side);
                test::NoBubbles(en);
                const int windUp = FramesPast(limit) + 1;
                const int pictureOver = windUp + FramesPast(en.GetActionLength(1));
                const int rush = std::max(pictureOver, FramesPast(2.0f)) + 1;
                int frame = 0;
                int rushed = -1;
                while (frame++ < 600) {
                    // Read before the update, so a frame counts for the state it began in.
                    const int state = en.m_nState;
                    en.Update(kFrame);
                    // Once its picture is over the fish shows action 0 again, even while it still
                    // waits for its age.
                    if (state == 1 && frame >= pictureOver) {
                        EXPECT_EQ(en.m_nAnimAction, 0);
                    }
                    // The rush sets its speed one frame after the change, so the loop runs that
                    // frame too before it stops. If the rush never comes, -1 remains and the
                    // comparison below fails.
                    if (state != 2 && en.m_nState == 2) rushed = frame + 1;
                    if (frame == rushed) break;
                }
                EXPECT_EQ(rushed, rush) << "dart " << dart << " side " << side;
                EXPECT_FLOAT_EQ(en.GetSpeed(), En09::RushSpeed(d));
                EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
                EXPECT_EQ(en.m_nAnimAction, 1);
                const float x = en.GetX();
                test::Step(en, 30);
                EXPECT_NEAR(en.GetX() - x,
                            (side == 1 ? -30.0f : 30.0f) * En09::RushSpeed(d) * kFrame, 0.05f);
                EXPECT_TRUE(world.shots.empty());
                // Neither the wind-up nor the rush draws anything after the limit.
                EXPECT_EQ(GetRandomCounter(), next.Counter());
            }
        }
    }
    // The loop compares the fish with RushSpeed itself, so the numbers are pinned here separately.
    EXPECT_FLOAT_EQ(En09::RushSpeed(1), 500.0f);
    EXPECT_FLOAT_EQ(En09::RushSpeed(2), 800.0f);
    EXPECT_FLOAT_EQ(En09::RushSpeed(3), 1000.0f);
}

} // namespace
