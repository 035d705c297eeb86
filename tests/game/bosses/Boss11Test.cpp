// The last boss: its entry (hit points whatever the difficulty, the enemy's reward), the roam
// and its choices, the run's spray, the fountain on the floor and the double long laser as
// tables, and its body open to damage from the start.
#include "game/bosses/Boss11.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss11Test : public test::BossTest {};

TEST_F(Boss11Test, EntersWithAHundredAndFiftyThousandHitPointsWorthTheEnemysReward) {
    for (int difficulty : {1, 2}) {
        Boss11 boss(&world, difficulty, 1);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        EXPECT_EQ(boss.GetPartCount(), 0);
        EXPECT_EQ(boss.IsBodyVulnerable(), 1);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), 150000);
        EXPECT_EQ(boss.m_nScore, 100);
        EXPECT_EQ(boss.m_nMoney, 100);
        EXPECT_EQ(boss.m_nFacing, 2);
        EXPECT_FLOAT_EQ(boss.GetX(), -20.0f + 200.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 288.0f);
        // 0.8 s in, straight to the run across: it looks right, so it heads left first.
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 2, 100), 52);
        // The change of state shows one frame before the new state's entry runs, so heading and
        // speed need one more step.
        test::Step(boss, 1, kBossDt);
        EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 300.0f);
    }
}

TEST_F(Boss11Test, RoamingItShootsAtTheHeroAndThenDivesRunsOrRises) {
    Boss11 boss(&world, 1, 1);
    const Vector2 at{320.0f, 200.0f};
    test::EnterAt(boss, 1, at);
    // The peek reads the generator's coming values without using them up, so they must be taken in
    // the order in which the boss draws them: speed, heading, duration.
    DrawPeek next;
    const float speed = next.Float(300.0f, 350.0f);
    const float heading = next.Float(0.0f, 360.0f);
    const float duration = next.Float(1.0f, 2.0f);
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_FLOAT_EQ(boss.GetSpeed(), speed);
    EXPECT_FLOAT_EQ(boss.GetAngle(), heading);
    EXPECT_FLOAT_EQ(boss.GetAccel(), 100.0f);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
    boss.m_fStateDuration = 100.0f;
    test::Behave(boss, 19);
    EXPECT_TRUE(world.shots.empty()) << "0.3 s pass in the 20th step";
    boss.UpdateBehavior(kBossDt);
    // The aim is taken from the ship's centre, although the bullet starts 70 below it. Behave does
    // not move the ship, so its centre is still the starting point.
    const float aim = AngleFromTo(at, world.hero.GetPos());
    test::ExpectShots(world, 0,
                      {Shot{BL_ENBULLET4C, Vector2{320.0f, 270.0f}, aim, 70.0f, 0.0f, 0.0f, 1, 1}});
    for (uint32_t draw : {0u, 1u, 2u}) {
        test::EnterAt(boss, 1, at);
        // The roam's entry makes draws of its own, so it has to run before the counter is chosen
        // below, or it would use up the wanted draw.
        boss.UpdateBehavior(kBossDt);
        boss.m_fStateTime = 10.0f;
        // Looks for a counter whose first draw is the wanted one. Next(2) must be able to give 2
        // as well as 0 and 1, or the last search would not end. Draws 0, 1 and 2 lead to states 8,
        // 2 and 6.
        uint32_t c = GetRandomCounter();
        while (DrawPeek(c).Next(2) != draw) ++c;
        SetRandomCounter(c);
        boss.UpdateBehavior(kBossDt);
        const int states[] = {8, 2, 6};
        EXPECT_EQ(boss.m_nState, states[draw]) << "never a fifth state";
    }
}

TEST_F(Boss11Test, TheRunSpraysShotsUpAndDownAndEndsPastTheEdge) {
    Boss11 boss(&world, 1, 1);
    test::EnterAt(boss, 4, Vector2{600.0f, 200.0f}, 1);
    test::Step(boss, 1, kBossDt);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 400.0f);
    EXPECT_EQ(boss.m_nAnimAction, 2);
    test::Step(boss, 16, kBossDt);
    EXPECT_TRUE(world.shots.empty()) << "0.25 s pass in the 17th step";
    // Read before the firing step, because the shots leave from where the ship stood before it
    // moved. At a speed of 400 one step covers 6.25, far more than the 1e-3 allowed for a point.
    const Vector2 p = boss.GetPos();
    DrawPeek next;
    // Angles run clockwise from 0, straight up, so each range spreads 30 degrees to either side of
    // straight up or straight down. The upper heading is drawn first.
    const float up = next.Float(-30.0f, 30.0f);
    const float down = next.Float(150.0f, 210.0f);
    test::Step(boss, 1, kBossDt);
    const Vector2 top{p.x, p.y - 60.0f};
    const Vector2 bottom{p.x, p.y + 60.0f};
    ASSERT_EQ(world.shots.size(), 4u);
    test::ExpectShots(world, 0,
                      {Shot{BL_ENBULLET3B, top, 0.0f, 80.0f, 0.0f, 100.0f, 1, 1},
                       Shot{BL_ENBULLET3B, bottom, 180.0f, 80.0f, 180.0f, 100.0f, 1, 0},
                       Shot{BL_ENBULLET3B, top, up, 40.0f, up, 50.0f, 1, 1},
                       Shot{BL_ENBULLET3B, bottom, down, 40.0f, down, 50.0f, 1, 0}});
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 1, 200), 0);
    EXPECT_LT(boss.GetX(), 0.0f);
    EXPECT_EQ(boss.m_nFacing, 2);
}

