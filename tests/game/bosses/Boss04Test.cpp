// The boss of missions 4 and 14: its way in, four laps speeding up and two at full speed, the
// lunge and the patrol; the gun's fans, the torpedo pairs and the missiles by the gun's state;
// the laser attacks by the gun's state with their beam tables; nothing fired while it comes in
// or lunges; and a body hurt once the gun is destroyed.
#include "game/bosses/Boss04.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using test::Behave;
using test::BossBoxActionSeconds;
using test::DrawPeek;
using test::kBossDt;
using test::Shot;

class Boss04Test : public test::BossTest {
protected:
    // A boss past its entry, still at the point in the patrol (S4, which only ends on moving),
    // its weapons' clocks as given.
    void Place(Boss04& boss, const Vector2& at, float gun = 100.0f, float torpedo = 100.0f,
               float laser = 100.0f) {
        test::Step(boss, 1, kBossDt);
        test::EnterAt(boss, 4, at);
        boss.m_fGunCountdown = boss.m_fTorpedoCountdown = boss.m_fLaserCountdown = 100.0f;
        boss.UpdateBehavior(kBossDt);
        boss.m_fGunCountdown = gun;
        boss.m_fTorpedoCountdown = torpedo;
        boss.m_fLaserCountdown = laser;
        world.ClearRecords();
    }
};

TEST_F(Boss04Test, ItsStatsComeByDifficultyAndOtherDifficultiesSetNone) {
    struct Row {
        int difficulty, body, gun, score, money;
    };
    for (const Row& r : {Row{1, 15000, 5000, 4000, 2000}, Row{2, 30000, 10000, 8000, 4000},
                         Row{3, 100, 100, 100, 100}}) {
        SCOPED_TRACE(r.difficulty);
        Boss04 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Gun);
        EXPECT_EQ(boss.GetPartCount(), 1);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_Gun.GetMaxHP(), r.gun);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_FLOAT_EQ(boss.GetX(), 704.0f - 90.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 288.0f);
        EXPECT_EQ(boss.m_nFacing, 1);
    }
}

// From x 704 at 90 px/s it is home (512) in the 138th frame. Laps are counted as the circling
// heading (100 degrees a second from 0) passes 270: 2.7 s, 6.3, 9.9 and 13.5 s into the first
// state of circling, then 17.1 and 20.7 s; the fourth ends the speeding up, the sixth the
// circling.
TEST_F(Boss04Test, ComesHomeCirclesFourLapsThenTwoLungesAndPatrols) {
    Boss04 boss(&world, 1, 1);
    std::map<int, int> entered; // state -> the frame it was first entered in
    std::vector<int> laps;      // the frames a lap was counted in
    int prevLaps = 0;
    float fastest = 0.0f;
    size_t shotsInS0S3 = 0;
    for (int frame = 1; frame <= 40 * 64; ++frame) {
        const int before = boss.m_nState;
        const size_t shots = world.shots.size();
        test::Step(boss, 1, kBossDt);
        const int now = boss.m_nState;
        if (before == 0 || before == 3) shotsInS0S3 += world.shots.size() - shots;
        if (now != before && !entered.count(now)) entered[now] = frame;
        // A lap that ends a state is counted and cleared in the same frame.
        if (boss.m_nLaps != prevLaps) laps.push_back(frame);
        prevLaps = boss.m_nLaps;
        if (now == 1 || now == 2) fastest = std::max(fastest, boss.GetSpeed());
        if (before == 6 && now == 1) break;
    }
    ASSERT_EQ(entered.count(1), 1u);
    EXPECT_EQ(entered[1], 138);
    const int s1 = 139; // the circling's entry frame
    ASSERT_EQ(laps.size(), 6u);
    EXPECT_EQ(laps[0], s1 + 173);
    EXPECT_EQ(laps[1], s1 + 404);
    EXPECT_EQ(laps[2], s1 + 634);
    EXPECT_NEAR(laps[3], s1 + 864, 1) << "13.5 s, on a frame's edge";
    EXPECT_EQ(entered[2], laps[3]);
    EXPECT_EQ(laps[4], s1 + 1095);
    EXPECT_EQ(laps[5], s1 + 1325);
    EXPECT_EQ(entered[3], laps[5]);
    EXPECT_NEAR(fastest, 185.0f, 1.0f);
    // The lunge ends back on the home line going right, and the patrol runs on it.
    ASSERT_EQ(entered.count(4), 1u);
    ASSERT_EQ(entered.count(6), 1u);
    EXPECT_GT(entered[5], entered[4]);
    EXPECT_GT(entered[6], entered[5]);
    EXPECT_EQ(shotsInS0S3, 0u) << "nothing fires while it comes in or lunges";
}

