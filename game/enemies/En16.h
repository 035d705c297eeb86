// A cannon on the sea floor. It creeps along the ground and now and then fires upward: one shot
// straight up, a fan of three, or one aimed near the submarine, by difficulty.
#pragma once

#include "game/ships/En.h"

class En16 : public En {
public:
    En16(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The body action stays 0; the animation time is m_fAnimTime.
    float m_fLimit = 0.0f;     // the age (or, while firing, the shot-phase time) ending a state
    float m_fShotPhase = 0.0f; // time since the shot

private:
    void Creep();
    void Fire();
};
