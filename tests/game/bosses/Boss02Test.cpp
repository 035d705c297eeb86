// The boss of missions 2 and 12: its entry, the choice after each halt, the ring of missiles,
// the bubble run and the turn, the star of missiles, the dash to the middle with its rings of
// bolts and the run to an edge, the fan of bubbles, the up and down moves, and a body that is
// always open to damage. Its body's actions last 0.5 + 0.1 x action seconds (BossKit).
#include "game/bosses/Boss02.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using test::Behave;
using test::BossBoxActionSeconds;
using test::DrawPeek;
using test::FramesPast;
using test::kBossDt;
using test::Shot;

class Boss02Test : public test::BossTest {
protected:
    // A boss past its entry, standing at the point; the state's entry runs in the next frame.
    void Place(Boss02& boss, int state, const Vector2& at, int facing = 1) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, state, at, facing);
        world.ClearRecords();
    }
};

TEST_F(Boss02Test, SwimsInFromTheRightByDifficultyAndHaltsAfterOnePointThreeSeconds) {
    struct Row {
        int difficulty, hp, score, money;
    };
    for (const Row& r : {Row{1, 15000, 1500, 725}, Row{2, 50000, 5000, 2500}}) {
        SCOPED_TRACE(r.difficulty);
        Boss02 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetPartCount(), 0);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.hp);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_FLOAT_EQ(boss.GetX(), 640.0f - 50.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 144.0f);
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 200), FramesPast(1.3f, kBossDt));
        // The halt faces left at rest.
        test::Step(boss, 1, kBossDt);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
        EXPECT_TRUE(boss.IsBodyVulnerable()) << "no parts: always";
    }
}

TEST_F(Boss02Test, AfterAHaltItPicksOneOfFourAttacksOrHaltsAgain) {
    const int next[] = {3, 6, 7, 12, 1};
    for (uint32_t draw = 0; draw <= 4; ++draw) {
        SCOPED_TRACE(draw);
        Boss02 boss(&world, 1, 1);
        Place(boss, 1, Vector2{400.0f, 200.0f});
        DrawPeek entry;
        const float halt = entry.Float(0.2f, 0.5f);
        Behave(boss, 1);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, halt);
        boss.m_fStateTime = halt;
        test::DrawNext(4, draw);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, next[draw]);
        EXPECT_EQ(boss.m_bStateEntered, 0);
    }
}

TEST_F(Boss02Test, TheRingOfMissilesComesAtTheEndOfItsAction) {
    for (int d : {1, 2}) {
        SCOPED_TRACE(d);
        Boss02 boss(&world, d, 1);
        const Vector2 at{400.0f, 200.0f};
        Place(boss, 3, at);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nAnimAction, 1);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, BossBoxActionSeconds(1));
        EXPECT_EQ(test::StepUntilShot(boss, world, 200),
                  FramesPast(BossBoxActionSeconds(1), kBossDt));
        // Two along each of the four headings at difficulty 2.
        std::vector<Shot> ring;
        for (int i = 0; i < 4 * d; ++i)
            ring.push_back(Shot{BL_ENMISSILE5, at, 90.0f * static_cast<float>(i), 150.0f, 0.0f,
                                20.0f, 1, i == 0 ? 1 : 0});
        ASSERT_EQ(world.shots.size(), ring.size());
        test::ExpectShots(world, 0, ring);
        for (const test::ShotRecord& s : world.shots)
            EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*s.m_pBullet).m_fTurnRate, 100.0f);
        EXPECT_EQ(boss.m_nState, 4);
        world.ClearRecords();
    }
}

TEST_F(Boss02Test, TheRunSpraysBubblesEveryHalfSecondThenItTurnsRound) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss02 boss(&world, 2, 1);
        const Vector2 at{320.0f, 200.0f};
        Place(boss, 4, at, facing);
        Behave(boss, 1);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 400.0f);
        EXPECT_FLOAT_EQ(boss.GetAngle(), facing == 1 ? 270.0f : 90.0f);
        EXPECT_EQ(boss.m_nAnimAction, 2);
        // A spray once the shot time passes 0.5 s (33 frames), twice in the 1.2 s run.
        Behave(boss, FramesPast(0.5f, kBossDt) - 1);
        EXPECT_TRUE(world.shots.empty());
        Behave(boss, 1);
        std::vector<Shot> spray;
        for (int i = 0; i < 8; ++i)
            spray.push_back(Shot{BL_BUBBLEBULLET2, at, 20.0f * static_cast<float>(i) - 40.0f,
                                 100.0f, 180.0f, 150.0f, 0, i == 0 ? 1 : 0});
        ASSERT_EQ(world.shots.size(), 8u);
        test::ExpectShots(world, 0, spray);
        const int runFrames = FramesPast(1.2f, kBossDt);
        Behave(boss, runFrames - 1 - FramesPast(0.5f, kBossDt));
        EXPECT_EQ(world.shots.size(), 16u);
        EXPECT_EQ(boss.m_nState, 4);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, 5);
        // The turn lasts its action, then the facing changes and it moves up or down.
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nAnimAction, 3);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
        Behave(boss, FramesPast(BossBoxActionSeconds(3), kBossDt));
        EXPECT_EQ(boss.m_nFacing, facing == 1 ? 2 : 1);
        EXPECT_EQ(boss.m_nState, 2);
    }
}

