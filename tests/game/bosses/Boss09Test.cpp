// The boss of missions 1 and 11, easy and hard on one graph: the entry by difficulty, the gun
// that fires only in the halt and only fully on screen, the halt's choices with and without the
// gun, the ram, the stones from the floor and the random volleys (missiles among them) as
// tables.
#include "game/bosses/Boss09.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using test::DrawPeek;
using test::kBossDt;
using test::Shot;

// Drives a Boss09 through a shared fake world and compares its states, motion and recorded shots
// with values worked out by hand. Most cases place the boss in a numbered state with EnterAt,
// spend one UpdateBehavior on that state's entry frame, and only then overwrite m_fStateDuration,
// because the entry sets it. UpdateBehavior alone decides and fires without moving the boss, while
// test::Step also moves it. A step is 1/64 s and a limit counts once it is strictly passed, which
// gives the step counts below. Random values are foretold by a DrawPeek made just before the step
// that draws them.
class Boss09Test : public test::BossTest {};

TEST_F(Boss09Test, EntersFromTheLeftByDifficulty) {
    struct Row {
        int difficulty, body, gun, score, money;
    };
    // Difficulties 2 and 3 expect the same figures, so only difficulty 1 has a weaker boss.
    for (const Row& r : {Row{1, 8000, 1500, 950, 475}, Row{2, 30000, 10000, 4000, 2000},
                         Row{3, 30000, 10000, 4000, 2000}}) {
        SCOPED_TRACE(r.difficulty);
        Boss09 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Gun);
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_Gun.GetMaxHP(), r.gun);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        EXPECT_EQ(boss.m_nFacing, 2);
        // The entry frame already moves it: 200 px/s for 1/64 s from x -20 gives -16.875.
        EXPECT_FLOAT_EQ(boss.GetX(), -20.0f + 200.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 288.0f);
        // 51 steps make 0.797 s and 52 make 0.8125 s, so the 52nd is the first past 0.8 s.
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 100), 52) << "0.8 s";
    }
}

TEST_F(Boss09Test, TheGunFiresOnlyInTheHaltAndOnlyFullyOnScreen) {
    for (int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        world.ClearRecords();
        Boss09 boss(&world, difficulty, 1);
        test::Step(boss, 1, kBossDt);
        const float interval = difficulty == 1 ? 1.0f : 0.5f;
        // Roaming, the gun's time grows but it does not fire; in the halt the shot that was
        // due comes at once, in the halt's entry frame.
        test::EnterAt(boss, 4, Vector2{400.0f, 200.0f}, 2);
        // 100 steps are about 1.56 s, longer than either firing interval. Zeroing the state time
        // keeps the roam from ending, and the fixed position, well inside the screen, leaves the
        // state as the only reason for silence.
        for (int i = 0; i < 100; ++i) {
            boss.m_fStateTime = 0.0f;
            boss.SetPos(Vector2{400.0f, 200.0f});
            boss.UpdateBehavior(kBossDt);
        }
        EXPECT_TRUE(world.shots.empty());
        EXPECT_GT(boss.m_fGunTime, interval);
        boss.SetState(1);
        boss.UpdateBehavior(kBossDt);
        const Vector2 gun{410.0f, 225.0f}; // mirrored offset
        // The aim is taken from the boss's own position, not from the gun. The gun sits 10 right
        // and 25 below, and the shot then starts 35 px further along the aim.
        const float aim = AngleFromTo(Vector2{400.0f, 200.0f}, world.hero.GetPos());
        const Vector2 muzzle = MoveByAngle(gun, aim, 35.0f);
        if (difficulty == 1) {
            test::ExpectShots(world, 0,
                              {Shot{BL_ENBULLET3B, muzzle, aim, 200.0f, 0.0f, 0.0f, 1, 1},
                               Shot{BL_ENBULLET3B, muzzle, aim + 30.0f, 200.0f, 0.0f, 0.0f, 1, 0},
                               Shot{BL_ENBULLET3B, muzzle, aim + 60.0f, 200.0f, 0.0f, 0.0f, 1, 0}});
            EXPECT_EQ(world.shots.size(), 3u);
        } else {
            test::ExpectShots(world, 0,
                              {Shot{BL_ENLASER1, muzzle, aim, 500.0f, aim, 200.0f, 1, 1}});
            EXPECT_EQ(world.shots.size(), 1u);
            const auto* laser = dynamic_cast<const EnemyLaser*>(world.shots[0].m_pBullet.get());
            ASSERT_NE(laser, nullptr);
            EXPECT_FLOAT_EQ(laser->m_fMaxLength, 100.0f);
        }
        EXPECT_FLOAT_EQ(boss.m_fGunTime, 0.0f);
        // On the edge of the screen (x 0 is not strictly inside) it holds its fire.
        boss.m_fStateDuration = 100.0f;
        // Five seconds exceed both intervals, so a shot is overdue and only the screen check can
        // hold it back.
        boss.m_fGunTime = 5.0f;
        const size_t shots = world.shots.size();
        // Each point puts one coordinate exactly on a border of the 640 by 480 screen and keeps
        // the other inside, so every one of the four comparisons is tried alone.
        for (const Vector2& at : {Vector2{0.0f, 200.0f}, Vector2{640.0f, 200.0f},
                                  Vector2{300.0f, 0.0f}, Vector2{300.0f, 480.0f}}) {
            boss.SetPos(at);
            boss.UpdateBehavior(kBossDt);
        }
        EXPECT_EQ(world.shots.size(), shots);
    }
}

