// The propeller boat: the attack it shares between patterns 1 and 2 as a table over the roll,
// the weave of pattern 1, the turn of pattern 2 once past the submarine, and the torpedo runs
// of pattern 3.
#include "game/enemies/En05.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Covers the boat's three patterns, mostly by placing it in a chosen state and replaying its
// draws. State 1 is the halt to attack in patterns 1 and 2 but the torpedo run in pattern 3, and
// state 2 is swimming on. Because entering a state makes draws of its own, the tests take care
// whether a frame is an entering one before they compare anything.
class En05Test : public test::ShipTest {
protected:
    En05Test() { world.m_fLayerSpeed = -30.0f; }

    // Swum in (the entry's draws made), then sent into a state.
    std::unique_ptr<En05> In(int state, int side, int pattern) {
        // The difficulty is fixed at 1 here. The frame that follows uses up the entry's draws, so
        // they do not mix with those of the state under test.
        auto en = test::Enter<En05>(world, side, 1, pattern);
        test::Frame(*en);
        en->m_nState = state;
        // With this at 0 the next frame runs the state's entry, where speed, limit or direction
        // are set. The timer and fired flag are cleared too, so an attack starts from nothing.
        en->m_bStateEntered = 0;
        en->m_fPauseTimer = 0.0f;
        en->m_bFired = 0;
        return en;
    }
};

TEST_F(En05Test, AnAttackIsATorpedoInFourRollsOfElevenElseThreeBullets) {
    int torpedoes = 0;
    // 22 counters on two sides give 44 attacks. Even counters use pattern 1 and odd ones pattern
    // 2, so the shared attack is checked in both.
    for (uint32_t counter = 500; counter < 522; ++counter) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "counter " << counter << " side " << side);
            world.ClearRecords();
            auto en = In(1, side, 1 + static_cast<int>(counter % 2));
            test::Frame(*en);
            EXPECT_FLOAT_EQ(en->GetSpeed(), 0.0f);
            EXPECT_EQ(en->m_nAnimAction, 1);
            // Set only after the state has been entered, so that the attack's roll is the first
            // draw from this counter.
            SetRandomCounter(counter);
            DrawPeek next;
            const test::ShotFrame f = test::StepUntilShot(world, *en, 60);
            ASSERT_GT(f.m_nFrames, 0);
            EXPECT_GT(en->m_fPauseTimer, 0.5f);
            EXPECT_LE(en->m_fPauseTimer - kFrame, 0.5f);
            EXPECT_EQ(en->m_nState, 2);
            // Counting rolls from 0 to 10, the values 7, 8, 9 and 10 give a torpedo, the four in
            // eleven of the test's name.
            const bool torpedo = next.Next(10) > 6;
            EXPECT_EQ(GetRandomCounter(), next.Counter());
            // This lies 15 degrees off level: 255 + 15 is 270, straight left, and 75 + 15 is 90,
            // straight right. The torpedo leaves level, while the three bullets take t, level and
            // t + 30.
            const float t = side == 1 ? 255.0f : 75.0f;
            if (torpedo) {
                ++torpedoes;
                ASSERT_EQ(world.shots.size(), 1u);
                const test::ShotRecord& s = world.shots[0];
                EXPECT_EQ(s.m_Spec.m_nType, BL_TORPEDO1);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, f.m_vBefore.x);
                EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, f.m_vBefore.y + 10.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, t + 15.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 300.0f);
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 50.0f);
                // The pull is along t and not along the heading, so the torpedo slowly bends away
                // from level.
                EXPECT_FLOAT_EQ(s.m_Spec.m_fAccelAngle, t);
                EXPECT_EQ(s.m_bPlaySound, 1);
                const auto* tp = dynamic_cast<const Torpedo*>(s.m_pBullet.get());
                ASSERT_NE(tp, nullptr);
                EXPECT_EQ(tp->m_nFacing, side) << "it runs the way the boat faces";
            } else {
                ASSERT_EQ(world.shots.size(), 3u);
                for (size_t i = 0; i < 3; ++i) {
                    const test::ShotRecord& s = world.shots[i];
                    EXPECT_EQ(s.m_Spec.m_nType, BL_ENBULLET4A);
                    EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x,
                                    f.m_vBefore.x + (side == 1 ? -35.0f : 35.0f));
                    EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, f.m_vBefore.y - 5.0f);
                    EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, t + 15.0f * static_cast<float>(i));
                    EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 200.0f);
                    EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 20.0f);
                    EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
                }
            }
            // Once out, the shot is not repeated while the boat swims on.
            test::Step(*en, 30);
            EXPECT_EQ(world.shots.size(), torpedo ? 1u : 3u);
        }
    }
    EXPECT_GT(torpedoes, 0);
    // With the check above, this makes sure that both kinds of attack came up. 44 would mean a
    // torpedo every time and the bullet branch untested.
    EXPECT_LT(torpedoes, 44);
}

