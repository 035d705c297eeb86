/*
 * Adds gun flashes to the world and sets class-specific fields on bullets that have just been
 * made. The setters find the class with dynamic_cast, which answers null for a null bullet too, so
 * one test covers both refused bullets and bullets of other classes.
 */
#include "game/ships/Volley.h"

#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"

void AddMuzzleFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime, int blend) {
    Particle* flash = world.AddParticle(PARTICLE_MOVE, world.GetSprite(SPR_GUNFIRE), layer, p, 0.0f,
                                        0.0f, 0.0f, 0.0f, 0, 1.0f, lifetime);
    // The blend mode is not among AddParticle's arguments, so it is set afterwards, if a particle
    // came back.
    if (flash) flash->m_nBlendMode = blend;
}

void AddGunFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime) {
    AddMuzzleFlash(world, layer, p, lifetime, GC_BLEND_NORMAL);
    AddMuzzleFlash(world, layer, p, lifetime, GC_BLEND_ADDITIVE);
}

void SetTurnRate(Bullet* bullet, float degreesPerSecond) {
    if (auto* missile = dynamic_cast<Missile*>(bullet)) missile->m_fTurnRate = degreesPerSecond;
}

void SetTurnRate(const Volley& bullets, float degreesPerSecond) {
    for (Bullet* b : bullets) SetTurnRate(b, degreesPerSecond);
}

void SetTorpedoFacing(Bullet* b, int facing) {
    if (auto* t = dynamic_cast<Torpedo*>(b)) t->m_nFacing = facing;
}

void SetBolt(Bullet* b, float turnRate, int energy, float lifetime) {
    auto* bolt = dynamic_cast<Thunder*>(b);
    // All three fields belong to Thunder, so any other bullet leaves before one is written.
    if (!bolt) return;
    bolt->m_fTurnRate = turnRate;
    bolt->m_nEnergy = energy;
    bolt->m_fLifetime = lifetime;
}

void SetLaserLength(Bullet* b, float maxLength) {
    if (auto* laser = dynamic_cast<EnemyLaser*>(b)) laser->m_fMaxLength = maxLength;
}

void SetLaserTickTimer(Bullet* b, float timer) {
    if (auto* laser = dynamic_cast<EnemyLaser*>(b)) laser->m_fTickTimer = timer;
}
