// The floor cannon: its creep, wait and shot timeline with every draw predicted, the shot of
// each difficulty, and shots that are gone by the next frame.
#include "game/enemies/En16.h"
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

constexpr float kLayerSpeed = -60.0f;

class En16Test : public test::ShipTest {
protected:
    En16Test() {
        world.SetBodySprite(SHIP_EN16, world.sprites.CentredBox(40, 24, 1, 1.0f));
        world.m_fLayerSpeed = kLayerSpeed;
        world.hero.SetPos(Vector2{300.0f, 150.0f});
    }
};

// Creeping, waiting, firing and moving on: the frames of two shots and the draws of each step.
TEST_F(En16Test, ItCreepsWaitsAndFiresOnTime) {
    for (int side : {1, 2}) {
        for (int d = 1; d <= 3; ++d) {
            for (uint32_t counter : {0u, 64u, 2024u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                const bool left = side == 1;
                const float creep = left ? 10.0f - kLayerSpeed : 20.0f;
                const float limit0 = left ? static_cast<float>(next.Range(1, 2)) : 4.0f;
                std::vector<int> want;
                // The age runs from the start; state 1 starts in the frame after the creep's
                // limit, and checks its own limit from the frame after that.
                const int waitFrom = FramesPast(limit0) + 1;
                int origin = 0; // the frame at which the age was last 0
                int from = waitFrom;
                for (int shot = 0; shot < 2; ++shot) {
                    const float waitLimit = static_cast<float>(next.Range(2, 4));
                    const int fire = std::max(origin + FramesPast(waitLimit), from + 1) + 1;
                    want.push_back(fire);
                    if (d >= 3) next.Skip(1); // the heading's offset
                    const float phase = static_cast<float>(next.Range(1, 3));
                    if (shot == 1) break;              // the loop below ends with the second shot
                    origin = fire + FramesPast(phase); // the age starts again here
                    const float onLimit = left ? static_cast<float>(next.Range(2, 3)) : 3.0f;
                    from = origin + FramesPast(onLimit) + 1; // state 1's entry
                }
                En16 en(&world, d, 1);
                en.SetEntry(side);
                test::Step(en, 1);
                EXPECT_NEAR(en.GetSpeed(), creep, 1e-3f);
                EXPECT_FLOAT_EQ(en.m_fLimit, limit0);
                EXPECT_EQ(en.m_nAnimAction, 0);
                std::vector<int> got;
                for (int frame = 2; frame <= want.back(); ++frame) {
                    const size_t shots = world.shots.size();
                    const int state = en.m_nState;
                    const float anim = en.m_fAnimTime;
                    en.Update(kFrame);
                    if (world.shots.size() > shots) got.push_back(frame);
                    if (state == 1 && en.m_nState == 1) {
                        EXPECT_FLOAT_EQ(en.m_fAnimTime, anim) << "still while waiting";
                    }
                    if (state == 3 && en.m_nState == 3) {
                        EXPECT_NEAR(en.GetSpeed(), creep, 0.01f) << "moving on at its creep";
                    }
                }
                EXPECT_EQ(world.shots.size(), static_cast<size_t>(d == 2 ? 6 : 2));
                EXPECT_EQ(got, want) << "side " << side << " difficulty " << d;
                EXPECT_EQ(GetRandomCounter(), next.Counter()) << "side " << side;
                EXPECT_EQ(en.m_nAnimAction, 0) << "one body picture";
            }
        }
    }
}

TEST_F(En16Test, EachDifficultyHasItsShot) {
    struct Shot {
        int type;
        float heading, speed, accel;
    };
    struct Case {
        int difficulty;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {1, {{BL_ENBULLET4A, 0.0f, 500.0f, 200.0f}}},
        {2,
         {{BL_ENBULLET4B, -45.0f, 600.0f, 200.0f},
          {BL_ENBULLET4B, 0.0f, 600.0f, 200.0f},
          {BL_ENBULLET4B, 45.0f, 600.0f, 200.0f}}},
        {3, {{BL_ENBULLET4C, 0.0f, 200.0f, 500.0f}}}, // the heading is aimed (below)
    };
    for (const Case& c : cases) {
        for (int side : {1, 2}) {
            world.ClearRecords();
            SetRandomCounter(static_cast<uint32_t>(c.difficulty * 10 + side));
            En16 en(&world, c.difficulty, 1);
            en.SetEntry(side);
            uint32_t counter = 0;
            Vector2 pos;
            int frames = 0;
            while (world.shots.empty() && frames++ < 1200) {
                counter = GetRandomCounter();
                pos = en.GetPos();
                en.Update(kFrame);
            }
            ASSERT_EQ(world.shots.size(), c.shots.size());
            DrawPeek next(counter);
            for (size_t i = 0; i < c.shots.size(); ++i) {
                const test::ShotRecord& shot = world.shots[i];
                const BulletSpec& s = shot.m_Spec;
                float heading = c.shots[i].heading;
                if (c.difficulty == 3) {
                    const float aim = AngleFromTo(pos, world.hero.GetPos());
                    const float offset = next.Float(-30.0f, 30.0f);
                    heading = aim + offset;
                    EXPECT_LE(std::fabs(offset), 30.0f);
                }
                EXPECT_EQ(s.m_nType, c.shots[i].type);
                EXPECT_EQ(s.m_nLayer, 12);
                EXPECT_FLOAT_EQ(s.m_vPos.x, pos.x);
                EXPECT_FLOAT_EQ(s.m_vPos.y, pos.y - 10.0f);
                EXPECT_NEAR(s.m_fHeading, heading, 1e-3f) << "difficulty " << c.difficulty;
                EXPECT_NEAR(shot.m_pBullet->GetAngle(), heading, 1e-3f);
                EXPECT_FLOAT_EQ(s.m_fSpeed, c.shots[i].speed);
                EXPECT_FLOAT_EQ(s.m_fAccel, c.shots[i].accel);
                EXPECT_EQ(s.m_bAccelFollowsHeading, 1);
                EXPECT_EQ(shot.m_bPlaySound, i == 0 ? 1 : 0);
            }
            next.Skip(1); // the shot phase's length
            EXPECT_EQ(GetRandomCounter(), next.Counter());
        }
    }
}

// The play scene may remove a bullet in the frame it was fired; the cannon keeps nothing of it.
TEST_F(En16Test, ItKeepsNoHoldOfItsBullets) {
    En16 en(&world, 3, 1);
    en.SetEntry(2);
    int shots = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        en.Update(kFrame);
        shots += static_cast<int>(world.shots.size());
        world.ClearRecords(); // the bullets are destroyed
    }
    EXPECT_GE(shots, 5);
    EXPECT_TRUE(test::Finite(en.GetPos()));
}

} // namespace
