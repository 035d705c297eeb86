// The propeller boat, in three patterns. Pattern 1 weaves up and down and stops to attack;
// pattern 2 dashes in, attacks, and after passing the submarine turns back toward it; both
// attack with a torpedo or three bullets. Pattern 3 comes to a stop and runs up and down,
// dropping six torpedoes a run.
#pragma once

#include "engine/core/Vector2.h"
#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En05 : public En {
public:
    En05(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    // Patterns 1 and 2: the age or running time at which the boat stops to attack. Pattern 3:
    // the time since its run began.
    float m_fLimit = 0.0f;
    // Patterns 1 and 2: how long the attack has lasted. Pattern 3: the run time of the next
    // torpedo.
    float m_fPauseTimer = 0.0f;
    float m_fRunningTime = 0.0f; // time spent swimming between attacks
    Vector2 m_vSpawn;            // pattern 1 weaves about its y
    int m_bFired = 0;            // this attack's shot is out
    int m_nShotCount = 0;        // torpedoes of this run (pattern 3)

private:
    void Attack();
    void UpdateAttack(float dt);
    void UpdateWeaving(float dt);
    void UpdatePassing(float dt);
    void UpdateTorpedoRuns(float dt);
};
