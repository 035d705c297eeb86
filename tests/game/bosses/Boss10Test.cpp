// The boss of missions 10 and 20: its entry, the glides and the moves that end them at once,
// the turn and the next attack with and without the gun, the lightning ring, the missile drift
// and the gun's fans as tables, and the walk on the floor that only a boss without its gun
// takes.
#include "game/bosses/Boss10.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/bosses/BossKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kBossDt;
using test::Shot;

// Checks a Boss10 state by state against hand-worked motion, timing and shots, in the same fake
// world and with the same 1/64 s step. A case enters a state, lets one UpdateBehavior run its
// entry frame, then changes the duration or clock it needs and steps to the moment of interest.
// DrawNext arranges the coming random choice and DrawPeek foretells drawn values, so both must
// come right before the step that draws. Killing the gun first keeps its own fans out of the
// recorded shots and also opens the floor state, 6.
class Boss10Test : public test::BossTest {};

TEST_F(Boss10Test, EntersFromTheRightByDifficulty) {
    struct Row {
        int difficulty, body, gun, score, money;
    };
    for (const Row& r : {Row{1, 25000, 10000, 3500, 1750}, Row{2, 60000, 20000, 8000, 4000}}) {
        SCOPED_TRACE(r.difficulty);
        Boss10 boss(&world, r.difficulty, 1);
        EXPECT_EQ(boss.GetEntrySideCount(), 1);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Gun);
        // A mark to be found again after the step: restarting the action would wipe out the 0.25.
        boss.m_fAnimTime = 0.25f;
        test::Step(boss, 1, kBossDt);
        EXPECT_EQ(boss.GetMaxHP(), r.body);
        EXPECT_EQ(boss.m_Gun.GetMaxHP(), r.gun);
        EXPECT_EQ(boss.m_nScore, r.score);
        EXPECT_EQ(boss.m_nMoney, r.money);
        // It enters at 100 px/s to the left, so the first step takes it from 640 to 638.4375.
        EXPECT_FLOAT_EQ(boss.GetX(), 640.0f - 100.0f * kBossDt);
        EXPECT_FLOAT_EQ(boss.GetY(), 240.0f);
        EXPECT_EQ(boss.m_nAnimAction, 6);
        EXPECT_FLOAT_EQ(boss.m_fAnimTime, 0.25f) << "action 6 without a restart";
        // 1.5 s is exactly 96 steps, and the limit must be passed, so the change comes on the
        // 97th.
        EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 200), 97) << "1.5 s";
    }
}

TEST_F(Boss10Test, TheHaltGlidesAwayFromTheSideItLooksTo) {
    struct Row {
        int facing;
        uint32_t draw;
        int next;
    };
    // The facing picks the pair of glides and the draw picks one of the two: 1 the level glide (7
    // or 8), 0 the slanting one (9 or 10). By the headings in the next test, 7 and 9 go left and 8
    // and 10 go right.
    for (const Row& r : {Row{1, 1, 7}, Row{1, 0, 9}, Row{2, 1, 8}, Row{2, 0, 10}}) {
        Boss10 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        test::EnterAt(boss, 1, Vector2{320.0f, 240.0f}, r.facing);
        boss.UpdateBehavior(kBossDt);
        // Ten seconds put the halt past its length, so the next step must choose an exit.
        boss.m_fStateTime = 10.0f;
        test::DrawNext(1, r.draw);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.next) << r.facing << " " << r.draw;
    }
}

