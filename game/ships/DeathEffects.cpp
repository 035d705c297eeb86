/*
 * Scatters a wreck's explosions and dust over the ship's rectangle. BurstWreck and TrailWreck read
 * that rectangle anew on each call, so the effects follow the wreck as it sinks, and both pass
 * through ExplodeInRect; BurstWreck also ends the ship's life.
 */
#include "game/ships/DeathEffects.h"

#include "engine/core/Random.h"
#include "game/effects/Spawners.h"
#include "game/ships/Ship.h"

Vector2 RandomPointInRect(const Rect& r) {
    const int x = RandomRange(r.left, r.right);
    const int y = RandomRange(r.top, r.bottom);
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
}

void ExplodeInRect(PlayWorld& world, ExplosionSize size, int layer, const Rect& r, int puffLow,
                   int puffHigh, int debrisLow, int debrisHigh) {
    // Each draw is its own statement because C++ leaves the evaluation order of call arguments
    // open; inside one call the random sequence could differ between compilers.
    const int debris = RandomRange(debrisLow, debrisHigh);
    const int puffs = RandomRange(puffLow, puffHigh);
    const Vector2 p = RandomPointInRect(r);
    if (size == EXPLOSION_BIG)
        AddBigExplosion(world, layer, p, puffs, debris);
    else
        AddExplosion(world, layer, p, puffs, debris);
}

void AddDustOverRect(PlayWorld& world, int layer, const Vector2& centre, const Rect& r, int count,
                     float factor) {
    AddDustInArea(world, layer, centre, static_cast<float>(r.GetWidth() / 2),
                  static_cast<float>(r.GetHeight() / 2), count, factor);
}

void BurstWreck(Ship& ship, int layer, const WreckBurst& burst) {
    if (PlayWorld* world = ship.GetWorld()) {
        Rect r;
        ship.GetRect(r);
        for (int i = 0; i < burst.m_nExplosions; ++i)
            ExplodeInRect(*world, burst.m_Size, layer, r, 8, 12, burst.m_nDebrisLow,
                          burst.m_nDebrisHigh);
        AddDustOverRect(*world, layer, ship.GetPos(), r, burst.m_nDust, burst.m_fDustFactor);
    }
    // Outside the world test, so that a ship without a world gets no effects but still ends as
    // dead.
    ship.SetDead();
}

void TrailWreck(Ship& ship, int layer, ExplosionSize size) {
    PlayWorld* world = ship.GetWorld();
    if (!world) return;
    Rect r;
    ship.GetRect(r);
    ExplodeInRect(*world, size, layer, r, 8, 12, 8, 12);
}
