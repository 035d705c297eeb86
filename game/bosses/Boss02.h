// The boss of missions 2 and 12: a partless swimmer, hurt anywhere at any time. Between short
// halts it fires a ring of homing missiles and runs across spraying bubbles, fires a star of
// missiles, dashes toward the middle of the screen to throw rings of bolts and then runs to an
// edge, or fans bubbles upward.
#pragma once

#include "game/ships/Boss.h"

class Boss02 : public Boss {
public:
    Boss02(PlayWorld* world, int difficulty, int pattern);
    ~Boss02() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    // The body action and its time are En's m_nAnimAction and m_fAnimTime.
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    int m_bFire = 0; // one volley still due in this state
    float m_fShotTime = 0.0f;

private:
    // Entry steps, then the per-frame steps, of the states.
    void Enter(int state);
    void Run(int state, float dt);
    // Stopped, the state timer at 0 and the action from time 0, lasting as long as the action.
    void HaltForAction(int action);
    void FireMissileRing(int count, float spacing, float speed, float turnRate);
};
