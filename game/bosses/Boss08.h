// The boss of missions 8 and 18: a crawler on the sea floor with a gun on its back and a wheel
// under it. While the wheel lives it walks toward the hero and fires homing missiles, its gun
// firing bursts of pairs; once the wheel is destroyed its body takes damage and it hops, charges
// along the floor and fires runs of lasers.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss08 : public Boss {
public:
    Boss08(PlayWorld* world, int difficulty, int pattern);
    ~Boss08() override;

    int UpdateBehavior(float dt) override;
    // The action of the state at the state time.
    int GetAnimState(int* action, float* time) const override;
    // Once the wheel is not alive, whatever the gun.
    int IsBodyVulnerable() override;
    int GetEntrySideCount() const override { return 1; }

    GunPart m_Gun;             // part 0
    WheelPart m_Wheel;         // part 1
    float m_fStateTime = 0.0f; // also the body's animation time
    float m_fStateDuration = 0.0f;
    float m_fShotTime = 0.0f; // missiles
    int m_nLaserRuns = 0;     // runs of the laser action done
    float m_fGunTime = 0.0f;
    int m_nGunMode = 0;  // 0 waiting, 1 firing
    int m_nGunShots = 0; // pairs of the current burst
    // Time since a laser last played its sound: lasers come one a frame, their sound at most
    // once a kLaserSoundGap.
    float m_fLaserSoundTime = 0.0f;

    static constexpr float kLaserSoundGap = 0.1f;

private:
    void StepGun(float dt);
    void StepState(float dt);
    // Walking past an edge (x below -80 or above 720) it turns back at a leg speed, facing the
    // way it goes.
    void TurnAtEdges(float x);
};