TEST_F(Boss09Test, TheHaltLeadsToTheRoamTheBackOffOrTheDiveAndWithoutItsGunToTheSideRun) {
    struct Row {
        uint32_t draw;
        bool gun;
        int next;
    };
    // Next(3) can return 0 to 3. Draws 0 to 2 lead to the same states with or without the gun;
    // draw 3 falls back to the roam (4) while the gun lives and opens state 9 once it is gone.
    for (const Row& r : {Row{0, true, 4}, Row{1, true, 2}, Row{2, true, 5}, Row{3, true, 4},
                         Row{0, false, 4}, Row{1, false, 2}, Row{2, false, 5}, Row{3, false, 9}}) {
        SCOPED_TRACE(testing::Message() << r.draw << (r.gun ? " with" : " without") << " gun");
        Boss09 boss(&world, 2, 1);
        if (!r.gun) boss.m_Gun.Kill(1);
        test::EnterAt(boss, 1, Vector2{-30.0f, 200.0f}); // off the screen: the gun holds its fire
        boss.UpdateBehavior(kBossDt);
        boss.m_fStateTime = 10.0f;
        // Searches forward for a counter value whose first draw is the wanted one. Peeking leaves
        // the real counter alone, so it has to be set afterwards.
        uint32_t c = GetRandomCounter();
        while (DrawPeek(c).Next(3) != r.draw) ++c;
        SetRandomCounter(c);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.next);
        // One draw decides the exit. A second draw here would shift every later random value.
        EXPECT_EQ(GetRandomCounter(), c + 1);
    }
}

TEST_F(Boss09Test, ItBacksOffToAnEdgeThenRamsTheHeroAndTurnsWhereItLeaves) {
    Boss09 boss(&world, 2, 1);
    boss.m_Gun.Kill(1);
    test::EnterAt(boss, 2, Vector2{300.0f, 200.0f}, 2);
    test::Step(boss, 1, kBossDt);
    // Angles run clockwise from 0 for up, so 90 is right, 180 down and 270 left. Facing 2 means
    // right, hence the retreat at 270.
    EXPECT_FLOAT_EQ(boss.GetAngle(), 270.0f) << "looking right, it backs off to the left";
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 3, 200), 0);
    EXPECT_LT(boss.GetX(), 50.0f);
    // The ram's heading is fixed from where it starts, so the position must be saved before the
    // step that moves the boss.
    const Vector2 from = boss.GetPos();
    test::Step(boss, 1, kBossDt);
    EXPECT_NEAR(boss.GetAngle(), AngleFromTo(from, world.hero.GetPos()), 1e-3f);
    // The ram runs through the hero's point and off the screen; leaving below it looks left.
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 1, 400), 0);
    EXPECT_GT(boss.GetY(), 420.0f);
    EXPECT_EQ(boss.m_nFacing, 1);
}

