// The spawners' particles and draw orders, particles at a fixed step (bounce, lifetime, the
// rectangle of action 0, the fading text) and dropped items.
#include "engine/core/Angles.h"
#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/effects/Spawners.h"
#include "game/world/ItemTypes.h"
#include "game/world/Playfield.h"
#include "tests/game/support/ShipHarness.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;

// Checks the effect spawners against a random stream worked out beforehand, and single particles
// and items frame by frame. A spawner test sets the random counter, has a DrawPeek take the draws
// the spawner should make, in the same order and ranges, then calls the spawner and compares the
// particles the world recorded. The peek leaves the shared counter alone, so equal counters
// afterwards mean that no draw was added, dropped or left over. The other tests build their object
// directly and mostly step it by 1/64 s, which is exact in binary, so frame counts come out whole.
class EffectsTest : public test::ShipTest {
protected:
    // The index is the order of spawning and is not checked, so a test asserts the number of
    // records before it reads them.
    const Particle& P(size_t i) const { return *world.particles[i].m_pParticle; }
    int Row(size_t i) const { return world.particles[i].m_nRow; }
};

TEST_F(EffectsTest, AnExplosionDrawsEachPuffsSmokeThenBubbleThenTheDebris) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big);
        // Both passes start from the same counter and an empty record; without the clearing the
        // second would find 14 particles instead of 7.
        world.ClearRecords();
        SetRandomCounter(100);
        DrawPeek next;
        const float smokeSpeed = next.Float(40, 60), smokeHeading = next.Float(-90, 90);
        const float bubbleSpeed = next.Float(40, 60), bubbleHeading = next.Float(-90, 90);
        const int bubbleAction = next.Range(1, 2);
        next.Skip(5); // the second puff
        // The big explosion throws its debris out more slowly at most, yet pulls it down harder
        // (400 against 300).
        const float debrisSpeed = next.Float(50, big ? 250.0f : 300.0f);
        const float debrisHeading = next.Float(0, 360);
        next.Skip(2);
        const Vector2 at{320.0f, 200.0f};
        if (big)
            AddBigExplosion(world, 9, at, 2, 2);
        else
            AddExplosion(world, 9, at, 2, 2);
        // Two puffs of five draws and two pieces of debris of two make 14; the closing explosion
        // takes none.
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        ASSERT_EQ(world.particles.size(), 7u);
        const int rows[] = {SPR_SMOKE01,
                            SPR_BUBBLE01,
                            SPR_SMOKE01,
                            SPR_BUBBLE01,
                            SPR_DAMAGE,
                            SPR_DAMAGE,
                            big ? SPR_EXPLO02 : SPR_EXPLO01};
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(Row(i), rows[i]);
            EXPECT_EQ(P(i).m_nLayer, 9);
            EXPECT_EQ(P(i).m_nKind, PARTICLE_MOVE);
            EXPECT_EQ(P(i).m_nBlendMode, i == 0 || i == 2 ? GC_BLEND_NORMAL : GC_BLEND_ADDITIVE);
        }
        EXPECT_FLOAT_EQ(P(0).GetSpeed(), smokeSpeed);
        EXPECT_FLOAT_EQ(P(0).GetAngle(), smokeHeading);
        EXPECT_EQ(P(0).m_nAction, 1);
        EXPECT_FLOAT_EQ(P(0).m_fAnimSpeed, 0.5f);
        EXPECT_FLOAT_EQ(P(0).m_fLifetime, 2.5f);
        EXPECT_FLOAT_EQ(P(1).GetSpeed(), bubbleSpeed);
        EXPECT_FLOAT_EQ(P(1).GetAngle(), bubbleHeading);
        EXPECT_EQ(P(1).m_nAction, bubbleAction);
        EXPECT_FLOAT_EQ(P(1).m_fLifetime, 2.0f);
        // Indices 0 to 3 are the two puffs, smoke and bubble each, so 4 is the first piece of
        // debris.
        EXPECT_FLOAT_EQ(P(4).GetSpeed(), debrisSpeed);
        EXPECT_FLOAT_EQ(P(4).GetAngle(), debrisHeading);
        EXPECT_FLOAT_EQ(P(4).GetAccel(), big ? 400.0f : 300.0f);
        // Angle 0 is up, so 180 pulls straight down. The pull must not follow the heading, or the
        // debris would speed up along its flight instead of falling in an arc.
        EXPECT_FLOAT_EQ(P(4).GetAccelAngle(), 180.0f);
        EXPECT_EQ(P(4).GetAccelFollowsHeading(), 0);
        EXPECT_FLOAT_EQ(P(6).GetSpeed(), 0.0f);
        EXPECT_FLOAT_EQ(P(6).m_fAnimSpeed, 2.0f);
        EXPECT_FLOAT_EQ(P(6).m_fLifetime, 1.0f);
    }
}

