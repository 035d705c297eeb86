// The burrower: how it comes up at each difficulty, where it may fire, the spread and the
// timeline of firing, crawling and waiting.
#include "game/enemies/En11.h"
#include "engine/core/Random.h"
#include "game/world/PlayTables.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using test::DrawPeek;
using test::FramesPast;
using test::kFrame;

// Drives the burrower through coming up, waiting (state 1), firing (2) and crawling (3), after
// which it waits again. The shot leaves in the entry of state 2 and sets the age back to 0;
// firing, crawling and the second wait are all timed from that moment. Several tests put x back
// before each update, because firing depends on where the burrower stands and its own movement
// would carry it away. Random values are foretold by a DrawPeek, started either before the
// burrower is built or from the counter saved just before the shot.
constexpr float kLayerSpeed = -60.0f;
// At 60 frames a second this is 37.8 frames, so the picture ends clearly on the 38th, with no tie
// for rounding to decide.
constexpr float kFireLength = 0.63f; // the firing picture (body action 1)

class En11Test : public test::ShipTest {
protected:
    En11Test() {
        world.SetBodySprite(SHIP_EN11,
                            world.sprites.Make({test::Lasting(1.0f), test::Lasting(kFireLength, 3),
                                                test::Lasting(0.5f, 2)}));
        world.m_fLayerSpeed = kLayerSpeed;
    }

    // Steps until the waiting state has run its entry.
    void StepToWaiting(En11& en) {
        // The state number changes a frame before the entry runs, so both are tested. A failed
        // ASSERT returns from this helper only, not from the test that called it.
        ASSERT_GT(test::StepUntil(en, 1200, [&] { return en.m_nState == 1 && en.m_bStateEntered; }),
                  0);
    }
};

