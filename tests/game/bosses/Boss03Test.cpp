// The crawler of missions 3 and 13: its entry from the left, the walk and its turns at the
// edges, the missiles and the backing off, the fan and the random drift once the wheel is gone,
// the gun's bursts, the thrown arm, the rolling wheel, and a body that is hurt only once the
// wheel is destroyed.
#include "game/bosses/Boss03.h"
#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using test::Behave;
using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss03Test : public test::BossTest {
protected:
    // A boss past its entry, standing still at the point in the state; the parts' clocks at 0.
    void Place(Boss03& boss, int state, const Vector2& at, int facing = 1) {
        test::Step(boss, 2, kBossDt);
        test::EnterAt(boss, state, at, facing);
        boss.m_fStateTime = 0.0f;
        boss.m_fStateDuration = 1e6f;
        boss.m_fGunTime = boss.m_fArmTime = 0.0f;
        boss.m_nGunMode = boss.m_nArmMode = 0;
        world.ClearRecords();
    }
};

TEST_F(Boss03Test, CrawlsInFromTheLeftOnTheFloorAndWalksTowardTheHero) {
    struct Row {
        int difficulty, body, arm, gun, wheel, score, money;
    };
    for (const Row& r : {Row{1, 7000, 3500, 1500, 5000, 1700, 850},
                         Row{2, 10000, 15000, 10000, 18000, 5300, 2650}}) {
        SCOPED_TRACE(r.difficulty);
        Boss03 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Arm);
        EXPECT_EQ(boss.GetPart(1), &boss.m_Gun);
        EXPECT_EQ(boss.GetPart(2), &boss.m_Wheel);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_Arm.GetMaxHP(), r.arm);
        EXPECT_EQ(boss.m_Gun.GetMaxHP(), r.gun);
        EXPECT_EQ(boss.m_Wheel.GetMaxHP(), r.wheel);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        // Half its 200-pixel width beyond the left edge, looking right.
        EXPECT_FLOAT_EQ(boss.GetX(), -100.0f + 40.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 380.0f);
        EXPECT_EQ(boss.m_nFacing, 2);
        EXPECT_EQ(boss.m_nState, 2);
        EXPECT_NEAR(boss.m_Gun.m_fAngle, 90.0f, 2.0f);
        DrawPeek next;
        const float walk = next.Float(4.0f, 5.0f);
        const int leg = next.Range(45, 100);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.m_nState, 1);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, walk);
        EXPECT_FLOAT_EQ(boss.GetAngle(), 90.0f) << "the hero is to its right";
        EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg));
    }
}

TEST_F(Boss03Test, TheWalkTurnsBackAtItsBoundsWithANewLegSpeedForEachTurn) {
    struct Row {
        Vector2 at;
        float heading;
        int facing;
        int draws;
    };
    const Row rows[] = {
        {{-81, 380}, 90, 2, 1}, {{721, 380}, 270, 1, 1}, {{300, -1}, 180, 1, 1},
        {{300, 386}, 0, 1, 1},  {{-81, 386}, 0, 2, 2},   {{721, -1}, 180, 1, 2},
        {{300, 380}, 45, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << ", " << r.at.y);
        Boss03 boss(&world, 1, 1);
        Place(boss, 1, r.at);
        boss.m_Gun.Kill(1);
        world.ClearRecords();
        boss.SetAngle(45.0f);
        DrawPeek next;
        int leg = 0;
        for (int i = 0; i < r.draws; ++i) leg = next.Range(45, 100);
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.heading);
        EXPECT_EQ(boss.m_nFacing, r.facing);
        if (r.draws > 0) {
            EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg));
        }
    }
}

