/*
 * Runs a boat through numbered states that depend on its pattern: state 0 swims in, then Attack()
 * moves to state 1. Patterns 1 and 2 share UpdateAttack() there, go on to state 2 and come back
 * through Attack(), while pattern 3 re-enters state 1 for run after run. The first frame of a
 * state only sets it up: EnterState() answers true, the branch draws its random speeds and limits,
 * and returns. Pattern 3 gives m_fLimit and m_fPauseTimer other meanings than the first two
 * patterns do, so a change to either field has to be checked against all three.
 */
#include "game/enemies/En05.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

constexpr EnStats kStats[3] = {{150, 15, 17}, {150, 15, 17}, {150, 15, 17}};
constexpr float kAttackTime = 0.5f;
constexpr int kTorpedoesARun = 6;
constexpr float kTorpedoSpacing = 0.3f;

} // namespace

En05::En05(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN05, difficulty, pattern) {}

int En05::UpdateBehavior(float dt) {
    switch (m_nPattern) {
    case 2:
        UpdatePassing(dt);
        break;
    case 3:
        UpdateTorpedoRuns(dt);
        break;
    // Pattern 1 has no case of its own; it and any number other than 2 or 3 weave.
    default:
        UpdateWeaving(dt);
        break;
    }
    return 1;
}

// Into state 1: the attack (patterns 1 and 2) or the first torpedo run (pattern 3), with the
// attack's timer and shot cleared.
void En05::Attack() {
    SetState(1);
    m_fPauseTimer = 0.0f;
    m_bFired = 0;
}

// State 1 of patterns 1 and 2. The shot comes at the end of the stop: once the timer passes half a
// second the boat fires and leaves for state 2 in the same frame.
void En05::UpdateAttack(float dt) {
    if (EnterState()) {
        SetSpeed(0.0f);
        m_nAnimAction = 1;
        m_fAnimTime = 0.0f;
        return;
    }
    m_fPauseTimer += dt;
    m_fAnimTime += dt;
    if (m_fPauseTimer <= kAttackTime) return;
    // Changing state before the m_bFired test lets the boat swim on even when this attack's shot
    // is already out.
    SetState(2);
    if (m_bFired) return;
    const int roll = static_cast<int>(Random(10));
    const bool torpedo = roll > 6; // 4 rolls of 11
    const Vector2 muzzle = torpedo ? GetPos() + Vector2{0.0f, 10.0f} : FrontPoint(35.0f, -5.0f);
    // Forward and a little down: 255 while facing 1 (left), 75 otherwise.
    const float t = m_nFacing == 1 ? 255.0f : 75.0f;
    // The torpedo leaves at t + 15, which is straight ahead (270 facing left, 90 facing right),
    // but accelerates along t, so its path bends a little.
    if (torpedo) {
        Bullet* b = FireBullet(BL_TORPEDO1, m_nLayer, muzzle, t + 15.0f,
                               300.0f * m_fBulletSpeedScale, t, 50.0f, 1, 1);
        SetTorpedoFacing(b, m_nFacing);
    } else {
        const float speed = 200.0f * m_fBulletSpeedScale;
        // Facing left the headings are 255, 270 and 285, facing right 75, 90 and 105: the middle
        // bullet goes straight ahead. All three accelerate along t.
        FireVolley(m_pWorld, 3, [&](int i) {
            return BulletSpec{BL_ENBULLET4A, m_nLayer, muzzle, t + 15.0f * static_cast<float>(i),
                              speed,         t,        20.0f,  1};
        });
    }
    m_bFired = 1;
}

void En05::UpdateWeaving(float dt) {
    // The height is computed from m_fRunningTime, not added up, and that clock stands still during
    // an attack, so the weave resumes where it stopped without a jump. The clamp loses nothing
    // either: with a spawn y of 60, a wave value of -1 asks for -40, is held at 0, and the next
    // frame starts afresh.
    const auto weave = [&] {
        m_fRunningTime += dt;
        m_fAnimTime += dt;
        SetY(m_vSpawn.y + 100.0f * TriangleWave(150.0f * m_fRunningTime));
        SetY(std::clamp(GetY(), 0.0f, GetPlayfieldBottom()));
    };
    switch (m_nState) {
    case 0:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(50, 420)));
            // Has to follow SetY, because the weave swings about this y.
            m_vSpawn = GetPos();
            SetSpeed(SpeedRel(100.0f));
            SetAccel(0.0f);
            m_fLimit = static_cast<float>(RandomRange(1, 2));
            return;
        }
        weave();
        if (m_fAge > m_fLimit) Attack();
        return;
    case 1:
        UpdateAttack(dt);
        return;
    case 2:
        if (EnterState()) {
            SetSpeed(SpeedRel(RandomFloat(50.0f, 100.0f)));
            // Has to follow SetSpeed: the attack's speed of 0 turned the heading up, so forward is
            // restored here.
            SetAngle(ForwardHeading());
            // From here on the limit is a running time, no longer an age: at 1.5 s with a draw of
            // 2, the next attack comes once 3.5 s of swimming have passed.
            m_fLimit = m_fRunningTime + static_cast<float>(RandomRange(1, 2));
            m_nAnimAction = 0;
            return;
        }
        weave();
        if (m_fRunningTime > m_fLimit) Attack();
        return;
    default:
        return;
    }
}

