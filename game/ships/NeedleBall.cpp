/*
 * Keeps a ball circling its owner and, on request, lets it throw one burst of pins. StartAttack
 * only switches the state and stores the burst size; UpdateBehavior does the rest over the
 * following frames, timing the burst by the length of the body's attack action and then returning
 * to idle.
 */
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/ships/HeroShip.h"
#include "game/ships/StateMachine.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"

namespace {

constexpr int kBallIdle = 0;
constexpr int kBallAttack = 1;

} // namespace

NeedleBall::NeedleBall(PlayWorld* world, HeroShip* owner, float angle)
    : m_fAngle(angle), m_pOwner(owner) {
    SetWorld(world);
    m_Type = SHIP_NEEDLEBALL;
    m_nLayer = 11;
    // Needs the owner and angle from the initialiser list, as the orbit is computed from both.
    SetPos(GetOrbitPos());
}

Vector2 NeedleBall::GetOrbitPos() const {
    // Without an owner the ball circles the world's origin.
    const Vector2 centre = m_pOwner ? m_pOwner->GetPos() : Vector2{};
    return MoveByAngle(centre, m_fAngle, m_fRadius);
}

int NeedleBall::GetAnimState(int* action, float* time) const {
    if (action) *action = m_nState;
    if (time) *time = m_fStateTime;
    return 1;
}

int NeedleBall::StartAttack(int ringSize) {
    // A request during an attack is dropped, keeps the running ring size and still returns 1.
    if (m_nState != kBallIdle) return 1;
    GoToState(m_nState, m_bStateEntered, kBallAttack);
    m_nRingSize = ringSize;
    return 1;
}

int NeedleBall::FireRing(int n) {
    const Vector2 from = GetOrbitPos();
    const Volley pins = FireVolley(m_pWorld, n, [&](int) {
        BulletSpec s;
        s.m_nType = BL_HEROPIN;
        s.m_nLayer = 12;
        s.m_vPos = from;
        // Random headings, so the pins are not evenly spaced.
        s.m_fHeading = RandomFloat(0.0f, 360.0f);
        s.m_fSpeed = 350.0f;
        s.m_fAccel = 100.0f;
        return s;
    });
    for (Bullet* pin : pins) {
        if (!pin) continue;
        pin->m_nDamage = 40;
        pin->m_nSide = BULLET_SIDE_HERO;
    }
    return 1;
}

int NeedleBall::UpdateBehavior(float dt) {
    m_fRadius = 55.0f;
    m_fAngle += m_fAngularSpeed * dt;
    SetPos(GetOrbitPos());
    // Each state's entry runs first in its frame, then the state's time grows in the same frame.
    switch (m_nState) {
    case kBallIdle:
        if (EnterState(m_bStateEntered)) m_fStateTime = 0.0f;
        m_fStateTime += dt;
        break;
    case kBallAttack: {
        const Sprite* body = GetBodySprite();
        const SpriteAction* attack = body ? body->GetAction(1) : nullptr;
        // With a duration of 1 second the ring fires at 0.7 and the attack ends at 1.0. Without
        // the action it is 0: the ring fires in the entry frame and the ball goes idle one frame
        // later.
        const float d = attack ? attack->GetDuration() : 0.0f;
        if (EnterState(m_bStateEntered)) {
            m_fStateTime = 0.0f;
            m_bRingFired = 0;
            StartHitFlash(d, 3.3333f);
        }
        m_fStateTime += dt;
        if (!m_bRingFired) {
            if (m_fStateTime >= 0.7f * d) {
                FireRing(m_nRingSize);
                m_bRingFired = 1;
            }
        } else if (m_fStateTime >= d) {
            GoToState(m_nState, m_bStateEntered, kBallIdle);
        }
        break;
    }
    default:
        break;
    }
    return 1;
}
