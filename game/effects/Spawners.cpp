/*
 * Builds effects by adding batches of particles to the play world, choosing for each a sprite,
 * motion and lifetime. The small public functions pick counts or constants and hand over to
 * Explosion(), DustCloud() or Spawn(). Random values are stored in locals before use because C++
 * leaves the evaluation order of function arguments open, while the order of draws has to stay
 * fixed.
 */
#include "game/effects/Spawners.h"

#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"

namespace {

constexpr float kDown = 180.0f;

// A particle of kind 0 with no acceleration, or accelerating toward the floor when accel is set.
Particle* Spawn(PlayWorld& world, int row, int layer, const Vector2& p, float heading, float speed,
                float accel, float animSpeed, float lifetime, int blend) {
    Particle* particle =
        world.AddParticle(PARTICLE_MOVE, world.GetSprite(row), layer, p, heading, speed,
                          accel != 0.0f ? kDown : 0.0f, accel, 0, animSpeed, lifetime);
    // The result is tested because it can be null, and callers that go on to set an action must
    // test it too.
    if (particle) particle->m_nBlendMode = blend;
    return particle;
}

// Even with puffs and debris at 0 the explosion sprite itself is added; 6 puffs and 20 debris ask
// for 2 * 6 + 20 + 1 = 33 particles.
int Explosion(PlayWorld& world, int layer, const Vector2& p, int puffs, int debris,
              float debrisMaxSpeed, float debrisAccel, int explosionRow) {
    for (int i = 0; i < puffs; ++i) {
        const float smokeSpeed = RandomFloat(40.0f, 60.0f);
        const float smokeHeading = RandomFloat(-90.0f, 90.0f);
        // At half animation speed the 2.5 s of life play 1.25 s of the smoke's action.
        Particle* smoke = Spawn(world, SPR_SMOKE01, layer, p, smokeHeading, smokeSpeed, 0.0f, 0.5f,
                                2.5f, GC_BLEND_NORMAL);
        if (smoke) smoke->m_nAction = 1;
        const float bubbleSpeed = RandomFloat(40.0f, 60.0f);
        const float bubbleHeading = RandomFloat(-90.0f, 90.0f);
        Particle* bubble = Spawn(world, SPR_BUBBLE01, layer, p, bubbleHeading, bubbleSpeed, 0.0f,
                                 1.0f, 2.0f, GC_BLEND_ADDITIVE);
        // Drawn outside the null test so that the random sequence advances the same whether or not
        // the bubble was added.
        const int action = RandomRange(1, 2);
        if (bubble) bubble->m_nAction = action;
    }
    for (int i = 0; i < debris; ++i) {
        const float speed = RandomFloat(50.0f, debrisMaxSpeed);
        const float heading = RandomFloat(0.0f, 360.0f);
        Spawn(world, SPR_DAMAGE, layer, p, heading, speed, debrisAccel, 1.0f, 1.0f,
              GC_BLEND_ADDITIVE);
    }
    // Stands still and plays at double speed, 2 s of animation in its 1 s of life.
    Spawn(world, explosionRow, layer, p, 0.0f, 0.0f, 0.0f, 2.0f, 1.0f, GC_BLEND_ADDITIVE);
    return 1;
}

// The factor scales the starting speed and the pull alike: at 2 the speed is 40 to 100 and the
// pull 80, so a cloud travels twice as far along a path of the same shape.
void DustCloud(PlayWorld& world, int layer, const Vector2& p, float factor) {
    const float g = RandomFloat(20.0f, 50.0f);
    const float heading = RandomFloat(-90.0f, 90.0f);
    Particle* dust = world.AddParticle(PARTICLE_MOVE, world.GetSprite(SPR_DUST01), layer, p,
                                       heading, factor * g, kDown, factor * 40.0f, 0, 1.0f, 2.0f);
    const int action = RandomRange(0, 2);
    if (dust) dust->m_nAction = action;
}

} // namespace

int AddExplosion(PlayWorld& world, int layer, const Vector2& p, int puffs, int debris) {
    return Explosion(world, layer, p, puffs, debris, 300.0f, 300.0f, SPR_EXPLO01);
}

int AddBigExplosion(PlayWorld& world, int layer, const Vector2& p, int puffs, int debris) {
    return Explosion(world, layer, p, puffs, debris, 250.0f, 400.0f, SPR_EXPLO02);
}

int AddDebris(PlayWorld& world, int layer, const Vector2& p, int count) {
    for (int i = 0; i < count; ++i) {
        const float speed = RandomFloat(20.0f, 200.0f);
        const float heading = RandomFloat(0.0f, 360.0f);
        Spawn(world, SPR_DAMAGE, layer, p, heading, speed, 250.0f, 2.0f, 0.6f, GC_BLEND_ADDITIVE);
    }
    return 1;
}

int AddDust(PlayWorld& world, int layer, const Vector2& p, int count, float factor) {
    for (int i = 0; i < count; ++i) DustCloud(world, layer, p, factor);
    return 1;
}

int AddDustInArea(PlayWorld& world, int layer, const Vector2& centre, float halfWidth,
                  float halfHeight, int count, float factor) {
    for (int i = 0; i < count; ++i) {
        const float x = RandomFloat(centre.x - halfWidth, centre.x + halfWidth);
        const float y = RandomFloat(centre.y - halfHeight, centre.y + halfHeight);
        DustCloud(world, layer, Vector2{x, y}, factor);
    }
    return 1;
}

int AddBoltSparks(PlayWorld& world, const Vector2& p, int count, int action) {
    for (int i = 0; i < count; ++i) {
        const float speed = RandomFloat(20.0f, 180.0f);
        const float heading = RandomFloat(0.0f, 360.0f);
        // The pull toward the floor is 90, so over the 0.6 s of life it adds 54 to the downward
        // speed.
        Particle* spark =
            Spawn(world, SPR_BOLT01, 12, p, heading, speed, 90.0f, 1.0f, 0.6f, GC_BLEND_ADDITIVE);
        if (spark) spark->m_nAction = action;
    }
    return 1;
}

int AddKillExplosion(PlayWorld& world, int layer, const Vector2& p) {
    // Debris is drawn before puffs although the parameters run the other way; swapping these lines
    // would change both counts.
    const int debris = RandomRange(20, 30);
    const int puffs = RandomRange(6, 9);
    return AddExplosion(world, layer, p, puffs, debris);
}

int AddBurstExplosion(PlayWorld& world, int layer, const Vector2& p) {
    const int debris = RandomRange(20, 30);
    const int puffs = RandomRange(6, 9);
    return AddBigExplosion(world, layer, p, puffs, debris);
}

int AddHitSparks(PlayWorld& world, int layer, const Vector2& p) {
    const int count = RandomRange(8, 12);
    return AddDebris(world, layer, p, count);
}
