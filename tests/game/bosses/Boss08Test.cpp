// The floor crawler of missions 8 and 18: its entry and walk, the gun's bursts of pairs, the
// missiles while walking, the wheel and the body's vulnerability, the hop, the charge and the
// laser runs, and the laser run's frame rate: one laser a frame, its sound at a fixed rate.
#include "game/bosses/Boss08.h"
#include "engine/core/Angles.h"
#include "engine/gfx/GC.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss08Test : public test::BossTest {
protected:
    // A boss past its entry, standing at the point in the state (no entry steps: the state
    // runs in the next frame).
    void Place(Boss08& boss, int state, const Vector2& at, int facing = 1) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, state, at, facing);
        boss.m_fStateTime = 0.0f;
        world.ClearRecords();
    }
};

TEST_F(Boss08Test, ComesInOnTheFloorBeyondTheRightEdgeAndWalksTowardTheHero) {
    Boss08 boss(&world, 2, 1);
    EXPECT_EQ(boss.GetEntrySideCount(), 1);
    EXPECT_EQ(boss.GetPart(0), &boss.m_Gun);
    EXPECT_EQ(boss.GetPart(1), &boss.m_Wheel);
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(boss.GetMaxHP(), 27000);
    EXPECT_EQ(boss.m_Gun.GetMaxHP(), 15000);
    EXPECT_EQ(boss.m_Wheel.GetMaxHP(), 9000);
    EXPECT_EQ(boss.m_nScore, 5100);
    EXPECT_EQ(boss.m_nMoney, 2550);
    EXPECT_FLOAT_EQ(boss.m_Gun.m_fAngle, 90.0f);
    // Half its 200-pixel rectangle beyond x 640, at y 430, moving right at 40 for a frame.
    EXPECT_FLOAT_EQ(boss.GetX(), 740.0f + 40.0f * kBossDt);
    EXPECT_FLOAT_EQ(boss.GetY(), 430.0f);
    EXPECT_EQ(boss.m_nState, 2) << "the first state runs once, in the first frame";

    DrawPeek next;
    const float walk = next.Float(4.0f, 5.0f);
    const int leg = next.Range(45, 100);
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_EQ(boss.m_nState, 1);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, walk);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f) << "the hero is to its left";
    EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg));

    // The walk ends into the missile walk, with a new walk time and a leg speed (inside the
    // walking bounds: past x 720 it would also turn back, with a leg speed of its own).
    boss.SetX(500.0f);
    boss.m_fStateTime = walk;
    DrawPeek then;
    const float missiles = then.Float(4.0f, 5.0f);
    const int leg2 = then.Range(45, 100);
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(boss.m_nState, 3);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, missiles);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg2));
    EXPECT_EQ(GetRandomCounter(), then.Counter());
}

TEST_F(Boss08Test, ItsGunFiresElevenPairsAfterEachSecondsWait) {
    Boss08 boss(&world, 1, 1);
    Place(boss, 1, Vector2{400.0f, 430.0f});
    boss.m_fStateDuration = 1000.0f;
    // The hero level with the gun, to its right: the aim stays at 90.
    const Vector2 gun{363.0f, 374.0f};
    world.hero.SetPos(Vector2{600.0f, gun.y});
    ASSERT_FLOAT_EQ(boss.m_Gun.m_fAngle, 90.0f);
    // A second's wait (65 frames) to the burst, whose first pair comes 0.05 s (4 frames) on;
    // the pairs' draws are all the draws there are.
    test::Step(boss, 68, kBossDt);
    EXPECT_TRUE(world.shots.empty());
    DrawPeek next;
    test::Step(boss, 4 * 11, kBossDt);
    EXPECT_EQ(GetRandomCounter(), next.Counter() + 22);
    const Vector2 left = MoveByAngle(gun, 80.0f, 40.0f);
    const Vector2 right = MoveByAngle(gun, 100.0f, 40.0f);
    std::vector<Shot> pairs;
    for (int pair = 0; pair < 11; ++pair) {
        const int a = next.Range(10, 80);
        const int b = next.Range(10, 80);
        pairs.push_back(
            Shot{BL_ENBULLET2B, left, 45.0f + static_cast<float>(a), 240.0f, 0.0f, 0.0f, 1, 1});
        pairs.push_back(
            Shot{BL_ENBULLET2B, right, 45.0f + static_cast<float>(b), 240.0f, 0.0f, 0.0f, 1, 0});
    }
    ASSERT_EQ(world.shots.size(), 22u);
    test::ExpectShots(world, 0, pairs);
    // One flash at each muzzle, the second additive.
    ASSERT_EQ(world.CountParticles(SPR_GUNFIRE), 22);
    EXPECT_EQ(world.particles[0].m_pParticle->m_nBlendMode, GC_BLEND_NORMAL);
    EXPECT_EQ(world.particles[1].m_pParticle->m_nBlendMode, GC_BLEND_ADDITIVE);
    EXPECT_NEAR(world.particles[1].m_pParticle->GetPos().x, right.x, 1e-3f);
    EXPECT_FLOAT_EQ(world.particles[0].m_pParticle->m_fLifetime, 0.1f);
    // Then a second's wait again.
    EXPECT_EQ(test::StepUntilShot(boss, world, 200), 65 + 4 - 3);
}

