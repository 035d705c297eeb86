// Fish bombs and torpedoes at a fixed step: their phases, their runs and their trails.
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"
#include "tests/game/support/ShipHarness.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;

constexpr float kDt = 1.0f / 64.0f;

class BulletMotionTest : public test::ShipTest {};

TEST_F(BulletMotionTest, AFishBombFallsToItsLineThenRunsAlongItTrailingSparks) {
    for (int facing : {1, 2}) {
        SCOPED_TRACE(facing);
        world.ClearRecords();
        FishBomb bomb(&world, BL_FISHBOMB, 11, Vector2{300.0f, 200.0f});
        bomb.m_nFacing = facing;
        bomb.m_vStartVelocity = Vector2{facing == 1 ? -20.0f : 20.0f, -100.0f};
        const float line = GetPlayfieldBottom() - 30.0f;
        // Falling: it rises first, then sinks under 800 px/s^2 until it reaches the line.
        int frames = 0;
        float highest = 200.0f;
        while (bomb.m_nPhase == 0 && frames < 200) {
            bomb.Process(kDt);
            highest = std::min(highest, bomb.GetY());
            ++frames;
        }
        ASSERT_EQ(bomb.m_nPhase, 1);
        EXPECT_LT(highest, 200.0f);
        EXPECT_GT(frames, 20);
        EXPECT_TRUE(world.particles.empty()) << "no dust or trail while falling";
        // The run's entry: dust on layer 12, the run heading, speed from 0.
        SetRandomCounter(900);
        DrawPeek next;
        const int dust = next.Range(8, 12);
        bomb.Process(kDt);
        EXPECT_EQ(world.CountParticles(SPR_DUST01), dust);
        EXPECT_EQ(bomb.m_nLayer, 12);
        EXPECT_FLOAT_EQ(bomb.GetAngle(), facing == 1 ? 270.0f : 90.0f);
        const float runY = bomb.GetY();
        EXPECT_NEAR(runY, line, 10.0f);
        // Running: level, capped at 400 px/s, a spark every 0.05 s.
        world.ClearRecords();
        const float x0 = bomb.GetX();
        for (int i = 0; i < 128; ++i) bomb.Process(kDt);
        EXPECT_LE(bomb.GetSpeed(), 400.0f + 400.0f * kDt);
        EXPECT_NEAR(bomb.GetY(), runY, 0.01f);
        EXPECT_EQ(facing == 1, bomb.GetX() < x0);
        const int sparks = world.CountParticles(SPR_SPARK01);
        EXPECT_GE(sparks, 38);
        EXPECT_LE(sparks, 40);
    }
}

TEST_F(BulletMotionTest, ATorpedoDropsForItsDropTimeThenRunsWithItsTrailBehindIt) {
    Torpedo t(&world, BL_TORPEDO2, 13, Vector2{200.0f, 100.0f});
    t.m_nFacing = 2;
    t.m_fDropTime = 0.25f;
    t.Process(kDt); // the drop's entry
    EXPECT_FLOAT_EQ(t.GetAngle(), 180.0f);
    int frames = 1;
    while (t.m_nPhase == 0 && frames < 100) {
        t.Process(kDt);
        ++frames;
    }
    EXPECT_EQ(frames, 17) << "the entry frame and 16 frames of 1/64 s";
    EXPECT_GT(t.GetY(), 100.0f);
    t.Process(kDt); // the run's entry
    EXPECT_FLOAT_EQ(t.GetAngle(), 90.0f);
    EXPECT_EQ(t.m_nLayer, 12);
    const float y = t.GetY();
    for (int i = 0; i < 64; ++i) t.Process(kDt);
    EXPECT_NEAR(t.GetY(), y, 0.01f);
    // Capped at 600 before each move, which then adds one frame's acceleration.
    EXPECT_FLOAT_EQ(t.GetSpeed(), 600.0f + 800.0f * kDt);

    // One trail spark: speed drawn before heading, 25 pixels behind, drifting back.
    world.ClearRecords();
    t.m_fTrailTimer = 0.05f;
    SetRandomCounter(31);
    DrawPeek next;
    const float speed = next.Float(80.0f, 150.0f) - 600.0f; // after the cap
    const float heading = next.Float(90.0f - 190.0f, 90.0f - 170.0f);
    const Vector2 at = t.GetPos();
    t.Process(kDt);
    ASSERT_EQ(world.particles.size(), 1u);
    const Particle& spark = *world.particles[0].m_pParticle;
    EXPECT_EQ(world.particles[0].m_nRow, SPR_SPARK01);
    EXPECT_NEAR(spark.GetX(), at.x - 25.0f, 1e-3f);
    EXPECT_NEAR(spark.GetY(), at.y, 1e-3f);
    EXPECT_FLOAT_EQ(spark.GetSpeed(), speed);
    EXPECT_FLOAT_EQ(spark.GetAngle(), heading);
    EXPECT_EQ(spark.GetAccelFollowsHeading(), 1);
    EXPECT_EQ(spark.m_nLayer, 12);
    EXPECT_EQ(spark.m_nBlendMode, GC_BLEND_ADDITIVE);
    EXPECT_FLOAT_EQ(spark.m_fLifetime, 1.5f);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
}

} // namespace
