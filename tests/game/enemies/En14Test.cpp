// The missile submarine: its entry and hover, the roll between salvoes and the charge, the
// salvo as a table by difficulty, the charge's per-frame steps, and the cruise between salvoes.
#include "game/enemies/En14.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Drives the missile submarine through its states: 0 swims in, 1 hovers, 2 charges, 3 fires
// salvoes and 4 cruises before hovering again. One test follows the real path from the entry,
// while the others use InState to begin in a chosen state. Random outcomes are either predicted
// with a DrawPeek taken just before the frame that draws, or forced by searching for a counter
// that gives the wanted roll.
class En14Test : public test::ShipTest {
protected:
    En14Test() { world.m_fLayerSpeed = -25.0f; }

    // Runs one real frame first, so that the entry's setup and draws are over, then switches the
    // state. Clearing m_bStateEntered makes the next frame perform the new state's own entry step.
    // The speed of 0.001 is the one hovering leaves, and the position and heading are fixed so
    // that the tests can predict from them.
    std::unique_ptr<En14> InState(int state, int side, int difficulty) {
        auto en = test::Enter<En14>(world, side, difficulty);
        test::Frame(*en);
        en->m_nState = state;
        en->m_bStateEntered = 0;
        en->SetPos(Vector2{300.0f, 200.0f});
        en->SetAngle(side == 1 ? 270.0f : 90.0f);
        en->SetSpeed(0.001f);
        return en;
    }
};

TEST_F(En14Test, ItSwimsInHoversThenChargesOrFiresByTheRoll) {
    for (int side : {1, 2}) {
        for (bool salvoes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "side " << side << " salvoes " << salvoes);
            SetRandomCounter(1500u + static_cast<uint32_t>(side));
            auto en = test::Enter<En14>(world, side, 3);
            DrawPeek next;
            test::Frame(*en);
            const float y = static_cast<float>(next.Range(20, 350));
            const float speed = next.Float(20.0f, 40.0f);
            // Side 1 draws its swimming time, 1 or 2 s, but side 2 has a fixed 4 s and takes no
            // draw, so drawing here for both would put the counter check out by one.
            const float limit = side == 1 ? static_cast<float>(next.Range(1, 2)) : 4.0f;
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_FLOAT_EQ(en->GetY(), y);
            EXPECT_NEAR(en->GetSpeed(), side == 1 ? speed + 25.0f : speed, 1e-3f);
            EXPECT_FLOAT_EQ(en->m_fLimit, limit);
            EXPECT_EQ(en->GetHP(), 800);
            EXPECT_EQ(en->m_nScore, 80);
            EXPECT_EQ(en->m_nMoney, 50);
            ASSERT_GT(test::StepUntil(*en, 60 * 5, [&] { return en->m_nState == 1; }), 0);
            // The state number changes one frame before the new state's entry step runs, so one
            // more frame is needed before the hover speed can be checked.
            test::Frame(*en);
            EXPECT_FLOAT_EQ(en->GetSpeed(), 0.001f);
            EXPECT_NEAR(en->GetAngle(), side == 1 ? 270.0f : 90.0f, 1e-3f) << "kept";
            // The roll has three results, 0 to 2, and only 2 leads to salvoes. The counter is set
            // after the hover has begun, so that the roll ending it is the next draw.
            SetRandomCounter(test::FirstCounterWhere(
                40u, [&](DrawPeek d) { return (d.Next(2) == 2) == salvoes; }));
            ASSERT_GT(test::StepUntil(*en, 60 * 5, [&] { return en->m_nState != 1; }), 0);
            EXPECT_EQ(en->m_nState, salvoes ? 3 : 2);
            if (salvoes)
                EXPECT_FLOAT_EQ(en->m_fAge, 0.0f) << "the salvoes are timed from here";
            else
                EXPECT_GT(en->m_fAge, 4.0f);
            EXPECT_GT(en->m_fAnimTime, 0.0f) << "the frame hovering ends moves the animation";
        }
    }
}

TEST_F(En14Test, TheSalvoByDifficulty) {
    struct Case {
        int difficulty;
        std::vector<float> turns;
        float speed, turnRate;
    };
    // The turns are added to the facing, one missile for each: at difficulty 2 on side 1 the
    // headings are 285 and 255.
    const Case cases[] = {{1, {0.0f}, 300.0f, 30.0f},
                          {2, {15.0f, -15.0f}, 400.0f, 30.0f},
                          {3, {0.0f}, 400.0f, 90.0f}};
    for (const Case& c : cases) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " side " << side);
            world.ClearRecords();
            auto en = InState(3, side, c.difficulty);
            // Without acceleration the submarine keeps its 0.001, the speed that is added to the
            // missile's own below.
            en->SetAccel(0.0f);
            DrawPeek next;
            const Vector2 before = test::Frame(*en);
            // The salvo's frame also draws the wait before the next one and then whether to go on:
            // 1 changes to the cruise at once, 0 stays in state 3.
            const float limit = static_cast<float>(next.Range(1, 2));
            const bool cruise = next.Next(1) == 1;
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            EXPECT_FLOAT_EQ(en->m_fLimit, limit);
            EXPECT_EQ(en->m_nState, cruise ? 4 : 3);
            ASSERT_EQ(world.shots.size(), c.turns.size());
            const float heading = side == 1 ? 270.0f : 90.0f;
            for (size_t i = 0; i < c.turns.size(); ++i) {
                const test::ShotRecord& s = world.shots[i];
                EXPECT_EQ(s.m_Spec.m_nType, BL_ENMISSILE5);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, before.x + (side == 1 ? -70.0f : 70.0f));
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, before.y);
                EXPECT_NEAR(s.m_Spec.m_fHeading, heading + c.turns[i], 1e-3f);
                EXPECT_NEAR(s.m_Spec.m_fSpeed, 0.001f + c.speed, 1e-3f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 10.0f);
                EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
                EXPECT_FLOAT_EQ(dynamic_cast<const Missile*>(s.m_pBullet.get())->m_fTurnRate,
                                c.turnRate);
            }
        }
    }
}

