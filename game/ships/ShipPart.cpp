/*
 * Makes a boss's part ride on its parent until killed, then fall as a wreck. While attached, its
 * position is computed from the parent on each call; OnKill freezes that position, and UpdateDying
 * then adds the debris trail and the burst at the playfield's bottom.
 */
#include "game/ships/ShipPart.h"

#include "engine/core/Random.h"
#include "game/effects/Spawners.h"
#include "game/ships/DeathEffects.h"
#include "game/ships/StateMachine.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

ShipPart::ShipPart() {
    // The boss updates, draws and deletes its parts; the play lists only hit-test them.
    m_bManaged = 0;
}

ShipPart::~ShipPart() = default;

void ShipPart::Attach(int type, PlayWorld* world, Ship* parent, const Vector2& offset) {
    m_Type = type;
    SetWorld(world);
    m_pParent = parent;
    m_vOffset = offset;
    m_fDebrisTime = 0.0f;
    m_bAttached = 1;
}

Vector2 ShipPart::GetOffset() const {
    return IsMirrored() ? Vector2{-m_vOffset.x, m_vOffset.y} : m_vOffset;
}

Vector2 ShipPart::GetPos() const {
    // The stored position is bypassed while attached, so SetPos shows no effect until the part is
    // loose.
    if (m_bAttached && m_pParent) return m_pParent->GetPos() + GetOffset();
    return Ship::GetPos();
}

int ShipPart::GetAnimState(int* action, float* time) const {
    if (action) *action = 0;
    if (time) *time = m_fAge;
    return 1;
}

int ShipPart::GetEffectLayer() const {
    // Effects use the parent's layer, so they appear at the boss's depth.
    return m_pParent ? m_pParent->m_nLayer : m_nLayer;
}

int ShipPart::OnKill() {
    // Loose where it was on its parent, falling straight down ever faster.
    const Vector2 p = GetPos();
    // Stores the computed position before m_bAttached is cleared; otherwise the part would jump to
    // its old stored one.
    SetPos(p);
    SetSpeed(0.0f);
    SetAccel(300.0f);
    SetAccelAngle(180.0f);
    SetAccelFollowsHeading(0);
    StartHitFlash(10.0f, 4.0f);
    if (m_pWorld) {
        const int debris = RandomRange(10, 20);
        const int puffs = RandomRange(8, 12);
        AddBigExplosion(*m_pWorld, GetEffectLayer(), p, puffs, debris);
    }
    m_fDebrisTime = 0.0f;
    m_bAttached = 0;
    if (m_pWorld) m_pWorld->PlaySound(SND_ENEMYDIE, 0);
    return 1;
}

int ShipPart::UpdateDying(float dt) {
    if (GetY() >= GetPlayfieldBottom())
        BurstWreck(*this, GetEffectLayer(), WreckBurst{EXPLOSION_BIG, 2, 8, 12, 10, 8.0f});
    if (Tick(m_fDebrisTime, 0.1f, dt)) TrailWreck(*this, GetEffectLayer(), EXPLOSION_BIG);
    return 1;
}

int ShipPart::OnDead() {
    if (m_pWorld) m_pWorld->PlaySound(SND_ENEMYDIE, 0);
    return 1;
}
