// The lobbing gunner: its entry draws, the volley as a table (what, when, where), the volleys
// that follow and its attack action.
#include "game/enemies/En01.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Steps a gunner frame by frame through a recording world and checks what it draws, fires and
// shows. The random counter is set before the ship enters, and a DrawPeek then replays the same
// sequence beside it, so expected values come from the draws themselves. That makes the order of
// the expected draws part of what is tested: a swapped or extra draw shows up as wrong values or
// unequal counters. The second test drops the exact draws and measures the time between volleys
// instead.
class En01Test : public test::ShipTest {};

TEST_F(En01Test, SwimsInThenThrowsItsVolleyForwardAndUp) {
    struct Case {
        int side, difficulty;
        int hp, score, money;
    };
    // Hit points, score and money follow the difficulty and not the side: the last two rows differ
    // in side alone and expect the same 700, 70 and 45.
    const Case cases[] = {
        {1, 1, 300, 30, 25}, {2, 2, 500, 50, 35}, {1, 3, 700, 70, 45}, {2, 3, 700, 70, 45}};
    // The layer's speed shows in the ship's own speed on side 1: 50 + 30 = 80, against a plain 50
    // on side 2.
    world.m_fLayerSpeed = -30.0f;
    for (const Case& c : cases) {
        for (uint32_t counter : {11u, 4242u}) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << " difficulty " << c.difficulty
                                            << " counter " << counter);
            world.ClearRecords();
            SetRandomCounter(counter);
            auto en = test::Enter<En01>(world, c.side, c.difficulty);
            // Made after the ship is built and before its first frame, so it starts at the counter
            // from which the first frame draws.
            DrawPeek next;
            test::Frame(*en);
            // The depth must be drawn before the interval. The counter check below then shows that
            // the first frame made just these two draws.
            const float y = static_cast<float>(next.Range(50, 420));
            const float interval = static_cast<float>(next.Range(2, 4));
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_FLOAT_EQ(en->GetY(), y);
            EXPECT_FLOAT_EQ(en->GetSpeed(), c.side == 1 ? 80.0f : 50.0f);
            EXPECT_EQ(en->GetHP(), c.hp);
            EXPECT_EQ(en->m_nScore, c.score);
            EXPECT_EQ(en->m_nMoney, c.money);

            // 400 frames are about 6.7 s at 60 frames a second, more than the longest first
            // interval of 4 s.
            const test::ShotFrame f = test::StepUntilShot(world, *en, 400);
            ASSERT_GT(f.m_nFrames, 0);
            // The volley comes on the frame after the one whose age passed the interval.
            EXPECT_GT(f.m_fAgeBefore, interval);
            // With the check above, this pins the volley to a single frame: the age is past the
            // interval, and one frame earlier it was not. The small tolerance absorbs rounding
            // from adding up frame times.
            EXPECT_LE(f.m_fAgeBefore - kFrame, interval + 1e-5f);
            ASSERT_EQ(world.shots.size() - f.m_nFirst, 6u);

            // Headings are in degrees with 0 up and 90 right, so side 1 leans its shots left (0,
            // -15, -30, -45) and side 2 leans them right (0, 15, 30, 45).
            const float step = c.side == 1 ? -15.0f : 15.0f;
            // Measured from the position before the frame's move, because the shots leave before
            // the ship moves on.
            const Vector2 muzzle = f.m_vBefore + Vector2{c.side == 1 ? -70.0f : 70.0f, -20.0f};
            struct Shot {
                int type;
                float heading, speed, accelAngle, accel;
                int follows, sound;
            };
            std::vector<Shot> expected;
            // Each bullet takes one draw for its speed, in firing order. The peek carries on from
            // the two entry draws, so a draw made while waiting for the volley would shift these
            // speeds. The pull towards 180, straight down, bends the throw into a lob, and the
            // first bullet alone sounds.
            for (int i = 0; i < 4; ++i)
                expected.push_back({BL_ENBULLET2A, static_cast<float>(i) * step,
                                    static_cast<float>(next.Range(100, 150)), 180.0f, 100.0f, 0,
                                    i == 0});
            // The two bolts use fixed numbers, so they take nothing from the random sequence. They
            // share the first two bullets' headings.
            expected.push_back({BL_ENTHUNDER1, 0.0f, 300.0f, 0.0f, 0.0f, 1, 0});
            expected.push_back({BL_ENTHUNDER1, step, 300.0f, 0.0f, 0.0f, 1, 0});
            for (size_t i = 0; i < expected.size(); ++i) {
                const test::ShotRecord& s = world.shots[f.m_nFirst + i];
                const Shot& e = expected[i];
                SCOPED_TRACE(testing::Message() << "shot " << i);
                EXPECT_EQ(s.m_Spec.m_nType, e.type);
                EXPECT_EQ(s.m_Spec.m_nLayer, 12);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, muzzle.x);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, muzzle.y);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, e.heading);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, e.speed);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccelAngle, e.accelAngle);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, e.accel);
                EXPECT_EQ(s.m_Spec.m_bAccelFollowsHeading, e.follows);
                EXPECT_EQ(s.m_bPlaySound, e.sound);
                if (e.type == BL_ENTHUNDER1) {
                    const auto* bolt = dynamic_cast<const Thunder*>(s.m_pBullet.get());
                    ASSERT_NE(bolt, nullptr);
                    EXPECT_FLOAT_EQ(bolt->m_fTurnRate, 360.0f);
                    EXPECT_EQ(bolt->m_nEnergy, 50);
                    EXPECT_FLOAT_EQ(bolt->m_fLifetime, 0.7f);
                }
                EXPECT_EQ(s.m_pBullet->m_nSide, BULLET_SIDE_ENEMY);
            }
            // The next interval is drawn after the four bullet speeds, from a longer range than
            // the first one. Equal counters below confirm that the volley made five draws in
            // total.
            EXPECT_FLOAT_EQ(en->m_fInterval, static_cast<float>(next.Range(4, 6)));
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_EQ(en->m_nAnimAction, 1);
            EXPECT_FLOAT_EQ(en->m_fAnimTime, 0.25f);
        }
    }
}

