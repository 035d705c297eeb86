/*
 * Walks a floor enemy in, then keeps it in kVolley, which re-enters itself for each new volley.
 * The entry frame fires, draws the lengths of the coming walk and pause, and makes the walker
 * stand; later frames wait for the fire action to end, set it walking, and count down to the next
 * volley. Two clocks run from the shot: m_fAnimTime ends the stand, m_fSinceVolley the walk.
 */
#include "game/enemies/En07.h"

#include "engine/core/Random.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

#include <algorithm>

namespace {

constexpr EnStats kStats[3] = {{400, 40, 30}, {500, 50, 35}, {600, 60, 40}};

constexpr int kWalking = 0;
constexpr int kVolley = 1;

constexpr int kActionFire = 1;
constexpr int kActionWalk = 2;

constexpr float kWalkSpeed = 50.0f;
constexpr float kMissileSpeed = 300.0f;
constexpr float kTurnRate = 45.0f;

} // namespace

En07::En07(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN07, difficulty, pattern) {}

int En07::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_FLOOR, side);
}

int En07::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_FLOOR);
}

void En07::Walk() {
    SetSpeed(SpeedRel(kWalkSpeed));
    SetAngle(ForwardHeading());
}

void En07::FireMissiles() {
    const float d = m_nFacing == 1 ? -60.0f : 30.0f;
    const float speed = SpeedRel(kMissileSpeed) * m_fBulletSpeedScale;
    const Vector2 from = GetPos() + Vector2{0.0f, -30.0f};
    // The difficulty is the missile count, held to 0..3, so difficulty 0 asks for none.
    const int n = std::clamp(m_nDifficulty, 0, 3);
    const Volley missiles = FireVolley(m_pWorld, n, [&](int i) {
        BulletSpec s;
        s.m_nType = BL_ENMISSILE7;
        s.m_nLayer = m_nLayer;
        s.m_vPos = from;
        // Three missiles leave at -60, -30 and 0 facing left, or 30, 60 and 90 facing right. All
        // accelerate along the first one's heading.
        s.m_fHeading = d + 30.0f * static_cast<float>(i);
        s.m_fSpeed = speed;
        s.m_fAccelAngle = d;
        s.m_fAccel = 80.0f;
        return s;
    });
    SetTurnRate(missiles, kTurnRate);
}

int En07::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kWalking:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetSpeed(SpeedRel(kWalkSpeed));
            SetAccel(0.0f);
            m_fLimit = static_cast<float>(RandomRange(1, 2));
            m_nAnimAction = kActionWalk;
            break;
        }
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(kVolley);
        break;
    case kVolley:
        if (EnterState()) {
            FireMissiles();
            m_fSinceVolley = 0.0f;
            m_fWalkLength = RandomFloat(2.0f, 4.0f);
            m_fPauseTimer = 0.0f;
            m_fPauseLength = RandomFloat(0.5f, 1.0f);
            // Standing to fire: still on the screen facing left, drifting with the ground facing
            // right (a heading of 90 at the layer's own signed speed).
            if (m_nFacing == 1) {
                // The speed comes before the angle, since a speed of 0 turns the heading up.
                SetSpeed(0.0f);
                SetAngle(270.0f);
            } else {
                SetSpeed(m_pWorld ? m_pWorld->GetBgLayerSpeed(2) : 0.0f);
                SetAngle(90.0f);
            }
            m_nAnimAction = kActionFire;
            m_fAnimTime = 0.1f;
            break;
        }
        m_fSinceVolley += dt;
        m_fAnimTime += dt;
        // The animation time is not reset here, so this stays true and Walk() renews speed and
        // heading each frame until the next volley.
        if (m_fAnimTime > GetActionLength(kActionFire)) {
            m_nAnimAction = kActionWalk;
            Walk();
        }
        // The pause starts counting only after the walk length has run out, and the walker is not
        // stopped for it: lengths of 3.0 and 0.8 put the next volley about 3.8 s after this one.
        if (m_fSinceVolley > m_fWalkLength) {
            m_fPauseTimer += dt;
            if (m_fPauseTimer > m_fPauseLength) {
                m_fPauseTimer = 0.0f;
                SetState(kVolley);
            }
        }
        break;
    default:
        break;
    }
    return 1;
}
