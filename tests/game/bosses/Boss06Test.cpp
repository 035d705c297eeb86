// The craft of missions 6 and 16: its entry, the spray gun's three sprays, the laser gun's
// single beams and triple volley with the holds they cause, the dashes, the missiles while the
// hero is to its left, the body gun once a gun is lost, the switch to creeping in the frame the
// second gun falls, and a body hurt once both guns are destroyed.
#include "game/bosses/Boss06.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::Behave;
using test::BossBoxActionSeconds;
using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss06Test : public test::BossTest {
protected:
    // A boss past its entry at the point in the state, every clock at 0; its missiles wait.
    void Place(Boss06& boss, int state, const Vector2& at) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, state, at);
        boss.m_fStateTime = 0.0f;
        boss.m_fStateDuration = 1e6f;
        boss.m_fSprayTime = boss.m_fLaserTime = boss.m_fVolleyTime = 0.0f;
        boss.m_fBodyGunTime = 0.0f;
        boss.m_fMissileTime = -1e6f;
        world.ClearRecords();
    }
};

TEST_F(Boss06Test, ComesInFromTheRightAndBeginsItsPatrolAfter16Seconds) {
    struct Row {
        int difficulty, body, spray, laser, score, money;
    };
    for (const Row& r :
         {Row{1, 20000, 10000, 7000, 3700, 1850}, Row{2, 33000, 15000, 13000, 6100, 3050}}) {
        SCOPED_TRACE(r.difficulty);
        Boss06 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_SprayGun);
        EXPECT_EQ(boss.GetPart(1), &boss.m_LaserGun);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_SprayGun.GetMaxHP(), r.spray);
        EXPECT_EQ(boss.m_LaserGun.GetMaxHP(), r.laser);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_FLOAT_EQ(boss.GetX(), 640.0f - 50.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 336.0f);
        boss.m_fSprayTime = -1e6f; // its sprays draw too
        // 1.6 s: the 103rd frame after the entry's.
        Behave(boss, 102);
        EXPECT_EQ(boss.m_nState, 0);
        DrawPeek next;
        const float patrol = next.Float(20.0f, 40.0f);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, 1);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, patrol);
        EXPECT_FLOAT_EQ(boss.m_fStateTime, 0.0f);
    }
}

// The spray leaves 45 px along the gun's aim + 180, every bullet at a + 180 and 300 px/s with
// an acceleration that curls it, by one draw for the whole spray.
TEST_F(Boss06Test, TheSprayGunFiresOneOfThreeCurlingSprays) {
    world.hero.SetPos(Vector2{100.0f, 250.0f});
    for (uint32_t r : {0u, 1u, 2u}) {
        SCOPED_TRACE(r);
        world.ClearRecords();
        Boss06 boss(&world, 1, 1);
        const Vector2 at{500.0f, 250.0f};
        Place(boss, 1, at);
        boss.m_fLaserTime = 1.0f; // no hold
        // The hero due left: the gun points right (90) and sweeps up from the window's middle.
        boss.m_SprayGun.m_fAngle = 90.0f;
        boss.m_bSweepDown = 0;
        boss.m_fSprayTime = 0.2f;
        test::DrawNext(2, r);
        boss.UpdateBehavior(kBossDt);
        EXPECT_FLOAT_EQ(boss.m_fSweepLow, 30.0f);
        EXPECT_FLOAT_EQ(boss.m_fSweepHigh, 150.0f);
        const float a = 90.0f + 100.0f * kBossDt;
        const Vector2 from = MoveByAngle(at + Vector2{-8.0f, 31.0f}, a + 180.0f, 45.0f);
        // Each bullet's acceleration and its direction from a, by the draw.
        struct Curl {
            float accel, turn;
        };
        constexpr Curl kCurls[3][5] = {
            // Pairs curling either way, wider pair by pair.
            {{0.0f, 180.0f}, {40.0f, -160.0f}, {40.0f, 160.0f}, {80.0f, -140.0f}, {80.0f, 140.0f}},
            {{0.0f, 220.0f}, {20.0f, 200.0f}, {40.0f, 180.0f}, {60.0f, 160.0f}, {80.0f, 140.0f}},
            {{0.0f, 140.0f}, {20.0f, 160.0f}, {40.0f, 180.0f}, {60.0f, 200.0f}, {80.0f, 220.0f}},
        };
        std::vector<Shot> spray;
        for (int i = 0; i < 5; ++i) {
            const Curl& c = kCurls[r][i];
            spray.push_back(Shot{r == 0 ? BL_ENBULLET1B : BL_ENBULLET2B, from, a + 180.0f, 300.0f,
                                 a + c.turn, c.accel, 0, i == 0 ? 1 : 0});
        }
        ASSERT_EQ(world.shots.size(), 5u);
        test::ExpectShots(world, 0, spray);
        // Every 0.2 s and a frame (13 frames).
        EXPECT_EQ(
            test::RunUntil(
                100, [&] { boss.UpdateBehavior(kBossDt); }, [&] { return world.shots.size() > 5; }),
            13);
    }
}

