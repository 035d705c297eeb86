// The explosions that a dying submarine, boss or boss part scatters over its rectangle.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

class PlayWorld;
class Ship;

// A random point of the rectangle: x by RandomRange(left, right), then y by RandomRange(top,
// bottom) (edges may be negative: a wreck partly off the screen).
Vector2 RandomPointInRect(const Rect& r);

enum ExplosionSize { EXPLOSION_NORMAL, EXPLOSION_BIG };

// One explosion at a random point of the rectangle with RandomRange(puffLow, puffHigh) puffs and
// RandomRange(debrisLow, debrisHigh) pieces of debris. The values are drawn from the last
// argument back, as for every call that takes several: the debris count, the puff count, then
// the point (x, y); the explosion's own draws follow.
void ExplodeInRect(PlayWorld& world, ExplosionSize size, int layer, const Rect& r, int puffLow,
                   int puffHigh, int debrisLow, int debrisHigh);

// Dust over the rectangle around the centre: half its width and height (integer halves).
void AddDustOverRect(PlayWorld& world, int layer, const Vector2& centre, const Rect& r, int count,
                     float factor);

// The final burst of a sinking wreck on the floor: explosions of one size over the ship's
// rectangle (8 to 12 puffs and the debris range each), then dust over it, then the ship is dead.
struct WreckBurst {
    ExplosionSize m_Size = EXPLOSION_BIG;
    int m_nExplosions = 2;
    int m_nDebrisLow = 8;
    int m_nDebrisHigh = 12;
    int m_nDust = 10;
    float m_fDustFactor = 8.0f;
};
void BurstWreck(Ship& ship, int layer, const WreckBurst& burst);
// One explosion trailing a sinking wreck, over its rectangle (8 to 12 puffs and debris).
void TrailWreck(Ship& ship, int layer, ExplosionSize size);