TEST_F(Boss09Test, OnTheFloorItThrowsStonesOfRandomWeights) {
    for (int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        world.ClearRecords();
        Boss09 boss(&world, difficulty, 1);
        boss.m_Gun.Kill(1);
        test::EnterAt(boss, 6, Vector2{300.0f, 350.0f}, difficulty == 1 ? 1 : 2);
        boss.UpdateBehavior(kBossDt);
        boss.m_fStateDuration = 100.0f;
        // 26 steps are 0.406 s and 13 are 0.203 s, each the first step past its limit. One step
        // fewer must therefore stay silent.
        const int steps = difficulty == 1 ? 26 : 13; // past 0.4 s and 0.2 s
        test::Behave(boss, steps - 1);
        EXPECT_TRUE(world.shots.empty());
        // Made after the silent steps, so that its first value is the first one the volley will
        // draw.
        DrawPeek next;
        std::vector<Shot> rows;
        const int stones = difficulty == 1 ? 5 : 10;
        // The stones leave 85 px ahead of the boss on the side it faces: 300 - 85 = 215 looking
        // left, 300 + 85 = 385 looking right.
        const Vector2 from{difficulty == 1 ? 215.0f : 385.0f, 350.0f};
        for (int i = 0; i < stones; ++i) {
            // Each stone's values from the last argument of its call back.
            const float accel = next.Float(200.0f, 400.0f);
            const float speed = next.Float(300.0f, 500.0f);
            const float heading = next.Float(-45.0f, 45.0f);
            const int type = next.Range(BL_STONE1, BL_STONE3);
            // The 180 and the drawn acceleration pull each stone downward, so it is thrown up
            // within 45 degrees of vertical and falls back. Only the first stone of a volley asks
            // for a sound.
            rows.push_back(Shot{type, from, heading, speed, 180.0f, accel, 0, i == 0 ? 1 : 0});
        }
        boss.UpdateBehavior(kBossDt);
        ASSERT_EQ(world.shots.size(), static_cast<size_t>(stones));
        test::ExpectShots(world, 0, rows);
        // Equal counters prove that nothing else was drawn: four values a stone, so 20 on easy and
        // 40 on hard.
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
}

TEST_F(Boss09Test, WithoutItsGunItFiresVolleysOfRandomShotsAndMissiles) {
    struct Row {
        int difficulty, facing;
        int last;
        float speed;
    };
    for (const Row& r : {Row{1, 1, BL_ENMISSILE4, 250.0f}, Row{2, 2, BL_ENMISSILE8, 500.0f}}) {
        SCOPED_TRACE(r.difficulty);
        world.ClearRecords();
        Boss09 boss(&world, r.difficulty, 1);
        boss.m_Gun.Kill(1);
        test::EnterAt(boss, 10, Vector2{300.0f, 200.0f}, r.facing);
        boss.UpdateBehavior(kBossDt);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 100.0f);
        EXPECT_EQ(boss.m_nAnimAction, 5);
        boss.m_fStateDuration = 100.0f;
        const Vector2 from{r.facing == 1 ? 215.0f : 385.0f, 200.0f};
        // Three shots 30 degrees apart are centred on the facing side: 240, 270, 300 to the left
        // and 60, 90, 120 to the right.
        const float base = r.facing == 1 ? 240.0f : 60.0f;
        std::set<int> types;
        // Forty volleys give 120 drawn types, enough for missiles to turn up among them.
        for (int volley = 0; volley < 40; ++volley) {
            const size_t had = world.shots.size();
            test::Behave(boss, 12); // 0.2 s: 13 steps
            EXPECT_EQ(world.shots.size(), had);
            // A new peek for each volley starts from the counter as it stands, after whatever the
            // silent steps did.
            DrawPeek next;
            std::vector<Shot> rows;
            for (int i = 0; i < 3; ++i)
                rows.push_back(Shot{next.Range(BL_ENBULLET1A, r.last), from,
                                    base + 30.0f * static_cast<float>(i), r.speed, 0.0f, 0.0f, 1,
                                    i == 0 ? 1 : 0});
            boss.UpdateBehavior(kBossDt);
            test::ExpectShots(world, had, rows);
            for (const Shot& s : rows) types.insert(s.type);
        }
        // The set is ordered, so its last element is the highest type drawn. It must not pass the
        // difficulty's last missile, yet must reach the first one.
        EXPECT_LE(*types.rbegin(), r.last);
        EXPECT_GE(*types.rbegin(), BL_ENMISSILE1) << "missiles among them";
        // Types from BL_ENMISSILE1 up must be built as Missile objects, not as plain bullets
        // carrying a missile's type.
        for (const test::ShotRecord& s : world.shots) {
            if (s.m_Spec.m_nType >= BL_ENMISSILE1) {
                EXPECT_NE(dynamic_cast<const Missile*>(s.m_pBullet.get()), nullptr);
            }
        }
    }
}

