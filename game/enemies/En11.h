// A burrower. It comes up out of the sea floor in a cloud of dust (or, at the highest
// difficulty, crawls in from the edge), fires a spread of three bullets while it is well inside
// the screen, crawls on, and fires again.
#pragma once

#include "game/ships/En.h"

class En11 : public En {
public:
    En11(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The body action and the animation time are m_nAnimAction and m_fAnimTime.
    float m_fLimit = 0.0f; // the age at which the current state ends

private:
    void Emerge();
    void FireSpread();
};
