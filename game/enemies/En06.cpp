/*
 * Ties a floor launcher to its LauncherCycle. Enter() settles it and sets up the cycle, and once
 * the age passes the cycle's interval it moves to kFiring, which this code never leaves. There
 * m_bStateEntered alone chooses the work of a frame: while it is set the cycle waits, otherwise
 * the cycle is asked whether a missile is due.
 */
#include "game/enemies/En06.h"

#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}};

constexpr int kRiding = 0;
constexpr int kFiring = 1;

// Every missile leaves up and to the left and homes from there.
constexpr float kLaunchHeading = -60.0f;
constexpr float kTurnRate = 130.0f;

} // namespace

En06::En06(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN06, difficulty, pattern) {}

int En06::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_FLOOR_RIGHT_MIRRORED, side);
}

int En06::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_FLOOR_RIGHT_MIRRORED);
}

int En06::AimFrame(float h) {
    // Both ends of each range are excluded: 345 gives 1 and 315 gives 2, while exactly 330 or 300,
    // like every other heading, falls through to 3.
    if (h > 330.0f && h < 360.0f) return 1;
    if (h > 300.0f && h < 330.0f) return 2;
    return 3;
}

void En06::Enter() {
    ApplyStatsByDifficulty(*this, kStats);
    // On the ground it faces left, whichever way its entry showed it.
    SettleOnFloor(*this, m_Cycle, 1, 3);
}

void En06::UpdateAimFrame() {
    float h = 0.0f;
    GetToTargetRZ(nullptr, &h);
    m_nAnimAction = AimFrame(h);
}

void En06::FireMissile() {
    const Vector2 p = GetPos();
    const float speed = SpeedMinusLayer(300.0f) * m_fBulletSpeedScale;
    SetTurnRate(FireBullet(BL_ENMISSILE4, m_nLayer, Vector2{p.x - 20.0f, p.y - 43.0f},
                           kLaunchHeading, speed, kLaunchHeading, 10.0f, 1, 1),
                kTurnRate);
}

int En06::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kRiding:
        if (EnterState()) {
            Enter();
            break;
        }
        m_fAnimTime += dt;
        UpdateAimFrame();
        if (m_fAge > m_Cycle.m_fInterval) SetState(kFiring);
        break;
    case kFiring:
        // Read directly, not through EnterState(), because the flag is handed to the cycle as its
        // own wait-or-fire switch.
        if (m_bStateEntered) {
            m_fAnimTime += dt;
            UpdateAimFrame();
            m_Cycle.Wait(m_bStateEntered, dt);
            break;
        }
        if (m_Cycle.Shot(m_bStateEntered, m_nDifficulty, dt)) {
            FireMissile();
            m_fAnimTime = 0.0f; // each launch restarts the picture
        }
        break;
    default:
        break;
    }
    return 1;
}
