// The gunship: its entry and bob, the pixel-a-frame steps toward its point whatever the frame's
// length, and the attack as a table over the roll and the difficulty.
#include "game/enemies/En08.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Puts a gunship into a test world, forces its state, position or random counter, steps it frame
// by frame and compares it with values worked out alongside. State 0 is the bob, 1 the walk to a
// point and 2 the attack, which leads back to 1. A DrawPeek starts at the current random counter
// and yields the values the ship is about to draw, so it must be asked in the ship's own order;
// equal counters afterwards show that no draw was added or lost. Tests that force a state run one
// frame first, so that state 0's entry is already over.
class En08Test : public test::ShipTest {
protected:
    En08Test() { world.m_fLayerSpeed = -10.0f; }
};

TEST_F(En08Test, ItBobsInThenPicksAPointYFirst) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        SetRandomCounter(3000u + static_cast<uint32_t>(side));
        auto en = test::Enter<En08>(world, side, 2);
        // Made after Enter, so the peek starts at the counter the first frame will see, whatever
        // Enter itself has drawn.
        DrawPeek next;
        test::Frame(*en);
        const float y = static_cast<float>(next.Range(80, 350));
        const float speed = next.Float(10.0f, 30.0f);
        // Only one arm of the choice is evaluated: side 2 has a fixed 4 s and makes no third draw,
        // which the counter check below relies on.
        const float limit = side == 1 ? static_cast<float>(next.Range(1, 2)) : 4.0f;
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        EXPECT_EQ(en->m_nBaseY, static_cast<int>(y));
        EXPECT_FLOAT_EQ(en->m_fLimit, limit);
        // From side 1 the layer's speed of -10 is subtracted from the draw, so a draw of 15 gives
        // 25; from side 2 the draw stands as it is.
        EXPECT_NEAR(en->GetSpeed(), side == 1 ? speed + 10.0f : speed, 1e-3f);
        EXPECT_NEAR(en->GetAccel(), 0.01f, 1e-6f);
        EXPECT_EQ(en->GetHP(), 2000);
        EXPECT_EQ(en->m_nScore, 200);
        EXPECT_EQ(en->m_nMoney, 160);
        const int frames = test::StepUntil(*en, 60 * 5, [&] {
            // Runs after every step with the age already advanced. At 200 degrees a second one bob
            // takes 1.8 s.
            EXPECT_NEAR(en->GetY(), y + 10.0f * SinDeg(200.0f * en->m_fAge), 1e-3f);
            return en->m_nState == 1;
        });
        ASSERT_GT(frames, 0);
        EXPECT_GT(en->m_fAge, limit);
        // Together with the line above this pins the change to the first frame whose age passes
        // the limit: one frame earlier it had not.
        EXPECT_LE(en->m_fAge - kFrame, limit);
        test::Frame(*en);
        // The point is drawn on the frame after the state changes, y before x; asking the peek for
        // x first would give both the wrong values.
        EXPECT_FLOAT_EQ(en->m_fTargetY, static_cast<float>(next.Range(100, 350)));
        EXPECT_FLOAT_EQ(en->m_fTargetX, static_cast<float>(next.Range(80, 550)));
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
}

