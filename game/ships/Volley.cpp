#include "game/ships/Volley.h"

#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/world/PlayTables.h"

void AddMuzzleFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime, int blend) {
    Particle* flash = world.AddParticle(PARTICLE_MOVE, world.GetSprite(SPR_GUNFIRE), layer, p, 0.0f,
                                        0.0f, 0.0f, 0.0f, 0, 1.0f, lifetime);
    if (flash) flash->m_nBlendMode = blend;
}

void AddGunFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime) {
    AddMuzzleFlash(world, layer, p, lifetime, GC_BLEND_NORMAL);
    AddMuzzleFlash(world, layer, p, lifetime, GC_BLEND_ADDITIVE);
}
