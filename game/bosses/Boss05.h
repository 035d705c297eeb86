// The boss of missions 5 and 15: a fortress that rises out of the sea floor, holds still to
// fight with a laser turret, a bubble turret, a gun that sweeps toward the hero and a barrage of
// missiles that grows as its parts fall, then sinks away throwing up stones and may rise again
// on the other side. The sea stops scrolling for it. Its body takes damage once the three parts
// are destroyed.
#pragma once

#include "game/ships/Boss.h"
#include "game/ships/ShipPart.h"

class Boss05 : public Boss {
public:
    Boss05(PlayWorld* world, int difficulty, int pattern);
    ~Boss05() override;

    int UpdateBehavior(float dt) override;
    int GetEntrySideCount() const override { return 1; }

    // The turrets are animated parts that are never asked to attack: they keep their first
    // frame.
    AnimPart m_LaserTurret;  // part 0
    AnimPart m_BubbleTurret; // part 1
    GunPart m_Gun;           // part 2
    float m_fHeroDir = 0.0f; // toward the hero, in [0, 360)
    float m_fLaserTime = 5.0f;
    float m_fBubbleTime = 5.0f;
    float m_fGunShotTime = 0.0f;
    float m_fGunCycleTime = 0.0f;
    float m_fBarrageTime = 5.0f;
    float m_fSweepLow = 0.0f;
    float m_fSweepHigh = 0.0f; // may pass 360
    int m_bSweepDown = 0;
    int m_bWeaponsOn = 0; // holding still and fighting
    // The body loops action 0: En's m_nAnimAction and m_fAnimTime.
    float m_fStateTime = 0.0f;
    float m_fStateDuration = 0.0f;

private:
    // -1 while it faces right (facing 2), else +1: the muzzles' offsets and headings mirror.
    float Dir() const { return m_nFacing == 2 ? -1.0f : 1.0f; }
    int DeadParts() const;
    void StepLaserTurret(float dt);
    void StepBubbleTurret(float dt);
    void StepGun(float dt);
    void StepState(float dt);
    void FireBarrage();
    void ThrowStone();
    void DropStones();
};
