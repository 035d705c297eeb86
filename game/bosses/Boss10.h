// The boss of missions 10 and 20: a heavy swimmer with an aimed gun that fires bursts of fans.
// It glides along the screen between attacks: a ring of sixteen homing bolts, or a slow drift
// firing missiles every half second. Once its gun is lost it can also sink to the floor and walk
// it, throwing up volleys of ten.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss10 : public Boss {
public:
    Boss10(PlayWorld* world, int difficulty, int pattern);
    ~Boss10() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    GunPart m_Gun; // part 0
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f; // on the floor (S6): the number of volleys allowed
    int m_bFire = 0;               // a volley is due (S2, S4); on the floor, 1 once standing on it
    float m_fGunTime = 0.0f;
    int m_nGunMode = 0;  // 0 waiting, 1 firing
    int m_nGunShots = 0; // fans of the current burst
    int m_nWalkStep = 0; // on the floor: 0 waiting, 1 volley due, 2 volley fired
    int m_nVolleys = 0;  // volleys fired on the floor

private:
    void StepState(float dt);
    void StepGun(float dt);
    void StepFloor();
    // Turns toward the hero, but keeps it looking inward near the edges (x above 525 or below
    // 115).
    void FaceHero();
    // The state ends in this frame.
    void EndNow() { m_fStateTime = m_fStateDuration + 1.0f; }
    // Sets the body's action; from the start of it (time 0) when fromStart.
    void SetAction(int action, bool fromStart);
};
