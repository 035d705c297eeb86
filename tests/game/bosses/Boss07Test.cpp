// The boss of missions 7 and 17: its entry by difficulty and timeline, the homing gun, the
// sinking shots, the mine run and the turning fan as tables, the parts and their mirroring, and
// which parts keep the body immune.
#include "game/bosses/Boss07.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss07Test : public test::BossTest {};

TEST_F(Boss07Test, EntersByDifficultyAndHaltsAfterItsGlide) {
    struct Row {
        int difficulty, body, fin, gun, score, money;
    };
    for (const Row& r :
         {Row{1, 22000, 8000, 5000, 3500, 1750}, Row{2, 34000, 18000, 10000, 6200, 3100},
          Row{3, 34000, 18000, 10000, 6200, 3100}}) {
        SCOPED_TRACE(r.difficulty);
        Boss07 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        EXPECT_EQ(boss.GetPartCount(), 2);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Fin);
        EXPECT_EQ(boss.GetPart(1), &boss.m_Gun);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_Fin.GetMaxHP(), r.fin);
        EXPECT_EQ(boss.m_Gun.GetHP(), r.gun);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_EQ(boss.m_nFacing, 1);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 50.0f);
        EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f);
        // It glides in from (640, 144) for 1.6 s: the timer passes it in the 103rd step.
        EXPECT_NEAR(boss.GetX(), 640.0f - 50.0f * kBossDt, 1e-3f);
        EXPECT_FLOAT_EQ(boss.GetY(), 144.0f);
        test::Step(boss, 102, kBossDt);
        EXPECT_EQ(boss.m_nState, 0);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.m_nState, 1);
        DrawPeek next;
        const float halt = next.Float(0.3f, 0.5f);
        boss.UpdateBehavior(kBossDt);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, halt);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
        EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
}

TEST_F(Boss07Test, ItsGunFiresAHomingMissileEachSecondUntilItIsDestroyed) {
    world.hero.SetPos(Vector2{100.0f, 300.0f});
    Boss07 boss(&world, 1, 1);
    test::Step(boss, 1, kBossDt); // the entry
    boss.SetSpeed(0.0f);
    EXPECT_EQ(test::StepUntilShot(boss, world, 200), 64) << "the gun's timer passes 1 s";
    const Vector2 gun = boss.GetPos() + Vector2{-21.0f, -16.0f};
    const float aim = AngleFromTo(boss.GetPos(), world.hero.GetPos());
    test::ExpectShots(world, 0, {Shot{BL_ENMISSILE1, gun, aim, 250.0f, 0.0f, 0.0f, 1, 1}});
    const auto* missile = dynamic_cast<const Missile*>(world.shots[0].m_pBullet.get());
    ASSERT_NE(missile, nullptr);
    EXPECT_FLOAT_EQ(missile->m_fTurnRate, 60.0f);
    EXPECT_FLOAT_EQ(boss.m_Gun.m_fAngle, aim);
    EXPECT_EQ(test::StepUntilShot(boss, world, 200), 65);

    // Destroyed, the gun comes loose and falls; it never fires again. The body stays immune
    // while the fin lives, and the fin's death opens it.
    boss.m_Gun.Damage(boss.m_Gun.GetHP(), 1);
    EXPECT_EQ(boss.m_Gun.m_bAttached, 0);
    EXPECT_FLOAT_EQ(boss.m_Gun.GetAccel(), 300.0f);
    test::Step(boss, 200, kBossDt);
    EXPECT_EQ(world.ShotsOfType(BL_ENMISSILE1).size(), 2u);
    EXPECT_GT(boss.m_Gun.GetY(), gun.y + 10.0f);
    EXPECT_EQ(boss.IsBodyVulnerable(), 0);
    boss.m_Fin.Damage(boss.m_Fin.GetHP(), 1);
    EXPECT_EQ(boss.IsBodyVulnerable(), 1);
}

