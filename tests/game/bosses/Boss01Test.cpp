// The boss of missions 9 and 19: its entry from above, the turns at the edges, the wander and
// the chase that only a boss with all three parts makes, gun A's spinning bursts, gun B's aimed
// bursts, the body's fan, the launcher's missile, and the body that takes damage once its parts
// are all destroyed.
#include "game/bosses/Boss01.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::Behave;
using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss01Test : public test::BossTest {
protected:
    // A boss past its entry, standing still at the point in the wander (S1) for good.
    void Place(Boss01& boss, const Vector2& at) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, 1, at);
        boss.m_fStateTime = 0.0f;
        boss.m_fStateDuration = 1e6f;
        // The first frame ran the guns' clocks too: back to the start.
        boss.m_fGunATime = boss.m_fGunBTime = boss.m_fGun2Time = boss.m_fFanTime = 0.0f;
        boss.m_GunA.m_fAngle = 0.0f;
        world.ClearRecords();
    }
};

TEST_F(Boss01Test, ComesDownFromJustAboveTheScreenByDifficulty) {
    struct Row {
        int difficulty, body, gunA, gunB, launcher, score, money;
    };
    for (const Row& r : {Row{1, 18000, 7500, 7500, 12000, 4500, 2250},
                         Row{2, 36000, 15000, 15000, 20000, 8600, 4300}}) {
        SCOPED_TRACE(r.difficulty);
        Boss01 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        EXPECT_EQ(boss.GetPartCount(), 3);
        EXPECT_EQ(boss.GetPart(0), &boss.m_GunA);
        EXPECT_EQ(boss.GetPart(1), &boss.m_GunB);
        EXPECT_EQ(boss.GetPart(2), &boss.m_Launcher);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_GunA.GetMaxHP(), r.gunA);
        EXPECT_EQ(boss.m_GunB.GetMaxHP(), r.gunB);
        EXPECT_EQ(boss.m_Launcher.GetMaxHP(), r.launcher);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        // Half of its 120-pixel height above the top, coming down at 40 px/s.
        EXPECT_FLOAT_EQ(boss.GetX(), 520.0f);
        EXPECT_FLOAT_EQ(boss.GetY(), -60.0f + 40.0f * kBossDt);
        EXPECT_EQ(boss.m_nState, 1) << "the first state runs once, in the first frame";
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, 4.0f);
        // The parts ride at their offsets.
        EXPECT_NEAR(boss.m_GunA.GetPos().x, 520.0f - 27.0f, 1e-4f);
        EXPECT_NEAR(boss.m_Launcher.GetPos().y, boss.GetY() + 27.0f, 1e-4f);
    }
}

TEST_F(Boss01Test, TurnsBackAtTheEdgesTheSidesWinning) {
    struct Row {
        Vector2 at;
        float heading; // from heading 45
    };
    const Row rows[] = {
        {{300, -1}, 180}, {{300, 381}, 0},   {{99, 200}, 90},  {{541, 200}, 270},
        {{99, -1}, 90},   {{541, 381}, 270}, {{300, 200}, 45}, {{100, 0}, 45},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << ", " << r.at.y);
        Boss01 boss(&world, 1, 1);
        Place(boss, r.at);
        boss.SetAngle(45.0f);
        Behave(boss, 1);
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.heading);
    }
}

TEST_F(Boss01Test, ChasesTheHeroOnlyWhileAllThreePartsStand) {
    struct Row {
        int state;
        int lost; // part destroyed, -1 none
        int r;    // the move's first draw
        bool chase;
        float heading; // when it does not chase
        bool newAccel;
    };
    const Row rows[] = {
        {2, -1, 1, true, 0, true},   {2, -1, 2, true, 0, true}, {2, 0, 1, false, 180, false},
        {2, 1, 2, false, 0, false},  {3, -1, 1, true, 0, true}, {3, 2, 1, false, 90, true},
        {3, 2, 2, false, 270, true}, {3, 0, 3, true, 0, true},
    };
    world.hero.SetPos(Vector2{100.0f, 400.0f});
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "S" << r.state << " lost " << r.lost << " r " << r.r);
        Boss01 boss(&world, 1, 1);
        Place(boss, Vector2{300.0f, 200.0f});
        if (r.lost >= 0) boss.GetPart(r.lost)->Kill(1);
        boss.SetAccel(7.0f);
        boss.SetState(r.state);
        const int high = r.state == 2 ? 2 : 3;
        test::DrawUntil([&](DrawPeek& p) { return p.Range(1, high) == r.r; });
        DrawPeek next;
        next.Skip(1);
        const float speed = next.Float(40.0f, 60.0f);
        const float accel =
            r.newAccel ? next.Float(r.chase ? 20.0f : 10.0f, r.chase ? 30.0f : 20.0f) : 7.0f;
        const float duration = next.Float(1.5f, 3.0f);
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_EQ(boss.m_nState, 1);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), speed);
        EXPECT_FLOAT_EQ(boss.GetAccel(), accel);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
        const float toHero = AngleFromTo(Vector2{300.0f, 200.0f}, world.hero.GetPos());
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.chase ? toHero : r.heading);
    }
}

