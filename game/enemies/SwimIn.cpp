/*
 * Draws a slow start and returns its time limit; the facing must be set beforehand, because it
 * decides both speed and limit.
 */
#include "game/enemies/SwimIn.h"

#include "engine/core/Random.h"
#include "game/ships/En.h"

float SwimIn(En& en) {
    en.SetY(static_cast<float>(RandomRange(20, 350)));
    float limit = 4.0f;
    if (en.m_nFacing == 1) {
        en.SetSpeed(en.SpeedMinusLayer(RandomFloat(20.0f, 40.0f)));
        limit = static_cast<float>(RandomRange(1, 2));
    } else {
        en.SetSpeed(RandomFloat(20.0f, 40.0f));
    }
    en.SetAccel(0.0f);
    return limit;
}
