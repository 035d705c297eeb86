// The base of the enemy kinds and of the bosses: difficulty and pattern, the score and money an
// enemy is worth, the behaviour state machine, the side it enters from, the submarine as its
// target, and a short way to fire.
#pragma once

#include "game/ships/Ship.h"

class Bullet;

class En : public Ship {
public:
    // The ship with the default constructor, then the world and type; render layer 12.
    En(PlayWorld* world, int type, int difficulty, int pattern);
    ~En() override;

    // The submarine's position. 1.
    int GetTargetPos(Vector2& p) const override;
    // Distance and heading from the enemy to its target; either pointer may be null. 1.
    int GetToTargetRZ(float* distance, float* heading) const;
    float GetTargetDistance() const;
    // The world's AddBullet with the same values; the bullet is on the enemy side.
    Bullet* FireBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                       float accelAngle, float accel, int accelFollowsHeading, int playSound);
    // The duration of an action of the body sprite.
    float GetActionLength(int action) const;

    // Records the side; each kind places itself by its entry kind (EnEntry.h). 1.
    virtual int SetEntry(int side);
    // The number of sides the kind enters from; the base 0.
    virtual int GetEntrySideCount() const;
    // 0 when the kind has no sides, else a random side 1..count (one draw).
    int ChooseEntry();

    // Moves to a new state: its entry step runs in the next frame.
    void SetState(int state) {
        m_nState = state;
        m_bStateEntered = 0;
    }

    int m_nPattern = 1;
    int m_nState = 0;
    int m_bStateEntered = 0;
    int m_nDifficulty = 1;
    float m_fBulletSpeedScale = 1.0f;
    int m_nScore = 100;
    int m_nMoney = 100;
    int m_nEntrySide = 0; // 1 right, 2 left
};
