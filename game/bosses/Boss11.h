// The boss of the final mission: one great body without parts, always open to damage. It roams
// firing at the hero, makes runs spraying shots up and down, dives to the floor to throw up a
// fountain of shots, and rises to fire a double long laser.
#pragma once

#include "game/ships/Boss.h"

class Boss11 : public Boss {
public:
    Boss11(PlayWorld* world, int difficulty, int pattern);
    ~Boss11() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    int m_bFire = 0; // the laser pair is due (S9)
    float m_fShotTime = 0.0f;

private:
};