// The walk ends into the missiles 0.4 s on (26 frames), the backing off 0.6 s after the walk
// and the next walk 1.5 s after it, the one timer running on through the three states.
TEST_F(Boss03Test, FiresThreeMissilesWhileTheWheelLivesThenBacksOff) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss03 boss(&world, 1, 1);
        const Vector2 at{300.0f, 380.0f};
        Place(boss, 1, at, facing);
        boss.m_Gun.Kill(1); // its bursts would draw too
        world.ClearRecords();
        boss.m_fStateDuration = 0.0f;
        Behave(boss, 1);
        ASSERT_EQ(boss.m_nState, 3);
        Behave(boss, 25);
        EXPECT_TRUE(world.shots.empty());
        DrawPeek next;
        const int s0 = next.Range(100, 220);
        const int s1 = next.Range(100, 220);
        const int s2 = next.Range(100, 220);
        const int back = next.Range(20, 60);
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        const Vector2 from = at + Vector2{facing == 2 ? 30.0f : -30.0f, -80.0f};
        test::ExpectShots(
            world, 0,
            {Shot{BL_ENMISSILE1, from, 0.0f, static_cast<float>(s0), 0.0f, 300.0f, 1, 1},
             Shot{BL_ENMISSILE1, from, 90.0f, static_cast<float>(s1), 0.0f, 300.0f, 1, 0},
             Shot{BL_ENMISSILE1, from, 180.0f, static_cast<float>(s2), 0.0f, 300.0f, 1, 0}});
        EXPECT_EQ(world.shots.size(), 3u);
        EXPECT_EQ(boss.m_nState, 4);
        EXPECT_FLOAT_EQ(boss.GetAngle(), facing == 2 ? 270.0f : 90.0f) << "backing away";
        EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(back));
        int action = -1;
        float time = -1.0f;
        boss.GetAnimState(&action, &time);
        EXPECT_EQ(action, 2);
        EXPECT_FLOAT_EQ(time, 26.0f * kBossDt);
        // 0.6 s: the 39th frame of the one timer.
        Behave(boss, 38 - 26);
        EXPECT_EQ(boss.m_nState, 4);
        DrawPeek then;
        const int forth = then.Range(60, 120);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, 5);
        EXPECT_FLOAT_EQ(boss.GetAngle(), facing == 1 ? 270.0f : 90.0f) << "forward again";
        EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(forth));
        // 1.5 s: the 97th frame; with the wheel alive, back to the walk toward the hero.
        Behave(boss, 96 - 39);
        EXPECT_EQ(boss.m_nState, 5);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nState, 2);
        boss.GetAnimState(&action, &time);
        EXPECT_EQ(action, 0);
        EXPECT_FLOAT_EQ(time, 0.0f);
    }
}

TEST_F(Boss03Test, WithoutItsWheelItFiresAFanOfFifteenAndDriftsAnyWay) {
    Boss03 boss(&world, 2, 1);
    const Vector2 at{300.0f, 300.0f};
    Place(boss, 3, at, 1);
    boss.m_Gun.Kill(1);
    boss.m_Wheel.Kill(1);
    world.ClearRecords();
    Behave(boss, 26);
    std::vector<Shot> fan;
    for (int i = 0; i < 15; ++i)
        fan.push_back(Shot{BL_ENMISSILE1, at + Vector2{-30.0f, -80.0f},
                           10.0f * static_cast<float>(i), 300.0f, 0.0f, 300.0f, 1, i == 0 ? 1 : 0});
    ASSERT_EQ(world.shots.size(), 15u);
    test::ExpectShots(world, 0, fan);
    for (const test::ShotRecord& s : world.shots)
        EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*s.m_pBullet).m_fTurnRate, 160.0f);
    Behave(boss, 97 - 26 - 1);
    EXPECT_EQ(boss.m_nState, 5);
    Behave(boss, 1);
    EXPECT_EQ(boss.m_nState, 6);
    DrawPeek next;
    const float walk = next.Float(1.0f, 2.5f);
    const float heading = next.Float(0.0f, 360.0f);
    const int leg = next.Range(45, 100);
    Behave(boss, 1);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_EQ(boss.m_nState, 1);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, walk);
    EXPECT_FLOAT_EQ(boss.GetAngle(), heading);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg));
}

// The hero level with the gun and to its right: its aim stays at 90. After more than a second
// at rest (65 frames), a shot each time the timer passes 0.05 s (4 frames), 21 in a burst.
TEST_F(Boss03Test, TheGunFiresBurstsOfTwentyOneWithTwoFlashesEach) {
    Boss03 boss(&world, 1, 1);
    const Vector2 at{300.0f, 380.0f};
    Place(boss, 1, at, 1);
    const Vector2 gun = at + Vector2{32.0f, 7.0f};
    world.hero.SetPos(Vector2{600.0f, gun.y});
    boss.m_Gun.m_fAngle = 90.0f;
    Behave(boss, 65 + 3);
    EXPECT_TRUE(world.shots.empty());
    EXPECT_EQ(boss.m_nGunMode, 1);
    DrawPeek next;
    std::vector<Shot> burst;
    const Vector2 muzzle = MoveByAngle(gun, 90.0f, 60.0f);
    for (int i = 0; i < 21; ++i)
        burst.push_back(Shot{BL_ENBULLET4A, muzzle,
                             90.0f + static_cast<float>(next.Range(30, 60)) - 45.0f, 240.0f, 0.0f,
                             0.0f, 1, 1});
    Behave(boss, 1 + 20 * 4);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    ASSERT_EQ(world.shots.size(), 21u);
    test::ExpectShots(world, 0, burst);
    EXPECT_EQ(world.CountParticles(SPR_GUNFIRE), 42);
    EXPECT_EQ(boss.m_nGunMode, 0);
    // The next burst after another second and a shot's wait.
    EXPECT_EQ(test::RunUntil(
                  200, [&] { Behave(boss, 1); }, [&] { return world.shots.size() > 21; }),
              65 + 4);
}

