// A game object with hit points and a life cycle: alive, dying (its death playing), dead (to be
// removed by its owner).
#pragma once

#include "engine/object/GameObject.h"

constexpr int LIFE_ALIVE = 0;
constexpr int LIFE_DYING = 1;
constexpr int LIFE_DEAD = 2;

class LifeObject : public GameObject {
public:
    // hp and max hp 100, alive.
    LifeObject();
    LifeObject(Scene* owner, int hp, int layer, const Vector2& position, float heading, float speed,
               float accelAngle, float accel, int accelFollowsHeading);
    ~LifeObject() override;

    // While alive: hp = min(hp + n, max). 1.
    virtual int AddHP(int n);
    // While alive: hp -= amount, and Kill(cause) when that leaves hp at 0 or below. 1.
    virtual int Damage(int amount, int cause);
    // Called when the object starts dying; the base goes straight to dead.
    virtual int OnKill();
    // Called by the owner every frame while the object is dying. 1.
    virtual int UpdateDying(float dt);
    // Called when the object becomes dead. 1.
    virtual int OnDead();

    // Alive, hp = max = hp. 1.
    int ResetHP(int hp);
    // While alive: hp 0, the cause kept, dying, then OnKill. 1.
    int Kill(int cause);
    // Dead, then OnDead. 1.
    int SetDead();
    int IsAlive() const { return m_nState == LIFE_ALIVE ? 1 : 0; }
    int IsDead() const { return m_nState == LIFE_DEAD ? 1 : 0; }
    int IsDying() const { return m_nState == LIFE_DYING ? 1 : 0; }
    void FillHP() { m_nHP = m_nMaxHP; }
    // max = n and hp no more than that.
    void SetMaxHP(int n);
    int GetHP() const { return m_nHP; }
    int GetMaxHP() const { return m_nMaxHP; }
    int GetState() const { return m_nState; }
    int GetCause() const { return m_nCause; }
    int GetLostHP() const { return m_nMaxHP - m_nHP; }
    // hp / max and (max - hp) / max; 0 while max is 0, so no NaN reaches a health bar.
    float GetHPRatio() const;
    float GetLostHPRatio() const;

    int m_nState = LIFE_ALIVE;
    int m_nHP = 100;
    int m_nMaxHP = 100;
    int m_nCause = 0;
};