TEST_F(Boss10Test, GlidesHeadTheirWayAndEndAtOnceAtTheMarginOrOutsideTheirBand) {
    struct Row {
        int state;
        Vector2 at;
        int facing;
        float heading;
        bool endsAtOnce;
    };
    // Levels end at x 160 going left and x 480 going right, with the margin itself counting as
    // reached. The slanting glides also end above y 100 or below 350, shown by 99 and 351. Their
    // slant depends on the starting height: at y 200 state 9 heads down-left (225) while state 10
    // heads up-right (45), and at y 300 both are reversed.
    const Row rows[] = {
        {7, {400, 240}, 1, 270, false},  {7, {160, 240}, 1, 270, true},
        {8, {300, 240}, 2, 90, false},   {8, {480, 240}, 2, 90, true},
        {9, {400, 200}, 1, 225, false},  {9, {400, 300}, 1, 315, false},
        {9, {160, 200}, 1, 225, true},   {9, {400, 351}, 1, 315, true},
        {9, {400, 99}, 1, 225, true},    {10, {300, 200}, 2, 45, false},
        {10, {300, 300}, 2, 135, false}, {10, {480, 300}, 2, 135, true},
        {10, {300, 351}, 2, 135, true},  {10, {300, 99}, 2, 45, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "S" << r.state << " at " << r.at.x << ", " << r.at.y);
        Boss10 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        // Entered facing the wrong way, so the facing check passes only if the state sets it
        // itself.
        test::EnterAt(boss, r.state, r.at, r.facing == 1 ? 2 : 1);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nFacing, r.facing);
        EXPECT_FLOAT_EQ(boss.GetAngle(), r.heading);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), 50.0f);
        EXPECT_FLOAT_EQ(boss.GetAccel(), 50.0f);
        EXPECT_EQ(boss.m_nAnimAction, 6);
        // The entry frame only sets the glide up. Its end conditions are first seen to act in this
        // second frame.
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.endsAtOnce ? 11 : r.state);
    }
}

TEST_F(Boss10Test, AfterTheTurnItPicksTheRingTheDriftOrWithoutItsGunTheFloor) {
    struct Row {
        bool gun;
        uint32_t of, draw;
        int next;
    };
    // The field of is the highest value of the draw. With the gun it is 0 or 1, the ring or the
    // drift; without it a third value, 2, sends the boss to the floor.
    for (const Row& r : {Row{true, 1, 0, 2}, Row{true, 1, 1, 3}, Row{false, 2, 0, 2},
                         Row{false, 2, 1, 3}, Row{false, 2, 2, 6}}) {
        SCOPED_TRACE(testing::Message() << (r.gun ? "gun " : "no gun ") << r.draw);
        Boss10 boss(&world, 1, 1);
        if (!r.gun) boss.m_Gun.Kill(1);
        test::EnterAt(boss, 11, Vector2{320.0f, 240.0f}, 1);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nFacing, 2) << "it turns round";
        EXPECT_FLOAT_EQ(boss.m_fStateDuration, 0.5f);
        // 32 steps make exactly 0.5 s, which a float holds without error, so the state must last
        // until the 33rd.
        test::Behave(boss, 32);
        EXPECT_EQ(boss.m_nState, 11) << "0.5 s is not past";
        // Set after the wait, so that no draw can come between it and the choice.
        test::DrawNext(r.of, r.draw);
        const uint32_t c = GetRandomCounter();
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nState, r.next);
        EXPECT_EQ(GetRandomCounter(), c + 1);
    }
}

