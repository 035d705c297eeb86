// The missile fan: it swims in, then stops, fans out four or six missiles, swims on, and stops
// again, over and over.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En04 : public En {
public:
    En04(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fLimit = 0.0f; // the age (swimming in) or running time (swimming on) of the next stop
    float m_fPauseTimer = 0.0f;
    float m_fRunningTime = 0.0f; // time spent swimming
    int m_bFired = 0;            // this stop's fan is out

private:
    void Halt();
    void FireFan();
};