TEST_F(Boss08Test, TheGunTurnsAtTheRateOfItsAngleOffTheHeroAndIsSilentInTheCharge) {
    Boss08 boss(&world, 1, 1);
    Place(boss, 1, Vector2{400.0f, 430.0f});
    boss.m_fStateDuration = 1000.0f;
    world.hero.SetPos(Vector2{363.0f, 474.0f}); // straight below the gun
    boss.UpdateBehavior(kBossDt);
    EXPECT_NEAR(boss.m_Gun.m_fAngle, 90.0f + 90.0f * kBossDt, 1e-4f);

    Place(boss, 5, Vector2{300.0f, 430.0f});
    boss.m_fGunTime = 0.0f;
    boss.m_nGunMode = 0;
    const float aim = boss.m_Gun.m_fAngle;
    test::Behave(boss, 200);
    EXPECT_TRUE(world.shots.empty());
    EXPECT_FLOAT_EQ(boss.m_Gun.m_fAngle, aim);
    EXPECT_FLOAT_EQ(boss.m_fGunTime, 0.0f);
}

TEST_F(Boss08Test, WalkingItFiresHomingMissilesAndKeepsToItsWalkingBounds) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        Boss08 boss(&world, 1, 1);
        Place(boss, 3, Vector2{300.0f, 430.0f}, facing);
        boss.m_fStateDuration = 100.0f;
        test::Behave(boss, 19);
        EXPECT_TRUE(world.shots.empty()) << "0.3 s pass in the 20th frame";
        DrawPeek next;
        const float spread = next.Float(0.0f, 20.0f);
        boss.UpdateBehavior(kBossDt);
        const float side = facing == 1 ? -1.0f : 1.0f;
        test::ExpectShots(
            world, 0,
            {Shot{BL_ENMISSILE5, Vector2{300.0f + 44.0f * side, 392.0f},
                  (facing == 1 ? 260.0f : 80.0f) + spread, 200.0f, 0.0f, 60.0f, 0, 1}});
        const auto* missile = dynamic_cast<const Missile*>(world.shots[0].m_pBullet.get());
        ASSERT_NE(missile, nullptr);
        EXPECT_FLOAT_EQ(missile->m_fTurnRate, 80.0f);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
    // Walking off past either edge while it fires, it turns back at a leg speed.
    struct Row {
        float x;
        int facing;
        float heading;
    };
    for (const Row& r : {Row{-81.0f, 2, 90.0f}, Row{721.0f, 1, 270.0f}}) {
        Boss08 boss(&world, 1, 1);
        Place(boss, 3, Vector2{r.x, 430.0f}, r.facing == 1 ? 2 : 1);
        boss.m_fStateDuration = 100.0f;
        DrawPeek next;
        const int leg = next.Range(45, 100);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nFacing, r.facing);
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.heading);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(leg));
        EXPECT_EQ(boss.m_nState, 3);
    }
}

