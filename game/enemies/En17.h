// The missile carrier: it cruises across and launches a missile of a random kind in a random
// direction from its stern every 0.4 seconds.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En17 : public En {
public:
    En17(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fFireTimer = 0.0f;

private:
    void Launch();
};
