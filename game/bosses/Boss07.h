// The boss of missions 7 and 17: a swimmer with a homing-missile gun and a fin. It drifts in,
// backs off to an edge, then roams firing sinking shots, makes a run across the screen dropping
// mines, or stops to fire a turning fan of ten. Its body takes damage once the fin and the gun
// are both destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

// The fin: a plain part that only rides on the body. It mirrors with the body, so that it stays
// on the same spot of the body's picture whichever way the body looks.
class Boss07Fin : public ShipPart {
public:
    int IsMirrored() const override;
};

class Boss07 : public Boss {
public:
    Boss07(PlayWorld* world, int difficulty, int pattern);
    ~Boss07() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    Boss07Fin m_Fin; // part 0
    GunPart m_Gun;   // part 1
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    float m_fShotTime = 0.0f;
    int m_nFanOffset = 0; // the turning fan's offset, -12 degrees a volley
    float m_fGunTime = 0.0f;

private:
    void StepGun(float dt);
    void StepState(float dt);
};