TEST_F(Boss03Test, TheGunTurnsTowardTheHeroByItsOffsetEachSecond) {
    Boss03 boss(&world, 1, 1);
    const Vector2 at{300.0f, 380.0f};
    Place(boss, 1, at, 1);
    const Vector2 gun = at + Vector2{32.0f, 7.0f};
    world.hero.SetPos(gun + Vector2{0.0f, -200.0f}); // straight above: 0
    boss.m_Gun.m_fAngle = 90.0f;
    Behave(boss, 1);
    EXPECT_NEAR(boss.m_Gun.m_fAngle, 90.0f - 90.0f * kBossDt, 1e-4f);
}

// Two seconds at rest (the timer passes 2 in the 129th frame), then 1.3 s (84 frames) to the
// throw: 3.3 s at 400 px/s slowing by 80 px/s^2, without steering. The arm flies off, stops,
// is pulled back and rides on its mount again; its clock stands still while it is away.
TEST_F(Boss03Test, ThrowsItsArmEveryThreeSecondsAtRestAndGetsItBack) {
    Boss03 boss(&world, 1, 1);
    const Vector2 at{300.0f, 380.0f};
    Place(boss, 1, at, 1);
    boss.m_Gun.Kill(1);
    world.hero.SetPos(Vector2{100.0f, 100.0f});
    Behave(boss, 129);
    EXPECT_EQ(boss.m_nArmMode, 1);
    EXPECT_FALSE(boss.m_Arm.IsLaunched());
    Behave(boss, 83);
    EXPECT_FALSE(boss.m_Arm.IsLaunched());
    Behave(boss, 1);
    ASSERT_TRUE(boss.m_Arm.IsLaunched());
    EXPECT_EQ(boss.m_nArmMode, 0);
    EXPECT_FLOAT_EQ(boss.m_Arm.m_fLaunchTime, 3.3f);
    EXPECT_FLOAT_EQ(boss.m_Arm.m_fLaunchSpeed, 400.0f);
    EXPECT_FLOAT_EQ(boss.m_Arm.m_fLaunchAccel, -80.0f);
    EXPECT_FLOAT_EQ(boss.m_Arm.m_fTurnRate, 0.0f);
    // Aimed at the hero by then: each 1/64 s closes a tenth of 64ths of the gap.
    const float toHero = AngleFromTo(boss.m_Arm.GetPos(), world.hero.GetPos());
    EXPECT_NEAR(AngleDiff(boss.m_Arm.m_fAngle, toHero), 0.0f, 0.5f);
    // The whole flight, through the parts' own frames; the boss stands still.
    float farthest = 0.0f;
    const int back = test::StepUntil(
        boss, 10 * 64,
        [&] {
            farthest = std::max(farthest, Distance(boss.m_Arm.GetPos(), at));
            return !boss.m_Arm.IsLaunched();
        },
        kBossDt);
    ASSERT_GT(back, 0);
    EXPECT_GT(back, static_cast<int>(3.6f * 64.0f)) << "the throw and the stop";
    EXPECT_GT(farthest, 800.0f) << "far off the screen";
    EXPECT_FLOAT_EQ(boss.m_fArmTime, 0.0f) << "held while the arm was away";
    EXPECT_EQ(boss.m_Arm.m_bAttached, 0);
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(boss.m_Arm.m_bAttached, 1) << "back on its mount";
}

TEST_F(Boss03Test, TheWheelRollsWithTheBodysMotionAcross) {
    struct Row {
        float heading, speed, wheel;
    };
    for (const Row& r : {Row{90, 50, 50}, Row{270, 80, -80}, Row{0, 60, 0}, Row{30, 100, 50}}) {
        SCOPED_TRACE(r.heading);
        Boss03 boss(&world, 1, 1);
        Place(boss, 1, Vector2{300.0f, 300.0f});
        boss.SetAngle(r.heading);
        boss.SetSpeed(r.speed);
        Behave(boss, 1);
        EXPECT_NEAR(boss.m_Wheel.m_fSpeed, r.wheel, 1e-3f);
    }
}

TEST_F(Boss03Test, ItsBodyIsHurtOnlyOnceTheWheelIsGone) {
    struct Row {
        bool arm, gun, wheel;
        bool vulnerable;
    };
    const Row rows[] = {
        {true, true, true, false},  {false, false, true, false}, {true, true, false, true},
        {false, true, false, true}, {false, false, false, true},
    };
    for (const Row& r : rows) {
        Boss03 boss(&world, 1, 1);
        test::Step(boss, 1, kBossDt);
        if (!r.arm) boss.m_Arm.Kill(1);
        if (!r.gun) boss.m_Gun.Kill(1);
        if (!r.wheel) boss.m_Wheel.Kill(1);
        EXPECT_EQ(boss.IsBodyVulnerable() != 0, r.vulnerable) << r.arm << r.gun << r.wheel;
    }
}

} // namespace