TEST_F(Boss11Test, OnTheFloorItThrowsUpAFountainOfTenPairs) {
    Boss11 boss(&world, 1, 1);
    test::EnterAt(boss, 6, Vector2{100.0f, 100.0f});
    test::Step(boss, 1, kBossDt);
    EXPECT_NEAR(boss.GetAngle(), AngleFromTo(Vector2{100.0f, 100.0f}, Vector2{320.0f, 420.0f}),
                1e-3f);
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 7, 200), 0);
    EXPECT_GT(boss.GetY(), 340.0f);
    test::Step(boss, 1, kBossDt);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
    // The ship is at rest, so this point holds for the whole fountain. 19 steps (0.297 s) bring no
    // shot; the 20th (0.3125 s) brings them all.
    const Vector2 p = boss.GetPos();
    test::Behave(boss, 19);
    ASSERT_TRUE(world.shots.empty());
    // Each bullet draws its type, its heading and its speed, the left one of a pair first.
    DrawPeek next;
    std::vector<Shot> rows;
    for (int i = 0; i < 20; ++i) {
        const bool left = i % 2 == 0;
        const int type = next.Range(BL_ENBULLET3A, BL_ENBULLET3C);
        // Only the chosen side of the conditional is evaluated, so a bullet takes one heading
        // draw. Left headings centre on 355 and right ones on 5, a mirrored lean outwards; 380 is
        // the same direction as 20.
        const float heading = left ? next.Float(330.0f, 380.0f) : next.Float(-20.0f, 30.0f);
        const float speed = next.Float(400.0f, 550.0f);
        // The acceleration of 300 towards 180 degrees, with the follows flag off, pulls down
        // whatever the heading. Only the first row has the sound flag.
        rows.push_back(Shot{type, Vector2{p.x + (left ? -50.0f : 50.0f), p.y - 30.0f}, heading,
                            speed, 180.0f, 300.0f, 0, i == 0 ? 1 : 0});
    }
    boss.UpdateBehavior(kBossDt);
    ASSERT_EQ(world.shots.size(), 20u);
    test::ExpectShots(world, 0, rows);
    // Equal counters rule out any draw beyond those of the rows. At 64 steps a second 0.9 s takes
    // 58 steps (57.6 rounded up), and 20 of them are already gone.
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    // Until action 4 (0.9 s) is over, then the roam.
    EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 100), 58 - 20);
}

TEST_F(Boss11Test, RisenItFiresTheDoubleLongLaserOnce) {
    Boss11 boss(&world, 1, 1);
    test::EnterAt(boss, 8, Vector2{300.0f, 300.0f});
    test::Step(boss, 1, kBossDt);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 0.0f);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 500.0f);
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 9, 200), 0);
    EXPECT_LE(boss.GetY(), 80.0f);
    test::Step(boss, 1, kBossDt);
    const Vector2 p = boss.GetPos();
    const float aim = AngleFromTo(p, world.hero.GetPos());
    DrawPeek next;
    // One draw serves the pair: the first laser goes straight at the hero, the second up to 15
    // degrees to either side of that line.
    const float spread = next.Float(-15.0f, 15.0f);
    boss.UpdateBehavior(kBossDt);
    ASSERT_EQ(world.shots.size(), 2u);
    const Vector2 from{p.x, p.y + 70.0f};
    test::ExpectShots(world, 0,
                      {Shot{BL_ENLASER1, from, aim, 1500.0f, 0.0f, 0.0f, 1, 1},
                       Shot{BL_ENLASER1, from, aim + spread, 1500.0f, 0.0f, 0.0f, 1, 1}});
    for (const test::ShotRecord& s : world.shots) {
        const auto* laser = dynamic_cast<const EnemyLaser*>(s.m_pBullet.get());
        ASSERT_NE(laser, nullptr);
        EXPECT_FLOAT_EQ(laser->m_fTickTimer, 0.26f);
        EXPECT_FLOAT_EQ(laser->m_fMaxLength, 500.0f);
        EXPECT_GE(laser->m_fTickTimer, laser->m_fTickInterval) << "it hurts in its first frame";
    }
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    test::Step(boss, 30, kBossDt);
    EXPECT_EQ(world.shots.size(), 2u);
    // 64 steps are exactly 1 s and the state ends only in the 65th, once that time is exceeded.
    // The firing update and the 30 steps after it are already spent, which leaves 34.
    EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 100), 65 - 31) << "action 5: 1 s";
}

} // namespace
