/*
 * After the first creep the cannon goes round three states: waiting, firing and moving on. Each
 * entry step draws a limit, and the frames after it compare a clock with that limit. The clock is
 * the enemy's age, except while firing, which has its own timer; the age starts again from 0 when
 * firing ends.
 */
#include "game/enemies/En16.h"

#include "engine/core/Random.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{200, 20, 20}, {300, 30, 25}, {400, 40, 30}};

constexpr int kCreeping = 0;
constexpr int kWaiting = 1;
constexpr int kFiring = 2;
constexpr int kMovingOn = 3;

} // namespace

En16::En16(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN16, difficulty, pattern) {}

int En16::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_FLOOR, side);
}

int En16::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_FLOOR);
}

void En16::Creep() {
    // Facing left, the 10 is taken relative to the moving layer; facing right, the 20 is used as
    // it is.
    SetSpeed(m_nFacing == 1 ? SpeedMinusLayer(10.0f) : 20.0f);
}

void En16::Fire() {
    const Vector2 from = GetPos() + Vector2{0.0f, -10.0f};
    if (m_nDifficulty == 2) {
        FireVolley(m_pWorld, 3, [&](int i) {
            BulletSpec s;
            s.m_nType = BL_ENBULLET4B;
            s.m_nLayer = m_nLayer;
            s.m_vPos = from;
            // The three headings are -45, 0 and 45: up to the left, straight up and up to the
            // right.
            s.m_fHeading = -45.0f + 45.0f * static_cast<float>(i);
            s.m_fSpeed = 600.0f;
            s.m_fAccelAngle = s.m_fHeading;
            s.m_fAccel = 200.0f;
            return s;
        });
    } else if (m_nDifficulty >= 3) {
        // The heading is known before the shot, so the bullet is made with it and not touched
        // afterwards: a bullet kept past this frame may already have been removed.
        float aim = 0.0f;
        GetToTargetRZ(nullptr, &aim);
        // The shot strays up to 30 degrees either side: an aim of 20 gives a heading from -10 to
        // 50.
        const float heading = aim + RandomFloat(-30.0f, 30.0f);
        FireBullet(BL_ENBULLET4C, m_nLayer, from, heading, 200.0f, heading, 500.0f, 1, 1);
    } else {
        FireBullet(BL_ENBULLET4A, m_nLayer, from, 0.0f, 500.0f, 0.0f, 200.0f, 1, 1);
    }
}

int En16::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kCreeping:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            Creep();
            m_fLimit = m_nFacing == 1 ? static_cast<float>(RandomRange(1, 2)) : 4.0f;
            SetAccel(0.01f);
            m_fAnimTime = 0.0f;
            break;
        }
        if (m_fAge > m_fLimit) SetState(kWaiting);
        m_fAnimTime += dt;
        break;
    case kWaiting:
        if (EnterState()) {
            // The speed stays as Creep set it, so a change there also alters how the cannon moves
            // while waiting and firing.
            SetAccel(0.001f);
            // This is an age, not a length of stay. If the creep ended at age 1, a limit of 3
            // leaves about 2 seconds of waiting; an age already past the limit leads to firing on
            // the next frame.
            m_fLimit = static_cast<float>(RandomRange(2, 4));
            break;
        }
        if (m_fAge > m_fLimit) SetState(kFiring);
        break;
    case kFiring:
        if (EnterState()) {
            Fire();
            m_fLimit = static_cast<float>(RandomRange(1, 3));
            m_fAnimTime = 0.0f;
            break;
        }
        // The age includes the time before the shot, so the pause after it needs this separate
        // timer, cleared on leaving for the next round.
        m_fShotPhase += dt;
        m_fAnimTime += dt;
        if (m_fShotPhase > m_fLimit) {
            m_fShotPhase = 0.0f;
            m_fAge = 0.0f; // the next waits are measured from here
            SetState(kMovingOn);
        }
        break;
    case kMovingOn:
        if (EnterState()) {
            m_fAnimTime = 0.0f;
            Creep();
            m_fLimit = m_nFacing == 1 ? static_cast<float>(RandomRange(2, 3)) : 3.0f;
            break;
        }
        if (m_fAge > m_fLimit) SetState(kWaiting);
        m_fAnimTime += dt;
        break;
    default:
        break;
    }
    return 1;
}
