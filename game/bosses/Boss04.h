// The boss of missions 4 and 14: it circles in front of the right edge, faster and wider lap by
// lap, lunges left and swings back, then patrols up and down. Its gun fires fans; its tube fires
// torpedo pairs, faster ones once the gun is half destroyed and homing missiles once it is gone;
// its emitters fire laser beams, more of them as the gun suffers. Its body takes damage once the
// gun is destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss04 : public Boss {
public:
    Boss04(PlayWorld* world, int difficulty, int pattern);
    ~Boss04() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    GunPart m_Gun; // part 0
    // The body action (0 idle, 1 to 3 the laser attacks) and its time are En's m_nAnimAction
    // and m_fAnimTime.
    float m_fCircleTime = 0.0f; // advances, as the action's time does, once Started()
    Vector2 m_vHome;
    int m_nLaps = 0;
    float m_fGunCountdown = 1.25f;
    float m_fTorpedoGap = 0.0f;
    float m_fTorpedoCountdown = 2.0f;
    int m_nTorpedoShots = 0;
    float m_fLaserCountdown = 0.0f;
    int m_bLaserFired = 0;
    // The circling heading flown last, the start of the lap test: the heading itself comes back
    // from the move recomputed, a rounding away from the formula's value.
    float m_fCircleHeading = 0.0f;

private:
    void StepState();
    void Circle();
    void StepGun(float dt);
    void StepTorpedoes(float dt);
    void StepLaser(float dt);
    void FireBeams();
    // Half the gun's full hit points, in whole points.
    int Half() const { return m_Gun.GetMaxHP() / 2; }
};