TEST_F(Boss02Test, TheStarAndTheFanComeOnceEach042SecondsIntoTheirActions) {
    struct Row {
        int state, action, facing;
        int type;
        float first, step, speed, accelAngle, accel;
        int follows;
        float turnRate; // 0: not a missile
    };
    const Row rows[] = {
        {6, 4, 1, BL_ENMISSILE5, 0.0f, 45.0f, 300.0f, 0.0f, 20.0f, 1, 180.0f},
        {12, 8, 1, BL_BUBBLEBULLET2, 250.0f, 10.0f, 300.0f, 180.0f, 300.0f, 0, 0.0f},
        {12, 8, 2, BL_BUBBLEBULLET2, 0.0f, 10.0f, 300.0f, 180.0f, 300.0f, 0, 0.0f},
    };
    for (const Row& r : rows) {
        for (int d : {1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << "S" << r.state << " facing " << r.facing << " d " << d);
            world.ClearRecords();
            Boss02 boss(&world, d, 1);
            const Vector2 at{300.0f, 250.0f};
            Place(boss, r.state, at, r.facing);
            Behave(boss, 1);
            EXPECT_EQ(boss.m_nAnimAction, r.action);
            // 0.42 s is passed in the 27th frame.
            EXPECT_EQ(test::StepUntilShot(boss, world, 200), FramesPast(0.42f, kBossDt));
            std::vector<Shot> volley;
            for (int i = 0; i < 8 * d; ++i)
                volley.push_back(Shot{r.type, at, r.first + r.step * static_cast<float>(i), r.speed,
                                      r.accelAngle, r.accel, r.follows, i == 0 ? 1 : 0});
            ASSERT_EQ(world.shots.size(), volley.size());
            test::ExpectShots(world, 0, volley);
            if (r.turnRate > 0.0f) {
                for (const test::ShotRecord& s : world.shots)
                    EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*s.m_pBullet).m_fTurnRate,
                                    r.turnRate);
            }
            // Once; the state lasts its action, then up or down.
            const int rest =
                FramesPast(BossBoxActionSeconds(r.action), kBossDt) - FramesPast(0.42f, kBossDt);
            test::Step(boss, rest - 1, kBossDt);
            EXPECT_EQ(world.shots.size(), volley.size());
            EXPECT_EQ(boss.m_nState, r.state);
            test::Step(boss, 1, kBossDt);
            EXPECT_EQ(boss.m_nState, 2);
        }
    }
}

