// The torpedo dasher: it darts in from the edge and lurks there, then either dashes across at
// once or cruises a while first; at difficulty 3 it drops a torpedo every tenth of a second of
// its dash.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En10 : public En {
public:
    En10(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fLimit = 0.0f;     // the age at which lurking or cruising ends
    float m_fDashTimer = 0.0f; // time since the dash's last torpedo
};