TEST_F(En05Test, PatternOneWeavesAboutItsDepthWhileItSwims) {
    SetRandomCounter(1234);
    auto en = test::Enter<En05>(world, 1, 2, 1);
    DrawPeek next;
    test::Frame(*en);
    const float y = static_cast<float>(next.Range(50, 420));
    EXPECT_FLOAT_EQ(en->m_vSpawn.y, y);
    EXPECT_FLOAT_EQ(en->m_fLimit, static_cast<float>(next.Range(1, 2)));
    // 100 plus the layer's 30, as the boat comes from side 1.
    EXPECT_FLOAT_EQ(en->GetSpeed(), 130.0f);
    EXPECT_EQ(en->GetHP(), 150);
    EXPECT_EQ(en->m_nScore, 15);
    EXPECT_EQ(en->m_nMoney, 17);
    int swimming = 0, attacking = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        // State and entry flag are read before the frame, since the frame itself may change them
        // and the checks depend on which state it ran.
        const int state = en->m_nState;
        const int entering = !en->m_bStateEntered;
        const float yBefore = en->GetY();
        test::Frame(*en);
        // A frame that enters a state is skipped, as neither rule below is meant for the change
        // between swimming and attacking.
        if (entering) continue;
        if (state == 1) {
            EXPECT_FLOAT_EQ(en->GetY(), yBefore) << "still while it attacks";
            ++attacking;
            continue;
        }
        const float wave = y + 100.0f * TriangleWave(150.0f * en->m_fRunningTime);
        // Depth is worked out from the running time rather than added up, then held to the screen:
        // a spawn depth of 400 with a wave of 50 gives 420, not 450.
        EXPECT_FLOAT_EQ(en->GetY(), std::clamp(wave, 0.0f, 420.0f)) << i;
        ++swimming;
    }
    // Guards against an empty pass: the boat must have spent more than a second in each state for
    // the loop to have tested both.
    EXPECT_GT(swimming, 60);
    EXPECT_GT(attacking, 60);
}

TEST_F(En05Test, PatternTwoTurnsBackOnlyOnceItHasPassedTheSubmarine) {
    struct Case {
        int side;
        float dx, dy; // the submarine from the boat
        float heading;
    };
    // A submarine still ahead leaves the course alone. Once passed, the boat turns to its side,
    // and slants by 45 degrees if the submarine is 30 above or below, while an offset of 20 still
    // counts as level.
    const Case cases[] = {
        {1, -50.0f, 0.0f, 270.0f}, // ahead: it swims on
        {1, 50.0f, 0.0f, 90.0f},     {1, 50.0f, -30.0f, 45.0f},
        {1, 50.0f, 30.0f, 135.0f},   {1, 50.0f, -20.0f, 90.0f}, // 20 is level enough
        {2, 50.0f, 0.0f, 90.0f},     {2, -50.0f, 0.0f, 270.0f},
        {2, -50.0f, -30.0f, 315.0f}, {2, -50.0f, 30.0f, 225.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " dx " << c.dx << " dy " << c.dy);
        SetRandomCounter(40);
        auto en = In(2, c.side, 2);
        en->SetPos(Vector2{320.0f, 200.0f});
        DrawPeek next;
        test::Frame(*en);
        const float speed = next.Float(50.0f, 100.0f);
        EXPECT_NEAR(en->GetSpeed(), c.side == 1 ? speed + 30.0f : speed, 1e-3f);
        EXPECT_FLOAT_EQ(en->m_fLimit, next.Float(2.0f, 3.0f));
        // Placed after the entering frame and relative to where the boat now is, because that
        // frame has already moved it.
        world.hero.SetPos(en->GetPos() + Vector2{c.dx, c.dy});
        test::Frame(*en);
        EXPECT_NEAR(en->GetAngle(), c.heading, 1e-3f);
        EXPECT_EQ(en->m_nFacing, c.side) << "it turns without facing about";
    }
    // The screen's edges hold it, before each frame's move.
    auto en = In(2, 1, 2);
    test::Frame(*en);
    en->SetPos(Vector2{0.5f, 200.0f});
    // The submarine stays ahead on the left, so the boat keeps its heading of 270 and presses
    // against the edge.
    world.hero.SetPos(Vector2{-100.0f, 200.0f});
    test::Frame(*en);
    ASSERT_LT(en->GetX(), 0.0f);
    for (int i = 0; i < 5; ++i) {
        test::Frame(*en);
        // Each frame first puts x back to 0 and then moves, so the boat ends one move outside: at
        // a speed of 90 that is -1.5 every time, not -1.5, -3, -4.5.
        EXPECT_NEAR(en->GetX(), -en->GetSpeed() * kFrame, 1e-3f);
    }
}

