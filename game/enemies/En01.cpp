/*
 * Runs a two-state gunner: state 0 swims in until its age passes a drawn interval, then state 1
 * throws a volley each time it is entered and re-enters itself when the next interval runs out.
 * The entry branch of a state does the set-up and leaves the timers to the following frames.
 */
#include "game/enemies/En01.h"

#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{300, 30, 25}, {500, 50, 35}, {700, 70, 45}};

} // namespace

En01::En01(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN01, difficulty, pattern) {}

int En01::UpdateBehavior(float dt) {
    switch (m_nState) {
    case 0: // swimming in
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(50, 420)));
            SetSpeed(SpeedRel(50.0f));
            SetAccel(0.0f);
            m_fInterval = static_cast<float>(RandomRange(2, 4));
            break;
        }
        if (m_fAge > m_fInterval) SetState(1);
        break;
    case 1: // a volley on entry, then the next one after the interval
        if (EnterState()) {
            ThrowVolley();
            m_fInterval = static_cast<float>(RandomRange(4, 6));
            // Starts the throw 0.25 s into its action, so it ends that much sooner.
            m_fAnimTime = 0.25f;
            m_nAnimAction = 1;
            break;
        }
        m_fFireTimer += dt;
        m_fAnimTime += dt;
        if (m_fFireTimer > m_fInterval) {
            m_fFireTimer = 0.0f;
            // Setting the state it is already in makes EnterState() report an entry again, which
            // throws the next volley.
            SetState(1);
        }
        if (m_fAnimTime > GetActionLength(1)) m_nAnimAction = 0;
        break;
    default:
        break;
    }
    return 1;
}

void En01::ThrowVolley() {
    const Vector2 muzzle = FrontPoint(70.0f, -20.0f);
    // Each bullet turns further forward (left while facing 1) from straight up.
    const float step = m_nFacing == 1 ? -15.0f : 15.0f;
    // The arcing bullets fall under a pull straight down, whatever their heading.
    ::FireVolley(m_pWorld, 4, [&](int i) {
        // Drawn for each bullet, so the four arcs differ in reach.
        const float speed = static_cast<float>(RandomRange(100, 150));
        // Facing 1 the headings are 0, -15, -30 and -45; facing 2 mirrors them.
        return BulletSpec{BL_ENBULLET2A, m_nLayer, muzzle, static_cast<float>(i) * step,
                          speed,         180.0f,   100.0f, 0};
    });
    const Volley bolts = ::FireVolley(
        m_pWorld, 2,
        [&](int i) {
            return BulletSpec{BL_ENTHUNDER1, m_nLayer, muzzle, static_cast<float>(i) * step,
                              300.0f,        0.0f,     0.0f,   1};
        },
        VOLLEY_SOUND_NONE);
    for (Bullet* b : bolts) SetBolt(b, 360.0f, 50, 0.7f);
}
