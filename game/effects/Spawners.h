// The effects built of many particles: explosions, debris, dust and the sparks of lightning.
// Each draws its random numbers in the order written beside it (speed before heading), which is
// part of the game's random sequence; each returns 1.
#pragma once

#include "engine/core/Vector2.h"

class PlayWorld;

// puffs x (smoke: speed R(40, 60), heading R(-90, 90); bubble: speed, heading, action RI(1, 2)),
// debris x (speed R(50, 300), heading R(0, 360)), then the explosion itself (no draws).
int AddExplosion(PlayWorld& world, int layer, const Vector2& p, int puffs, int debris);
// As AddExplosion with debris speed R(50, 250), acceleration 400 and the big explosion sprite.
int AddBigExplosion(PlayWorld& world, int layer, const Vector2& p, int puffs, int debris);
// count x (speed R(20, 200), heading R(0, 360)).
int AddDebris(PlayWorld& world, int layer, const Vector2& p, int count);
// count x (g R(20, 50), heading R(-90, 90), action RI(0, 2)); speed factor x g.
int AddDust(PlayWorld& world, int layer, const Vector2& p, int count, float factor);
// As AddDust, each cloud first at x R(cx - hw, cx + hw), then y R(cy - hh, cy + hh).
int AddDustInArea(PlayWorld& world, int layer, const Vector2& centre, float halfWidth,
                  float halfHeight, int count, float factor);
// count x (speed R(20, 180), heading R(0, 360)) on layer 12 with the bolt sprite's action.
int AddBoltSparks(PlayWorld& world, const Vector2& p, int count, int action);

// The effects of hits and kills, each drawing its counts here, the last count first (as every
// call that takes several draws):
// AddExplosion(layer, p, RandomRange(6, 9), RandomRange(20, 30)), the 20..30 draw first;
int AddKillExplosion(PlayWorld& world, int layer, const Vector2& p);
// AddBigExplosion with the same draws: a burst;
int AddBurstExplosion(PlayWorld& world, int layer, const Vector2& p);
// AddDebris(layer, p, RandomRange(8, 12)): the sparks of a hit.
int AddHitSparks(PlayWorld& world, int layer, const Vector2& p);
