/*
 * Places a launcher at the right edge and draws its wait; its y and the cycle's timers and shot
 * count stay untouched.
 */
#include "game/enemies/LauncherCycle.h"

#include "engine/core/Random.h"
#include "game/ships/En.h"
#include "game/world/Playfield.h"

void SettleOnFloor(En& en, LauncherCycle& cycle, int low, int high) {
    en.m_nFacing = 1;
    en.SetAngle(270.0f);
    en.SetAccelAngle(270.0f);
    en.SetX(static_cast<float>(kPlayScreenWidth));
    en.SetSpeed(en.SpeedMinusLayer(0.0f));
    en.SetAccel(0.0f);
    cycle.m_fInterval = static_cast<float>(RandomRange(low, high));
}
