// The fortress of missions 5 and 15: the rise at a speed set every frame, the weapons period
// that opens with every timer due, the barrage by difficulty, facing and the parts lost, the
// laser turret's band, the bubble turret's two shots, the gun's sweep and its window past 360,
// the sinking with its stones, and the change of sides.
#include "game/bosses/Boss05.h"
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

class Boss05Test : public test::BossTest {
protected:
    // A boss past its entry, risen and fighting at the point (S2 for good), every weapon's
    // clock at 0 and the gun's window still unset.
    void Place(Boss05& boss, const Vector2& at, int facing = 1) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, 2, at, facing);
        boss.m_fStateTime = 0.0f;
        boss.m_fStateDuration = 1e6f;
        boss.m_bWeaponsOn = 1;
        boss.m_fLaserTime = boss.m_fBubbleTime = boss.m_fBarrageTime = 0.0f;
        boss.m_fGunShotTime = boss.m_fGunCycleTime = 0.0f;
        world.ClearRecords();
    }
};

TEST_F(Boss05Test, RisesFromBelowTheFloorAtASpeedSetEveryFrameThenFights) {
    struct Row {
        int difficulty, body, laser, bubble, gun, score, money;
    };
    for (const Row& r : {Row{1, 12000, 7000, 7000, 8000, 3400, 1700},
                         Row{2, 20000, 20000, 20000, 15000, 5300, 2650}}) {
        SCOPED_TRACE(r.difficulty);
        world.ClearRecords();
        Boss05 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_LaserTurret);
        EXPECT_EQ(boss.GetPart(1), &boss.m_BubbleTurret);
        EXPECT_EQ(boss.GetPart(2), &boss.m_Gun);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_LaserTurret.GetMaxHP(), r.laser);
        EXPECT_EQ(boss.m_BubbleTurret.GetMaxHP(), r.bubble);
        EXPECT_EQ(boss.m_Gun.GetMaxHP(), r.gun);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_FLOAT_EQ(boss.GetX(), 540.0f);
        EXPECT_FLOAT_EQ(boss.GetY(), 720.0f);
        // 0.2 s below (13 frames), then up at 50 px/s, set anew each frame so that its
        // acceleration of 10 adds only one frame's worth: 285 px in 365 frames.
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 100, kBossDt), 13);
        const float step = (50.0f + 10.0f * kBossDt) * kBossDt;
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 2, 1000, kBossDt),
                  static_cast<int>(std::ceil(285.0f / step)) + 1);
        EXPECT_NEAR(boss.GetY(), 435.0f, step);
        EXPECT_TRUE(world.shots.empty()) << "nothing while it rises";
        // The first frame of the fight: the barrage at once (its timer began at 5); the next
        // frame the bubble and, with the hero within 100 px of the laser turret's height, the
        // beam.
        world.hero.SetPos(Vector2{120.0f, boss.GetY() - 124.0f + 99.0f});
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.m_bWeaponsOn, 1);
        EXPECT_FALSE(world.ShotsOfType(BL_ENMISSILE7).empty());
        EXPECT_TRUE(world.ShotsOfType(BL_ENBULLET3C).empty());
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(world.ShotsOfType(BL_ENBULLET3C).size(), 1u);
        EXPECT_EQ(world.ShotsOfType(BL_ENLASER3).size(), r.difficulty == 1 ? 1u : 2u);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
        EXPECT_FALSE(boss.IsBodyVulnerable());
    }
}