TEST_F(En01Test, VolleysFollowAtTheIntervalAndTheAttackActionPlaysOnce) {
    // Action 0 lasts 1 s and action 1, the attack, 0.5 s. The 0.5 s is the limit that the action
    // check in the loop compares against.
    world.SetBodySprite(SHIP_EN01, world.sprites.Make({test::Lasting(1.0f), test::Lasting(0.5f)}));
    SetRandomCounter(77);
    auto en = test::Enter<En01>(world, 1, 2);
    ASSERT_GT(test::StepUntilShot(world, *en, 400).m_nFrames, 0);
    for (int volley = 0; volley < 3; ++volley) {
        // Read before stepping, because the volley that ends this wait also draws a new interval
        // into the same field.
        const float interval = en->m_fInterval;
        int frames = 0;
        size_t shots = world.shots.size();
        // The cap of 600 frames is 10 s, beyond the longest interval of 6 s. If no volley comes,
        // the shot count stays the same and the assertion after the loop stops the test.
        while (world.shots.size() == shots && frames < 600) {
            test::Frame(*en);
            ++frames;
            if (world.shots.size() != shots) break;
            // Action 1 plays from 0.25 s to its end, then the body rests in action 0.
            EXPECT_EQ(en->m_nAnimAction, en->m_fAnimTime > 0.5f ? 0 : 1) << frames;
        }
        ASSERT_EQ(world.shots.size() - shots, 6u) << "volley " << volley;
        // The fire timer passes the interval, then the volley comes with the next entry.
        const float gap = static_cast<float>(frames) * kFrame;
        // For an interval of 4 s, frame 240 only reaches it, frame 241 passes it and the volley
        // comes on frame 242. That gap of 4.033 s lies between the bounds of one and two frames
        // over the interval.
        EXPECT_GT(gap, interval + kFrame - 1e-4f);
        EXPECT_LE(gap, interval + 2.0f * kFrame + 1e-4f);
        EXPECT_FLOAT_EQ(en->m_fFireTimer, 0.0f);
        EXPECT_EQ(en->m_nState, 1);
        EXPECT_GE(en->m_fInterval, 4.0f);
        EXPECT_LE(en->m_fInterval, 6.0f);
    }
}

} // namespace
