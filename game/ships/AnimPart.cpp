/*
 * Runs a boss part that plays one attack animation on request and acts once at a set moment of it.
 * StartAttack only switches the state; UpdateBehavior then advances the clock, calls OnAttackFrame
 * when the fire time is reached and falls back to idle when the body sprite's action 0 has run
 * out.
 */
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/ships/ShipPart.h"
#include "game/ships/StateMachine.h"

void AnimPart::Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float fireTime,
                    float animSpeed) {
    Attach(type, world, parent, offset);
    m_fFireTime = fireTime;
    m_fAnimSpeed = animSpeed;
    m_nAnimState = ANIM_IDLE;
    m_bStateEntered = 0;
    m_fAnimTime = 0.0f;
    m_bFired = 0;
    m_nAttackArg = 0;
}

int AnimPart::IsMirrored() const {
    return ParentMirrored(m_pParent);
}

int AnimPart::GetAnimState(int* action, float* time) const {
    if (action) *action = 0;
    // Idle, the part shows the first frame of its attack.
    if (time) *time = m_nAnimState == ANIM_ATTACK ? m_fAnimTime : 0.0f;
    return 1;
}

int AnimPart::StartAttack(int arg) {
    // A request during an attack is dropped, and the running attack keeps its own argument.
    if (m_nAnimState != ANIM_IDLE) return 1;
    GoToState(m_nAnimState, m_bStateEntered, ANIM_ATTACK);
    m_nAttackArg = arg;
    return 1;
}

int AnimPart::OnAttackFrame(int) {
    return 1;
}

int AnimPart::UpdateBehavior(float dt) {
    const int entering = EnterState(m_bStateEntered);
    switch (m_nAnimState) {
    case ANIM_IDLE:
        if (entering) m_fAnimTime = 0.0f;
        m_fAnimTime += dt;
        break;
    case ANIM_ATTACK: {
        if (entering) {
            m_fAnimTime = 0.0f;
            m_bFired = 0;
        }
        m_fAnimTime += dt * m_fAnimSpeed;
        // Tested before the end of the action, so a long frame that passes both still fires. With
        // fire time 0.5, speed 2 and frames of 0.1 s, the clock reads 0.2, 0.4, 0.6 and the third
        // frame fires.
        if (!m_bFired && m_fAnimTime >= m_fFireTime) {
            m_bFired = 1;
            OnAttackFrame(m_nAttackArg);
        }
        const Sprite* body = GetBodySprite();
        const SpriteAction* attack = body ? body->GetAction(0) : nullptr;
        // Without a sprite or action the duration counts as 0, which ends the attack in its first
        // frame.
        if ((attack ? attack->GetDuration() : 0.0f) <= m_fAnimTime)
            GoToState(m_nAnimState, m_bStateEntered, ANIM_IDLE);
        break;
    }
    default:
        break;
    }
    return 1;
}
