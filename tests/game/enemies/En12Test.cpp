// The torpedo boat: pattern 1's drop in near an edge and pattern 2's fly-by, each with its
// bullet, then the torpedo post they both become.
#include "game/enemies/En12.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "tests/game/enemies/ShooterKit.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Sends the boat along its two routes, pattern 1 dropping from the top and patterns 2 and 3
// crossing the screen, both in state 0, until it has fired its one bullet and becomes a post in
// state 1. The helpers hold what the routes share: the look of a shot, the place where it turns
// and the rhythm of the post. One DrawPeek is carried from the route into ExpectPost, so the
// post's waits must be the very next draws after those of the route. Shots are compared with the
// position from before the frame's move.
class En12Test : public test::ShipTest {};

// Used for bullets and torpedoes alike. The speed is an absolute value here, as these shots take
// nothing from the boat's own motion, and the acceleration is zero.
void ExpectBowShot(const test::ShotRecord& s, int type, const Vector2& before, int facing,
                   float speed) {
    EXPECT_EQ(s.m_Spec.m_nType, type);
    EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, before.x);
    EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, before.y - 15.0f);
    EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, facing == 1 ? 270.0f : 90.0f);
    EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, speed);
    EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 0.0f);
    EXPECT_EQ(s.m_bPlaySound, 1);
}

// The frame it turned in put it on the post's line, then made that frame's move (the post's
// entry stops it in the next).
void ExpectTurnedAt(const En12& en, float x) {
    // The sine gives the direction across: at 270 degrees, 240 px/s and 60 frames a second, a boat
    // put on 80 ends the frame at 76.
    EXPECT_NEAR(en.GetX(), x + SinDeg(en.GetAngle()) * en.GetSpeed() * kFrame, 1e-3f);
}

// The post: a torpedo every new wait of 1 to 3 seconds, running the way the boat faces.
void ExpectPost(test::RecordingWorld& world, En12& en, DrawPeek& next, int facing) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "torpedo " << k);
        // Runs the post's entry, which stops the boat and draws the next wait.
        test::Frame(en);
        const float wait = next.Float(1.0f, 3.0f);
        EXPECT_FLOAT_EQ(en.m_fLimit, wait);
        EXPECT_FLOAT_EQ(en.GetSpeed(), 0.0f);
        const test::ShotFrame f = test::StepUntilShot(world, en, 60 * 4);
        ASSERT_GT(f.m_nFrames, 0);
        EXPECT_GT(en.m_fStateTimer, wait);
        EXPECT_LE(en.m_fStateTimer - kFrame, wait);
        ExpectBowShot(world.shots.back(), BL_TORPEDO3, f.m_vBefore, facing, 150.0f);
        EXPECT_EQ(dynamic_cast<const Torpedo*>(world.shots.back().m_pBullet.get())->m_nFacing,
                  facing);
        // Clearing this flag makes the next frame run the entry again, and that is how each
        // torpedo gets a fresh wait.
        EXPECT_EQ(en.m_bStateEntered, 0) << "the wait starts again";
        EXPECT_FLOAT_EQ(en.m_fAnimTime, 0.0f);
    }
    EXPECT_EQ(GetRandomCounter(), next.Counter());
}

