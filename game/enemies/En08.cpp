/*
 * Moves a gunship from bobbing (state 0) into a loop of stepping toward a random point (state 1)
 * and attacking (state 2). StepToTarget() also turns the ship toward the submarine, and Attack()
 * takes its muzzle and heading from that facing, so the facing is settled before the shot and
 * stays fixed while the attack plays. Bullets are launched on top of the ship's own speed and
 * acceleration.
 */
#include "game/enemies/En08.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{1000, 100, 80}, {2000, 200, 160}, {3000, 300, 230}};
constexpr int kAttackAction = 2;

// One pixel toward the target, comparing nearest integers; on arrival the coordinate takes the
// target's exact value and 1 is answered.
int StepAxis(float& v, float target) {
    // Whole-pixel steps from a fractional start would jump back and forth over the target if the
    // exact values were compared. From 100.4 toward 103 the value goes 101.4, 102.4, 103.4; the
    // fourth call finds both round to 103, sets exactly 103 and answers 1.
    const int from = RoundHalfAway(v);
    const int to = RoundHalfAway(target);
    if (from < to) {
        v += 1.0f;
        return 0;
    }
    if (from > to) {
        v -= 1.0f;
        return 0;
    }
    v = target;
    return 1;
}

} // namespace

En08::En08(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN08, difficulty, pattern) {}

int En08::UpdateBehavior(float dt) {
    switch (m_nState) {
    case 0: // bobbing in
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetY(static_cast<float>(RandomRange(80, 350)));
            m_nBaseY = static_cast<int>(GetY());
            if (m_nFacing == 1) {
                SetSpeed(SpeedMinusLayer(RandomFloat(10.0f, 30.0f)));
                m_fLimit = static_cast<float>(RandomRange(1, 2));
            } else {
                SetSpeed(RandomFloat(10.0f, 30.0f));
                m_fLimit = 4.0f;
            }
            SetAccel(0.01f);
            m_nAnimAction = 0;
            break;
        }
        // Computed from the base height, so nothing accumulates: 10 pixels either way, with a full
        // bob every 1.8 s (360 / 200).
        SetY(static_cast<float>(m_nBaseY) + 10.0f * SinDeg(200.0f * m_fAge));
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(1);
        break;
    case 1: // stepping toward a random point
        if (EnterState()) {
            m_fTargetY = static_cast<float>(RandomRange(100, 350));
            m_fTargetX = static_cast<float>(RandomRange(80, 550));
            break;
        }
        StepToTarget();
        break;
    case 2: // the attack, then on to the next point once its action has played
        if (EnterState()) {
            Attack();
            // The action starts half a second in, which shortens the wait below by as much.
            m_fAnimTime = 0.5f;
            m_nAnimAction = kAttackAction;
            break;
        }
        m_fAnimTime += dt;
        if (m_fAnimTime > GetActionLength(kAttackAction)) {
            m_nAnimAction = 0;
            SetState(1);
        }
        break;
    default:
        break;
    }
    return 1;
}

// A pixel a frame on each axis, whatever the frame's length.
void En08::StepToTarget() {
    // The first axis to arrive ends the approach and the other stays short. By these steps alone,
    // a ship at (300, 200) bound for (310, 260) lines up in x on the eleventh call and attacks
    // from (310, 211).
    if (!m_bArrivedX && !m_bArrivedY) {
        Vector2 p = GetPos();
        if (StepAxis(p.x, m_fTargetX)) {
            SetAccel(0.0001f);
            m_bArrivedX = 1;
        }
        if (!m_bArrivedY && StepAxis(p.y, m_fTargetY)) {
            SetAccel(0.0001f);
            m_bArrivedY = 1;
        }
        SetPos(p);
    }
    Vector2 target;
    GetTargetPos(target);
    // On the same rounded x as the submarine the difference is 0 and the ship faces 2 (right); one
    // pixel to the right of it gives 1 and it faces left.
    m_nFacing = RoundHalfAway(GetX()) - RoundHalfAway(target.x) < 1 ? 2 : 1;
    if (m_bArrivedX || m_bArrivedY) {
        // Cleared in the call that set them, because the block above steps only while both are 0.
        m_bArrivedX = 0;
        m_bArrivedY = 0;
        SetState(2);
    }
}

void En08::Attack() {
    const Vector2 muzzle = FrontPoint(75.0f, -49.0f);
    const float c = ForwardHeading();
    const bool hard = m_nDifficulty == 3;
    const float speed = GetSpeed();
    const float accelAngle = GetAccelAngle();
    const float accel = GetAccel();
    // Random(4) yields 0 to 4, so two of the five outcomes fire nothing.
    switch (Random(4)) {
    case 0: {
        Bullet* b = FireBullet(BL_ENMISSILE1, m_nLayer, muzzle, c, speed + (hard ? 300.0f : 200.0f),
                               accelAngle, accel + 10.0f, 1, 1);
        // At difficulty 3 the missile gets the full turn rate of 90; below that a random one,
        // which may leave it flying almost straight.
        SetTurnRate(b, hard ? 90.0f : RandomFloat(0.0f, 90.0f));
        break;
    }
    case 1: {
        // +30 (with the sound), -30, and at difficulty 3 straight ahead.
        static constexpr float kTurns[] = {30.0f, -30.0f, 0.0f};
        FireVolley(m_pWorld, hard ? 3 : 2, [&](int i) {
            return BulletSpec{hard ? BL_ENBULLET3B : BL_ENBULLET3A,
                              m_nLayer,
                              muzzle,
                              c + kTurns[i],
                              speed + 400.0f,
                              accelAngle,
                              accel + 10.0f,
                              1};
        });
        break;
    }
    case 2: {
        Bullet* b = hard ? FireBullet(BL_TORPEDO1, m_nLayer, muzzle, c, speed + 200.0f, accelAngle,
                                      accel + 30.0f, 1, 0)
                         : FireBullet(BL_TORPEDO1, m_nLayer, muzzle, c, speed + 100.0f, accelAngle,
                                      accel + 10.0f, 1, 1);
        SetTorpedoFacing(b, m_nFacing);
        break;
    }
    default: // 3 and 4: nothing
        break;
    }
}