// The barrage as the rows list it: d + 2 rounds of three missiles, then a big missile or a
// spray of 2 x dead + 1 bullets, then at difficulty 2 four beams at the hero. Its draws, in
// order: each round's middle turn rate, the choice, each spray bullet's acceleration then
// speed, each beam's turn.
std::vector<Shot> Barrage(DrawPeek& next, const Vector2& p, int d, int dead, int facing, float hero,
                          std::vector<float>& turns) {
    const float dir = facing == 2 ? -1.0f : 1.0f;
    const float df = static_cast<float>(d);
    const float dd = static_cast<float>(dead);
    const auto at = [&](float x, float y) { return p + Vector2{x * dir, y}; };
    std::vector<Shot> shots;
    for (int i = 0; i <= d + 1; ++i) {
        const float fi = static_cast<float>(i);
        shots.push_back(Shot{BL_ENMISSILE7, at(35, -40), 180 + 90 * dir, df * (60 + 80 * dd), 0,
                             30 + 50 * fi, 1, i == 0 ? 1 : 0});
        turns.push_back(50.0f);
        shots.push_back(Shot{BL_ENMISSILE7, at(55, -120), 180 + 90 * dir, df * (100 + 90 * dd), 0,
                             10 + 50 * fi, 1, 0});
        turns.push_back(next.Float(30.0f, 140.0f));
        shots.push_back(Shot{BL_ENMISSILE7, at(45, -180), 180 + 120 * dir, df * (50 + 100 * dd), 0,
                             40 + 50 * fi, 1, 0});
        turns.push_back(30.0f + 10.0f * dd);
    }
    if (next.Next(2) == 0) {
        shots.push_back(
            Shot{BL_ENMISSILE3, at(40, -220), 180 + 155 * dir, 500 + 70 * dd, 0, 80, 1, 1});
        turns.push_back(170.0f);
    } else {
        for (int k = 0; k < 2 * dead + 1; ++k) {
            const float fk = static_cast<float>(k);
            const float accel = next.Float(5.0f, 20.0f);
            const float speed = next.Float(10.0f, 80.0f);
            shots.push_back(Shot{BL_ENBULLET4B, at(40, -180), 180 + (125 + 10 * fk) * dir, speed,
                                 180 - (85 + 10 * fk) * dir, accel, 0, k == 0 ? 1 : 0});
            turns.push_back(0.0f);
        }
    }
    if (d > 1) {
        const float lift = 50.0f * (df + 2.0f);
        shots.push_back(
            Shot{BL_ENLASER3, at(35, -40), hero + next.Float(0, 20), 300, 0, lift + 30, 1, 0});
        shots.push_back(
            Shot{BL_ENLASER1, at(55, -120), hero + next.Float(0, 30), 350, 0, lift + 10, 1, 0});
        shots.push_back(
            Shot{BL_ENLASER2, at(45, -180), hero - next.Float(0, 20), 400, 0, lift + 40, 1, 0});
        shots.push_back(
            Shot{BL_ENLASER4, at(40, -220), hero - next.Float(0, 30), 320, 0, 80, 1, 1});
        for (int k = 0; k < 4; ++k) turns.push_back(0.0f);
    }
    return shots;
}

