// The gunship: it bobs in, then again and again steps one pixel a frame toward a random point and
// attacks once it has lined up on one axis: a missile, a pair or three of bullets, a torpedo, or
// nothing.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En08 : public En {
public:
    En08(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fLimit = 0.0f; // the age at which it stops bobbing in
    int m_nBaseY = 0;      // the y it bobs about
    int m_bArrivedX = 0;
    int m_bArrivedY = 0;
    float m_fTargetX = 0.0f;
    float m_fTargetY = 0.0f;

private:
    void StepToTarget();
    void Attack();
};
