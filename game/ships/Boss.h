// The base of the eleven bosses: instead of vanishing like an enemy, a killed boss sinks for up
// to three seconds trailing explosions and bursts on the sea floor. Boss classes hold their parts
// as members, built in part order in their constructors.
#pragma once

#include "game/ships/En.h"

class Boss : public En {
public:
    Boss(PlayWorld* world, int type, int difficulty, int pattern);
    ~Boss() override;

    int OnKill() override;
    int UpdateDying(float dt) override;
    int OnDead() override;

    float m_fDeathTime = 0.0f;
    float m_fExplosionTime = 0.0f;
};
