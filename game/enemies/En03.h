// The drifting mine. Pattern 1 rides in with the sea floor and bursts into eight pins however
// it dies; patterns 2 and 3 wobble down from the top and burst only when their own timer runs
// out, not when they are shot.
#pragma once

#include "engine/core/Vector2.h"
#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En03 : public En {
public:
    En03(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    // The pins (unless the mine was alive in its last frame), an explosion, and dead at once.
    int OnKill() override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fSelfDestructTime = 0.0f; // the age at which a wobbling mine bursts
    Vector2 m_vSpawn;
    // Set each frame a wobbling mine lives, cleared just before its timer kills it: a mine
    // killed while this is set (shot) does not burst. Pattern 1 never sets it.
    int m_bAliveLastFrame = 0;
};
