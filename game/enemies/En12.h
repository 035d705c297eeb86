// The torpedo boat. Pattern 1 sinks in near one edge; patterns 2 and 3 fly across until they
// have fired a bullet and turn at the far side. Both then hold still as a torpedo post, a
// torpedo every one to three seconds.
#pragma once

#include "game/ships/En.h"
#include "game/ships/EnEntry.h"

class En12 : public En {
public:
    En12(PlayWorld* world, int difficulty, int pattern);

    int UpdateBehavior(float dt) override;
    int SetEntry(int side) override { return EnterFrom(*this, ENTRY_OPEN_WATER, side); }
    int GetEntrySideCount() const override { return ::GetEntrySideCount(ENTRY_OPEN_WATER); }

    float m_fStateTimer = 0.0f;
    float m_fLimit = 0.0f; // the state time of the next shot
    int m_bArmed = 0;      // the next shot is still to come

private:
    void Shoot(int type, float speed);
    void UpdateSinking(float dt);
    void UpdateFlying(float dt);
    void UpdatePost(float dt);
};
