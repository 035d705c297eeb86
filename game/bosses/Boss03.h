// The boss of missions 3 and 13: a crawler on the sea floor with an arm it throws at the hero, an
// aiming gun of 21-shot bursts and a wheel. It walks to and fro, stops to fire missiles and
// backs off; once the wheel is destroyed it fires a fan of fifteen and drifts about at random.
// Its body takes damage only once the wheel is destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss03 : public Boss {
public:
    Boss03(PlayWorld* world, int difficulty, int pattern);
    ~Boss03() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }
    // Action 2 at the state time while it fires and backs off (states 3 to 5), else action 0 at 0.
    int GetAnimState(int* action, float* time) const override;
    // Hurt only once the wheel is no longer alive, whatever the other parts do.
    int IsBodyVulnerable() override;

    ArmPart m_Arm;     // part 0
    GunPart m_Gun;     // part 1
    WheelPart m_Wheel; // part 2
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    float m_fGunTime = 0.0f;
    int m_nGunMode = 0; // 0 resting, 1 firing
    int m_nGunShots = 0;
    float m_fArmTime = 0.0f;
    int m_nArmMode = 0; // 0 resting, 1 about to throw

private:
    void StepState();
    void StepArm(float dt);
    void StepGun(float dt);
    void FireMissiles();
    // The leg speed: RandomRange(45, 100).
    void LegSpeed();
};