TEST_F(Boss07Test, TheHaltAndTheBackingOffPickTheirNextStates) {
    // The halt ends into itself or the back-off; the back-off, at an edge, into the roam, the
    // run or the fan's wind-up.
    struct Row {
        int state;
        uint32_t draw, of;
        int next;
    };
    for (const Row& r :
         {Row{1, 0, 1, 1}, Row{1, 1, 1, 3}, Row{3, 0, 2, 2}, Row{3, 1, 2, 4}, Row{3, 2, 2, 5}}) {
        SCOPED_TRACE(testing::Message() << "S" << r.state << " draw " << r.draw);
        Boss07 boss(&world, 1, 1);
        boss.m_Gun.Kill(1); // no missiles in the way
        test::EnterAt(boss, r.state, Vector2{30.0f, 200.0f});
        boss.UpdateBehavior(kBossDt); // the entry
        boss.m_fStateTime = 10.0f;
        uint32_t start = GetRandomCounter();
        while (DrawPeek(start).Next(r.of) != r.draw) ++start;
        SetRandomCounter(start);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.next);
        EXPECT_EQ(boss.m_bStateEntered, 0);
        EXPECT_EQ(GetRandomCounter(), start + 1);
    }
}

TEST_F(Boss07Test, BackingOffAfterAHaltAcceleratesAlongItsHeading) {
    // The halt stops the boss but keeps the acceleration following its heading, so the
    // back-off's acceleration pushes it the way it backs.
    Boss07 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    test::EnterAt(boss, 1, Vector2{300.0f, 200.0f});
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(boss.GetAccelFollowsHeading(), 1);
    boss.SetState(3);
    test::Step(boss, 1, kBossDt);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 90.0f) << "facing left, it backs away to the right";
    test::Step(boss, 32, kBossDt);
    EXPECT_NEAR(boss.GetSpeed(), 150.0f + 200.0f * 33.0f * kBossDt, 0.05f);
    EXPECT_NEAR(boss.GetAngle(), 90.0f, 1e-3f);
    EXPECT_NEAR(boss.GetY(), 200.0f, 1e-3f);
}

TEST_F(Boss07Test, RoamingItFiresSinkingTriplesEachSecondAndTurnsBackAtItsBounds) {
    Boss07 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    test::EnterAt(boss, 2, Vector2{300.0f, 200.0f});
    DrawPeek next;
    const float speed = next.Float(350.0f, 500.0f);
    const float heading = next.Float(0.0f, 360.0f);
    const float duration = next.Float(1.0f, 3.0f);
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_FLOAT_EQ(boss.GetSpeed(), speed);
    EXPECT_FLOAT_EQ(boss.GetAngle(), heading);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
    // The shot timer passes 1 s in the 65th step; the boss is held in place to know the point.
    boss.m_fStateDuration = 100.0f;
    test::Behave(boss, 64);
    EXPECT_TRUE(world.shots.empty());
    boss.UpdateBehavior(kBossDt);
    const Vector2 p{300.0f, 200.0f};
    test::ExpectShots(world, 0,
                      {Shot{BL_ENBULLET4B, p, -20.0f, 100.0f, 180.0f, 150.0f, 0, 1},
                       Shot{BL_ENBULLET4B, p, 0.0f, 100.0f, 180.0f, 150.0f, 0, 0},
                       Shot{BL_ENBULLET4B, p, 20.0f, 100.0f, 180.0f, 150.0f, 0, 0}});

    // The bounds: the y turn first, then the x turn, each one draw.
    struct Row {
        Vector2 at;
        float low1, high1, low2, high2; // the last heading drawn is from low2..high2
        int draws;
    };
    for (const Row& r :
         {Row{{300, -1}, 150, 210, 150, 210, 1}, Row{{300, 341}, -30, 30, -30, 30, 1},
          Row{{49, 200}, 60, 120, 60, 120, 1}, Row{{591, 200}, 240, 300, 240, 300, 1},
          Row{{49, -1}, 150, 210, 60, 120, 2}, Row{{591, 341}, -30, 30, 240, 300, 2},
          Row{{300, 200}, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << r.at.x << ", " << r.at.y);
        boss.SetPos(r.at);
        boss.SetAngle(1234.0f);
        boss.m_fShotTime = 0.0f;
        DrawPeek peek;
        float last = 1234.0f;
        if (r.draws >= 1) last = peek.Float(r.low1, r.high1);
        if (r.draws == 2) last = peek.Float(r.low2, r.high2);
        boss.UpdateBehavior(kBossDt);
        EXPECT_FLOAT_EQ(boss.GetAngle(), last);
        EXPECT_EQ(GetRandomCounter(), peek.Counter());
    }
}

TEST_F(Boss07Test, TheRunDropsAMineEveryFifthOfASecondAndEndsPastTheEdge) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss07 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        test::EnterAt(boss, 4, Vector2{320.0f, 150.0f}, facing);
        test::Step(boss, 1, kBossDt);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 500.0f);
        EXPECT_FLOAT_EQ(boss.GetAngle(), facing == 1 ? 270.0f : 90.0f);
        EXPECT_EQ(boss.m_nAnimAction, 1);
        // 0.2 s passes in the 13th step; the mine starts where the boss stands, at rest.
        test::Step(boss, 12, kBossDt);
        EXPECT_TRUE(world.shots.empty());
        const Vector2 at = boss.GetPos();
        test::Step(boss, 1, kBossDt);
        test::ExpectShots(world, 0, {Shot{BL_ENBULLET4A, at, 180.0f, 0.0f, 180.0f, 100.0f, 0, 1}});
        // Past the far edge (x -70 or 710) it turns round and halts.
        ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 1, 200), 0);
        EXPECT_EQ(boss.m_nFacing, facing == 1 ? 2 : 1);
        EXPECT_TRUE(facing == 1 ? boss.GetX() < -70.0f : boss.GetX() > 710.0f);
    }
}

