/*
 * Stands in for the play world so that ships under test can fire, drop items and ask for sounds
 * without a running scene. Each Add call makes the real object, stores it with its record and
 * hands back a plain pointer, while sounds, flashes and bullet clears are just noted. Sprites are
 * looked up by row and filled with blanks on first use, which lets a particle be traced back to
 * its row by sprite address. Tests set up the answers first, step their ships, then read or count
 * the records.
 */
#include "tests/game/support/RecordingWorld.h"

#include "game/effects/DropItem.h"
#include "game/effects/Particle.h"
#include "game/ships/En.h"
#include "game/ships/ShipLooks.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletTable.h"

namespace test {

HeroStandIn::HeroStandIn(PlayWorld* world)
    : Ship(world, SHIP_HERO, 11, Vector2{120.0f, 240.0f}, 90.0f, 0.0f, 0.0f, 0.0f, 1) {}

RecordingWorld::RecordingWorld() = default;

RecordingWorld::~RecordingWorld() {
    // The made ships may point at the hero and the rows; they go first.
    ships.clear();
}

void RecordingWorld::SetSprite(int row, Sprite* sprite) {
    // Row 0 and rows outside the table are ignored without a report, matching GetSprite, which
    // answers null for them.
    if (row > 0 && row < kSpriteRowCount) m_pRows[row] = sprite;
}

void RecordingWorld::SetBodySprite(int shipType, Sprite* sprite) {
    if (const ShipLook* look = GetShipLook(shipType)) SetSprite(look->m_nBodyRow, sprite);
}

void RecordingWorld::SetHeroGun(const Vector2& muzzle, float angle, int present) {
    m_vHeroMuzzle = muzzle;
    m_fHeroGunAngle = angle;
    m_bHeroGun = present;
}

Sprite* RecordingWorld::GetSprite(int row) {
    if (row <= 0 || row >= kSpriteRowCount) return nullptr;
    // The blank is made on first request and kept, so the row gives the same address each time
    // until SetSprite replaces it. AddParticle relies on that address to name the row.
    if (!m_pRows[row]) m_pRows[row] = sprites.Blank(4, 1.0f);
    return m_pRows[row];
}

int RecordingWorld::PlaySound(int row, int loop) {
    sounds.push_back(SoundRecord{row, loop});
    return 1;
}

Bullet* RecordingWorld::AddBullet(int type, int layer, const Vector2& pos, float heading,
                                  float speed, float accelAngle, float accel,
                                  int accelFollowsHeading, int playSound) {
    ShotRecord shot;
    shot.m_pBullet.reset(CreateBullet(this, type, layer, pos, heading, speed, accelAngle, accel,
                                      accelFollowsHeading));
    shot.m_Spec =
        BulletSpec{type, layer, pos, heading, speed, accelAngle, accel, accelFollowsHeading};
    shot.m_bPlaySound = playSound;
    // The pointer is taken before the record is moved into the list, which empties shot. It stays
    // valid as the list grows because the bullet itself is on the heap.
    Bullet* made = shot.m_pBullet.get();
    shots.push_back(std::move(shot));
    // A shot is recorded even if no bullet was made, but the sound needs a bullet, the caller's
    // flag and a sound row above 0. It goes through PlaySound, so it shows up in sounds too.
    if (made && playSound && GetBulletSound(type) > 0) PlaySound(GetBulletSound(type), 0);
    return made;
}

Particle* RecordingWorld::AddParticle(int kind, Sprite* sprite, int layer, const Vector2& pos,
                                      float heading, float speed, float accelAngle, float accel,
                                      int accelFollowsHeading, float animSpeed, float lifetime) {
    ParticleRecord p;
    p.m_pParticle =
        std::make_unique<Particle>(this, kind, sprite, layer, pos, heading, speed, accelAngle,
                                   accel, accelFollowsHeading, animSpeed, lifetime);
    p.m_nRow = -1;
    // The search does not stop at the first match: a sprite set for rows 3 and 8 is recorded as
    // row 8. A null sprite, or one that belongs to no row, keeps -1.
    for (int row = 1; row < kSpriteRowCount; ++row)
        if (sprite && m_pRows[row] == sprite) p.m_nRow = row;
    Particle* made = p.m_pParticle.get();
    particles.push_back(std::move(p));
    return made;
}

DropItem* RecordingWorld::AddItem(int type, int layer, const Vector2& pos) {
    items.push_back(std::make_unique<DropItem>(this, type, layer, pos));
    return items.back().get();
}

Ship* RecordingWorld::AddShip(int type, int difficulty, int pattern) {
    // The request is recorded with a null ship when there is no factory or the factory declines,
    // so a test can check what was asked for without building anything.
    ShipRequest request{type, difficulty, pattern, nullptr};
    if (m_ShipFactory) {
        if (std::unique_ptr<Ship> ship = m_ShipFactory(type, difficulty, pattern)) {
            // Entry is chosen for enemies; a ship of another class is kept as the factory made it.
            if (auto* en = dynamic_cast<En*>(ship.get())) en->SetEntry(en->ChooseEntry());
            request.m_pShip = ship.get();
            ships.push_back(std::move(ship));
        }
    }
    shipRequests.push_back(request);
    return request.m_pShip;
}

int RecordingWorld::DestroyEnemyBullets() {
    // Counts the call and leaves the bullets in shots alone, so tests can still inspect them.
    ++m_nEnemyBulletClears;
    return 1;
}

float RecordingWorld::GetBgLayerSpeed(int) {
    return m_fLayerSpeed;
}

int RecordingWorld::SetScreenFlash(int mode, float duration, float frequency) {
    flashes.push_back(FlashRecord{mode, duration, frequency});
    return 1;
}

int RecordingWorld::GetHeroGun(Vector2& muzzle, float& gunAngle) {
    // With no gun the caller's muzzle and angle are left untouched, so the return value must be
    // checked before they are used.
    if (!m_bHeroGun) return 0;
    muzzle = m_vHeroMuzzle;
    gunAngle = m_fHeroGunAngle;
    return 1;
}

void RecordingWorld::ClearRecords() {
    // Clearing destroys the bullets, particles and items, so pointers handed out earlier by the
    // Add methods dangle afterwards. Ships made by the factory stay, along with the sprites and
    // the hero settings.
    shots.clear();
    particles.clear();
    items.clear();
    sounds.clear();
    flashes.clear();
    shipRequests.clear();
    m_nEnemyBulletClears = 0;
}

int RecordingWorld::CountSounds(int row) const {
    int n = 0;
    for (const SoundRecord& s : sounds) n += s.m_nRow == row ? 1 : 0;
    return n;
}

// Asking for row -1 counts the particles whose sprite matched no row.
int RecordingWorld::CountParticles(int row) const {
    int n = 0;
    for (const ParticleRecord& p : particles) n += p.m_nRow == row ? 1 : 0;
    return n;
}

// The pointers lead into the shots vector itself, so a later AddBullet or ClearRecords can
// invalidate them; use the result before the world records more.
std::vector<const ShotRecord*> RecordingWorld::ShotsOfType(int type) const {
    std::vector<const ShotRecord*> out;
    for (const ShotRecord& s : shots)
        if (s.m_Spec.m_nType == type) out.push_back(&s);
    return out;
}

} // namespace test
