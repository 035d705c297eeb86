// The boss of missions 6 and 16: a heavy craft that moves up and down near the right edge,
// dashes to the left edge, patrols there and dashes back. Its spray gun sweeps curling sprays at
// the hero and its laser gun fires single beams, holding the craft still after each, and a
// triple volley; both guns point away from the hero and fire backward along their aim. It
// launches missiles while the hero is to its left, fires a body gun once a gun is lost, and with
// both guns lost creeps toward the hero and circles him. Its body takes damage once both guns
// are destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss06 : public Boss {
public:
    Boss06(PlayWorld* world, int difficulty, int pattern);
    ~Boss06() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    GunPart m_SprayGun; // part 0
    GunPart m_LaserGun; // part 1
    int m_bSweepDown = 0;
    int m_bBodyGun = 0; // the body gun may fire this frame
    float m_fSprayTime = 0.0f;
    float m_fLaserTime = 0.0f;  // between single beams
    float m_fVolleyTime = 0.0f; // of the triple volley
    float m_fBodyGunTime = 0.0f;
    float m_fHeroDir = 0.0f; // toward the hero, in [0, 360)
    float m_fSweepLow = 0.0f;
    float m_fSweepHigh = 0.0f;
    float m_fMissileTime = 0.0f;
    // The body action (0 idle, 1 the missile launch) and its time are En's m_nAnimAction and
    // m_fAnimTime.
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;

private:
    void StepSprayGun(float dt);
    void FireSpray(float a);
    void StepLaserGun(float dt);
    void StepState(float dt);
    void StepBodyGun(float dt);
    void StepMissiles(float dt);
    // Held still for a second after each beam while the laser gun stands: nothing else moves it
    // in that frame.
    bool Holding();
};
