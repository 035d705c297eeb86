// A walker on the sea floor. It walks in from either side, stops to fire a volley of one homing
// missile per difficulty step fanned 30 degrees apart, walks on, and fires again after a walk
// and a pause of random lengths.
#pragma once

#include "game/ships/En.h"

class En07 : public En {
public:
    En07(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The body action and the animation time are m_nAnimAction and m_fAnimTime.
    float m_fLimit = 0.0f;       // age at which the first volley comes
    float m_fPauseLength = 0.0f; // after the walk, until the next volley
    float m_fPauseTimer = 0.0f;
    float m_fSinceVolley = 0.0f;
    float m_fWalkLength = 0.0f;

private:
    void FireMissiles();
    void Walk();
};