TEST_F(Boss07Test, TheFanTurnsTwelveDegreesAVolleyAndStartsAgainOnTheNextFan) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss07 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        const Vector2 at{320.0f, 200.0f};
        test::EnterAt(boss, 5, at, facing);
        // The wind-up lasts action 2, then the fan fires for 4 s: a volley each 0.4 s (26
        // steps of 1/64 s), nine in all; then the wind-down (action 4), then the roam.
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 6, 200), 1 + 45);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, test::BossBoxActionSeconds(2));
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 7, 400), 1 + 257);
        const auto fans = world.ShotsOfType(BL_ENBULLET4C);
        ASSERT_EQ(fans.size(), 90u);
        const Vector2 from = at + Vector2{facing == 1 ? -70.0f : 70.0f, 30.0f};
        const float base = facing == 1 ? 240.0f : 60.0f;
        std::vector<Shot> first;
        for (int i = 0; i < 10; ++i)
            first.push_back(Shot{BL_ENBULLET4C, from, base + 10.0f * static_cast<float>(i), 300.0f,
                                 0.0f, 0.0f, 1, i == 0 ? 1 : 0});
        test::ExpectShots(world, 0, first);
        // Each later volley turns 12 degrees counter-clockwise.
        for (size_t k = 0; k < fans.size(); ++k)
            EXPECT_NEAR(fans[k]->m_Spec.m_fHeading,
                        base - 12.0f * static_cast<float>(k / 10) +
                            10.0f * static_cast<float>(k % 10),
                        1e-3f);
        EXPECT_EQ(boss.m_nFanOffset, -108);
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 2, 200), 1 + 58);
        // The next fan starts from its base again.
        boss.SetState(6);
        boss.m_fShotTime = 0.0f;
        test::Step(boss, 27, kBossDt);
        EXPECT_EQ(boss.m_nFanOffset, -12);
        EXPECT_NEAR(world.shots.back().m_Spec.m_fHeading, base + 90.0f, 1e-3f);
    }
}

TEST_F(Boss07Test, TheFinAndTheGunRideOnTheBodyWhicheverWayItLooks) {
    Boss07 boss(&world, 1, 1);
    boss.SetPos(Vector2{300.0f, 200.0f});
    for (int facing : {1, 2}) {
        boss.m_nFacing = facing;
        const float side = facing == 1 ? 1.0f : -1.0f;
        EXPECT_EQ(boss.m_Fin.IsMirrored(), facing == 1 ? 0 : 1);
        EXPECT_EQ(boss.m_Gun.IsMirrored(), facing == 1 ? 0 : 1);
        EXPECT_FLOAT_EQ(boss.m_Fin.GetPos().x, 300.0f - 20.0f * side);
        EXPECT_FLOAT_EQ(boss.m_Fin.GetPos().y, 217.0f);
        EXPECT_FLOAT_EQ(boss.m_Gun.GetPos().x, 300.0f - 21.0f * side);
        EXPECT_FLOAT_EQ(boss.m_Gun.GetPos().y, 184.0f);
    }
}

} // namespace