TEST_F(Boss10Test, TheLightningRingFiresOnceFacingTheHero) {
    Boss10 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    world.hero.SetPos(Vector2{500.0f, 100.0f});
    const Vector2 at{300.0f, 240.0f};
    test::EnterAt(boss, 2, at, 1);
    boss.UpdateBehavior(kBossDt);
    EXPECT_EQ(boss.m_nFacing, 2) << "the hero is to its right";
    EXPECT_EQ(boss.m_nAnimAction, 1);
    // The bolts come once the action passes 0.375 s: in the 24th step.
    test::Behave(boss, 23);
    EXPECT_TRUE(world.shots.empty());
    boss.UpdateBehavior(kBossDt);
    const float hero = AngleFromTo(at, world.hero.GetPos());
    std::vector<Shot> ring;
    // Sixteen bolts at 30 degrees span 450, more than a circle. The first twelve close the ring,
    // and the last four repeat the headings of the first four: i = 12 gives hero + 180, the same
    // direction as hero - 180.
    for (int i = 0; i < 16; ++i)
        ring.push_back(Shot{BL_ENTHUNDER1, Vector2{455.0f, 205.0f},
                            hero - 180.0f + 30.0f * static_cast<float>(i), 150.0f, 0.0f, 0.0f, 1,
                            i == 0 ? 1 : 0});
    ASSERT_EQ(world.shots.size(), 16u);
    test::ExpectShots(world, 0, ring);
    for (const test::ShotRecord& s : world.shots) {
        const auto* bolt = dynamic_cast<const Thunder*>(s.m_pBullet.get());
        ASSERT_NE(bolt, nullptr);
        EXPECT_FLOAT_EQ(bolt->m_fTurnRate, 80.0f);
        EXPECT_EQ(bolt->m_nEnergy, 200);
        EXPECT_FLOAT_EQ(bolt->m_fLifetime, 3.0f);
    }
    // Once only, though the time stays past 0.375; the halt when action 1 (0.6 s) is over.
    EXPECT_EQ(test::StepUntilState(boss, boss.m_nState, 1, 100), 39 - 24);
    // Step 39 (0.609 s) is the first past 0.6 s, leaving 15 after the 24 already taken. The time
    // is beyond 0.375 s in all of those, so time alone must not be enough to fire again.
    EXPECT_EQ(world.shots.size(), 16u);
}

TEST_F(Boss10Test, TheDriftFiresFiveMissilesEachHalfSecondAndKeepsToItsBand) {
    Boss10 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    // UpdateBehavior does not move the boss, so despite its speed each volley leaves from the same
    // point, 120 left of and 71 above this one.
    const Vector2 at{400.0f, 240.0f};
    test::EnterAt(boss, 4, at, 2);
    boss.UpdateBehavior(kBossDt);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 50.0f);
    EXPECT_FLOAT_EQ(boss.GetAccel(), 50.0f);
    boss.m_fStateDuration = 100.0f;
    // The frames of the volleys. 7 steps (0.109 s) are the first past 0.1 s and 26 (0.406 s) the
    // first past 0.4 s, so the volleys come at 7, then 26 + 7 = 33, and every 26 steps after that.
    std::vector<int> volleys;
    for (int frame = 1; frame <= 100; ++frame) {
        const size_t had = world.shots.size();
        // Taken before every step, because which step will fire is not known until it has run.
        // Peeks for silent steps are dropped.
        DrawPeek next;
        boss.UpdateBehavior(kBossDt);
        if (world.shots.size() == had) continue;
        volleys.push_back(frame);
        // Facing the hero (to its left) it fires from its left side, each its own heading.
        EXPECT_EQ(boss.m_nFacing, 1);
        std::vector<Shot> rows;
        for (int i = 0; i < 5; ++i) {
            // One draw serves as both heading and direction of acceleration, so a missile speeds
            // up along its own path, within 45 degrees of straight left.
            const float h = next.Float(225.0f, 315.0f);
            rows.push_back(Shot{BL_ENMISSILE3, Vector2{280.0f, 169.0f}, h, 200.0f, h, 100.0f, 1,
                                i == 0 ? 1 : 0});
        }
        ASSERT_EQ(world.shots.size(), had + 5);
        test::ExpectShots(world, had, rows);
        EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(*world.shots[had].m_pBullet).m_fTurnRate,
                        80.0f);
    }
    // Past 0.1 s, then past 0.4 s the next is due and the time starts again.
    EXPECT_EQ(volleys, (std::vector<int>{7, 33, 59, 85}));
    // Its band: above 100 it turns down, below 350 up.
    boss.SetY(99.0f);
    boss.UpdateBehavior(kBossDt);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f);
    boss.SetY(351.0f);
    boss.UpdateBehavior(kBossDt);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 0.0f);
}