TEST_F(EffectsTest, TheHitEffectsDrawTheirCountsLastArgumentFirst) {
    SetRandomCounter(2024);
    DrawPeek next;
    // The debris count is drawn before the puff count although the puffs are spawned first;
    // swapping these two lines would predict the wrong numbers.
    const int debris = next.Range(20, 30);
    const int puffs = next.Range(6, 9);
    // Passes over the draws of the particles themselves: with 6 puffs and 20 pieces of debris, 30
    // + 40 = 70. The next draw is then the spark count of the second effect.
    next.Skip(static_cast<uint32_t>(5 * puffs + 2 * debris));
    const int sparks = next.Range(8, 12);
    AddKillExplosion(world, 12, Vector2{10, 10});
    EXPECT_EQ(world.CountParticles(SPR_SMOKE01), puffs);
    EXPECT_EQ(world.CountParticles(SPR_DAMAGE), debris);
    EXPECT_EQ(world.CountParticles(SPR_EXPLO01), 1);
    world.ClearRecords();
    AddHitSparks(world, 11, Vector2{10, 10});
    EXPECT_EQ(world.CountParticles(SPR_DAMAGE), sparks);
    // The peek has taken only the spark count, so the speed and heading of each spark are added
    // here.
    EXPECT_EQ(GetRandomCounter(), next.Counter() + static_cast<uint32_t>(2 * sparks));
    world.ClearRecords();
    SetRandomCounter(7);
    DrawPeek again;
    const int burstDebris = again.Range(20, 30);
    const int burstPuffs = again.Range(6, 9);
    AddBurstExplosion(world, 12, Vector2{10, 10});
    EXPECT_EQ(world.CountParticles(SPR_EXPLO02), 1);
    EXPECT_EQ(world.CountParticles(SPR_BUBBLE01), burstPuffs);
    EXPECT_EQ(world.CountParticles(SPR_DAMAGE), burstDebris);
}