TEST_F(Boss04Test, TheLungeShootsLeftIsBrakedAndSwingsBackToTheHomeLine) {
    Boss04 boss(&world, 1, 1);
    test::Step(boss, 1, kBossDt);
    test::EnterAt(boss, 3, Vector2{600.0f, 300.0f});
    boss.m_fGunCountdown = boss.m_fTorpedoCountdown = 0.0f;
    boss.m_fLaserCountdown = 0.0f;
    world.ClearRecords();
    test::Step(boss, 1, kBossDt);
    EXPECT_EQ(boss.GetAccelFollowsHeading(), 0);
    float leftmost = boss.GetX();
    size_t firedInLunge = 0;
    const int frames = test::StepUntil(
        boss, 5 * 64,
        [&] {
            leftmost = std::min(leftmost, boss.GetX());
            if (boss.m_nState == 3) firedInLunge = world.shots.size();
            return boss.m_nState == 4;
        },
        kBossDt);
    // 1000 px/s braked by 1000 px/s^2 turns back about 500 px left of where it started, after
    // 1 s, and is back on the home line after 1.9 s.
    EXPECT_NEAR(leftmost, 104.0f, 10.0f);
    EXPECT_NEAR(frames, 1.9f * 64.0f, 3.0f);
    EXPECT_FLOAT_EQ(boss.m_vHome.x, 512.0f);
    EXPECT_EQ(firedInLunge, 0u) << "its weapons wait, due as they are, for the lunge's end";
    EXPECT_FALSE(world.shots.empty());
    test::Step(boss, 1, kBossDt);
    // Put on the line, it still makes that frame's move; the patrol keeps to that x.
    const float x = boss.GetX();
    EXPECT_NEAR(x, 512.0f, 1000.0f * kBossDt);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 120.0f);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 0.0f);
    test::Step(boss, 64, kBossDt);
    EXPECT_NEAR(boss.GetX(), x, 1e-3f);
}

// The gun's fan: ten bullets from 225 to 315 degrees, faster and sooner again from a gun below
// half its hit points (2500 of 5000); exactly half counts as whole.
TEST_F(Boss04Test, TheGunFiresTenBulletFansFasterBelowHalf) {
    struct Row {
        int hp;
        float speed;
        int nextFrames;
    };
    for (const Row& r : {Row{5000, 250.0f, 80}, Row{2500, 250.0f, 80}, Row{2499, 300.0f, 64}}) {
        SCOPED_TRACE(r.hp);
        world.ClearRecords();
        Boss04 boss(&world, 1, 1);
        const Vector2 at{500.0f, 280.0f};
        Place(boss, at, kBossDt);
        boss.m_Gun.ResetHP(5000);
        boss.m_Gun.Damage(5000 - r.hp, 1);
        Behave(boss, 1);
        std::vector<Shot> fan;
        for (int i = 0; i < 10; ++i)
            fan.push_back(Shot{BL_ENBULLET4A, at + Vector2{36.0f, -95.0f},
                               225.0f + 10.0f * static_cast<float>(i), r.speed, 0.0f, 20.0f, 1,
                               i == 0 ? 1 : 0});
        ASSERT_EQ(world.shots.size(), 10u);
        test::ExpectShots(world, 0, fan);
        EXPECT_FLOAT_EQ(boss.m_Gun.m_fAngle, 270.0f);
        EXPECT_EQ(test::StepUntilShot(boss, world, 200), r.nextFrames);
    }
}

TEST_F(Boss04Test, TorpedoPairsByTheGunsHalfAndMissilesWithoutIt) {
    struct Row {
        int hp; // 0: the gun destroyed
        int type;
        float accel;
        int gapFrames, restFrames;
    };
    for (const Row& r :
         {Row{2500, BL_TORPEDO1, 40.0f, 32, 128}, Row{2499, BL_TORPEDO3, 50.0f, 26, 116}}) {
        SCOPED_TRACE(r.hp);
        world.ClearRecords();
        Boss04 boss(&world, 1, 1);
        const Vector2 at{500.0f, 280.0f};
        Place(boss, at, 100.0f, kBossDt);
        boss.m_Gun.ResetHP(5000);
        boss.m_Gun.Damage(5000 - r.hp, 1);
        Behave(boss, 1);
        const Shot torpedo{r.type, at + Vector2{50.0f, 10.0f}, 270.0f, 70.0f, 0.0f, r.accel, 1, 1};
        test::ExpectShots(world, 0, {torpedo});
        ASSERT_EQ(world.shots.size(), 1u);
        // The second after the gap; the next pair after the rest.
        EXPECT_EQ(test::RunUntil(
                      200, [&] { Behave(boss, 1); }, [&] { return world.shots.size() > 1; }),
                  r.gapFrames);
        test::ExpectShots(world, 1, {torpedo});
        EXPECT_EQ(test::RunUntil(
                      400, [&] { Behave(boss, 1); }, [&] { return world.shots.size() > 2; }),
                  r.restFrames);
    }
    world.ClearRecords();
    Boss04 boss(&world, 1, 1);
    const Vector2 at{500.0f, 280.0f};
    Place(boss, at, 100.0f, kBossDt);
    boss.m_Gun.Kill(1);
    world.ClearRecords();
    Behave(boss, 1);
    const Vector2 tube = at + Vector2{50.0f, 10.0f};
    test::ExpectShots(world, 0,
                      {Shot{BL_ENMISSILE5, tube, 270.0f, 100.0f, 0.0f, 300.0f, 1, 1},
                       Shot{BL_ENMISSILE5, tube, 240.0f, 100.0f, 0.0f, 360.0f, 1, 0},
                       Shot{BL_ENMISSILE5, tube, 210.0f, 100.0f, 0.0f, 400.0f, 1, 0}});
    ASSERT_EQ(world.shots.size(), 3u);
    const float turns[] = {60.0f, 75.0f, 90.0f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*world.shots[i].m_pBullet).m_fTurnRate,
                        turns[i]);
    // Every 1.5 s (96 frames).
    EXPECT_EQ(test::RunUntil(
                  200, [&] { Behave(boss, 1); }, [&] { return world.shots.size() > 3; }),
              96);
}