// From (544, 144) the way to the middle is 243.7 px, three quarters of it in 0.366 s at
// 500 px/s; a brake of 0.2 s; rings of bolts every 0.4 s for 4 s; the action of 1.2 s; then the
// run to an edge.
TEST_F(Boss02Test, TheDashToTheMiddleThrowsRingsOfBoltsThenRunsToAnEdge) {
    Boss02 boss(&world, 1, 1);
    const Vector2 start{544.0f, 144.0f};
    Place(boss, 7, start);
    const Vector2 way = Vector2{320.0f, 240.0f} - start;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    std::vector<std::pair<int, int>> changes; // (frame, state entered)
    int state = boss.m_nState;
    int frame = 0;
    std::vector<float> expectBases; // each ring's base, its frame's first draw
    while (frame < 2000 && boss.m_nState != 2) {
        if (boss.m_nState == 9 && boss.m_bStateEntered && boss.m_fShotTime + kBossDt > 0.4f)
            expectBases.push_back(DrawPeek().Float(0.0f, 360.0f));
        test::Step(boss, 1, kBossDt);
        ++frame;
        if (boss.m_nState != state) {
            changes.emplace_back(frame, boss.m_nState);
            state = boss.m_nState;
        }
        if (state == 7 && frame == 1) {
            EXPECT_NEAR(boss.m_fStateDuration, length * 0.0015f, 1e-5f);
            EXPECT_NEAR(boss.GetAngle(), AngleFromTo(start, Vector2{320.0f, 240.0f}), 1e-3f);
        }
    }
    ASSERT_GE(changes.size(), 5u);
    // Each state's entry frame, then its per-frame steps.
    int at = 0;
    const int s7 = FramesPast(length * 0.0015f, kBossDt);
    const int s8 = FramesPast(0.2f, kBossDt);
    const int s9 = FramesPast(4.0f, kBossDt);
    const int s10 = FramesPast(BossBoxActionSeconds(7), kBossDt);
    at += 1 + s7;
    EXPECT_EQ(changes[0], std::make_pair(at, 8));
    at += 1 + s8;
    EXPECT_EQ(changes[1], std::make_pair(at, 9));
    at += 1 + s9;
    EXPECT_EQ(changes[2], std::make_pair(at, 10));
    at += 1 + s10;
    EXPECT_EQ(changes[3], std::make_pair(at, 11));
    EXPECT_EQ(changes[4].second, 2);
    // It ran to an edge and looks back into the screen.
    EXPECT_TRUE(boss.GetX() < 55.0f + 300.0f * kBossDt || boss.GetX() > 585.0f - 300.0f * kBossDt);
    EXPECT_EQ(boss.m_nFacing, boss.GetX() < 320.0f ? 2 : 1);

    // Nine rings of two bolts (every 26 frames in the 257 of the 4 s), each at its drawn base.
    const auto bolts = world.ShotsOfType(BL_ENTHUNDER1);
    ASSERT_EQ(bolts.size(), 18u);
    ASSERT_EQ(expectBases.size(), 9u);
    for (size_t k = 0; k < bolts.size(); ++k) {
        SCOPED_TRACE(k);
        const test::ShotRecord& s = *bolts[k];
        EXPECT_NEAR(s.m_Spec.m_fHeading, expectBases[k / 2] + (k % 2 == 0 ? 0.0f : 45.0f), 1e-3f);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 300.0f);
        EXPECT_EQ(s.m_bPlaySound, k % 2 == 0 ? 1 : 0);
        const auto& bolt = dynamic_cast<const Thunder&>(*s.m_pBullet);
        EXPECT_FLOAT_EQ(bolt.m_fTurnRate, 0.0f);
        EXPECT_EQ(bolt.m_nEnergy, 50);
        EXPECT_FLOAT_EQ(bolt.m_fLifetime, 1.2f);
    }
}

TEST_F(Boss02Test, TheRunToAnEdgeGoesEitherWayAndTurnsToFaceTheScreen) {
    struct Row {
        uint32_t draw;
        int facing;
        float heading;
    };
    for (const Row& r : {Row{0, 1, 270.0f}, Row{1, 2, 90.0f}}) {
        SCOPED_TRACE(r.draw);
        Boss02 boss(&world, 1, 1);
        Place(boss, 11, Vector2{320.0f, 240.0f});
        test::DrawNext(1, r.draw);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nFacing, r.facing);
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.heading);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 300.0f);
        // (320 - 55) / 300 or (585 - 320) / 300 s: 0.883 s, the edge passed in the 57th move.
        const int frames = test::StepUntilState(boss, boss.m_nState, 2, 200);
        EXPECT_EQ(frames, 58);
        EXPECT_EQ(boss.m_nFacing, r.facing == 1 ? 2 : 1) << "it looks back into the screen";
    }
}

TEST_F(Boss02Test, MovesUpOrDownTurningBackAtItsBand) {
    for (uint32_t draw : {0u, 1u}) {
        SCOPED_TRACE(draw);
        Boss02 boss(&world, 1, 1);
        Place(boss, 2, Vector2{300.0f, 200.0f});
        test::DrawUntil([&](DrawPeek& p) {
            p.Skip(1);
            return p.Next(1) == draw;
        });
        DrawPeek next;
        const float speed = next.Float(100.0f, 200.0f);
        next.Skip(1);
        const float duration = next.Float(0.5f, 1.0f);
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_FLOAT_EQ(boss.GetSpeed(), speed);
        EXPECT_FLOAT_EQ(boss.GetAngle(), draw == 1 ? 0.0f : 180.0f);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
    }
    Boss02 boss(&world, 1, 1);
    Place(boss, 2, Vector2{300.0f, -1.0f});
    Behave(boss, 1);
    Behave(boss, 1);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f);
    boss.SetY(321.0f);
    Behave(boss, 1);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 0.0f);
}

} // namespace