TEST_F(En12Test, PatternOneDropsInNearAnEdgeFiresOnceThenHoldsAsAPost) {
    for (uint32_t right : {0u, 1u}) {
        SCOPED_TRACE(testing::Message() << "right " << right);
        world.ClearRecords();
        auto en = test::Enter<En12>(world, 1, 2, 1);
        // The first draw picks the edge, so a counter is sought that gives the wanted one.
        SetRandomCounter(
            test::FirstCounterWhere(600u, [&](DrawPeek d) { return d.Next(1) == right; }));
        DrawPeek next;
        test::Frame(*en);
        ASSERT_EQ(next.Next(1), right);
        // At the right edge it faces left and at the left edge right, so it looks across the
        // screen either way.
        const int facing = right ? 1 : 2;
        const float speed = next.Float(50.0f, 150.0f);
        const float limit = next.Float(1.0f, 2.5f);
        EXPECT_EQ(en->m_nFacing, facing);
        EXPECT_FLOAT_EQ(en->GetX(), right ? 560.0f : 80.0f);
        // It starts from y 0, and its acceleration of 30 is added to the speed before the first
        // move.
        EXPECT_NEAR(en->GetY(), (speed + 30.0f * kFrame) * kFrame, 1e-3f);
        EXPECT_FLOAT_EQ(en->m_fLimit, limit);
        EXPECT_EQ(en->GetHP(), 400);
        EXPECT_EQ(en->m_nMoney, 30);
        const test::ShotFrame f = test::StepUntilShot(world, *en, 60 * 3, kFrame);
        ASSERT_GT(f.m_nFrames, 0);
        EXPECT_GT(en->m_fStateTimer, limit);
        EXPECT_LE(en->m_fStateTimer - kFrame, limit);
        // Held at most 370 before each frame's move, and so when it fires.
        const Vector2 held{f.m_vBefore.x, std::min(f.m_vBefore.y, 370.0f)};
        ExpectBowShot(world.shots.back(), BL_ENBULLET4C, held, facing, 150.0f);
        EXPECT_LE(en->GetY(), 370.0f + 200.0f * kFrame);
        EXPECT_EQ(en->m_nState, 1);
        ExpectPost(world, *en, next, facing);
        EXPECT_FLOAT_EQ(en->GetX(), right ? 560.0f : 80.0f) << "it holds still";
    }
}

TEST_F(En12Test, PatternTwoFliesAcrossUntilItHasFiredThenTurnsIntoAPostAtTheFarSide) {
    for (int side : {1, 2}) {
        for (int pattern : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "side " << side << " pattern " << pattern);
            world.ClearRecords();
            SetRandomCounter(808u + static_cast<uint32_t>(side));
            auto en = test::Enter<En12>(world, side, 3, pattern);
            DrawPeek next;
            test::Frame(*en);
            EXPECT_FLOAT_EQ(en->GetY(), next.Float(50.0f, 370.0f));
            // The speed already holds one frame of acceleration. The draws go in the order height,
            // speed, limit.
            EXPECT_NEAR(en->GetSpeed(), next.Float(150.0f, 250.0f) + 30.0f * kFrame, 1e-3f);
            const float limit = next.Float(1.0f, 1.5f);
            EXPECT_EQ(en->GetHP(), 500);
            EXPECT_EQ(en->m_nMoney, 25);
            const test::ShotFrame f = test::StepUntilShot(world, *en, 60 * 2);
            ASSERT_GT(f.m_nFrames, 0);
            EXPECT_GT(en->m_fStateTimer, limit);
            // It still faces the way it flies when the bullet leaves, and a boat from side 1 flies
            // left, so the facing equals the side.
            ExpectBowShot(world.shots.back(), BL_ENBULLET4C, f.m_vBefore, side, 400.0f);
            // Having fired, it flies on to the post's line at the far side: 80 when it came from
            // the right, 560 when it came from the left.
            ASSERT_GT(test::StepUntil(*en, 60 * 4, [&] { return en->m_nState == 1; }), 0);
            const int facing = side == 1 ? 2 : 1;
            EXPECT_EQ(en->m_nFacing, facing) << "it turns about";
            ExpectTurnedAt(*en, side == 1 ? 80.0f : 560.0f);
            const float post = en->GetX();
            ExpectPost(world, *en, next, facing);
            EXPECT_FLOAT_EQ(en->GetX(), post) << "it holds still";
        }
    }
}

TEST_F(En12Test, WhileStillArmedItFliesOnPastThePosts) {
    auto en = test::Enter<En12>(world, 1, 1, 2);
    test::Frame(*en);
    // A limit it cannot reach here keeps the shot back, so the boat passes the line at 80 and
    // leaves the screen still in state 0.
    en->m_fLimit = 100.0f;
    ASSERT_GT(test::StepUntil(*en, 60 * 5, [&] { return en->GetX() < 0.0f; }), 0);
    EXPECT_EQ(en->m_nState, 0);
    EXPECT_TRUE(world.shots.empty());
    // The next frame takes the timer past this limit, so the boat fires and, already beyond the
    // line, turns into a post in the same frame.
    en->m_fLimit = en->m_fStateTimer;
    test::Frame(*en);
    EXPECT_EQ(world.shots.size(), 1u);
    EXPECT_EQ(en->m_nState, 1);
    ExpectTurnedAt(*en, 80.0f); // then straight to its post
    EXPECT_EQ(en->m_nFacing, 2);
}

} // namespace
