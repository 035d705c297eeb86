// Explosions scattered over a rectangle and volleys: the order of their draws.
#include "game/ships/DeathEffects.h"
#include "engine/core/Random.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "tests/game/support/ShipHarness.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;

class DeathEffectsTest : public test::ShipTest {};

TEST_F(DeathEffectsTest, AnExplosionInARectangleDrawsDebrisPuffsThenThePoint) {
    // A rectangle reaching left of the screen: its points may be negative.
    const Rect r(-30, 400, 10, 440);
    for (ExplosionSize size : {EXPLOSION_NORMAL, EXPLOSION_BIG}) {
        world.ClearRecords();
        // The prediction and the real call start from the same counter. DrawPeek looks ahead
        // without moving the shared counter, so the explosion still finds it at 4242.
        SetRandomCounter(4242);
        DrawPeek next;
        // Debris is drawn before puffs, although the call below lists the puff bounds (8, 12)
        // ahead of the debris bounds (10, 20).
        const int debris = next.Range(10, 20);
        const int puffs = next.Range(8, 12);
        const int x = next.Range(-30, 10);
        const int y = next.Range(400, 440);
        ExplodeInRect(world, size, 7, r, 8, 12, 10, 20);
        // A puff is one smoke and one bubble particle, so both counts equal the same draw.
        EXPECT_EQ(world.CountParticles(SPR_SMOKE01), puffs);
        EXPECT_EQ(world.CountParticles(SPR_BUBBLE01), puffs);
        EXPECT_EQ(world.CountParticles(SPR_DAMAGE), debris);
        const int row = size == EXPLOSION_BIG ? SPR_EXPLO02 : SPR_EXPLO01;
        ASSERT_EQ(world.CountParticles(row), 1);
        // The blast itself is added after its smoke, bubbles and debris, so it is the last record.
        const test::ParticleRecord& blast = world.particles.back();
        EXPECT_EQ(blast.m_nRow, row);
        EXPECT_FLOAT_EQ(blast.m_pParticle->GetX(), static_cast<float>(x));
        EXPECT_FLOAT_EQ(blast.m_pParticle->GetY(), static_cast<float>(y));
        EXPECT_EQ(blast.m_pParticle->m_nLayer, 7);
        // Each puff draws five times and each piece of debris twice.
        EXPECT_EQ(GetRandomCounter(),
                  next.Counter() + static_cast<uint32_t>(5 * puffs + 2 * debris));
    }
}

TEST_F(DeathEffectsTest, DustCoversHalfTheRectangle) {
    SetRandomCounter(10);
    DrawPeek next;
    const float x = next.Float(100.0f - 20.0f, 100.0f + 20.0f); // width 41, half 20
    const float y = next.Float(50.0f - 5.0f, 50.0f + 5.0f);     // height 11, half 5
    // The rectangle includes both edges: 80 to 120 is 41 wide, and the whole-number half is 20.
    // The spread goes around the point passed in.
    AddDustOverRect(world, 12, Vector2{100.0f, 50.0f}, Rect(80, 45, 120, 55), 1, 8.0f);
    ASSERT_EQ(world.particles.size(), 1u);
    EXPECT_FLOAT_EQ(world.particles[0].m_pParticle->GetX(), x);
    EXPECT_FLOAT_EQ(world.particles[0].m_pParticle->GetY(), y);
}

TEST_F(DeathEffectsTest, AVolleyMakesItsBulletsInOrderWithTheSoundRule) {
    struct Case {
        VolleySound sound;
        std::vector<int> flags;
    };
    // The flags tell, bullet by bullet, whether its shot is to play a sound.
    const Case cases[] = {{VOLLEY_SOUND_FIRST, {1, 0, 0}},
                          {VOLLEY_SOUND_EACH, {1, 1, 1}},
                          {VOLLEY_SOUND_LAST, {0, 0, 1}},
                          {VOLLEY_SOUND_NONE, {0, 0, 0}}};
    for (const Case& c : cases) {
        world.ClearRecords();
        SetRandomCounter(99);
        DrawPeek next;
        // The maker draws a random number itself, so it must be called once per bullet and in
        // rising order for the headings to match.
        const Volley v = FireVolley(
            &world, 3,
            [](int i) {
                BulletSpec s;
                s.m_nType = BL_ENBULLET1A;
                s.m_fHeading = 10.0f * static_cast<float>(i) + RandomFloat(0.0f, 1.0f);
                s.m_fSpeed = 200.0f;
                return s;
            },
            c.sound);
        ASSERT_EQ(v.size(), 3u);
        ASSERT_EQ(world.shots.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The volley points to the same bullets that the world's records hold, in the order
            // they were fired.
            EXPECT_EQ(v[i], world.shots[i].m_pBullet.get());
            // The prediction is drawn here, after the fact, one value per bullet. It fits only if
            // nothing else draws between two bullets.
            EXPECT_FLOAT_EQ(world.shots[i].m_Spec.m_fHeading,
                            10.0f * static_cast<float>(i) + next.Float(0.0f, 1.0f));
            EXPECT_EQ(world.shots[i].m_bPlaySound, c.flags[i]);
            EXPECT_EQ(world.shots[i].m_pBullet->m_nSide, BULLET_SIDE_ENEMY);
        }
    }
}

} // namespace