TEST_F(Boss01Test, TheWanderEndsIntoAMoveDrawnAfterItsNextDuration) {
    Boss01 boss(&world, 1, 1);
    Place(boss, Vector2{300.0f, 200.0f});
    boss.m_fStateDuration = 4.0f;
    boss.m_fStateTime = 4.0f - kBossDt;
    DrawPeek next;
    const float duration = next.Float(1.5f, 3.0f);
    const int state = next.Range(2, 3);
    Behave(boss, 1);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_EQ(boss.m_nState, state);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, duration);
    EXPECT_FLOAT_EQ(boss.m_fStateTime, 0.0f);
}

// The bursts of the two guns: gun A spins at 220 degrees a second and, after 3 s, fires a pair
// every 0.1 s (7 frames of 1/64 s); gun B follows the hero and, after 5 s, fires a pair every
// 0.2 s (13 frames). Each burst is 40 bullets; each pair leaves 5 px along its own heading.
TEST_F(Boss01Test, TheGunsFireBurstsOfTwentyPairs) {
    world.hero.SetPos(Vector2{100.0f, 400.0f});
    struct Row {
        const char* gun;
        int type;
        int firstFrame, period, restFrames;
    };
    for (const Row& r :
         {Row{"A", BL_ENBULLET2A, 192 + 7, 7, 192}, Row{"B", BL_ENBULLET1A, 320 + 13, 13, 320}}) {
        SCOPED_TRACE(r.gun);
        Boss01 boss(&world, 1, 1);
        const Vector2 at{320.0f, 200.0f};
        Place(boss, at);
        const bool a = r.type == BL_ENBULLET2A;
        GunPart& gun = a ? boss.m_GunA : boss.m_GunB;
        const Vector2 gunPos = at + (a ? Vector2{-27.0f, -27.0f} : Vector2{58.0f, 3.0f});
        const float toHero = AngleFromTo(at, world.hero.GetPos());
        std::vector<Shot> burst;
        for (int pair = 0; pair < 20; ++pair) {
            const int frame = r.firstFrame + pair * r.period;
            const float aim =
                a ? NormalizeAngle(220.0f * static_cast<float>(frame) * kBossDt) : toHero;
            for (float h : {aim + 13.0f, aim - 13.0f})
                burst.push_back(Shot{r.type, MoveByAngle(gunPos, h, 5.0f), h, 300.0f, 0.0f, 0.0f, 1,
                                     h == aim + 13.0f ? 1 : 0});
        }
        int frames = 0;
        const auto shotsOfGun = [&] { return world.ShotsOfType(r.type).size(); };
        while (shotsOfGun() == 0 && frames < 2000) {
            Behave(boss, 1);
            ++frames;
        }
        EXPECT_EQ(frames, r.firstFrame);
        Behave(boss, 19 * r.period);
        ASSERT_EQ(shotsOfGun(), 40u);
        std::vector<Shot> got;
        size_t n = 0;
        for (size_t i = 0; i < world.shots.size(); ++i) {
            if (world.shots[i].m_Spec.m_nType != r.type) continue;
            SCOPED_TRACE(testing::Message() << "bullet " << n);
            const Shot& want = burst[n++];
            const test::ShotRecord& s = world.shots[i];
            EXPECT_NEAR(s.m_Spec.m_vPos.x, want.pos.x, 1e-3f);
            EXPECT_NEAR(s.m_Spec.m_vPos.y, want.pos.y, 1e-3f);
            EXPECT_NEAR(NormalizeAngle(s.m_Spec.m_fHeading), NormalizeAngle(want.heading), 1e-3f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 300.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 0.0f);
            EXPECT_EQ(s.m_bPlaySound, want.sound);
        }
        EXPECT_NEAR(
            NormalizeAngle(gun.m_fAngle),
            a ? NormalizeAngle(220.0f * static_cast<float>(frames + 19 * r.period) * kBossDt)
              : toHero,
            1e-3f);
        // Then the wait, and the next burst.
        Behave(boss, r.restFrames + r.period - 1);
        EXPECT_EQ(shotsOfGun(), 40u);
        Behave(boss, 1);
        EXPECT_EQ(shotsOfGun(), 42u);
    }
}

