#include "game/enemies/En03.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/effects/Spawners.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kRidingStats[3] = {{300, 30, 25}, {500, 50, 35}, {600, 60, 40}};
constexpr EnStats kWobblingStats[3] = {{300, 30, 15}, {500, 50, 25}, {600, 60, 30}};

// What kills a wobbling mine when its time is up: neither the player (1) nor an enemy (2), so
// nothing is booked.
constexpr int kCauseOwnTimer = 3;

} // namespace

En03::En03(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN03, difficulty, pattern) {}

int En03::UpdateBehavior(float dt) {
    const int riding = m_nPattern == 1;
    if (EnterState()) {
        ApplyStatsByDifficulty(*this, riding ? kRidingStats : kWobblingStats);
        if (riding) {
            SetY(static_cast<float>(RandomRange(40, 420)));
            m_nFacing = 1;
            SetAngle(270.0f);
            SetAccelAngle(270.0f);
            SetX(640.0f);
            SetSpeed(SpeedMinusLayer(0.0f)); // still on the floor
        } else {
            SetX(static_cast<float>(RandomRange(200, 600)));
            SetY(0.0f);
            m_vSpawn = GetPos();
            m_nFacing = 1;
            SetAngle(250.0f);
            SetAccelAngle(250.0f);
            SetSpeed(SpeedMinusLayer(80.0f));
        }
        SetAccel(0.0f);
        m_fSelfDestructTime = RandomFloat(5.0f, 8.0f);
        return 1;
    }
    m_fAnimTime += dt;
    if (riding) return 1;
    // The wobble sets x before the frame's move, so only the move's y part carries it down.
    SetX(m_vSpawn.x + 20.0f * SinDeg(200.0f * m_fAge));
    m_bAliveLastFrame = IsAlive();
    if (m_fAge > m_fSelfDestructTime) {
        m_bAliveLastFrame = 0;
        Kill(kCauseOwnTimer);
    }
    return 1;
}

int En03::OnKill() {
    if (!m_bAliveLastFrame && m_pWorld) {
        const Vector2 from = GetPos() + Vector2{-12.0f, 0.0f};
        const float speed = 150.0f * m_fBulletSpeedScale;
        FireVolley(m_pWorld, 8, [&](int i) {
            return BulletSpec{BL_HEROPIN, m_nLayer, from,  45.0f * static_cast<float>(i),
                              speed,      0.0f,     10.0f, 1};
        });
    }
    if (m_pWorld) {
        // The last argument is drawn first.
        const int debris = RandomRange(8, 12);
        const int puffs = RandomRange(8, 12);
        AddExplosion(*m_pWorld, m_nLayer, GetPos(), puffs, debris);
    }
    return SetDead();
}