TEST_F(Boss08Test, TheWheelRollsWithTheBodyAndItsLossOpensTheBodyWhateverTheGun) {
    Boss08 boss(&world, 1, 1);
    Place(boss, 1, Vector2{400.0f, 430.0f});
    boss.m_fStateDuration = 1000.0f;
    boss.SetAngle(270.0f);
    boss.SetSpeed(80.0f);
    test::Step(boss, 1, kBossDt);
    EXPECT_NEAR(boss.m_Wheel.m_fSpeed, -80.0f, 1e-3f);
    EXPECT_EQ(boss.IsBodyVulnerable(), 0);
    boss.m_Wheel.Damage(boss.m_Wheel.GetHP(), 1);
    EXPECT_TRUE(boss.m_Gun.IsAlive());
    EXPECT_EQ(boss.IsBodyVulnerable(), 1);
    EXPECT_EQ(boss.m_Wheel.m_bAttached, 0);
}

TEST_F(Boss08Test, WithoutItsWheelItHopsUnderGravityForGood) {
    struct Row {
        float heroX;
        float low, high;
    };
    for (const Row& r : {Row{120.0f, 290.0f, 355.0f}, Row{600.0f, 10.0f, 80.0f}}) {
        SCOPED_TRACE(r.heroX);
        world.hero.SetPos(Vector2{r.heroX, 300.0f});
        Boss08 boss(&world, 1, 1);
        Place(boss, 2, Vector2{400.0f, 430.0f});
        boss.m_Wheel.Kill(1);
        DrawPeek next;
        const float duration = next.Float(1.0f, 2.0f);
        const float heading = next.Float(r.low, r.high);
        const int speed = next.Range(100, 150);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_EQ(boss.m_nState, 1);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
        EXPECT_FLOAT_EQ(boss.GetAngle(), heading);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), static_cast<float>(speed));
        EXPECT_FLOAT_EQ(boss.GetAccel(), 80.0f);
        EXPECT_FLOAT_EQ(boss.GetAccelAngle(), 180.0f);
        EXPECT_EQ(boss.GetAccelFollowsHeading(), 0);
        // The hop's end leads to the drift before the next attack.
        boss.m_fStateTime = duration;
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, 4);
    }
}

TEST_F(Boss08Test, TheDriftPicksTheChargeTheLaserOrAHop) {
    struct Row {
        int low, high; // the class of RandomRange(0, 50)
        int facing;
        int next;
    };
    for (const Row& r :
         {Row{31, 50, 1, 5}, Row{31, 50, 2, 5}, Row{11, 30, 1, 6}, Row{0, 10, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << r.low << ".." << r.high << " facing " << r.facing);
        Boss08 boss(&world, 1, 1);
        Place(boss, 4, Vector2{300.0f, 200.0f}, r.facing);
        boss.m_Wheel.Kill(1);
        boss.SetSpeed(60.0f);
        boss.SetAccel(80.0f);
        boss.m_fStateTime = 10.0f;
        boss.m_fStateDuration = 1.0f;
        test::DrawUntil([&](DrawPeek& p) {
            const int v = p.Range(0, 50);
            return v >= r.low && v <= r.high;
        });
        const uint32_t c = GetRandomCounter();
        DrawPeek next(c + 1);
        const float charge = next.Float(1.0f, 2.0f);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.next);
        EXPECT_FLOAT_EQ(boss.m_fStateTime, 0.0f);
        if (r.next == 5) {
            const float along = r.facing == 1 ? 270.0f : 90.0f;
            EXPECT_FLOAT_EQ(boss.GetAngle(), along);
            EXPECT_FLOAT_EQ(boss.GetAccelAngle(), along);
            EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
            EXPECT_FLOAT_EQ(boss.GetAccel(), 300.0f);
            EXPECT_FLOAT_EQ(boss.m_fStateDuration, charge);
            EXPECT_EQ(GetRandomCounter(), c + 2);
        } else {
            EXPECT_FLOAT_EQ(boss.GetSpeed(), r.next == 6 ? 0.0f : 60.0f);
            EXPECT_FLOAT_EQ(boss.GetAccel(), r.next == 6 ? 0.0f : 80.0f);
            EXPECT_EQ(GetRandomCounter(), c + 1);
        }
    }
}

