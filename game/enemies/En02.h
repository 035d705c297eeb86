// A turret on the sea floor. It rides with the ground, waits, then turns toward the submarine
// and fires bursts of one bullet per difficulty step, 0.2 s apart; its body shows one of three
// aim frames.
#pragma once

#include "game/enemies/LauncherCycle.h"
#include "game/ships/En.h"

class En02 : public En {
public:
    En02(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The aim frame (the body action, 1..3) for an aim heading and a facing.
    static int AimFrame(float aimHeading, int facing);

    // The interval is drawn once, on entry, and serves the first wait and every later one.
    LauncherCycle m_Cycle;
    // The body action is the aim frame (m_nAnimAction), with the animation time.

private:
    void Enter();
    void UpdateAimFrame();
    void FireShot();
};
