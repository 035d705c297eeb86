// A lunger: it cruises for a moment, then lunges up or down across the screen, braking as it
// goes, and fires two homing missiles at each lunge, for ever.
#pragma once

#include "game/ships/En.h"

class En15 : public En {
public:
    En15(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The seconds of cruising between lunges.
    static constexpr float kCruiseTime = 0.46f;

    // The body action stays 1; the animation time (m_fAnimTime) also times the cruise.

private:
    void Cruise();
    void Lunge();
};
