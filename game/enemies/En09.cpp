/*
 * Takes a fish through three states in one direction: bobbing, winding up and rushing, with no way
 * back. SwimIn() supplies the time limit of the first state, and the height read after it becomes
 * the middle of the bob. The rush sets its speed and heading once on entry and never touches y, so
 * the fish crosses at the height where the bob left it.
 */
#include "game/enemies/En09.h"

#include "engine/core/Angles.h"
#include "game/enemies/SwimIn.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"

namespace {

constexpr EnStats kStats[3] = {{25, 4, 10}, {50, 8, 12}, {100, 16, 14}};

constexpr int kBobbing = 0;
constexpr int kWindUp = 1;
constexpr int kRush = 2;

constexpr int kActionSwim = 0;
constexpr int kActionDart = 1;

} // namespace

En09::En09(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN09, difficulty, pattern) {}

int En09::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_OPEN_WATER, side);
}

int En09::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_OPEN_WATER);
}

float En09::RushSpeed(int difficulty) {
    if (difficulty >= 3) return 1000.0f;
    return difficulty == 2 ? 800.0f : 500.0f;
}

int En09::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kBobbing:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            m_fLimit = SwimIn(*this);
            m_nBaseY = static_cast<int>(GetY());
            m_nAnimAction = kActionSwim;
            break;
        }
        // A full bob takes 1.8 s (360 / 200) and swings 80 pixels either way.
        SetY(static_cast<float>(m_nBaseY) + 80.0f * SinDeg(200.0f * m_fAge));
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(kWindUp);
        break;
    case kWindUp:
        if (EnterState()) {
            // Slow but not 0, since a speed of 0 would turn the heading up.
            SetSpeed(0.1f);
            m_fAnimTime = 0.0f;
            m_fLimit = 2.0f;
            m_nAnimAction = kActionDart;
            break;
        }
        m_fAnimTime += dt;
        // The rush needs both the dart action played out and the age past its limit; if the action
        // ends first, the fish shows the swim action until then.
        if (m_fAnimTime > GetActionLength(kActionDart)) {
            m_nAnimAction = kActionSwim;
            if (m_fAge > m_fLimit) SetState(kRush);
        }
        break;
    case kRush:
        // Straight on along the heading it came in with, until it leaves the screen.
        if (EnterState()) {
            SetSpeed(RushSpeed(m_nDifficulty));
            SetAngle(ForwardHeading());
            SetAccel(0.0f);
            m_fAnimTime = 0.0f;
            m_nAnimAction = kActionDart;
        }
        break;
    default:
        break;
    }
    return 1;
}