// The laser gun turns toward the point away from the hero at 100 degrees a second once it has
// rested a second; a single beam every 3 s (193 frames of 1/64) until the volley's clock passes
// 10 s, then it holds its fire and, at 13 s, fires the triple volley.
TEST_F(Boss06Test, TheLaserGunFiresSingleBeamsThenHoldsForTheTripleVolley) {
    Boss06 boss(&world, 1, 1);
    const Vector2 at{500.0f, 200.0f};
    Place(boss, 1, at);
    world.hero.SetPos(Vector2{100.0f, 200.0f}); // due left: the gun turns to 90
    boss.m_SprayGun.Kill(1);                    // its sprays would crowd the record
    boss.m_fBodyGunTime = -1e6f;
    world.ClearRecords();
    std::vector<int> frames;
    for (int frame = 1; frame <= 1100; ++frame) {
        const size_t had =
            world.ShotsOfType(BL_ENLASER3).size() + world.ShotsOfType(BL_ENLASER1).size();
        Behave(boss, 1);
        if (world.ShotsOfType(BL_ENLASER3).size() + world.ShotsOfType(BL_ENLASER1).size() > had)
            frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{193, 386, 579, 833, 833 + 193}));
    const Vector2 muzzle = MoveByAngle(at + Vector2{-2.0f, 0.0f}, 270.0f, 40.0f);
    const auto singles = world.ShotsOfType(BL_ENLASER3);
    ASSERT_EQ(singles.size(), 4u);
    for (const test::ShotRecord* s : singles) {
        EXPECT_NEAR(s->m_Spec.m_vPos.x, muzzle.x, 1e-3f);
        EXPECT_NEAR(NormalizeAngle(s->m_Spec.m_fHeading), 270.0f, 1e-3f);
        EXPECT_FLOAT_EQ(s->m_Spec.m_fSpeed, 400.0f);
        EXPECT_FLOAT_EQ(s->m_Spec.m_fAccel, 50.0f);
        EXPECT_EQ(s->m_bPlaySound, 1);
        EXPECT_FLOAT_EQ(dynamic_cast<const EnemyLaser&>(*s->m_pBullet).m_fMaxLength, 350.0f);
    }
    const auto volley = world.ShotsOfType(BL_ENLASER1);
    ASSERT_EQ(volley.size(), 3u);
    const float turns[] = {270.0f, 285.0f, 255.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(NormalizeAngle(volley[i]->m_Spec.m_fHeading), turns[i], 1e-3f);
        EXPECT_FLOAT_EQ(volley[i]->m_Spec.m_fSpeed, 500.0f);
        EXPECT_EQ(volley[i]->m_bPlaySound, i == 0 ? 1 : 0);
    }
}

TEST_F(Boss06Test, ItHoldsStillASecondAfterEachBeamWhileTheLaserGunStands) {
    for (bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "laser gun" : "no laser gun");
        Boss06 boss(&world, 1, 1);
        Place(boss, 2, Vector2{500.0f, 100.0f});
        if (!laser) boss.m_LaserGun.Kill(1);
        boss.m_fLaserTime = 0.5f; // half a second after a beam
        boss.SetSpeed(30.0f);
        boss.SetAngle(0.0f);
        boss.SetAccel(100.0f);
        Behave(boss, 1);
        if (laser) {
            EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
            EXPECT_FLOAT_EQ(boss.GetAccel(), 0.0f);
            EXPECT_FLOAT_EQ(boss.GetAngle(), 0.0f) << "nothing else that frame";
        } else {
            EXPECT_FLOAT_EQ(boss.GetSpeed(), 30.0f);
            EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f) << "on down";
            EXPECT_FLOAT_EQ(boss.GetAccel(), 100.0f);
        }
    }
}