TEST_F(Boss05Test, TheBarrageGrowsWithThePartsLostAndTheDifficulty) {
    for (int d : {1, 2})
        for (int dead = 0; dead <= 3; ++dead)
            for (int facing : {1, 2})
                for (uint32_t choice : {0u, 1u}) {
                    SCOPED_TRACE(testing::Message() << "d " << d << " dead " << dead << " facing "
                                                    << facing << " choice " << choice);
                    world.ClearRecords();
                    Boss05 boss(&world, d, 1);
                    const Vector2 at{facing == 1 ? 540.0f : 100.0f, 435.0f};
                    Place(boss, at, facing);
                    for (int i = 0; i < dead; ++i) boss.GetPart(i)->Kill(1);
                    world.ClearRecords();
                    boss.m_fBarrageTime = 100.0f;
                    // The choice comes after the rounds' turn rates.
                    test::DrawUntil([&](DrawPeek& p) {
                        p.Skip(static_cast<uint32_t>(d + 2));
                        return (p.Next(2) == 0) == (choice == 0);
                    });
                    DrawPeek next;
                    const float hero = NormalizeAngle(AngleFromTo(at, world.hero.GetPos()));
                    std::vector<float> turns;
                    const std::vector<Shot> want = Barrage(next, at, d, dead, facing, hero, turns);
                    Behave(boss, 1);
                    EXPECT_EQ(GetRandomCounter(), next.Counter());
                    ASSERT_EQ(world.shots.size(), want.size());
                    test::ExpectShots(world, 0, want);
                    for (size_t i = 0; i < want.size(); ++i) {
                        const Bullet& b = *world.shots[i].m_pBullet;
                        if (const auto* m = dynamic_cast<const Missile*>(&b)) {
                            EXPECT_FLOAT_EQ(m->m_fTurnRate, turns[i]) << i;
                        }
                        if (const auto* l = dynamic_cast<const EnemyLaser*>(&b)) {
                            const int type = want[i].type;
                            EXPECT_FLOAT_EQ(l->m_fMaxLength,
                                            type == BL_ENLASER1 || type == BL_ENLASER4 ? 300.0f
                                                                                       : 200.0f);
                        }
                    }
                    EXPECT_FLOAT_EQ(boss.m_fBarrageTime, 0.0f);
                }
}

TEST_F(Boss05Test, TheBarrageComesSoonerForEachPartLost) {
    struct Row {
        int d, dead, frames;
    };
    const Row rows[] = {{1, 0, 257}, {1, 1, 212}, {1, 2, 167}, {1, 3, 122},
                        {2, 0, 257}, {2, 1, 193}, {2, 2, 129}, {2, 3, 65}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "d " << r.d << " dead " << r.dead);
        world.ClearRecords();
        Boss05 boss(&world, r.d, 1);
        Place(boss, Vector2{540.0f, 435.0f});
        for (int i = 0; i < r.dead; ++i) boss.GetPart(i)->Kill(1);
        boss.m_fLaserTime = boss.m_fBubbleTime = -1000.0f;
        world.ClearRecords();
        EXPECT_EQ(test::RunUntil(
                      400, [&] { Behave(boss, 1); },
                      [&] { return !world.ShotsOfType(BL_ENMISSILE7).empty(); }),
                  r.frames);
    }
}

TEST_F(Boss05Test, TheLaserTurretFiresOnlyWhileTheHeroIsWithinItsBand) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        Boss05 boss(&world, 1, 1);
        const Vector2 at{facing == 1 ? 540.0f : 100.0f, 435.0f};
        Place(boss, at, facing);
        const Vector2 turret = at + Vector2{facing == 1 ? -31.0f : 31.0f, -124.0f};
        boss.m_fBubbleTime = -1000.0f;
        boss.m_fBarrageTime = -1000.0f;
        boss.m_Gun.Kill(1);
        world.ClearRecords();
        world.hero.SetPos(Vector2{320.0f, turret.y - 100.0f});
        Behave(boss, 64 * 10);
        EXPECT_TRUE(world.shots.empty()) << "100 px off is outside";
        // The timer ran on: the beam comes at once once he is inside.
        world.hero.SetPos(Vector2{320.0f, turret.y + 99.0f});
        Behave(boss, 1);
        const float dir = facing == 1 ? 1.0f : -1.0f;
        test::ExpectShots(world, 0,
                          {Shot{BL_ENLASER3, turret + Vector2{-40.0f * dir, -13.0f},
                                180.0f + 90.0f * dir, 700.0f, 0.0f, 100.0f, 1, 1}});
        ASSERT_EQ(world.shots.size(), 1u);
        EXPECT_FLOAT_EQ(dynamic_cast<const EnemyLaser&>(*world.shots[0].m_pBullet).m_fMaxLength,
                        400.0f);
        // Then every 2.5 s and a frame (161 frames).
        EXPECT_EQ(test::RunUntil(
                      400, [&] { Behave(boss, 1); }, [&] { return world.shots.size() > 1; }),
                  161);
    }
}

