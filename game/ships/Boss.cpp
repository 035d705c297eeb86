/*
 * Holds what the bosses share: the part lists, the motion helpers and a slow death. OnKill resets
 * the death clocks and starts the sinking, UpdateDying then runs once a frame until BurstWreck
 * marks the ship dead, and OnDead plays the closing sound.
 */
#include "game/ships/Boss.h"

#include "game/ships/DeathEffects.h"
#include "game/ships/ShipPart.h"
#include "game/ships/StateMachine.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

namespace {

constexpr float kSinkSeconds = 3.0f;

} // namespace

Boss::Boss(PlayWorld* world, int type, int difficulty, int pattern)
    : En(world, type, difficulty, pattern) {}

Boss::~Boss() = default;

void Boss::SetParts(std::initializer_list<ShipPart*> parts,
                    std::initializer_list<ShipPart*> drawOrder) {
    // The pointers are borrowed from the derived class, and entries beyond kMaxParts are dropped
    // without notice.
    m_nPartCount = 0;
    for (ShipPart* p : parts)
        if (m_nPartCount < kMaxParts) m_pParts[m_nPartCount++] = p;
    m_nDrawCount = 0;
    for (ShipPart* p : drawOrder)
        if (m_nDrawCount < kMaxParts) m_pDrawOrder[m_nDrawCount++] = p;
}

Ship* Boss::GetPart(int index) {
    if (index < 0 || index >= m_nPartCount) return nullptr;
    return m_pParts[index];
}

void Boss::Halt() {
    SetSpeed(0.0f);
    SetAngle(0.0f);
    SetAccel(0.0f);
    SetAccelAngle(0.0f);
}

void Boss::SetMotion(float speed, float heading, float accel) {
    SetSpeed(speed);
    SetAngle(heading);
    SetAccel(accel);
}

int Boss::Render(Gf2D& gf) {
    Ship::Render(gf);
    for (int i = 0; i < m_nDrawCount; ++i)
        if (ShipPart* part = m_pDrawOrder[i]; part && !part->IsDead()) part->Render(gf);
    return 1;
}

int Boss::OnKill() {
    m_fDeathTime = 0.0f;
    m_fExplosionTime = 0.0f;
    SetSpeed(0.0f);
    SetAngle(180.0f);
    // From rest this covers about 450 px in the three seconds, so a boss killed higher above the
    // floor bursts before reaching it.
    SetAccel(100.0f);
    SetAccelAngle(180.0f);
    SetAccelFollowsHeading(0);
    // The flash outlasts the sinking, so the wreck flashes until it bursts.
    StartHitFlash(10.0f, 4.0f);
    if (m_pWorld) m_pWorld->PlaySound(SND_BOSSDIE, 0);
    return 1;
}

int Boss::UpdateDying(float dt) {
    m_fDeathTime += dt;
    if (m_fDeathTime >= kSinkSeconds || GetY() >= GetPlayfieldBottom())
        BurstWreck(*this, m_nLayer, WreckBurst{EXPLOSION_NORMAL, 10, 8, 12, 50, 12.0f});
    // Not skipped by the burst: a last trailing pair can fall in the same frame.
    if (Tick(m_fExplosionTime, 0.1f, dt)) {
        TrailWreck(*this, m_nLayer, EXPLOSION_NORMAL);
        TrailWreck(*this, m_nLayer, EXPLOSION_BIG);
    }
    return 1;
}

int Boss::OnDead() {
    if (m_pWorld) m_pWorld->PlaySound(SND_BOSSDIE, 0);
    return 1;
}
