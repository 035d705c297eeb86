// The missile submarine: it swims in and hovers, then either fires salvoes of homing missiles
// between short cruises, or charges at the submarine for good, rushing ahead while it closes in
// a pixel a frame across and five down or up.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En14 : public En {
public:
    En14(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fLimit = 0.0f;      // the age at which swimming in ends; the time between salvoes
    float m_fSalvoTimer = 0.0f; // time since the last salvo
    int m_bAimPending = 1;      // the charge has yet to choose its vertical direction
    int m_nVerticalDir = 1;     // the charge's: 1 down, 0 up

private:
    void EnterSwimIn();
    void Charge();
    void FireSalvo();
};
