// The lobbing gunner: it swims in, then every four to six seconds throws four bullets that arc
// forward and fall back, and two short homing bolts.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En01 : public En {
public:
    En01(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fInterval = 0.0f; // the age of the first volley, then the time between volleys
    float m_fFireTimer = 0.0f;

private:
    void ThrowVolley();
};