TEST_F(Boss05Test, TheBubbleTurretFiresAFastBubbleOnceInSixElseASlowDriftingOne) {
    for (int facing : {1, 2})
        for (bool fast : {true, false}) {
            SCOPED_TRACE(testing::Message() << facing << (fast ? " fast" : " slow"));
            world.ClearRecords();
            Boss05 boss(&world, 1, 1);
            const Vector2 at{facing == 1 ? 540.0f : 100.0f, 435.0f};
            Place(boss, at, facing);
            boss.m_fLaserTime = boss.m_fBarrageTime = -1000.0f;
            boss.m_fBubbleTime = 1.5f;
            test::DrawUntil([&](DrawPeek& p) { return (p.Next(5) == 0) == fast; });
            DrawPeek next;
            next.Skip(1);
            const float dir = facing == 1 ? 1.0f : -1.0f;
            const Vector2 from = at + Vector2{1.0f * dir, -72.0f} + Vector2{-30.0f * dir, 0.0f};
            Shot want{BL_ENBULLET3C, from, 180.0f + 90.0f * dir, 500.0f, 0.0f, 100.0f, 1, 1};
            if (!fast) {
                want.accel = next.Float(20.0f, 70.0f);
                want.speed = next.Float(120.0f, 170.0f);
                want.accelAngle = 180.0f - 135.0f * dir;
                want.follows = 0;
            }
            Behave(boss, 1);
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            ASSERT_EQ(world.shots.size(), 1u);
            test::ExpectShots(world, 0, {want});
        }
}

// The gun: its window of 90 degrees around the hero is set once the cycle passes 1 s, the
// sweep runs every frame, and it fires every 0.03 s (2 frames of 1/64) only in the first second
// of each 1.6 s cycle and only inside the window as plain numbers.
TEST_F(Boss05Test, TheGunSweepsThroughItsWindowAndFiresInTheFirstSecondOfEachCycle) {
    struct Row {
        Vector2 hero; // from the gun's mount at (570, 377)
        float low, high;
    };
    const Row rows[] = {
        {{300, 300}, 0, 0}, // down and left: an ordinary window
        {{580, 100}, 0, 0}, // nearly straight above: the window runs past 360
    };
    for (const Row& r0 : rows) {
        Row r = r0;
        world.ClearRecords();
        Boss05 boss(&world, 1, 1);
        const Vector2 at{540.0f, 435.0f};
        Place(boss, at);
        boss.m_fLaserTime = boss.m_fBubbleTime = boss.m_fBarrageTime = -1000.0f;
        world.hero.SetPos(r.hero);
        const float hero = NormalizeAngle(AngleFromTo(at, r.hero));
        r.low = hero - 45.0f;
        r.high = hero + 45.0f;
        if (r.low < 0.0f) r.low += 360.0f;
        if (r.low > r.high) r.high += 360.0f;
        SCOPED_TRACE(testing::Message() << "window " << r.low << " .. " << r.high);
        // The first second: no window yet, nothing fires.
        Behave(boss, 64);
        EXPECT_TRUE(world.shots.empty());
        EXPECT_FLOAT_EQ(boss.m_fSweepHigh, 0.0f);
        Behave(boss, 1);
        EXPECT_FLOAT_EQ(boss.m_fSweepLow, r.low);
        EXPECT_FLOAT_EQ(boss.m_fSweepHigh, r.high);
        // Five cycles.
        for (int frame = 0; frame < 5 * 103; ++frame) {
            const float cycle = boss.m_fGunCycleTime + kBossDt;
            const size_t had = world.shots.size();
            Behave(boss, 1);
            if (world.shots.size() == had) continue;
            ASSERT_EQ(world.shots.size(), had + 1);
            const test::ShotRecord& s = world.shots.back();
            EXPECT_LT(cycle, 1.0f) << "fires in the first second only";
            const float a = s.m_Spec.m_fHeading;
            EXPECT_GT(a, r.low);
            EXPECT_LT(a, r.high);
            EXPECT_LT(a, 360.0f) << "the part past 360 never fires";
            test::ExpectShots(
                world, had,
                {Shot{BL_ENBULLET1A, MoveByAngle(at + Vector2{30.0f, -58.0f}, a, 60.0f), a, 400.0f,
                      0.0f, 30.0f, 1, 1}});
        }
        EXPECT_GT(world.shots.size(), 20u);
    }
}