TEST_F(Boss09Test, TheVolleysEndWithAVolleyStillFiredInTheLastFrame) {
    Boss09 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    test::EnterAt(boss, 10, Vector2{300.0f, 200.0f});
    boss.UpdateBehavior(kBossDt);
    // The length becomes about 0.202 s. Twelve steps (0.1875 s) pass neither it nor the 0.2 s
    // firing interval, and the thirteenth (0.203 s) passes both, so the shot and the change of
    // state fall in one frame.
    boss.m_fStateDuration = 13.0f / 64.0f - 0.001f;
    test::Behave(boss, 12);
    ASSERT_EQ(boss.m_nState, 10);
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(boss.m_nState, 11);
    EXPECT_EQ(world.shots.size(), 3u);
    // The wind-down, then the roam.
    EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 4, 200), 1 + 71) << "action 6: 1.1 s";
}

TEST_F(Boss09Test, TheDiveEndsLowOrAfterItsActionThenTheCentreThenTheRoam) {
    Boss09 boss(&world, 2, 1);
    boss.m_Gun.Kill(1);
    test::EnterAt(boss, 5, Vector2{320.0f, 100.0f});
    test::Step(boss, 1, kBossDt);
    EXPECT_NEAR(boss.GetAngle(), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 800.0f);
    // 800 px/s from y 100: past 340 within 0.3 s, before action 1's 0.6 s.
    const int frames = test::StepUntilState(boss, boss.m_nState, 6, 100);
    // From y 100 to 340 is 240 px, or 0.3 s at 800 px/s, about 19 steps. Ending on the action's
    // 0.6 s instead would take 39, well outside these bounds.
    EXPECT_GT(frames, 15);
    EXPECT_LT(frames, 25);
    // The stones for R(0.5, 1) s, action 3, then off toward the centre, then the roam.
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 8, 400), 0);
    // Saved before the step, since the heading to the centre is worked out from where state 8
    // begins.
    const Vector2 p = boss.GetPos();
    test::Step(boss, 1, kBossDt);
    EXPECT_NEAR(boss.GetAngle(), AngleFromTo(p, Vector2{320.0f, 240.0f}), 1e-3f);
    EXPECT_GT(test::StepUntilState(boss, boss.m_nState, 4, 100), 0);
}

} // namespace