TEST_F(Boss10Test, ItsGunFiresSixFansOfFiveAfterEachThreeSecondWait) {
    Boss10 boss(&world, 1, 1);
    test::EnterAt(boss, 1, Vector2{400.0f, 240.0f});
    boss.UpdateBehavior(kBossDt);
    // Keeps the halt from ending, since the wait and the six fans take longer than three seconds.
    boss.m_fStateDuration = 1000.0f;
    // 3 s (193 steps, the first of them the halt's entry), then a fan each 0.1 s (7 steps).
    EXPECT_EQ(test::StepUntilShot(boss, world, 400), 192 + 7);
    // The first fan is already out. Five more at 7 steps each make six fans, or 30 shots.
    test::Step(boss, 5 * 7, kBossDt);
    ASSERT_EQ(world.shots.size(), 30u);
    const Vector2 gun{398.0f, 235.0f};
    // The fan is aimed from the boss's position, though it starts 36 px out from the gun.
    const float a = AngleFromTo(boss.GetPos(), world.hero.GetPos());
    const Vector2 muzzle = MoveByAngle(gun, a, 36.0f);
    std::vector<Shot> fan;
    // Steps of 28 degrees from -70 to +70 put the middle shot, i = 2, exactly on the hero.
    for (int i = 0; i < 5; ++i)
        fan.push_back(Shot{BL_ENBULLET1A, muzzle, a - 70.0f + 28.0f * static_cast<float>(i), 300.0f,
                           0.0f, 0.0f, 1, i == 0 ? 1 : 0});
    test::ExpectShots(world, 0, fan);
    // Shot 25 opens the sixth fan. With boss and hero both still, it must equal the first.
    test::ExpectShots(world, 25, fan);
    EXPECT_FLOAT_EQ(boss.m_Gun.m_fAngle, a);
    // The whole wait starts again after the sixth fan: 193 steps to pass 3 s, then 7 for the first
    // fan. The earlier count was one less because the halt's entry had already used a step.
    EXPECT_EQ(test::StepUntilShot(boss, world, 400), 193 + 7);
}

TEST_F(Boss10Test, WithoutItsGunItSinksToTheFloorThenWalksItThrowingUpVolleys) {
    Boss10 boss(&world, 1, 1);
    boss.m_Gun.Kill(1);
    world.hero.SetPos(Vector2{500.0f, 300.0f});
    test::EnterAt(boss, 6, Vector2{300.0f, 200.0f}, 1);
    // Peeked before the entry frame, whose first draw is the length of the stay. The same number
    // later limits the volleys.
    DrawPeek next;
    const float allowed = next.Float(10.0f, 13.0f);
    test::Step(boss, 1, kBossDt);
    EXPECT_FLOAT_EQ(boss.m_fStateDuration, allowed);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 100.0f);
    EXPECT_EQ(boss.m_bFire, 0);
    // It sinks to below y 340 before anything is fired.
    ASSERT_GT(test::StepUntil(
                  boss, 200, [&] { return boss.m_bFire == 1; }, kBossDt),
              0);
    EXPECT_GT(boss.GetY(), 340.0f);
    EXPECT_TRUE(world.shots.empty());
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
    // 0.15 s on, a volley of ten without a sound, each shot's speed drawn before its heading.
    test::Behave(boss, 9);
    EXPECT_TRUE(world.shots.empty());
    // The ninth step stands at 0.141 s and the tenth at 0.156 s, the first past 0.15 s, so the
    // peek belongs here, just before the tenth.
    DrawPeek volley;
    std::vector<Shot> rows;
    const Vector2 from = boss.GetPos() + Vector2{-6.0f, -49.0f};
    for (int i = 0; i < 10; ++i) {
        const float speed = volley.Float(50.0f, 200.0f);
        const float heading = volley.Float(-60.0f, 60.0f);
        // The heading is used twice, so each shot accelerates along its own path. The final 0 asks
        // for no sound, even on the first shot.
        rows.push_back(Shot{BL_ENBULLET3B, from, heading, speed, heading, 50.0f, 1, 0});
    }
    boss.UpdateBehavior(kBossDt);
    ASSERT_EQ(world.shots.size(), 10u);
    test::ExpectShots(world, 0, rows);
    EXPECT_EQ(boss.m_nVolleys, 1);
    // At the end of the walking action it sets off toward the hero; then a volley a turn
    // until more than the allowed number are out, and the halt.
    test::Behave(boss, 80);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 90.0f);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 150.0f);
    // The walk ends once the count exceeds the drawn limit. A draw of 10.6 allows an 11th volley
    // to pass it, and int(10.6) + 1 is 11.
    const int turns = static_cast<int>(allowed) + 1;
    ASSERT_GT(test::StepUntilState(boss, boss.m_nState, 1, 200 * turns), 0);
    EXPECT_EQ(boss.m_nVolleys, turns);
    EXPECT_EQ(world.shots.size(), static_cast<size_t>(10 * turns));
    EXPECT_EQ(world.CountSounds(SND_SHOOT), 0);
}

