// A swimmer that throws lightning: it crosses the screen, straight or weaving up and down by its
// pattern, and every few seconds throws two straight bolts ahead of it, one level and one
// slanting 30 degrees.
#pragma once

#include "engine/core/Vector2.h"
#include "game/ships/En.h"

class En13 : public En {
public:
    En13(PlayWorld* world, int difficulty, int pattern);

    int SetEntry(int side) override;
    int GetEntrySideCount() const override;
    int UpdateBehavior(float dt) override;

    // The body action stays 0; the animation time is m_fAnimTime.
    float m_fFireTimer = 0.0f;
    float m_fFireInterval = 0.0f;
    Vector2 m_vBase; // where it came in; its y is the middle of the weave

private:
    void Enter();
    void ThrowBolts();
};
