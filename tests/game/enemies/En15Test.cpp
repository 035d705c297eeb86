// The lunger: its entry, the cruise and lunge cycle (the lunge plays its whole animation, however
// short), the lunge's motion and braking, its missiles, and the lunge kept inside the water.
#include "game/enemies/En15.h"
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::FramesReaching;
using test::kFrame;

constexpr float kLayerSpeed = -60.0f;

class En15Test : public test::ShipTest {
protected:
    En15Test() { world.m_fLayerSpeed = kLayerSpeed; }

    void SetLungeLength(float d) {
        world.SetBodySprite(SHIP_EN15, world.sprites.Make({test::Lasting(1.0f),
                                                           test::Lasting(d, d > 0.0f ? 4 : 1)}));
    }

    // Steps until the first lunge has fired; false when it never did.
    bool StepToLunge(En15& en, int maxFrames = 600) {
        return test::StepUntil(en, maxFrames, [&] { return !world.shots.empty(); }) > 0;
    }
};

// Lunge entries: the cruise of 0.46 s counted from the frame after each cruise entry, then the
// lunge for the whole length of its animation; every draw of each step predicted.
TEST_F(En15Test, ItCruisesThenLungesForTheWholeAnimation) {
    for (float lunge : {0.0f, 0.2f, 0.46f, 1.0f, 1.7f}) {
        SetLungeLength(lunge);
        for (int side : {1, 2}) {
            for (uint32_t counter : {0u, 9u, 55555u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                next.Skip(1); // the entry's y
                const float speed = next.Float(50.0f, 80.0f) - (side == 1 ? kLayerSpeed : 0.0f);
                const float y = next.Float(50.0f, 370.0f);
                En15 en(&world, 1, 1);
                en.SetEntry(side);
                const float length = en.GetActionLength(1);
                const int cruise = FramesPast(En15::kCruiseTime);
                const int lunging = FramesReaching(length);
                std::vector<int> want;
                int frame = 1 + cruise + 1;
                for (int i = 0; i < 3; ++i) {
                    want.push_back(frame);
                    want.push_back(frame);
                    next.Skip(2); // the lunge's speed and heading
                    frame += lunging + 1 + cruise + 1;
                    if (i < 2) next.Skip(1); // the next cruise's speed
                }
                test::Step(en, 1);
                EXPECT_FLOAT_EQ(en.GetSpeed(), speed);
                EXPECT_FLOAT_EQ(en.GetY(), y);
                EXPECT_EQ(en.m_nAnimAction, 1);
                world.ClearRecords();
                std::vector<int> got = test::ShotFrames(en, world, want.back() - 1);
                for (int& f : got) ++f;
                EXPECT_EQ(got, want) << "lunge " << lunge << " side " << side;
                EXPECT_EQ(GetRandomCounter(), next.Counter());
                EXPECT_EQ(en.m_nAnimAction, 1);
                EXPECT_EQ(en.m_nState, 1);
            }
        }
    }
}

TEST_F(En15Test, TheLungeBrakesAndFiresTwoHomingMissiles) {
    SetLungeLength(1.2f);
    struct Case {
        int side;
        int headingLow, headingHigh;
        float accel, accelAngle;
        float dx, missile[2];
    };
    const Case cases[] = {
        {1, 240, 300, 30.0f - kLayerSpeed, 90.0f, -70.0f, {225.0f, 315.0f}},
        {2, 60, 120, 30.0f, 270.0f, 70.0f, {45.0f, 135.0f}},
    };
    for (const Case& c : cases) {
        for (uint32_t counter : {4u, 40u, 400u}) {
            world.ClearRecords();
            SetRandomCounter(counter);
            En15 en(&world, 2, 1);
            en.SetEntry(c.side);
            uint32_t before = 0;
            Vector2 pos;
            int frames = 0;
            while (world.shots.empty() && frames++ < 600) {
                before = GetRandomCounter();
                pos = en.GetPos();
                en.Update(kFrame);
            }
            ASSERT_EQ(world.shots.size(), 2u);
            DrawPeek next(before);
            const float s = next.Float(300.0f, 400.0f) - (c.side == 1 ? kLayerSpeed : 0.0f);
            const float h = static_cast<float>(next.Range(c.headingLow, c.headingHigh));
            // The entry frame's move: the lunge's velocity plus one frame of the braking.
            const Vector2 v =
                VectorFromAngle(s, h) + kFrame * VectorFromAngle(c.accel, c.accelAngle);
            EXPECT_NEAR(en.GetSpeed(), v.Length(), 1e-3f);
            EXPECT_NEAR(en.GetAngle(), AngleOfVector(v), 1e-3f);
            EXPECT_EQ(en.GetAccelFollowsHeading(), 0);
            EXPECT_NEAR(en.GetAccel(), c.accel, 1e-4f);
            EXPECT_NEAR(en.GetAccelAngle(), c.accelAngle, 1e-3f);
            for (size_t i = 0; i < 2; ++i) {
                const test::ShotRecord& shot = world.shots[i];
                const BulletSpec& b = shot.m_Spec;
                EXPECT_EQ(b.m_nType, BL_ENMISSILE6);
                EXPECT_EQ(b.m_nLayer, 12);
                EXPECT_FLOAT_EQ(b.m_vPos.x, pos.x + c.dx);
                EXPECT_FLOAT_EQ(b.m_vPos.y, pos.y - 5.0f);
                EXPECT_FLOAT_EQ(b.m_fHeading, c.missile[i]);
                EXPECT_FLOAT_EQ(b.m_fSpeed, 300.0f);
                EXPECT_FLOAT_EQ(b.m_fAccel, 0.0f);
                EXPECT_EQ(shot.m_bPlaySound, i == 0 ? 1 : 0);
                auto* missile = dynamic_cast<Missile*>(shot.m_pBullet.get());
                ASSERT_NE(missile, nullptr);
                EXPECT_FLOAT_EQ(missile->m_fTurnRate, 60.0f);
            }
            // Braking: the speed along the lunge's x falls each frame, its y speed stays.
            float vx = std::fabs(v.x);
            while (en.m_nState == 1) {
                en.Update(kFrame);
                if (en.m_nState != 1) break;
                const Vector2 now = VectorFromAngle(en.GetSpeed(), en.GetAngle());
                EXPECT_LT(std::fabs(now.x), vx);
                EXPECT_NEAR(now.y, v.y, 0.05f);
                vx = std::fabs(now.x);
            }
            // Cruising again: level, by the facing, without acceleration.
            test::Step(en, 1);
            EXPECT_EQ(en.GetAccelFollowsHeading(), 1);
            EXPECT_FLOAT_EQ(en.GetAccel(), 0.0f);
            EXPECT_FLOAT_EQ(en.GetAngle(), c.side == 1 ? 270.0f : 90.0f);
        }
    }
}

// A lunge toward the floor or the surface stops there: the y is held within 0..420 each frame,
// so the most it passes by is one frame's move.
TEST_F(En15Test, TheLungeStaysInTheWater) {
    SetLungeLength(2.0f);
    struct Case {
        int side;
        float y, heading;
    };
    for (const Case c : {Case{1, 415.0f, 240.0f}, Case{2, 415.0f, 120.0f}, Case{1, 5.0f, 300.0f},
                         Case{2, 5.0f, 60.0f}}) {
        world.ClearRecords();
        En15 en(&world, 3, 1);
        en.SetEntry(c.side);
        ASSERT_TRUE(StepToLunge(en));
        en.SetY(c.y);
        en.SetAngle(c.heading);
        const float step = en.GetSpeed() * kFrame;
        while (en.m_nState == 1) {
            en.Update(kFrame);
            EXPECT_LE(en.GetY(), 420.0f + step);
            EXPECT_GE(en.GetY(), -step);
        }
    }
}

} // namespace
