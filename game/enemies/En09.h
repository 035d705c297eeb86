// A darting fish without weapons. It bobs along for a moment, winds up, and rushes straight on
// across the screen, faster with each difficulty step.
#pragma once

#include "game/ships/En.h"

class En09 : public En {
public:
    En09(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The rush's speed at a difficulty: 500, 800, 1000.
    static float RushSpeed(int difficulty);

    // The body action and the animation time are m_nAnimAction and m_fAnimTime.
    float m_fLimit = 0.0f; // the age ending the current state
    int m_nBaseY = 0;      // the middle of the bobbing, in whole pixels
};
