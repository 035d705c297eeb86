/*
 * Alternates swimming and stopping: state 0 swims in, state 1 pauses and fires a fan, state 2
 * swims on until the next stop. State 1 is entered through Halt(), which restarts the pause and
 * rearms the fan. m_fRunningTime counts swimming only, so pauses do not eat into the next stretch.
 */
#include "game/enemies/En04.h"

#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

constexpr EnStats kStats[3] = {{400, 40, 30}, {500, 50, 35}, {600, 60, 40}};
constexpr float kStopTime = 0.5f;

} // namespace

En04::En04(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN04, difficulty, pattern) {}

void En04::Halt() {
    SetState(1);
    m_fPauseTimer = 0.0f;
    m_bFired = 0;
}

int En04::UpdateBehavior(float dt) {
    const auto swim = [&] {
        m_fRunningTime += dt;
        SetY(std::clamp(GetY(), 0.0f, GetPlayfieldBottom()));
    };
    switch (m_nState) {
    case 0: // swimming in
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(50, 420)));
            SetSpeed(SpeedRel(100.0f));
            SetAccel(0.0f);
            m_fLimit = static_cast<float>(RandomRange(1, 2));
            break;
        }
        swim();
        // Here m_fLimit is compared with the age, in state 2 with m_fRunningTime.
        if (m_fAge > m_fLimit) Halt();
        break;
    case 1: // stopped: the fan goes out once the stop has lasted its time
        if (EnterState()) {
            SetSpeed(0.0f);
            break;
        }
        m_fPauseTimer += dt;
        if (m_fPauseTimer > kStopTime) {
            SetState(2);
            // The flag, cleared by Halt() and set by FireFan(), allows one fan for each stop.
            if (!m_bFired) FireFan();
        }
        break;
    case 2: // swimming on
        if (EnterState()) {
            const float speed =
                m_nDifficulty == 1 ? RandomFloat(50.0f, 100.0f) : RandomFloat(200.0f, 300.0f);
            SetSpeed(SpeedRel(speed));
            SetAngle(ForwardHeading());
            // The limit is a mark on the running clock: at 1.5 s with 4 drawn, the next stop comes
            // after 5.5 s.
            m_fLimit = m_fRunningTime + static_cast<float>(RandomRange(3, 5));
            break;
        }
        swim();
        if (m_fRunningTime > m_fLimit) Halt();
        break;
    default:
        break;
    }
    return 1;
}

void En04::FireFan() {
    const Vector2 muzzle = FrontPoint(55.0f, -5.0f);
    // From straight down (facing 1) or straight up (facing 2), clockwise through the front.
    const float base = m_nFacing == 1 ? 180.0f : 0.0f;
    const float speed = 150.0f * m_fBulletSpeedScale;
    // Facing 1, four missiles leave at 180, 210, 240 and 270; six go on to 300 and 330.
    const Volley fan = ::FireVolley(m_pWorld, m_nDifficulty == 1 ? 4 : 6, [&](int i) {
        return BulletSpec{BL_ENMISSILE1, m_nLayer, muzzle, base + 30.0f * static_cast<float>(i),
                          speed,         base,     20.0f,  1};
    });
    SetTurnRate(fan, 60.0f);
    m_bFired = 1;
}
