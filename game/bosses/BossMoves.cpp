/*
 * Works out headings for bosses in degrees, 0 up and clockwise, from the target's bearing or from
 * a box the boss has strayed out of.
 */
#include "game/bosses/BossMoves.h"

#include "engine/core/Random.h"
#include "game/ships/En.h"

float HeadingToHero(const En& boss) {
    float heading = 0.0f;
    boss.GetToTargetRZ(nullptr, &heading);
    return heading;
}

void TurnIntoBox(En& boss, float left, float top, float right, float bottom) {
    const Vector2 p = boss.GetPos();
    if (p.y < top)
        boss.SetAngle(RandomFloat(150.0f, 210.0f));
    else if (p.y > bottom)
        boss.SetAngle(RandomFloat(-30.0f, 30.0f));
    // Runs after the vertical test, so past a corner both headings are drawn and the side's wins.
    if (p.x < left)
        boss.SetAngle(RandomFloat(60.0f, 120.0f));
    else if (p.x > right)
        boss.SetAngle(RandomFloat(240.0f, 300.0f));
}
