#include "game/enemies/En14.h"

#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "game/enemies/SwimIn.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{300, 30, 25}, {500, 50, 35}, {800, 80, 50}};
constexpr float kHoverAge = 4.0f;
constexpr float kCruiseAge = 3.0f;
constexpr float kChargeClimb = 5.0f; // pixels a frame

} // namespace

En14::En14(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN14, difficulty, pattern) {}

int En14::UpdateBehavior(float dt) {
    switch (m_nState) {
    case 0: // swimming in, then hovering once its age passes the limit
    case 4: // cruising, the same
        if (EnterState()) {
            if (m_nState == 0) {
                EnterSwimIn();
            } else {
                SetSpeed(SpeedRel(RandomFloat(50.0f, 100.0f)));
                m_fLimit = kCruiseAge;
            }
            m_nAnimAction = 0;
            m_fAnimTime = 0.0f;
            break;
        }
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(1);
        break;
    case 1: // hovering
        if (EnterState()) {
            SetSpeed(0.001f); // slow, not still: the heading is kept
            m_fLimit = kHoverAge;
            m_nAnimAction = 0;
            m_fAnimTime = 0.0f;
            break;
        }
        if (m_fAge > m_fLimit) {
            m_fAnimTime += dt;
            if (Random(2) == 2) {
                SetState(3);
                m_fAge = 0.0f; // the salvoes and cruises are timed from here
            } else {
                SetState(2);
            }
        }
        break;
    case 2: // the charge has no entry step and is never left
        Charge();
        break;
    case 3: // salvoes
        if (EnterState()) {
            FireSalvo();
            m_fLimit = static_cast<float>(RandomRange(1, 2));
            if (Random(1) == 1) SetState(4);
            break;
        }
        m_fSalvoTimer += dt;
        if (m_fSalvoTimer > m_fLimit) {
            m_fSalvoTimer = 0.0f;
            SetState(3);
        }
        break;
    default:
        break;
    }
    return 1;
}

void En14::EnterSwimIn() {
    ApplyStatsByDifficulty(*this, kStats);
    m_fLimit = SwimIn(*this);
}

// Per frame, whatever its length: a pixel across toward the submarine, five up or down, and a
// new rush speed drawn.
void En14::Charge() {
    Vector2 target;
    GetTargetPos(target);
    const float aimX = static_cast<float>(RoundHalfAway(target.x));
    if (GetX() < aimX)
        AddX(1.0f);
    else if (GetX() > aimX)
        AddX(-1.0f);
    float speed = 0.0f;
    if (m_nDifficulty == 1)
        speed = RandomFloat(300.0f, 400.0f);
    else if (m_nDifficulty == 2)
        speed = RandomFloat(500.0f, 600.0f);
    else
        speed = RandomFloat(700.0f, 800.0f);
    SetSpeed(speed);
    if (!m_bAimPending) {
        AddY(m_nVerticalDir ? kChargeClimb : -kChargeClimb);
        return;
    }
    m_bAimPending = 0;
    const int y = RoundHalfAway(GetY());
    const int targetY = RoundHalfAway(target.y);
    if (y > targetY) { // below it
        AddY(-kChargeClimb);
        m_nVerticalDir = 0;
    } else if (y < targetY) {
        AddY(kChargeClimb);
        m_nVerticalDir = 1;
    } else {
        SetY(target.y);
        m_nVerticalDir = 1;
    }
}

void En14::FireSalvo() {
    const Vector2 muzzle = FrontPoint(70.0f, 0.0f);
    const float heading = GetAngle();
    const float speed = GetSpeed();
    const float accel = GetAccel() + 10.0f;
    const float accelAngle = GetAccelAngle();
    // Difficulty 2 fires a pair 15 degrees either side (the first with the sound); 1 and 3 one.
    const bool pair = m_nDifficulty == 2;
    const Volley salvo = FireVolley(m_pWorld, pair ? 2 : 1, [&](int i) {
        const float turn = pair ? (i == 0 ? 15.0f : -15.0f) : 0.0f;
        return BulletSpec{BL_ENMISSILE5,
                          m_nLayer,
                          muzzle,
                          heading + turn,
                          speed + (m_nDifficulty == 1 ? 300.0f : 400.0f),
                          accelAngle,
                          accel,
                          1};
    });
    SetTurnRate(salvo, m_nDifficulty == 3 ? 90.0f : 30.0f);
}