TEST_F(En08Test, ItStepsAPixelAFrameWhateverTheFrameLengthAndAttacksOnTheFirstAxisItMatches) {
    struct Case {
        Vector2 target;
        int frames; // until it attacks
        Vector2 at; // where it is then
    };
    // From (300, 200) the first case takes 10 steps to reach x 310, with y at 190. Frame 11 finds
    // x level, still moves y to 189 and attacks. In the second, y reaches 195 after 5 steps and
    // frame 6 sees it, with x at 306. In the third, x is under a pixel away, so it snaps to 300.4
    // on frame 1.
    const Case cases[] = {
        {{310.0f, 180.0f}, 11, {310.0f, 189.0f}}, // x lines up first
        {{350.0f, 195.0f}, 6, {306.0f, 195.0f}},  // y first
        {{300.4f, 250.0f}, 1, {300.4f, 201.0f}},  // already level across: the exact target
    };
    for (const Case& c : cases) {
        for (float dt : {kFrame, 1.0f / 30.0f, 1.0f / 120.0f}) {
            SCOPED_TRACE(testing::Message()
                         << "target " << c.target.x << "," << c.target.y << " dt " << dt);
            auto en = test::Enter<En08>(world, 1, 1);
            test::Frame(*en);
            en->m_nState = 1;
            // Marks the entry as done, so the state keeps the target set below instead of drawing
            // its own.
            en->m_bStateEntered = 1;
            en->m_fTargetX = c.target.x;
            en->m_fTargetY = c.target.y;
            en->SetPos(Vector2{300.0f, 200.0f});
            // With no speed or acceleration left, the pixel steps are the only movement, and a
            // step scaled by dt would change the frame count.
            en->SetSpeed(0.0f);
            en->SetAccel(0.0f);
            const int frames = test::StepUntil(
                *en, 100, [&] { return en->m_nState == 2; }, dt);
            EXPECT_EQ(frames, c.frames);
            EXPECT_NEAR(en->GetX(), c.at.x, 1e-3f);
            EXPECT_NEAR(en->GetY(), c.at.y, 1e-3f);
            // Both flags are clear again at the hand-over, although one axis has just matched.
            EXPECT_EQ(en->m_bArrivedX, 0);
            EXPECT_EQ(en->m_bArrivedY, 0);
        }
    }
}

TEST_F(En08Test, ItFacesTheSubmarineWhileItSteps) {
    struct Case {
        float heroX;
        int facing;
    };
    auto en = test::Enter<En08>(world, 1, 1);
    test::Frame(*en);
    en->m_nState = 1;
    en->m_bStateEntered = 1;
    en->m_fTargetX = 500.0f;
    en->m_fTargetY = 300.0f;
    // Measured from 301: 400 gives -99 and 301 gives 0, both below 1, so it faces right (2); 100
    // gives 201 and 300 gives exactly 1, so it faces left (1). Neighbouring cases expect different
    // facings, so one left over from the case before would fail.
    for (const Case c : {Case{400.0f, 2}, Case{100.0f, 1}, Case{301.0f, 2}, Case{300.0f, 1}}) {
        en->SetPos(Vector2{300.0f, 100.0f});
        world.hero.SetPos(Vector2{c.heroX, 240.0f});
        test::Frame(*en);
        // After its step to 301: it faces right while 301 less the submarine's x is below 1.
        EXPECT_EQ(en->m_nFacing, c.facing) << c.heroX;
    }
}