TEST_F(En11Test, ItComesUpByDifficulty) {
    for (int d = 1; d <= 3; ++d) {
        for (int side : {1, 2}) {
            for (uint32_t counter : {0u, 12u, 4096u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                DrawPeek next;
                En11 en(&world, d, 1);
                en.SetEntry(side);
                // Difficulty 3 comes in from the edge of its side; the lower two replace this with
                // a random x.
                float x = side == 1 ? 640.0f : 0.0f;
                float speed = 0.001f;
                float limit = 0.0f;
                int action = 0;
                // The dust clouds: where, how many; each cloud draws three values.
                std::map<std::pair<float, float>, int> dust;
                if (d < 3) {
                    x = next.Float(60.0f, 540.0f);
                    if (d == 1) {
                        // Four clouds of 15 at x - 15 and x + 15, at heights 405 and 420, make 60
                        // particles, as many as the single cloud of difficulty 2.
                        for (float dx : {-15.0f, 15.0f})
                            for (float dy : {-15.0f, 0.0f}) dust[{x + dx, 420.0f + dy}] = 15;
                    } else {
                        dust[{x, 420.0f}] = 60;
                    }
                    // Both difficulties pass over the same 180 draws. The limit comes after the
                    // dust, so a changed particle count would shift it.
                    next.Skip(3 * 60);
                    limit = static_cast<float>(side == 1 ? next.Range(1, 2) : next.Range(3, 4));
                } else {
                    action = 2;
                    // No x is drawn here; the speed is the first draw. Side 1 subtracts the
                    // layer's -60, so a draw of 20 gives 80.
                    speed = next.Float(10.0f, 30.0f) - (side == 1 ? kLayerSpeed : 0.0f);
                    limit = static_cast<float>(next.Range(5, 6));
                }
                test::Step(en, 1);
                EXPECT_EQ(GetRandomCounter(), next.Counter()) << "difficulty " << d;
                const float dir = side == 1 ? -1.0f : 1.0f;
                // The first frame moves at the entry speed alone; the acceleration only shows from
                // the second frame on.
                EXPECT_FLOAT_EQ(en.GetX(), x + dir * speed * kFrame);
                EXPECT_FLOAT_EQ(en.GetY(), 420.0f);
                EXPECT_FLOAT_EQ(en.GetSpeed(), speed);
                EXPECT_FLOAT_EQ(en.GetAngle(), side == 1 ? 270.0f : 90.0f);
                EXPECT_FLOAT_EQ(en.m_fLimit, limit);
                EXPECT_EQ(en.m_nAnimAction, action);
                std::map<std::pair<float, float>, int> made;
                // Counts particles by exact position. The float keys must match to the bit, so the
                // offsets above have to give the same sums as the burrower's own.
                for (const test::ParticleRecord& p : world.particles) {
                    EXPECT_EQ(p.m_nRow, SPR_DUST01);
                    EXPECT_EQ(p.m_pParticle->m_nLayer, 12);
                    ++made[{p.m_pParticle->GetX(), p.m_pParticle->GetY()}];
                }
                EXPECT_EQ(made, dust) << "difficulty " << d;
                // Then it speeds up gently along its heading until its limit.
                test::Step(en, 1);
                EXPECT_FLOAT_EQ(en.GetAccel(), 5.0f);
                EXPECT_NEAR(en.GetSpeed(), speed + 5.0f * kFrame, 1e-4f);
            }
        }
    }
}

// Held at x, it fires only strictly inside 60..590.
TEST_F(En11Test, ItFiresOnlyWellInsideTheScreen) {
    struct Case {
        float x;
        bool fires;
    };
    // The bounds themselves do not count as inside: 60 and 590 hold fire, while 60.5 and 589.5
    // shoot.
    for (const Case c : {Case{30.0f, false}, Case{60.0f, false}, Case{60.5f, true},
                         Case{589.5f, true}, Case{590.0f, false}, Case{620.0f, false}}) {
        world.ClearRecords();
        En11 en(&world, 3, 1);
        en.SetEntry(1);
        StepToWaiting(en);
        for (int i = 0; i < 120; ++i) {
            // Set before each update, because the position test sees the x at the start of the
            // frame.
            en.SetX(c.x);
            en.Update(kFrame);
        }
        EXPECT_EQ(!world.shots.empty(), c.fires) << "x " << c.x;
        // After a shot it stays in state 2 for at least 3 s, so 120 frames later it is still
        // there.
        EXPECT_EQ(en.m_nState, c.fires ? 2 : 1) << "x " << c.x;
    }
}

TEST_F(En11Test, TheSpreadIsThreeBulletsAroundARandomHeading) {
    for (int d = 1; d <= 3; ++d) {
        for (int side : {1, 2}) {
            world.ClearRecords();
            SetRandomCounter(static_cast<uint32_t>(100 * d + side));
            En11 en(&world, d, 1);
            en.SetEntry(side);
            StepToWaiting(en);
            uint32_t counter = 0;
            Vector2 pos;
            float speed = 0.0f, accel = 0.0f;
            int frames = 0;
            while (world.shots.empty() && frames++ < 1200) {
                en.SetX(300.0f);
                // Saved before every update, so when the loop ends these hold the state in which
                // the firing frame began. The shots are built from that, not from the values after
                // the move.
                counter = GetRandomCounter();
                pos = en.GetPos();
                speed = en.GetSpeed();
                accel = en.GetAccel();
                en.Update(kFrame);
            }
            ASSERT_EQ(world.shots.size(), 3u);
            DrawPeek next(counter);
            // The shot's entry draws the limit first and then the heading.
            const float limit = static_cast<float>(next.Range(3, 4));
            const float h = next.Float(45.0f, -45.0f);
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_FLOAT_EQ(en.m_fLimit, limit);
            EXPECT_FLOAT_EQ(en.m_fAge, 0.0f) << "the next waits count from the shot";
            EXPECT_EQ(en.m_nAnimAction, 1);
            for (int i = 0; i < 3; ++i) {
                const test::ShotRecord& shot = world.shots[static_cast<size_t>(i)];
                const BulletSpec& s = shot.m_Spec;
                // The bullet types of the three difficulties follow one another from
                // BL_ENBULLET1A.
                EXPECT_EQ(s.m_nType, BL_ENBULLET1A + d - 1);
                EXPECT_FLOAT_EQ(s.m_vPos.x, pos.x);
                EXPECT_FLOAT_EQ(s.m_vPos.y, pos.y - 30.0f);
                // A drawn heading of 20 gives 5, 20 and 35 degrees; the next line checks that each
                // bullet also accelerates along its own heading.
                EXPECT_FLOAT_EQ(s.m_fHeading, h - 15.0f + 15.0f * static_cast<float>(i));
                EXPECT_FLOAT_EQ(s.m_fAccelAngle, s.m_fHeading);
                EXPECT_FLOAT_EQ(s.m_fSpeed, speed + 100.0f);
                EXPECT_FLOAT_EQ(s.m_fAccel, accel + 10.0f);
                // The three leave together, and only the first makes the sound.
                EXPECT_EQ(shot.m_bPlaySound, i == 0 ? 1 : 0);
            }
        }
    }
}

// After the shot: the firing picture, then crawling at 70 px/s slowing by 2 px/s each second,
// then waiting, and the next shot as soon as it waits inside the screen.
TEST_F(En11Test, FireCrawlWaitAndFireAgain) {
    for (int side : {1, 2}) {
        world.ClearRecords();
        SetRandomCounter(static_cast<uint32_t>(side * 7));
        En11 en(&world, 2, 1);
        en.SetEntry(side);
        StepToWaiting(en);
        ASSERT_GT(test::StepUntil(en, 1200, [&] { return !world.shots.empty(); }), 0);
        // The loop above stops on the shot itself, so this is the limit just drawn and frame 0
        // below is the moment when the age is 0.
        const float fireLimit = en.m_fLimit;
        const int picture = FramesPast(kFireLength);
        int frame = 0;
        int crawlFrame = -1, refire = -1;
        float crawlLimit = 0.0f, crawlSpeed = 0.0f;
        while (frame++ < 2400 && refire < 0) {
            en.SetX(300.0f);
            const size_t shots = world.shots.size();
            const int state = en.m_nState;
            en.Update(kFrame);
            if (frame <= picture) {
                // Action 1 gives way to 2 when its picture ends, while the burrower is still in
                // the firing state.
                EXPECT_EQ(en.m_nAnimAction, frame < picture ? 1 : 2) << "frame " << frame;
            }
            if (state == 2 && en.m_nState == 3) crawlFrame = frame;
            // The crawl's entry runs a frame after the change. While crawlFrame is -1 the sum is
            // 0, which no frame number equals, as they start at 1.
            if (frame == crawlFrame + 1) {
                // 70, and the frame's move still speeds it up by what it had before.
                crawlSpeed = en.GetSpeed();
                EXPECT_GE(crawlSpeed, 70.0f);
                EXPECT_LT(crawlSpeed, 70.1f);
                crawlLimit = en.m_fLimit;
            }
            // Sixty frames after the entry the speed is down by 2 px/s. Without the first
            // condition, -1 + 61 would match frame 60 before any crawl.
            if (crawlFrame > 0 && frame == crawlFrame + 61) {
                EXPECT_NEAR(en.GetSpeed(), crawlSpeed - 2.0f, 0.01f);
            }
            if (world.shots.size() > shots) refire = frame;
        }
        // The age runs on from the shot, so the limit converts straight into a frame number.
        EXPECT_EQ(crawlFrame, FramesPast(fireLimit)) << "side " << side;
        EXPECT_GE(crawlLimit, 8.0f);
        EXPECT_LE(crawlLimit, 15.0f);
        // Crawling ends with the age past its limit; waiting starts in the next frame, sees the
        // age long past its own limit and hands over at once; the shot is that state's entry.
        EXPECT_EQ(refire, FramesPast(crawlLimit) + 3) << "side " << side;
    }
}

} // namespace