TEST_F(En14Test, SalvoesRepeatUntilTheRollSendsItCruisingThenItHoversAgain) {
    auto en = InState(3, 1, 1);
    // Hovering resets the age when it chooses salvoes; InState skips that step, so it is done by
    // hand for the wait to be timed from 0.
    en->m_fAge = 0.0f;
    // A salvo that stays (its roll after the limit is 0), then one that sends it cruising.
    const auto rolling = [](uint32_t r) {
        return [r](DrawPeek d) {
            d.Skip(1);
            return d.Next(1) == r;
        };
    };
    SetRandomCounter(test::FirstCounterWhere(90u, rolling(0)));
    DrawPeek next;
    test::Frame(*en);
    const float limit = static_cast<float>(next.Range(1, 2));
    ASSERT_EQ(en->m_nState, 3);
    SetRandomCounter(test::FirstCounterWhere(300u, rolling(1)));
    const int frames = test::StepUntil(*en, 60 * 3, [&] { return world.shots.size() == 2; });
    ASSERT_GT(frames, 0);
    // The second salvo comes in the frame after the age passes the limit. For a limit of 1 s at 60
    // frames a second the two checks accept 61 or 62 frames, which leaves room for rounding in the
    // summed age.
    EXPECT_GT(static_cast<float>(frames - 1) * kFrame, limit - 1e-4f);
    EXPECT_LE(static_cast<float>(frames - 2) * kFrame, limit + 1e-4f);
    EXPECT_EQ(en->m_nState, 4);
    // The earlier peek followed a counter that has since been replaced, so the cruise's draw needs
    // a new one.
    DrawPeek cruising;
    test::Frame(*en);
    const float speed = cruising.Float(50.0f, 100.0f);
    EXPECT_NEAR(en->GetSpeed(), speed + 25.0f, 1e-3f);
    ASSERT_GT(test::StepUntil(*en, 60 * 4, [&] { return en->m_nState == 1; }), 0);
    // Together these two checks show that the cruise ends in the very frame its age passes 3 s.
    EXPECT_GT(en->m_fAge, 3.0f);
    EXPECT_LE(en->m_fAge - kFrame, 3.0f);
}

TEST_F(En14Test, TheChargeStepsAPixelAcrossAndFiveUpOrDownEveryFrame) {
    struct Case {
        float heroDy; // the submarine from the charger
        float firstDy, laterDy;
    };
    // The vertical step is the distance to the submarine, held within 5 either way. At 0.3 the
    // first step is therefore just 0.3, and the later ones are the full 5 in the direction chosen
    // then.
    const Case cases[] = {{-100.0f, -5.0f, -5.0f}, {100.0f, 5.0f, 5.0f}, {0.3f, 0.3f, 5.0f}};
    for (const Case& c : cases) {
        for (int difficulty : {1, 2, 3}) {
            // Two frame lengths tell the fixed steps in pixels from the rush, which scales with
            // dt: a speed of 600 moves it 10 at 1/60 s and 20 at 1/30 s.
            for (float dt : {kFrame, 1.0f / 30.0f}) {
                SCOPED_TRACE(testing::Message() << "hero dy " << c.heroDy << " difficulty "
                                                << difficulty << " dt " << dt);
                auto en = InState(2, 1, difficulty);
                world.hero.SetPos(Vector2{200.0f, 200.0f + c.heroDy});
                DrawPeek next;
                for (int frame = 0; frame < 8; ++frame) {
                    const Vector2 before = en->GetPos();
                    test::Frame(*en, dt);
                    // The ranges are 300 to 400, 500 to 600 and 700 to 800 for difficulties 1 to
                    // 3, drawn anew in each frame.
                    const float low = 100.0f + 200.0f * static_cast<float>(difficulty);
                    const float speed = next.Float(low, low + 100.0f);
                    EXPECT_EQ(GetRandomCounter(), next.Counter()) << "one draw a frame";
                    EXPECT_NEAR(en->GetSpeed(), speed, 1e-3f);
                    // A pixel toward the submarine's x (200), then the rush along its heading.
                    const float across = before.x > 200.0f   ? -1.0f
                                         : before.x < 200.0f ? 1.0f
                                                             : 0.0f;
                    EXPECT_NEAR(en->GetX(), before.x + across - speed * dt, 1e-3f);
                    EXPECT_NEAR(en->GetY() - before.y, frame == 0 ? c.firstDy : c.laterDy, 1e-3f);
                    // Where the submarine goes later does not turn it.
                    world.hero.SetPos(Vector2{200.0f, 200.0f - c.heroDy});
                }
                EXPECT_EQ(en->m_nState, 2) << "it is never left";
            }
        }
    }
}

} // namespace