TEST_F(En08Test, TheAttackByRollAndDifficulty) {
    // Each action lasts one second, which fixes when the attack's action 2 must end.
    world.SetBodySprite(SHIP_EN08, world.sprites.Make({test::Lasting(1.0f), test::Lasting(1.0f),
                                                       test::Lasting(1.0f)}));
    struct Shot {
        int type;
        float turn; // from the forward heading
        float speed, accel;
        int sound;
    };
    // Speeds and accelerations here are what the attack adds to the ship's own. Rolls 3 and 4 fire
    // nothing, yet still play the action and move on.
    struct Case {
        uint32_t roll;
        int difficulty;
        std::vector<Shot> shots;
        float turnRate = 0.0f; // of the missile; < 0 drawn from 0..90
    };
    const Case cases[] = {
        {0, 1, {{BL_ENMISSILE1, 0.0f, 200.0f, 10.0f, 1}}, -1.0f},
        {0, 3, {{BL_ENMISSILE1, 0.0f, 300.0f, 10.0f, 1}}, 90.0f},
        {1,
         2,
         {{BL_ENBULLET3A, 30.0f, 400.0f, 10.0f, 1}, {BL_ENBULLET3A, -30.0f, 400.0f, 10.0f, 0}}},
        {1,
         3,
         {{BL_ENBULLET3B, 30.0f, 400.0f, 10.0f, 1},
          {BL_ENBULLET3B, -30.0f, 400.0f, 10.0f, 0},
          {BL_ENBULLET3B, 0.0f, 400.0f, 10.0f, 0}}},
        {2, 1, {{BL_TORPEDO1, 0.0f, 100.0f, 10.0f, 1}}},
        {2, 3, {{BL_TORPEDO1, 0.0f, 200.0f, 30.0f, 0}}},
        {3, 2, {}},
        {4, 3, {}},
    };
    for (const Case& c : cases) {
        for (int facing : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "roll " << c.roll << " difficulty " << c.difficulty
                                            << " facing " << facing);
            world.ClearRecords();
            auto en = test::Enter<En08>(world, 1, c.difficulty);
            test::Frame(*en);
            en->m_nState = 2;
            // Left unentered, so that the next frame runs the attack's entry, which is where it
            // rolls and fires.
            en->m_bStateEntered = 0;
            en->m_nFacing = facing;
            en->SetPos(Vector2{320.0f, 200.0f});
            // Values other than zero show what the shots inherit: a missile at difficulty 1 leaves
            // at 20 + 200 = 220 with acceleration 0.5 + 10 = 10.5, and the angle of 123 is passed
            // on unchanged.
            en->SetSpeed(20.0f);
            en->SetAccel(0.5f);
            en->SetAccelAngle(123.0f);
            // Looks for a counter whose first draw is the wanted roll. The peek is passed by
            // value, so each trial leaves the real counter alone.
            SetRandomCounter(test::FirstCounterWhere(
                7000u + c.roll * 31u, [&](DrawPeek d) { return d.Next(4) == c.roll; }));
            DrawPeek next;
            test::Frame(*en);
            ASSERT_EQ(next.Next(4), c.roll);
            ASSERT_EQ(world.shots.size(), c.shots.size());
            const float forward = facing == 1 ? 270.0f : 90.0f;
            for (size_t i = 0; i < c.shots.size(); ++i) {
                const test::ShotRecord& s = world.shots[i];
                const Shot& e = c.shots[i];
                EXPECT_EQ(s.m_Spec.m_nType, e.type);
                // The muzzle is 75 pixels ahead of the centre and 49 above it: 320 - 75 = 245
                // facing left, 320 + 75 = 395 facing right, and 200 - 49 = 151.
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, facing == 1 ? 245.0f : 395.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, 151.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, forward + e.turn);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 20.0f + e.speed);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 0.5f + e.accel);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccelAngle, 123.0f);
                EXPECT_EQ(s.m_Spec.m_bAccelFollowsHeading, 1);
                EXPECT_EQ(s.m_bPlaySound, e.sound);
                if (const auto* m = dynamic_cast<const Missile*>(s.m_pBullet.get())) {
                    // The peek draws only for the negative marker, so at difficulty 3 the counter
                    // check below also proves that the fixed 90 costs no draw.
                    EXPECT_FLOAT_EQ(m->m_fTurnRate,
                                    c.turnRate < 0.0f ? next.Float(0.0f, 90.0f) : c.turnRate);
                }
                if (const auto* t = dynamic_cast<const Torpedo*>(s.m_pBullet.get())) {
                    EXPECT_EQ(t->m_nFacing, facing);
                }
            }
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_EQ(en->m_nAnimAction, 2);
            EXPECT_FLOAT_EQ(en->m_fAnimTime, 0.5f);
            // The attack's action plays to its end (from 0.5 s), then the next point.
            const int frames = test::StepUntil(*en, 100, [&] { return en->m_nState == 1; });
            // Half a second may add up to just under or just over 1.0 in floats; the 1e-5 in both
            // bounds accepts either ending frame.
            EXPECT_GT(0.5f + static_cast<float>(frames) * kFrame + 1e-5f, 1.0f);
            EXPECT_LE(0.5f + static_cast<float>(frames - 1) * kFrame, 1.0f + 1e-5f);
            EXPECT_EQ(en->m_nAnimAction, 0);
        }
    }
}

} // namespace