TEST_F(Boss10Test, OnTheFloorItStopsAtItsLimitsAndUnderTheHero) {
    struct Row {
        float x;
        float heroX;
        bool stops;
    };
    // Pairs around the limits: 450 stops and 449 does not, and 129 stops on the left even with the
    // hero far to the right. A hero 1.5 px away counts as overhead.
    for (const Row& r :
         {Row{450.0f, 600.0f, true}, Row{129.0f, 600.0f, true}, Row{300.0f, 301.5f, true},
          Row{300.0f, 600.0f, false}, Row{449.0f, 600.0f, false}}) {
        SCOPED_TRACE(testing::Message() << r.x << " hero " << r.heroX);
        Boss10 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        world.hero.SetPos(Vector2{r.heroX, 300.0f});
        test::EnterAt(boss, 6, Vector2{r.x, 350.0f}, 2);
        boss.UpdateBehavior(kBossDt); // already on the floor
        EXPECT_EQ(boss.m_bFire, 1);
        // Being on the floor from the start leaves no walking speed to lose, so one is given by
        // hand to make a stop visible.
        boss.SetSpeed(150.0f);
        // Ten steps are just enough for the first volley, at 0.156 s.
        test::Behave(boss, 10);
        EXPECT_EQ(boss.m_nVolleys, 1);
        EXPECT_FLOAT_EQ(boss.GetSpeed(), r.stops ? 0.0f : 150.0f);
    }
}

TEST_F(Boss10Test, FacingTheHeroKeepsItLookingInwardNearTheEdges) {
    struct Row {
        float x, heroX;
        int facing;
    };
    // The switch points mirror each other on a 640 px screen: it still looks right at 525 but left
    // from 526, and still left at 115 but right from 114, wherever the hero is. With the hero at
    // the same x it looks left.
    for (const Row& r : {Row{300, 500, 2}, Row{525, 600, 2}, Row{526, 600, 1}, Row{300, 100, 1},
                         Row{115, 50, 1}, Row{114, 50, 2}, Row{300, 300, 1}}) {
        Boss10 boss(&world, 1, 1);
        boss.m_Gun.Kill(1);
        world.hero.SetPos(Vector2{r.heroX, 240.0f});
        // Starts with the opposite facing, so a boss that never turned would fail every row.
        test::EnterAt(boss, 2, Vector2{r.x, 240.0f}, r.facing == 1 ? 2 : 1);
        boss.UpdateBehavior(kBossDt);
        EXPECT_EQ(boss.m_nFacing, r.facing) << r.x << " hero " << r.heroX;
    }
}

} // namespace
