// The boss of missions 9 and 19: a heavy craft with a spinning gun, an aimed gun and a missile
// launcher, and a fan of bullets from its bow. It wanders up, down and across the screen, and
// chases the hero while all three of its parts stand. Its body takes damage once the three
// parts are destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

// The missile launcher: each attack of its animation launches one missile at the fire time.
class Boss01Gun02 : public AnimPart {
public:
    // Only attacks asked for with 1 fire.
    int OnAttackFrame(int arg) override;
};

class Boss01 : public Boss {
public:
    Boss01(PlayWorld* world, int difficulty, int pattern);
    ~Boss01() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    GunPart m_GunA;         // part 0: spins clockwise, bursts of pairs
    GunPart m_GunB;         // part 1: aimed at the hero, bursts of pairs
    Boss01Gun02 m_Launcher; // part 2
    float m_fFanTime = 0.0f;
    float m_fGun2Time = 0.0f;
    float m_fGun2Duration = 0.0f;
    float m_fGunATime = 0.0f;
    float m_fGunBTime = 0.0f;
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    int m_nGun2Mode = 0; // 0 waiting, 1 firing
    int m_nFanMode = 0;  // 0 firing, 1 pausing
    int m_nGunAMode = 0; // 0 waiting, 1 firing
    int m_nGunBMode = 0;
    int m_nGunAShots = 0;
    int m_nGunBShots = 0;
    int m_nFanShots = 0;

private:
    // A gun's burst: wait seconds of rest, then a pair of bullets every period until 40 are out.
    struct Burst {
        float& timer;
        int& mode;
        int& shots;
        float wait;
        float period;
        int type;
    };
    void StepBurst(GunPart& gun, const Burst& burst, float dt);
    void StepLauncher(float dt);
    void StepFan(float dt);
    void StepState();
    // Speed 40..60, and toward the hero with an acceleration of 20..30 (drawn in that order).
    void Chase();
    bool AllPartsAlive() const;
};
