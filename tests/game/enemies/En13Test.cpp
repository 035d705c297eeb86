// The bolt thrower: its entry draws, when the bolt pairs come, what they are, and the weave of
// patterns 2 and 3.
#include "game/enemies/En13.h"
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

// Replays a bolt thrower's random draws on a DrawPeek and steps a real En13 to see that both
// agree. This works because the counter is set first, the peek starts from it without moving it,
// and the enemy then takes the same draws in the same order. Shots are read from the world's
// records, so these are cleared before a new run is counted.
constexpr float kLayerSpeed = -50.0f;

class En13Test : public test::ShipTest {
protected:
    En13Test() {
        world.SetBodySprite(SHIP_EN13, world.sprites.CentredBox(40, 40, 1, 0.6f));
        world.m_fLayerSpeed = kLayerSpeed;
    }
};

// The first pair 2 to 4 s after the entry (the fire timer starts in the frame after it), then a
// pair every 3 to 5 s.
TEST_F(En13Test, BoltPairsComeOnTime) {
    for (int side : {1, 2}) {
        for (int pattern = 1; pattern <= 3; ++pattern) {
            for (uint32_t counter : {0u, 2u, 123456u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                next.Skip(1); // the entry's y
                // Subtracting the negative layer speed raises side 1's speed: a draw of 40 gives
                // 90 there and stays 40 on side 2.
                const float speed = next.Float(30.0f, 60.0f) - (side == 1 ? kLayerSpeed : 0.0f);
                const float y = next.Float(50.0f, 370.0f);
                std::vector<int> want;
                int frame = 1 + FramesPast(next.Float(2.0f, 4.0f));
                // A pair is two shots in one frame, so its frame is listed twice. The interval is
                // drawn after the third pair too, because the enemy draws its next wait as it
                // fires and the final counter check includes that draw.
                for (int pair = 0; pair < 3; ++pair) {
                    want.push_back(frame);
                    want.push_back(frame);
                    frame += FramesPast(next.Float(3.0f, 5.0f));
                }
                En13 en(&world, 2, pattern);
                en.SetEntry(side);
                test::Step(en, 1);
                EXPECT_FLOAT_EQ(en.GetSpeed(), speed);
                EXPECT_FLOAT_EQ(en.GetY(), y);
                EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
                // Patterns 2 and 3 keep the entry's y as the middle of their weave; pattern 1
                // leaves the base at 0.
                EXPECT_EQ(en.m_vBase.y, pattern == 1 ? 0.0f : y);
                world.ClearRecords();
                // The entry has used up frame 1, so the run is one frame shorter and its frame
                // numbers are then moved up by one.
                std::vector<int> got = test::ShotFrames(en, world, want.back() - 1);
                for (int& f : got) ++f;
                EXPECT_EQ(got, want) << "side " << side << " pattern " << pattern;
                EXPECT_EQ(GetRandomCounter(), next.Counter());
            }
        }
    }
}

TEST_F(En13Test, ABoltStraightAheadAndOneSlanting) {
    struct Case {
        int side;
        float first, second;
    };
    for (const Case c : {Case{1, 270.0f, 240.0f}, Case{2, 90.0f, 60.0f}}) {
        for (int pattern : {1, 3}) {
            world.ClearRecords();
            En13 en(&world, 1, pattern);
            en.SetEntry(c.side);
            // A bolt takes its x from before the firing frame's move but its y from after it, so x
            // is saved here and y is read from the enemy below.
            const float x = test::StepUntilShot(world, en, 600).m_vBefore.x;
            ASSERT_EQ(world.shots.size(), 2u);
            const float heading[2] = {c.first, c.second};
            const float lifetime[2] = {1.0f, 0.5f};
            for (size_t i = 0; i < 2; ++i) {
                const test::ShotRecord& shot = world.shots[i];
                const BulletSpec& s = shot.m_Spec;
                EXPECT_EQ(s.m_nType, BL_ENTHUNDER1);
                EXPECT_EQ(s.m_nLayer, 12);
                // From the centre, where the weave has put it this frame.
                EXPECT_FLOAT_EQ(s.m_vPos.x, x);
                EXPECT_FLOAT_EQ(s.m_vPos.y, en.GetY());
                EXPECT_FLOAT_EQ(s.m_fHeading, heading[i]);
                EXPECT_FLOAT_EQ(s.m_fSpeed, 400.0f);
                EXPECT_FLOAT_EQ(s.m_fAccel, 0.0f);
                EXPECT_EQ(shot.m_bPlaySound, i == 0 ? 1 : 0);
                auto* bolt = dynamic_cast<Thunder*>(shot.m_pBullet.get());
                ASSERT_NE(bolt, nullptr);
                EXPECT_EQ(bolt->m_nEnergy, 50);
                EXPECT_FLOAT_EQ(bolt->m_fLifetime, lifetime[i]);
                EXPECT_FLOAT_EQ(bolt->m_fTurnRate, 0.0f) << "it flies straight";
                EXPECT_EQ(bolt->m_nSide, BULLET_SIDE_ENEMY);
            }
        }
    }
}

TEST_F(En13Test, PatternsTwoAndThreeWeave) {
    for (int pattern = 1; pattern <= 3; ++pattern) {
        En13 en(&world, 3, pattern);
        en.SetEntry(2);
        test::Step(en, 1);
        const float y = en.GetY();
        // These 398 frames last about 6.6 s at 60 a second, longer than the 6 s of a full weave,
        // so both extremes are reached. At age 1.5 s the sine is that of 90 degrees and y is 60
        // above its base value.
        for (int frame = 2; frame < 400; ++frame) {
            en.Update(kFrame);
            const float want = pattern == 1 ? y : y + 60.0f * SinDeg(60.0f * en.m_fAge);
            ASSERT_NEAR(en.GetY(), want, 1e-3f) << "pattern " << pattern << " frame " << frame;
        }
    }
}

} // namespace
