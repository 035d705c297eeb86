// The boss of missions 1 and 11: a swimmer with one gun, gentle in mission 1 (difficulty 1) and
// hard in mission 11 (any other difficulty), on one state graph. It rams the hero, roams, dives
// to the floor to throw stones, and, once its gun is lost, fires volleys of random shots and
// missiles. The gun fires only while the boss halts fully on the screen.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

// The numbers the two behaviours differ in.
struct Boss09Tuning {
    int m_nBodyHP = 0;
    int m_nGunHP = 0;
    int m_nScore = 0;
    int m_nMoney = 0;
    float m_fGunInterval = 0.0f;
    float m_fHaltLow = 0.0f; // S1's duration
    float m_fHaltHigh = 0.0f;
    float m_fBackSpeed = 0.0f; // S2
    float m_fBackAccel = 0.0f;
    float m_fRamSpeed = 0.0f; // S3
    float m_fRamAccel = 0.0f;
    float m_fRoamSpeedLow = 0.0f; // S4
    float m_fRoamSpeedHigh = 0.0f;
    float m_fRoamAccel = 0.0f;
    float m_fRoamLow = 0.0f; // S4's duration
    float m_fRoamHigh = 0.0f;
    float m_fDiveSpeed = 0.0f;     // S5
    float m_fStoneInterval = 0.0f; // S6
    int m_nStones = 0;
    float m_fCentreSpeedLow = 0.0f; // S8
    float m_fCentreSpeedHigh = 0.0f;
    float m_fCentreAccel = 0.0f;
    float m_fSideSpeed = 0.0f; // S9
    float m_fSideAccel = 0.0f;
    int m_nLastVolleyType = 0; // S10: random types from BL_ENBULLET1A to this one
    float m_fVolleySpeed = 0.0f;
};

class Boss09 : public Boss {
public:
    Boss09(PlayWorld* world, int difficulty, int pattern);
    ~Boss09() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }
    // The easy numbers at difficulty 1, the hard ones at any other.
    const Boss09Tuning& Tuning() const;

    GunPart m_Gun; // part 0
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;
    float m_fShotTime = 0.0f;
    float m_fGunTime = 0.0f;

private:
    void StepGun(float dt);
    void StepState(float dt);
    // The roaming bounds: the screen down to the floor.
    void KeepInside();
};