TEST_F(En05Test, PatternThreeDropsSixTorpedoesARunThreeTenthsApart) {
    SetRandomCounter(2024);
    auto en = test::Enter<En05>(world, 2, 1, 3);
    DrawPeek next;
    test::Frame(*en);
    EXPECT_FLOAT_EQ(en->GetY(), static_cast<float>(next.Range(50, 420)));
    EXPECT_FLOAT_EQ(en->GetSpeed(), static_cast<float>(next.Range(150, 200)));
    EXPECT_FLOAT_EQ(en->m_fLimit, next.Float(0.4f, 0.8f));
    // The swim in lasts at most 0.8 s, so state 1 is due well within these 60 frames.
    ASSERT_GT(test::StepUntil(*en, 60, [&] { return en->m_nState == 1; }), 0);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        test::Frame(*en);
        // The entering frame draws direction, speed and first delay in this order. The same peek
        // serves all three runs, so nothing may be drawn between them.
        const bool down = next.Range(0, 1) == 1;
        const float speed = static_cast<float>(next.Range(50, 100));
        const float first = static_cast<float>(next.Range(1, 2));
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        // Rising adds 30 to the drawn speed and sinking does not: a draw of 60 gives 90 up or 60
        // down.
        EXPECT_NEAR(en->GetSpeed(), down ? speed : speed + 30.0f, 1e-3f);
        EXPECT_NEAR(en->GetAngle(), down ? 180.0f : 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(en->m_fPauseTimer, first);
        EXPECT_EQ(en->m_nAnimAction, 0);
        world.ClearRecords();
        for (int k = 0; k < 6; ++k) {
            const test::ShotFrame f = test::StepUntilShot(world, *en, 60 * 3);
            ASSERT_GT(f.m_nFrames, 0) << "torpedo " << k;
            // In this state m_fLimit is the clock that counts up and m_fPauseTimer holds the first
            // due time. The clock is not reset between torpedoes, so a first delay of 1 s puts
            // them at 1.0, 1.3, 1.6, 1.9, 2.2 and 2.5.
            const float due = first + 0.3f * static_cast<float>(k);
            EXPECT_GT(en->m_fLimit, due - 1e-5f);
            EXPECT_LE(en->m_fLimit - kFrame, due + 1e-5f);
            const test::ShotRecord& s = world.shots.back();
            EXPECT_EQ(s.m_Spec.m_nType, BL_TORPEDO1);
            EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, f.m_vBefore.x);
            EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, f.m_vBefore.y + 10.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, 90.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 20.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 0.0f);
            EXPECT_EQ(s.m_bPlaySound, 1);
            EXPECT_EQ(dynamic_cast<const Torpedo*>(s.m_pBullet.get())->m_nFacing, 2);
            // The firing picture is checked for the first five; the sixth ends the run, and the
            // state is set to be entered again.
            if (k < 5) {
                EXPECT_EQ(en->m_nAnimAction, 1);
                EXPECT_FLOAT_EQ(en->m_fAnimTime, 0.16f);
            }
        }
        EXPECT_EQ(world.shots.size(), 6u);
        EXPECT_EQ(en->m_bStateEntered, 0) << "the run starts again";
    }
}

TEST_F(En05Test, PatternThreeTurnsAtTheTopAndAtTheFloor) {
    auto en = In(1, 1, 3);
    test::Frame(*en);
    en->SetY(39.0f);
    // The entering frame picks up or down by a draw, and no counter is set here, so the heading is
    // forced upwards to make the turn certain to be needed.
    en->SetAngle(0.0f);
    test::Frame(*en);
    EXPECT_NEAR(en->GetAngle(), 180.0f, 1e-3f);
    // The boat now heads down from the turn just checked, so being below the floor must send it up
    // again.
    en->SetY(421.0f);
    test::Frame(*en);
    EXPECT_NEAR(en->GetAngle(), 0.0f, 1e-3f);
}

} // namespace
