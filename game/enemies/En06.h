// A missile launcher on the sea floor. It rides with the ground and fires bursts of one homing
// missile per difficulty step, 0.2 s apart, always up and to the left; its body shows one of
// three aim frames toward the submarine, which the missiles do not follow.
#pragma once

#include "game/enemies/LauncherCycle.h"
#include "game/ships/En.h"

class En06 : public En {
public:
    En06(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The aim frame (the body action, 1..3) for an aim heading.
    static int AimFrame(float aimHeading);

    LauncherCycle m_Cycle; // the interval is drawn once, on entry
    // The body action is the aim frame (m_nAnimAction), with the animation time.

private:
    void Enter();
    void UpdateAimFrame();
    void FireMissile();
};
