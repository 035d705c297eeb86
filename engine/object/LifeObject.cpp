/*
 * Keeps the hit points and drives the life cycle from alive through dying to dead. Damage leads to
 * Kill, Kill to OnKill, and the base OnKill straight on to SetDead and OnDead. A subclass whose
 * OnKill plays a death instead stays dying until it calls SetDead itself, as the base UpdateDying
 * changes nothing.
 */
#include "engine/object/LifeObject.h"

#include <algorithm>

LifeObject::LifeObject() = default;

LifeObject::LifeObject(Scene* owner, int hp, int layer, const Vector2& position, float heading,
                       float speed, float accelAngle, float accel, int accelFollowsHeading)
    : GameObject(owner, layer, position, heading, speed, accelAngle, accel, accelFollowsHeading),
      m_nHP(hp), m_nMaxHP(hp) {}

LifeObject::~LifeObject() = default;

int LifeObject::AddHP(int n) {
    if (IsAlive()) m_nHP = std::min(m_nHP + n, m_nMaxHP);
    return 1;
}

int LifeObject::Damage(int amount, int cause) {
    if (!IsAlive()) return 1;
    m_nHP -= amount;
    if (m_nHP <= 0) Kill(cause);
    return 1;
}

int LifeObject::OnKill() {
    return SetDead();
}

int LifeObject::UpdateDying(float) {
    return 1;
}

int LifeObject::OnDead() {
    return 1;
}

int LifeObject::ResetHP(int hp) {
    m_nState = LIFE_ALIVE;
    m_nHP = hp;
    m_nMaxHP = hp;
    return 1;
}

int LifeObject::Kill(int cause) {
    if (!IsAlive()) return 1;
    m_nHP = 0;
    m_nCause = cause;
    // Set before OnKill: the base OnKill moves on to dead, which a later assignment would undo.
    // Further Damage or Kill calls from inside OnKill do nothing.
    m_nState = LIFE_DYING;
    OnKill();
    return 1;
}

// The state is not tested, so a second call runs OnDead again.
int LifeObject::SetDead() {
    m_nState = LIFE_DEAD;
    OnDead();
    return 1;
}

void LifeObject::SetMaxHP(int n) {
    m_nMaxHP = n;
    m_nHP = std::min(m_nHP, n);
}

float LifeObject::GetHPRatio() const {
    if (m_nMaxHP == 0) return 0.0f;
    return static_cast<float>(m_nHP) / static_cast<float>(m_nMaxHP);
}

float LifeObject::GetLostHPRatio() const {
    if (m_nMaxHP == 0) return 0.0f;
    return static_cast<float>(m_nMaxHP - m_nHP) / static_cast<float>(m_nMaxHP);
}
