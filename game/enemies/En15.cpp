/*
 * Cruises and lunges take turns on one clock, the animation time, which a lunge clears at its
 * start and at its end. The first cruise also applies the stats and draws the depth; later ones
 * run as kCruisingOn and skip both. Speed and heading are set in the entry steps alone, and the
 * frames between count time.
 */
#include "game/enemies/En15.h"

#include "engine/core/Random.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

constexpr EnStats kStats[3] = {{300, 30, 25}, {400, 40, 30}, {600, 60, 40}};

constexpr int kCruising = 0;
constexpr int kLunging = 1;
constexpr int kCruisingOn = 2;

constexpr int kActionBody = 1;

constexpr float kMissileSpeed = 300.0f;
constexpr float kTurnRate = 60.0f;

} // namespace

En15::En15(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN15, difficulty, pattern) {}

int En15::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_OPEN_WATER, side);
}

int En15::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_OPEN_WATER);
}

void En15::Cruise() {
    SetSpeed(SpeedRel(RandomFloat(50.0f, 80.0f)));
    SetAngle(ForwardHeading());
    SetAccelAngle(ForwardHeading());
    // Switches back on what the last lunge switched off.
    SetAccelFollowsHeading(1);
    SetAccel(0.0f);
}

void En15::Lunge() {
    // The lunge plays the whole body animation from its start, so a cycle is the cruise plus
    // the lunge animation's length, however short the animation.
    m_fAnimTime = 0.0f;
    const float speed = RandomFloat(300.0f, 400.0f);
    // The braking acts against the way the lunge goes (a fixed direction, not the heading).
    SetAccelFollowsHeading(0);
    // The heading is drawn within 30 degrees of level, around 270 facing left or 90 facing right,
    // while the acceleration points level the other way.
    if (m_nFacing == 1) {
        SetSpeed(SpeedMinusLayer(speed));
        SetAngle(static_cast<float>(RandomRange(240, 300)));
        SetAccel(SpeedMinusLayer(30.0f));
        SetAccelAngle(90.0f);
    } else {
        SetSpeed(speed);
        SetAngle(static_cast<float>(RandomRange(60, 120)));
        SetAccel(30.0f);
        SetAccelAngle(270.0f);
    }
    const Vector2 from = FrontPoint(70.0f, -5.0f);
    const float first = m_nFacing == 1 ? 225.0f : 45.0f;
    const float speedScaled = kMissileSpeed * m_fBulletSpeedScale;
    const Volley missiles = FireVolley(m_pWorld, 2, [&](int i) {
        BulletSpec s;
        s.m_nType = BL_ENMISSILE6;
        s.m_nLayer = m_nLayer;
        s.m_vPos = from;
        // Facing left gives 225 and 315, facing right 45 and 135: one missile slants up and one
        // down, both ahead.
        s.m_fHeading = first + 90.0f * static_cast<float>(i);
        s.m_fSpeed = speedScaled;
        s.m_fAccelAngle = s.m_fHeading;
        return s;
    });
    SetTurnRate(missiles, kTurnRate);
}

int En15::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kCruising:
    case kCruisingOn:
        if (EnterState()) {
            if (m_nState == kCruising) ApplyStatsByDifficulty(*this, kStats);
            Cruise();
            // Later cruises keep the depth at which the lunge ended.
            if (m_nState == kCruising) {
                SetY(RandomFloat(50.0f, 370.0f));
                m_nAnimAction = kActionBody;
            }
            break;
        }
        m_fAnimTime += dt;
        if (m_fAnimTime > kCruiseTime) SetState(kLunging);
        break;
    case kLunging:
        if (EnterState()) {
            Lunge();
            break;
        }
        m_fAnimTime += dt;
        // A slanting lunge could carry it out of the playfield, so y is held inside on each frame
        // after the entry step.
        SetY(std::clamp(GetY(), 0.0f, GetPlayfieldBottom()));
        if (m_fAnimTime >= GetActionLength(kActionBody)) {
            // The cruise counts on this same clock; left at the lunge's length, it could be past
            // kCruiseTime at once and cut the cruise short.
            m_fAnimTime = 0.0f;
            SetState(kCruisingOn);
        }
        break;
    default:
        break;
    }
    return 1;
}
