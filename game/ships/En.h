// The base of the enemy kinds and of the bosses: difficulty and pattern, the score and money an
// enemy is worth, the behaviour state machine, the side it enters from, the submarine as its
// target, and a short way to fire.
#pragma once

#include "game/ships/Ship.h"
#include "game/ships/StateMachine.h"

class Bullet;

class En : public Ship {
public:
    // The ship with the default constructor, then the world and type; render layer 12.
    En(PlayWorld* world, int type, int difficulty, int pattern);
    ~En() override;

    // The submarine's position; (0, 0) in a world without one. 1.
    int GetTargetPos(Vector2& p) const override;
    // Distance and heading (0 up, clockwise) from the enemy to its target, both 0 when they
    // coincide; either pointer may be null. 1.
    int GetToTargetRZ(float* distance, float* heading) const;
    float GetTargetDistance() const;
    // The world's AddBullet with the same values; the bullet is on the enemy side.
    Bullet* FireBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                       float accelAngle, float accel, int accelFollowsHeading, int playSound);
    // The duration of an action of the body sprite; 0 for an action it lacks.
    float GetActionLength(int action) const;
    // The action and time members below. 1.
    int GetAnimState(int* action, float* time) const override;

    // Records the side; each kind then places itself by its entry kind (EnEntry.h). 1.
    virtual int SetEntry(int side);
    // The number of sides the kind enters from; the base 0.
    virtual int GetEntrySideCount() const;
    // 0 when the kind has no sides, else a random side 1..count (one draw, also for a count of
    // 1).
    int ChooseEntry();

    // --- The behaviour state machine -------------------------------------------------------
    // Moves to a state (or back into the same one): its entry step runs in the next frame.
    void SetState(int state) { GoToState(m_nState, m_bStateEntered, state); }
    // The current state's entry step is due: sets the flag and answers 1, once per entry.
    // States that have no entry step simply never ask.
    int EnterState() { return ::EnterState(m_bStateEntered); }
    // The first state's entry step has run: the machine is under way.
    bool Started() const { return m_nState != 0 || m_bStateEntered != 0; }

    // --- Shared sums of the kinds ------------------------------------------------------------
    // A speed relative to the sea floor: s minus the speed of background layer 2 while the
    // enemy faces left (facing 1), s itself otherwise.
    float SpeedRel(float s) const;
    // The layer's speed taken from s whatever the facing.
    float SpeedMinusLayer(float s) const;
    // A point in front of the enemy: (x - dx, y + dy) while it faces left (facing 1), (x + dx,
    // y + dy) otherwise.
    Vector2 FrontPoint(float dx, float dy) const;
    // The heading the enemy faces: 270 (left) while facing 1, 90 (right) otherwise.
    float ForwardHeading() const { return m_nFacing == 1 ? 270.0f : 90.0f; }

    int m_nPattern = 1;
    int m_nState = 0;
    int m_bStateEntered = 0;
    int m_nDifficulty = 1;
    float m_fBulletSpeedScale = 1.0f;
    int m_nScore = 100;
    int m_nMoney = 100;
    int m_nEntrySide = 0; // 1 right, 2 left
    // What most kinds draw and test the body with (GetAnimState); both 0 unless a kind sets them.
    int m_nAnimAction = 0;
    float m_fAnimTime = 0.0f;
};