TEST_F(EffectsTest, DebrisDustAndBoltSparksCarryTheirValues) {
    SetRandomCounter(3);
    DrawPeek next;
    const float debrisSpeed = next.Float(20, 200), debrisHeading = next.Float(0, 360);
    const float g = next.Float(20, 50), dustHeading = next.Float(-90, 90);
    const int dustAction = next.Range(0, 2);
    // The area's half sizes 10 and 5 around (100, 50) give these ranges. The position is drawn
    // before the dust's own three values, which are skipped.
    const float x = next.Float(90, 110), y = next.Float(45, 55);
    next.Skip(3);
    const float sparkSpeed = next.Float(20, 180), sparkHeading = next.Float(0, 360);
    AddDebris(world, 5, Vector2{1, 2}, 1);
    AddDust(world, 6, Vector2{3, 4}, 1, 2.0f);
    AddDustInArea(world, 7, Vector2{100, 50}, 10.0f, 5.0f, 1, 1.0f);
    AddBoltSparks(world, Vector2{5, 6}, 1, 2);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    ASSERT_EQ(world.particles.size(), 4u);
    EXPECT_FLOAT_EQ(P(0).GetSpeed(), debrisSpeed);
    EXPECT_FLOAT_EQ(P(0).GetAngle(), debrisHeading);
    EXPECT_FLOAT_EQ(P(0).GetAccel(), 250.0f);
    EXPECT_FLOAT_EQ(P(0).m_fLifetime, 0.6f);
    EXPECT_FLOAT_EQ(P(0).m_fAnimSpeed, 2.0f);
    EXPECT_EQ(Row(1), SPR_DUST01);
    // The last argument of AddDust, 2, scales the drawn speed: a draw of 30 gives 60.
    EXPECT_FLOAT_EQ(P(1).GetSpeed(), 2.0f * g);
    EXPECT_FLOAT_EQ(P(1).GetAngle(), dustHeading);
    EXPECT_FLOAT_EQ(P(1).GetAccel(), 80.0f);
    EXPECT_EQ(P(1).m_nAction, dustAction);
    EXPECT_EQ(P(1).m_nBlendMode, GC_BLEND_NORMAL);
    EXPECT_FLOAT_EQ(P(2).GetX(), x);
    EXPECT_FLOAT_EQ(P(2).GetY(), y);
    EXPECT_EQ(Row(3), SPR_BOLT01);
    // The call passes no 12: the spawner itself sets the layer.
    EXPECT_EQ(P(3).m_nLayer, 12);
    EXPECT_EQ(P(3).m_nAction, 2);
    EXPECT_FLOAT_EQ(P(3).GetSpeed(), sparkSpeed);
    EXPECT_FLOAT_EQ(P(3).GetAngle(), sparkHeading);
    EXPECT_FLOAT_EQ(P(3).GetAccel(), 90.0f);
}

TEST_F(EffectsTest, AParticleOfNoLifetimeLivesOneRunOfActionZero) {
    // Action 0 lasts 0.5 s, action 2 1.5 s: the lifetime is action 0's whatever it shows.
    Sprite* s = world.sprites.Make(
        {test::TestAction{0.5f, 1, {{}}}, test::TestAction{}, test::TestAction{1.5f, 1, {{}}}});
    Particle p(&world, PARTICLE_MOVE, s, 3, Vector2{300, 200}, 0, 0, 0, 0, 1, 1.0f, -1.0f);
    p.m_nAction = 2;
    EXPECT_FLOAT_EQ(p.GetEffectiveLifetime(), 0.5f);
    int frames = 0;
    while (p.IsLive() && frames < 100) {
        p.Update(1.0f / 64.0f);
        ++frames;
    }
    // 0.5 s at 1/64 s a frame is 32 frames; the length of the shown action 2 would give 96.
    EXPECT_EQ(frames, 32);
}