// Without a gun the body gun fires: every 1.5 s while the spray gun stands, in every state;
// with both guns gone three shots every 0.5 s.
TEST_F(Boss06Test, TheBodyGunFiresOnceAGunIsLost) {
    world.hero.SetPos(Vector2{100.0f, 300.0f});
    for (int state : {1, 2, 4, 5}) {
        SCOPED_TRACE(state);
        world.ClearRecords();
        Boss06 boss(&world, 1, 1);
        const Vector2 at{400.0f, 200.0f};
        Place(boss, state, at);
        boss.m_LaserGun.Kill(1);
        boss.m_fSprayTime = -1e6f;
        world.ClearRecords();
        EXPECT_EQ(test::RunUntil(
                      200, [&] { Behave(boss, 1); },
                      [&] { return !world.ShotsOfType(BL_ENBULLET4C).empty(); }),
                  97);
        const float hero = NormalizeAngle(AngleFromTo(at, world.hero.GetPos()));
        test::ExpectShots(world, 0,
                          {Shot{BL_ENBULLET4C, at, hero, 600.0f, hero + 180.0f, 350.0f, 0, 1}});
        EXPECT_EQ(world.shots.size(), 1u);
    }
    Boss06 boss(&world, 1, 1);
    const Vector2 at{400.0f, 200.0f};
    Place(boss, 1, at);
    boss.m_LaserGun.Kill(1);
    boss.m_SprayGun.Kill(1);
    world.ClearRecords();
    EXPECT_EQ(test::RunUntil(
                  200, [&] { Behave(boss, 1); }, [&] { return !world.shots.empty(); }),
              33);
    const float hero = NormalizeAngle(AngleFromTo(at, world.hero.GetPos()));
    test::ExpectShots(world, 0,
                      {Shot{BL_ENBULLET4C, at, hero, 600.0f, hero + 180.0f, 350.0f, 0, 1},
                       Shot{BL_ENBULLET4C, at, hero + 135.0f, 100.0f, hero, 350.0f, 0, 0},
                       Shot{BL_ENBULLET4C, at, hero - 135.0f, 100.0f, hero, 350.0f, 0, 0}});
}

TEST_F(Boss06Test, ItFiresTheBodyGunInThePatrolsHoldsWhileTheLaserGunStands) {
    world.hero.SetPos(Vector2{600.0f, 300.0f});
    Boss06 boss(&world, 1, 1);
    Place(boss, 4, Vector2{150.0f, 200.0f});
    boss.m_fSprayTime = -1e6f;
    // A beam every 3 s holds it a second; the body gun's clock runs only in those seconds.
    Behave(boss, 64 * 12);
    EXPECT_FALSE(world.ShotsOfType(BL_ENBULLET4C).empty());
}

TEST_F(Boss06Test, LosingItsSecondGunSendsItCreepingInThatSameFrame) {
    for (int state : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(state);
        Boss06 boss(&world, 1, 1);
        if (state == 0)
            test::Step(boss, 1, kBossDt); // in its first state for 1.6 s
        else
            Place(boss, state, Vector2{400.0f, 200.0f});
        boss.m_SprayGun.Kill(1);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, state);
        boss.m_LaserGun.Kill(1);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, 7);
        EXPECT_FLOAT_EQ(boss.m_fStateTime, kBossDt) << "its first step ran in that frame";
        EXPECT_TRUE(boss.IsBodyVulnerable());
    }
}

TEST_F(Boss06Test, CreepingItHeadsForTheHeroAndCirclesHimOnceInsideItsBoxAndDue) {
    world.hero.SetPos(Vector2{100.0f, 100.0f});
    struct Row {
        Vector2 at;
        float time, duration;
        float turn; // off the hero's direction
        bool redraw;
    };
    const Row rows[] = {
        {{400, 200}, 0.0f, 1.0f, 0.0f, false},  // in the box, not due: toward him
        {{400, 200}, 2.0f, 1.0f, 90.0f, false}, // in the box and due: round him
        {{50, 200}, 2.0f, 1.0f, 0.0f, true},    // outside and due: a new time, toward him
        {{400, 350}, 0.0f, 1.0f, 0.0f, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << ", " << r.at.y << " at " << r.time);
        Boss06 boss(&world, 1, 1);
        Place(boss, 7, r.at);
        boss.m_SprayGun.Kill(1);
        boss.m_LaserGun.Kill(1);
        boss.m_fStateTime = r.time - kBossDt;
        boss.m_fStateDuration = r.duration;
        boss.m_fBodyGunTime = -1e6f;
        DrawPeek next;
        const float duration = r.redraw ? next.Float(1.0f, 4.0f) : r.duration;
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
        const float hero = NormalizeAngle(AngleFromTo(r.at, world.hero.GetPos()));
        EXPECT_NEAR(boss.GetAngle(), hero + r.turn, 1e-3f);
        EXPECT_FLOAT_EQ(boss.GetAccel(), 10.0f);
        // At 100 px/s it stops and starts again.
        boss.SetSpeed(100.0f);
        Behave(boss, 1);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
        EXPECT_FLOAT_EQ(boss.GetAccel(), 0.0f);
    }
}