// Sinking at 50 px/s (set every frame) it throws up a stone each time its timer passes 0.03 s;
// at y 720 twenty stones fall from above the screen and it waits below.
TEST_F(Boss05Test, SinksThrowingUpStonesThenTwentyFallFromAbove) {
    Boss05 boss(&world, 1, 1);
    test::Step(boss, 1, kBossDt);
    const Vector2 at{300.0f, 600.0f};
    test::EnterAt(boss, 3, at);
    boss.m_fStateTime = 0.0f;
    world.ClearRecords();
    boss.UpdateBehavior(kBossDt);
    EXPECT_TRUE(world.shots.empty());
    DrawPeek next;
    const float r = next.Float(-100.0f, 100.0f);
    const float accel = next.Float(20.0f, 70.0f);
    const float speed = next.Float(100.0f, 300.0f);
    const int type = BL_STONE1 + static_cast<int>(next.Next(2));
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    const float heading = r < 0.0f ? 0.4f * r + 45.0f : 0.4f * r + 315.0f;
    test::ExpectShots(world, 0,
                      {Shot{type, Vector2{at.x + r, 420.0f}, heading, speed, 180.0f, accel, 0, 1}});
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 50.0f);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f);
    // Down to 720.
    world.ClearRecords();
    boss.SetY(720.0f);
    DrawPeek fall;
    const float wait = fall.Float(0.0f, 2.0f);
    std::vector<Shot> stones;
    for (int i = 0; i < 20; ++i) {
        const float a = fall.Float(5.0f, 20.0f);
        const float toward = 225.0f - fall.Float(0.0f, 90.0f);
        const float s = fall.Float(10.0f, 120.0f);
        const float h = 185.0f - fall.Float(0.0f, 10.0f);
        const float x = fall.Float(-20.0f, 660.0f);
        const int t = BL_STONE1 + static_cast<int>(fall.Next(2));
        stones.push_back(Shot{t, Vector2{x, -30.0f}, h, s, toward, a, 0, i == 0 ? 1 : 0});
    }
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(GetRandomCounter(), fall.Counter());
    EXPECT_EQ(boss.m_nState, 4);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, wait);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
    ASSERT_EQ(world.shots.size(), 20u);
    test::ExpectShots(world, 0, stones);
}

TEST_F(Boss05Test, BelowItComesUpOnTheOtherSideSevenTimesInTen) {
    struct Row {
        float x;
        uint32_t draw;
        float newX;
        int facing;
    };
    const Row rows[] = {
        {540, 3, 100, 2}, {540, 10, 100, 2}, {540, 2, 540, 1}, {100, 3, 540, 1}, {100, 0, 100, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << " draw " << r.draw);
        Boss05 boss(&world, 1, 1);
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, 4, Vector2{r.x, 720.0f}, r.x > 400.0f ? 1 : 2);
        boss.m_fStateTime = 0.0f;
        boss.m_fStateDuration = 0.0f;
        test::DrawNext(10, r.draw);
        DrawPeek next;
        next.Skip(1);
        const float fight = next.Float(10.0f, 40.0f);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_EQ(boss.m_nState, 1);
        EXPECT_FLOAT_EQ(boss.GetX(), r.newX);
        EXPECT_EQ(boss.m_nFacing, r.facing);
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, fight);
    }
}

} // namespace