struct Beam {
    Vector2 offset;
    float heading;
    int sound;
};

// The laser attacks: the action by the gun's state, the beams 0.47 s into it (31 frames of
// 1/64), each BL_ENLASER3 at 400 px/s and 50 px/s^2 of the length of its row, and the rest after
// the action by the action.
TEST_F(Boss04Test, TheLaserAttacksFireTheBeamsOfTheirTable) {
    struct Row {
        int hp; // 0: the gun destroyed
        bool straight;
        int action;
        std::vector<Beam> beams;
        float length;
        float rest;
    };
    const Row rows[] = {
        {2501, true, 1, {{{-170, -140}, 270, 1}}, 250, 2.0f},
        {2500, true, 2, {{{-130, -165}, 270, 1}, {{-130, -120}, 270, 0}}, 200, 1.5f},
        {2500, false, 2, {{{-130, -155}, 300, 0}, {{-130, -130}, 240, 0}}, 200, 1.5f},
        {0,
         true,
         3,
         {{{-200, -120}, 270, 1}, {{-200, -90}, 270, 0}, {{-200, -50}, 270, 0}},
         200,
         1.0f},
        {0,
         false,
         3,
         {{{-200, -120}, 315, 1}, {{-200, -90}, 270, 0}, {{-200, -50}, 225, 0}},
         200,
         1.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "action " << r.action << (r.straight ? " straight" : ""));
        world.ClearRecords();
        Boss04 boss(&world, 1, 1);
        const Vector2 at{500.0f, 280.0f};
        Place(boss, at, 100.0f, 100.0f, kBossDt);
        boss.m_Gun.ResetHP(5000);
        if (r.hp == 0)
            boss.m_Gun.Kill(1);
        else
            boss.m_Gun.Damage(5000 - r.hp, 1);
        world.ClearRecords();
        Behave(boss, 1);
        ASSERT_EQ(boss.m_nAnimAction, r.action);
        EXPECT_FLOAT_EQ(boss.m_fAnimTime, 0.0f);
        Behave(boss, 30);
        EXPECT_TRUE(world.shots.empty());
        if (r.action > 1)
            test::DrawUntil([&](DrawPeek& p) { return (p.Next(99) < 55) == r.straight; });
        const uint32_t c = GetRandomCounter();
        Behave(boss, 1);
        EXPECT_EQ(GetRandomCounter(), c + (r.action > 1 ? 1u : 0u));
        std::vector<Shot> want;
        for (const Beam& b : r.beams)
            want.push_back(
                Shot{BL_ENLASER3, at + b.offset, b.heading, 400.0f, 0.0f, 50.0f, 1, b.sound});
        ASSERT_EQ(world.shots.size(), want.size());
        test::ExpectShots(world, 0, want);
        for (const test::ShotRecord& s : world.shots)
            EXPECT_FLOAT_EQ(dynamic_cast<const EnemyLaser&>(*s.m_pBullet).m_fMaxLength, r.length);
        // The action ends at its length; then the rest before the next attack.
        const int actionFrames =
            static_cast<int>(std::ceil(BossBoxActionSeconds(r.action) * 64.0f - 1e-3f));
        Behave(boss, actionFrames - 32);
        EXPECT_EQ(boss.m_nAnimAction, r.action);
        Behave(boss, 1);
        EXPECT_EQ(boss.m_nAnimAction, 0);
        EXPECT_FLOAT_EQ(boss.m_fLaserCountdown, r.rest);
        EXPECT_EQ(world.shots.size(), want.size()) << "once per attack";
    }
}

TEST_F(Boss04Test, ItsBodyIsHurtOnceTheGunIsDestroyed) {
    Boss04 boss(&world, 1, 1);
    test::Step(boss, 1, kBossDt);
    EXPECT_FALSE(boss.IsBodyVulnerable());
    boss.m_Gun.Kill(1);
    EXPECT_TRUE(boss.IsBodyVulnerable());
    EXPECT_EQ(boss.m_Gun.m_bAttached, 0);
}

} // namespace