// Every 5 s while the hero is to its left: the launch action, and 0.7 of the way into it three
// missiles from its bow.
TEST_F(Boss06Test, LaunchesThreeMissilesEveryFiveSecondsWhileTheHeroIsToItsLeft) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "hero to the left" : "hero to the right");
        world.ClearRecords();
        Boss06 boss(&world, 1, 1);
        const Vector2 at{500.0f, 200.0f};
        Place(boss, 1, at);
        boss.m_fMissileTime = 0.0f;
        boss.m_LaserGun.Kill(1);
        boss.m_SprayGun.Kill(1);
        boss.m_fBodyGunTime = -1e6f;
        boss.SetState(7);
        world.hero.SetPos(Vector2{left ? 100.0f : 600.0f, 200.0f});
        Behave(boss, 320);
        EXPECT_EQ(boss.m_nAnimAction, 0);
        Behave(boss, 1);
        if (!left) {
            EXPECT_EQ(boss.m_nAnimAction, 0);
            Behave(boss, 640);
            EXPECT_TRUE(world.shots.empty());
            continue;
        }
        EXPECT_EQ(boss.m_nAnimAction, 1);
        const float length = BossBoxActionSeconds(1);
        const int fire = static_cast<int>(std::ceil(0.7f * length * 64.0f));
        Behave(boss, fire - 1);
        EXPECT_TRUE(world.shots.empty());
        Behave(boss, 1);
        std::vector<Shot> missiles;
        for (int i = 0; i < 3; ++i)
            missiles.push_back(Shot{
                BL_ENMISSILE5, Vector2{at.x - 90.0f, at.y + 30.0f + 10.0f * static_cast<float>(i)},
                270.0f, 80.0f, 0.0f, 50.0f + 30.0f * static_cast<float>(i), 1, i == 0 ? 1 : 0});
        ASSERT_EQ(world.shots.size(), 3u);
        test::ExpectShots(world, 0, missiles);
        for (const test::ShotRecord& s : world.shots)
            EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*s.m_pBullet).m_fTurnRate, 180.0f);
        // The action runs out, and the next launch is 5 s after this one.
        Behave(boss, static_cast<int>(std::ceil(length * 64.0f)) - fire);
        EXPECT_EQ(boss.m_nAnimAction, 0);
        EXPECT_EQ(world.shots.size(), 3u);
    }
}

// The dash left speeds up by 20 px/s^2 of acceleration in every frame: a rate per frame, so
// that a quarter of a second at 120 frames a second builds twice the acceleration of one at 60.
// At the left patrol's edge it turns right.
TEST_F(Boss06Test, TheDashesSpeedUpByAnAccelerationStepPerFrame) {
    for (int fps : {60, 120}) {
        SCOPED_TRACE(fps);
        const float dt = 1.0f / static_cast<float>(fps);
        Boss06 boss(&world, 1, 1);
        Place(boss, 3, Vector2{550.0f, 200.0f});
        boss.SetAccel(0.0f);
        test::Step(boss, fps / 4, dt);
        EXPECT_FLOAT_EQ(boss.GetAccel(), 20.0f * static_cast<float>(fps / 4));
        EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f);
        EXPECT_FLOAT_EQ(boss.m_fLaserTime, 0.0f) << "held during the dash";
        const int frames = test::StepUntil(
            boss, 600, [&] { return boss.m_nState == 4; }, dt);
        ASSERT_GT(frames, 0);
        EXPECT_FLOAT_EQ(boss.GetAngle(), 90.0f);
        EXPECT_GE(boss.m_fStateDuration, 15.0f);
        EXPECT_LE(boss.m_fStateDuration, 23.0f);
    }
}

} // namespace