TEST_F(Boss01Test, TheBodyFiresEightFansOfFiveThenRestsEightSeconds) {
    Boss01 boss(&world, 1, 1);
    const Vector2 at{320.0f, 200.0f};
    Place(boss, at);
    const auto fanShots = [&] { return world.ShotsOfType(BL_ENBULLET4C).size(); };
    // A fan each time the timer passes 0.1 s: every 7 frames.
    EXPECT_EQ(test::RunUntil(
                  100, [&] { Behave(boss, 1); }, [&] { return fanShots() > 0; }),
              7);
    std::vector<Shot> fan;
    for (float h : {230.0f, 250.0f, 270.0f, 310.0f, 290.0f})
        fan.push_back(Shot{BL_ENBULLET4C, at + Vector2{-39.0f, 30.0f}, h, 200.0f, 0.0f, 100.0f, 1,
                           h == 230.0f ? 1 : 0});
    test::ExpectShots(world, 0, fan);
    Behave(boss, 7 * 7);
    EXPECT_EQ(fanShots(), 40u);
    EXPECT_EQ(boss.m_nFanMode, 1);
    // The rest ends once its timer passes 8 s (513 frames), and the next fan comes 7 frames on.
    Behave(boss, 513 + 6);
    EXPECT_EQ(fanShots(), 40u);
    EXPECT_EQ(boss.m_nFanMode, 0);
    Behave(boss, 1);
    EXPECT_EQ(fanShots(), 45u);
}

TEST_F(Boss01Test, TheLauncherAttacksForADrawnTimeEverySevenSeconds) {
    Boss01 boss(&world, 1, 1);
    Place(boss, Vector2{320.0f, 200.0f});
    Behave(boss, 447);
    EXPECT_EQ(boss.m_nGun2Mode, 0);
    DrawPeek next;
    const float duration = next.Float(1.0f, 1.5f);
    Behave(boss, 1);
    EXPECT_EQ(GetRandomCounter(), next.Counter()) << "the only draw of that frame";
    EXPECT_EQ(boss.m_nGun2Mode, 1);
    EXPECT_FLOAT_EQ(boss.m_fGun2Duration, duration);
    EXPECT_EQ(boss.m_Launcher.m_nAnimState, ANIM_IDLE);
    Behave(boss, 1);
    EXPECT_EQ(boss.m_Launcher.m_nAnimState, ANIM_ATTACK);
    EXPECT_EQ(boss.m_Launcher.m_nAttackArg, 1);
    // The attacks are asked for until the drawn time has passed.
    const int frames = test::RunUntil(
        200, [&] { Behave(boss, 1); }, [&] { return boss.m_nGun2Mode == 0; });
    EXPECT_EQ(frames, static_cast<int>(std::ceil(duration * 64.0f)) - 1);
}

// The launcher's missile at the fire time of its animation (0.25 s: the 16th frame of 1/64 s),
// from its mount moved 40 px along the missile's heading: 265 (left), or 95 on a mirrored boss.
TEST_F(Boss01Test, TheLauncherFiresOneMissileAtItsFireTime) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss01 boss(&world, 1, 1);
        const Vector2 at{300.0f, 200.0f};
        test::EnterAt(boss, 1, at, facing);
        boss.m_Launcher.StartAttack(1);
        test::Step(boss.m_Launcher, 15, kBossDt);
        EXPECT_TRUE(world.shots.empty());
        DrawPeek next;
        const int speed = next.Range(100, 150);
        test::Step(boss.m_Launcher, 1, kBossDt);
        const float heading = facing == 1 ? 265.0f : 95.0f;
        const Vector2 mount{facing == 1 ? 2.0f : -2.0f, 29.0f};
        test::ExpectShots(world, 0,
                          {Shot{BL_ENMISSILE1, MoveByAngle(at + mount, heading, 40.0f), heading,
                                static_cast<float>(speed), 0.0f, 100.0f, 1, 1}});
        EXPECT_EQ(world.shots.size(), 1u);
        EXPECT_EQ(world.shots[0].m_pBullet->m_nLayer, boss.m_nLayer);
        // Once per attack; an attack asked for with another value fires nothing.
        test::Step(boss.m_Launcher, 64, kBossDt);
        EXPECT_EQ(world.shots.size(), 1u);
        boss.m_Launcher.StartAttack(2);
        test::Step(boss.m_Launcher, 64, kBossDt);
        EXPECT_EQ(world.shots.size(), 1u);
    }
}

TEST_F(Boss01Test, ItsBodyTakesDamageOnceAllThreePartsAreDestroyedAndADestroyedPartComesLoose) {
    Boss01 boss(&world, 1, 1);
    Place(boss, Vector2{300.0f, 200.0f});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(boss.IsBodyVulnerable()) << i;
        Ship& part = *boss.GetPart(i);
        const Vector2 was = part.GetPos();
        part.Kill(1);
        EXPECT_EQ(dynamic_cast<ShipPart&>(part).m_bAttached, 0);
        boss.SetPos(Vector2{200.0f, 100.0f});
        EXPECT_FLOAT_EQ(part.GetPos().x, was.x) << "it no longer follows the body";
        boss.SetPos(Vector2{300.0f, 200.0f});
    }
    EXPECT_TRUE(boss.IsBodyVulnerable());
    // The dead parts no longer fire: only the body's fan comes.
    Behave(boss, 64 * 8);
    for (const test::ShotRecord& s : world.shots) EXPECT_EQ(s.m_Spec.m_nType, BL_ENBULLET4C);
}

} // namespace