void En05::UpdatePassing(float dt) {
    switch (m_nState) {
    case 0:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(50, 420)));
            SetSpeed(SpeedRel(150.0f));
            SetAccel(0.0f);
            m_fLimit = RandomFloat(1.5f, 2.0f);
            return;
        }
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) Attack();
        return;
    case 1:
        UpdateAttack(dt);
        return;
    case 2: {
        if (EnterState()) {
            SetSpeed(SpeedRel(RandomFloat(50.0f, 100.0f)));
            SetAngle(ForwardHeading());
            m_fLimit = m_fRunningTime + RandomFloat(2.0f, 3.0f);
            m_nAnimAction = 0;
            m_fAnimTime = 0.0f;
            return;
        }
        m_fRunningTime += dt;
        m_fAnimTime += dt;
        Vector2 target;
        GetTargetPos(target);
        const Vector2 p = GetPos();
        // Once past the submarine it turns back, slanting toward its depth when off by more
        // than 20 pixels.
        const bool passed = m_nFacing == 1 ? p.x <= target.x : p.x >= target.x;
        if (passed) {
            // m_nFacing is left alone, so for a boat facing left, back is 90, with 45 to climb and
            // 135 to sink; facing right the three are 270, 315 and 225. Once it has crossed the
            // submarine again it holds the last heading until state 2 is next entered.
            const float back = m_nFacing == 1 ? 90.0f : 270.0f;
            const float slant = m_nFacing == 1 ? 45.0f : -45.0f;
            SetAngle(back);
            if (p.y > target.y + 20.0f)
                SetAngle(back - slant); // below it: up
            else if (p.y < target.y - 20.0f)
                SetAngle(back + slant); // above it: down
        }
        SetX(std::clamp(GetX(), 0.0f, static_cast<float>(kPlayScreenWidth)));
        SetY(std::clamp(GetY(), 0.0f, GetPlayfieldBottom()));
        if (m_fRunningTime > m_fLimit) Attack();
        return;
    }
    default:
        return;
    }
}

void En05::UpdateTorpedoRuns(float dt) {
    switch (m_nState) {
    case 0:
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(50, 420)));
            SetSpeed(SpeedRel(static_cast<float>(RandomRange(150, 200))));
            SetAccel(0.0f);
            m_fLimit = RandomFloat(0.4f, 0.8f);
            return;
        }
        m_fRunningTime += dt;
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) Attack();
        return;
    case 1: {
        // Replaces the timer Attack() cleared. With a first torpedo due at 1 s, the six are due at
        // 1.0, 1.3, 1.6, 1.9, 2.2 and 2.5 s of the run.
        if (EnterState()) {
            const int down = RandomRange(0, 1);
            const float speed = static_cast<float>(RandomRange(50, 100));
            SetSpeed(down ? speed : SpeedMinusLayer(speed));
            SetAngle(down ? 180.0f : 0.0f);
            m_fLimit = 0.0f;
            m_bFired = 0;
            m_nShotCount = 0;
            m_fPauseTimer = static_cast<float>(RandomRange(1, 2));
            m_nAnimAction = 0;
            m_fAnimTime = 0.0f;
            return;
        }
        m_fLimit += dt;
        m_fAnimTime += dt;
        // Turns at the top and at the floor.
        if (GetY() < 40.0f) SetAngle(180.0f);
        if (GetY() > GetPlayfieldBottom()) SetAngle(0.0f);
        if (m_fLimit <= m_fPauseTimer) return;
        const float heading = ForwardHeading();
        Bullet* b = FireBullet(BL_TORPEDO1, m_nLayer, GetPos() + Vector2{0.0f, 10.0f}, heading,
                               20.0f * m_fBulletSpeedScale, heading, 0.0f, 1, 1);
        SetTorpedoFacing(b, m_nFacing);
        m_nAnimAction = 1;
        m_fAnimTime = 0.16f;
        m_nShotCount += 1;
        // The spacing is added to the due time, not to the current time, so late frames do not
        // stretch the run; a long frame still drops one torpedo and the next frames catch up.
        m_fPauseTimer += kTorpedoSpacing;
        // Re-entering the same state starts a new run with a fresh direction, speed and first
        // delay.
        if (m_nShotCount >= kTorpedoesARun) SetState(1);
        return;
    }
    default:
        return;
    }
}