TEST_F(Boss08Test, TheChargeEndsPastTheEdgeAndLeavesItsAccelerationSet) {
    Boss08 boss(&world, 1, 1);
    Place(boss, 4, Vector2{300.0f, 330.0f});
    boss.m_Wheel.Kill(1);
    boss.SetAngle(270.0f);
    boss.SetAccelAngle(270.0f);
    boss.SetAccel(300.0f);
    boss.SetAccelFollowsHeading(0);
    boss.SetState(5);
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 4, 200), 0);
    EXPECT_LT(boss.GetX(), -80.0f + 0.1f * 300.0f);
    EXPECT_EQ(boss.m_nFacing, 2);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 90.0f);
    EXPECT_GE(boss.m_fStateDuration, 4.0f);
    EXPECT_FLOAT_EQ(boss.GetAccel(), 300.0f) << "it stays set, pulling the boss back left";
    // Held at the left edge by its own bounds, it stays in play.
    test::Step(boss, 64 * 4, kBossDt);
    EXPECT_GT(boss.GetX(), -120.0f);
}

// The laser: seven runs of action 5 (1 s), one laser in every frame after the first 0.4 s of
// each, from (x - 57, y - 34) facing left; the laser's sound at most once every 0.1 s.
struct LaserRuns {
    int lasers = 0;
    int sounds = 0;
};

LaserRuns RunTheLaser(test::RecordingWorld& world, float dt) {
    Boss08 boss(&world, 1, 1);
    test::Step(boss, 1, dt);
    boss.m_Wheel.Kill(1);
    boss.m_Gun.Kill(1);
    boss.SetPos(Vector2{400.0f, 200.0f});
    boss.SetState(6);
    boss.m_fStateTime = 0.0f;
    world.ClearRecords();
    while (boss.m_nState == 6) boss.UpdateBehavior(dt);
    while (boss.m_nState == 7) boss.UpdateBehavior(dt);
    EXPECT_EQ(boss.m_nState, 2);
    EXPECT_EQ(boss.m_nLaserRuns, 0);
    const auto lasers = world.ShotsOfType(BL_ENLASER4);
    EXPECT_EQ(lasers.size(), world.shots.size());
    if (!lasers.empty()) {
        const Shot first{
            BL_ENLASER4, Vector2{343.0f, 166.0f}, 270.0f, 230.0f, 270.0f, 230.0f, 1, 1};
        test::ExpectShots(world, 0, {first});
    }
    return LaserRuns{static_cast<int>(lasers.size()), world.CountSounds(SND_LASER)};
}

TEST_F(Boss08Test, LaserRunsAddALaserEachFrameAndSoundAtAFixedRate) {
    const LaserRuns at64 = RunTheLaser(world, 1.0f / 64.0f);
    EXPECT_EQ(at64.lasers, 7 * 40) << "frames 26 to 65 of each 65-frame run";
    EXPECT_EQ(at64.sounds, 7 * 6);
    const LaserRuns at128 = RunTheLaser(world, 1.0f / 128.0f);
    EXPECT_EQ(at128.lasers, 7 * 78) << "twice the frames, twice the lasers";
    EXPECT_EQ(at128.sounds, 7 * 6) << "the sound keeps its rate";
}

TEST_F(Boss08Test, TheBodyShowsTheActionOfItsState) {
    Boss08 boss(&world, 1, 1);
    boss.m_fStateTime = 0.25f;
    const int actions[] = {0, 0, 0, 2, 0, 2, 4, 5};
    for (int state = 0; state < 8; ++state) {
        boss.m_nState = state;
        int action = -1;
        float time = -1.0f;
        boss.GetAnimState(&action, &time);
        EXPECT_EQ(action, actions[state]) << state;
        EXPECT_FLOAT_EQ(time, 0.25f);
    }
}

} // namespace