TEST_F(EffectsTest, AParticlesRectangleIsActionZerosAndLeavingTheScreenEndsIt) {
    // A 40 x 20 box on action 0: the particle stays while the box touches the screen.
    Sprite* boxes = world.sprites.Make({test::TestAction{}, test::TestAction{}});
    Particle p(&world, PARTICLE_MOVE, boxes, 3, Vector2{300, 200}, 0, 0, 0, 0, 1, 1.0f, 5.0f);
    Rect r;
    ASSERT_EQ(p.GetRect(r), 1);
    EXPECT_EQ(r.left, 280);
    EXPECT_EQ(r.top, 190);
    // The box now spans -25 to 15 and still overlaps the screen.
    p.SetPos(Vector2{-5, 200});
    EXPECT_EQ(p.IsLive(), 1);
    // Here it spans -45 to -5, wholly outside.
    p.SetPos(Vector2{-25, 200});
    EXPECT_EQ(p.IsLive(), 0);
    // Action 0 shows nothing: the rectangle is the position alone, whatever action is shown.
    Particle bubble(&world, PARTICLE_MOVE, world.sprites.Blank(3, 1.0f), 3, Vector2{300, 200}, 0, 0,
                    0, 0, 1, 1.0f, 5.0f);
    bubble.m_nAction = 2;
    ASSERT_EQ(bubble.GetRect(r), 1);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 200);
    EXPECT_EQ(bubble.IsLive(), 1);
    // With no width to reach back in, the particle ends as soon as its position is out, where the
    // 40 wide box lasted at -5.
    bubble.SetPos(Vector2{-1.5f, 200});
    EXPECT_EQ(bubble.IsLive(), 0);
    bubble.SetPos(Vector2{639.0f, 479.0f});
    EXPECT_EQ(bubble.IsLive(), 1);
    // Without a sprite it has no rectangle and is not kept.
    Particle none(&world, PARTICLE_MOVE, nullptr, 3, Vector2{300, 200}, 0, 0, 0, 0, 1, 1, 5);
    EXPECT_EQ(none.IsLive(), 0);
}

TEST_F(EffectsTest, ACasingBouncesOnItsFloorLineLosingHalfItsSpeed) {
    Particle c(&world, PARTICLE_BOUNCE, world.GetSprite(SPR_CASING01), 11, Vector2{100, 410},
               180.0f, 100.0f, 180.0f, 0.0f, 0, 1.0f, 5.0f);
    c.m_fFloorLine = 420.0f;
    const float dt = 1.0f / 64.0f;
    int frames = 0;
    while (c.GetY() < 420.0f && frames < 100) {
        c.Update(dt);
        ++frames;
    }
    // Taken after the frame that crosses the line, since the bounce happens only in the following
    // update.
    const float before = c.GetSpeed();
    c.Update(dt); // on the line: put on it, the speed halved and turned up
    EXPECT_NEAR(c.GetSpeed(), 0.5f * before, 1e-3f);
    // Compared by cosine because headings just above 0 and just below 360 are both up.
    EXPECT_NEAR(CosDeg(c.GetAngle()), 1.0f, 1e-4f) << "up";
    // The same update also moves it on after the bounce, so it is already above the line.
    EXPECT_LT(c.GetY(), 420.0f);
}

TEST_F(EffectsTest, AnItemRisesSinksRestsOnTheFloorAndExpiresAtEightSeconds) {
    DropItem item(&world, ITEM_BOMB, 11, Vector2{200, 300});
    EXPECT_FLOAT_EQ(item.GetAngle(), 0.0f);
    EXPECT_FLOAT_EQ(item.GetSpeed(), 50.0f);
    EXPECT_EQ(item.GetAccelFollowsHeading(), 0);
    Rect r;
    item.GetRect(r);
    EXPECT_EQ(r.left, 180);
    EXPECT_EQ(r.bottom, 320);
    const float dt = 1.0f / 64.0f;
    float highest = 300.0f;
    int frames = 0;
    while (!item.IsExpired() && frames < 1000) {
        item.Update(dt);
        highest = std::min(highest, item.GetY());
        ++frames;
    }
    EXPECT_EQ(frames, 512) << "8 s";
    // The rise is 50 * 50 / (2 * 100) = 12.5 px. Stepping at 1/64 s can shift that by about 0.39
    // px either way, which the tolerance covers.
    EXPECT_NEAR(highest, 300.0f - 12.5f, 0.5f) << "50 px/s slowed by 100 px/s^2";
    EXPECT_FLOAT_EQ(item.GetY(), GetPlayfieldBottom());
    EXPECT_FLOAT_EQ(item.GetSpeed(), 0.0f);
    // For an item a negative lifetime means no expiry, even past the 8 s, whereas a particle falls
    // back on the length of action 0.
    item.m_fLifetime = -1.0f;
    EXPECT_EQ(item.IsExpired(), 0);
}

} // namespace
