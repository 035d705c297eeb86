/*
 * Drives a boss arm that flies off its mount at the target and comes back. Launch stores the
 * flight's values and leaves idle; UpdateBehavior then goes through launch, stop and return to
 * idle again, setting speed and heading for the object's movement. The movement heading and
 * m_fAngle, the direction of the arm itself, are separate values that agree only while the arm is
 * steered.
 */
#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/ships/ShipPart.h"
#include "game/ships/StateMachine.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"

#include <cmath>

namespace {

constexpr float kStopSeconds = 0.3f;
constexpr float kTrailPeriod = 0.05f;
// The return pulls at 3 x the distance; within 70 / 3 px the arm snaps onto its mount.
constexpr float kReturnGain = 3.0f;
constexpr float kSnapSpeed = 70.0f;

} // namespace

void ArmPart::Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float minAngle,
                   float maxAngle, float length) {
    GunPart::Init(type, world, parent, offset, minAngle, maxAngle);
    m_fLength = length;
    m_nArmState = ARM_IDLE;
    m_bStateEntered = 0;
    m_fStateTime = 0.0f;
    m_vLaunchPos = Vector2{};
    m_fLaunchTime = 0.0f;
    m_fLaunchSpeed = 0.0f;
    m_fLaunchAccel = 0.0f;
    m_fTurnRate = 0.0f;
    m_fTrailTime = 0.0f;
}

int ArmPart::Launch(float launchTime, float speed, float accel, float turnRate) {
    if (m_nArmState != ARM_IDLE) return 1;
    // Kept because the launch state is entered only in a later UpdateBehavior, which puts the arm
    // back at this point before it flies.
    m_vLaunchPos = GetPos();
    m_fLaunchTime = launchTime;
    m_fLaunchSpeed = speed;
    m_fLaunchAccel = accel;
    m_fTurnRate = turnRate;
    m_fTrailTime = 0.0f;
    GoToState(m_nArmState, m_bStateEntered, ARM_LAUNCH);
    return 1;
}

void ArmPart::AddTrail() {
    if (!m_pWorld) return;
    const float heading = GetAngle();
    const float back = heading - 180.0f;
    const Vector2 p = MoveByAngle(GetPos(), heading + 180.0f, 20.0f);
    for (int row : {SPR_EXPLO02, SPR_SMOKE01, SPR_BUBBLE01}) {
        // The speed is drawn before the heading, as for every trail.
        const float speed = RandomFloat(80.0f, 150.0f) - GetSpeed();
        const float dir = RandomFloat(back - 20.0f, back + 20.0f);
        // The speed is relative to the arm: at 400 px/s a draw of 100 gives -300 along the
        // backward direction, so the puff still moves forward but falls behind by 100 px/s.
        Particle* puff = m_pWorld->AddParticle(PARTICLE_MOVE, m_pWorld->GetSprite(row), 12, p, dir,
                                               speed, 0.0f, 0.0f, 0, 1.0f, 1.5f);
        if (puff) puff->m_nBlendMode = GC_BLEND_ADDITIVE;
        if (row == SPR_BUBBLE01) {
            // Drawn even when no particle was made, so the sequence of random numbers stays the
            // same.
            const int action = RandomRange(0, 2);
            if (puff) puff->m_nAction = action;
        }
    }
}

void ArmPart::SteerToTarget(float dt) {
    Vector2 target;
    if (m_pParent) m_pParent->GetTargetPos(target);
    const float heading = GetAngle();
    const float d = AngleDiff(heading, AngleFromTo(GetPos(), target));
    const float m = m_fTurnRate * dt;
    // Turns by the whole difference when it fits in this frame's limit, else by the limit towards
    // the target. At 90 degrees/s and 0.1 s the limit is 9: a difference of 4 turns 4, one of -30
    // turns -9.
    const float turn = std::fabs(d) <= m ? d : (d > 0.0f ? m : -m);
    SetAngle(heading + turn);
    // The collision squares are laid along m_fAngle, so it has to follow the new heading.
    m_fAngle = GetAngle();
}

int ArmPart::UpdateBehavior(float dt) {
    // Each state's entry runs first in its frame; the state's time then grows in that frame.
    const int entering = EnterState(m_bStateEntered);
    switch (m_nArmState) {
    case ARM_IDLE:
        if (entering) {
            m_bAttached = 1;
            m_fStateTime = 0.0f;
        }
        m_fStateTime += dt;
        break;
    case ARM_LAUNCH:
        if (entering) {
            SetPos(m_vLaunchPos);
            m_bAttached = 0;
            SetSpeed(m_fLaunchSpeed);
            SetAngle(m_fAngle);
            SetAccel(m_fLaunchAccel);
            SetAccelAngle(m_fAngle);
            // The acceleration keeps the launch direction while SteerToTarget bends the heading
            // away from it.
            SetAccelFollowsHeading(0);
            m_fStateTime = 0.0f;
        }
        m_fStateTime += dt;
        if (Tick(m_fTrailTime, kTrailPeriod, dt)) AddTrail();
        SteerToTarget(dt);
        if (m_fStateTime >= m_fLaunchTime) GoToState(m_nArmState, m_bStateEntered, ARM_STOP);
        break;
    case ARM_STOP:
        if (entering) {
            SetSpeed(0.0f);
            // Clears only the movement heading; m_fAngle stays, so the halted arm keeps pointing
            // where it flew.
            SetAngle(0.0f);
            SetAccel(0.0f);
            SetAccelAngle(0.0f);
            SetAccelFollowsHeading(1);
            m_fStateTime = 0.0f;
        }
        m_fStateTime += dt;
        if (m_fStateTime >= kStopSeconds) GoToState(m_nArmState, m_bStateEntered, ARM_RETURN);
        break;
    case ARM_RETURN: {
        if (entering) {
            SetAccel(0.0f);
            SetAccelAngle(0.0f);
            SetAccelFollowsHeading(1);
            m_fStateTime = 0.0f;
        }
        m_fStateTime += dt;
        // Worked out anew each frame, since the parent may move while the arm returns.
        const Vector2 mount = (m_pParent ? m_pParent->GetPos() : Vector2{}) + GetOffset();
        const Vector2 p = GetPos();
        SetAngle(AngleFromTo(p, mount));
        // The speed shrinks with the distance: 300 px/s at 100 px, and 60 at 20 px, which is under
        // the snap speed and ends the return.
        SetSpeed(kReturnGain * Distance(p, mount));
        if (GetSpeed() <= kSnapSpeed) {
            SetPos(mount);
            Stop();
            GoToState(m_nArmState, m_bStateEntered, ARM_IDLE);
        }
        break;
    }
    default:
        break;
    }
    return 1;
}

int ArmPart::GetCollisionRects(Array<Rect>& rects) const {
    rects.RemoveAll();
    if (m_fLength < 20.0f) return 1;
    const Vector2 p = GetPos();
    const Vector2 along = VectorFromAngle(1.0f, m_fAngle);
    // Squares of 40 px stand every 20 px, so neighbours overlap by half and the last ends within
    // the length. A length of 100 gives five, centred at 0 to 80; 50 gives two; under 20 the list
    // stays empty.
    for (float s = 0.0f; s + 20.0f <= m_fLength; s += 20.0f) {
        const Vector2 c = p + s * along;
        rects.Add(Rect(static_cast<int>(c.x - 20.0f), static_cast<int>(c.y - 20.0f),
                       static_cast<int>(c.x + 20.0f), static_cast<int>(c.y + 20.0f)));
    }
    return 1;
}
