/*
 * Runs the player's submarine frame by frame: input moves it, turns the gun and releases the
 * weapons, while upgrade levels set its strength. LoadPlayerData or ApplyItem changes a level, and
 * UpdateShipAbilityByWeaponLevel then turns the ability levels into hit points, damage, gun
 * interval and speed, so it must run after a change to those levels. Update moves the ship before
 * it aims and fires, and updates the needle balls after that, so they all use the new position.
 * Hits switch the eyes through a small hurt state; a kill swaps steering for a fall to the floor
 * that ends in a burst.
 */
#include "game/ships/HeroShip.h"

#include "engine/app/PlayerData.h"
#include "engine/core/Angles.h"
#include "engine/core/FatalError.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/input/PlayerInput.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/effects/Particle.h"
#include "game/ships/DeathEffects.h"
#include "game/ships/StateMachine.h"
#include "game/world/BulletTypes.h"
#include "game/world/ItemTypes.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

// Seconds between shots in HeroWeaponSlot order. The gun's 0.35 holds only until
// UpdateShipAbilityByWeaponLevel sets the interval for its rapid-fire level.
constexpr float kDefaultIntervals[kWeaponSlotCount] = {0.35f, 0.65f, 1.0f, 1.2f, 1.7f, 2.5f, 1.0f};
// The upgrade item whose level fits each slot.
constexpr int kSlotUpgrades[kWeaponSlotCount] = {UPG_SPLASHSHOT,    UPG_HOMINGMISSILE, UPG_TORPEDO,
                                                 UPG_LIGHTINGLASER, UPG_MARINESPHERE,  UPG_LASER,
                                                 UPG_LANDINGMISSILE};

constexpr float kHurtSeconds = 0.8f;
const Rect kPlayfield(0, 0, kPlayScreenWidth - 1, static_cast<int>(GetPlayfieldBottom()));

int UpgradeLevel(const PlayerData* data, int item) {
    // Upgrade items count from 1 and the array from 0. Without a profile every level reads 0,
    // which leaves only the gun fitted.
    return data ? data->m_UpgradeLevel[item - 1] : 0;
}

int RaiseLevel(int level) {
    return std::min(level + 1, kMaxUpgradeLevel);
}

const SpriteAction* ActionOf(const Sprite* sprite, int index) {
    return sprite ? sprite->GetAction(index) : nullptr;
}

} // namespace

HeroShip::HeroShip(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
                   float speed, float accelAngle, float accel, int accelFollowsHeading)
    : Ship(world, type, layer, pos, heading, speed, accelAngle, accel, accelFollowsHeading) {
    m_nFacing = 2;
    ResetAbilities();
    BuildHullOutline();
}

HeroShip::~HeroShip() {
    DeleteNeedleBalls();
}

void HeroShip::InitWeaponSlots() {
    for (int i = 0; i < kWeaponSlotCount; ++i) {
        WeaponSlot& slot = m_WeaponSlot[i];
        slot.m_nIndex = i;
        slot.m_nLevel = 0;
        slot.m_fTimer = 0.0f;
        slot.m_fInterval = kDefaultIntervals[i];
    }
    // The gun is ready at once.
    m_WeaponSlot[WEAPON_GUN].m_fTimer = m_WeaponSlot[WEAPON_GUN].m_fInterval;
}

void HeroShip::ResetAbilities() {
    InitWeaponSlots();
    m_fSpeed = 150.0f;
    m_nShieldLevel = 0;
    m_nPowerUpLevel = 0;
    m_nRapidFireLevel = 0;
    m_nSpeedLevel = 0;
    m_nGunDamage = 25;
    m_nGunBulletType = 1;
}

void HeroShip::LoadPlayerData(const PlayerData* data) {
    ResetAbilities();
    for (int i = 0; i < kWeaponSlotCount; ++i)
        m_WeaponSlot[i].m_nLevel = UpgradeLevel(data, kSlotUpgrades[i]);
    m_nShieldLevel = UpgradeLevel(data, UPG_SHIELD);
    m_nPowerUpLevel = UpgradeLevel(data, UPG_POWERUP);
    m_nRapidFireLevel = UpgradeLevel(data, UPG_RAPIDFIRE);
    m_nSpeedLevel = UpgradeLevel(data, UPG_SPEED);
    CreateNeedleBalls(UpgradeLevel(data, UPG_NEEDLEFORTRESS));
    m_nBombs = 1;
    // The order matters: the shield level has to set the maximum before FillHP fills up to it.
    UpdateShipAbilityByWeaponLevel();
    FillHP();
}

void HeroShip::ApplyItem(int itemType) {
    int* level = nullptr;
    switch (itemType) {
    case ITEM_HOMINGMISSILE:
        level = &m_WeaponSlot[WEAPON_HOMINGMISSILE].m_nLevel;
        break;
    case ITEM_TORPEDO:
        level = &m_WeaponSlot[WEAPON_TORPEDO].m_nLevel;
        break;
    case ITEM_LASER:
        level = &m_WeaponSlot[WEAPON_LASER].m_nLevel;
        break;
    case ITEM_MARINESPHERE:
        level = &m_WeaponSlot[WEAPON_MARINESPHERE].m_nLevel;
        break;
    case ITEM_LIGHTINGLASER:
        level = &m_WeaponSlot[WEAPON_LIGHTNING].m_nLevel;
        break;
    case ITEM_LANDINGMISSILE:
        level = &m_WeaponSlot[WEAPON_LANDINGMISSILE].m_nLevel;
        break;
    case ITEM_SPLASHSHOT:
        level = &m_WeaponSlot[WEAPON_GUN].m_nLevel;
        break;
    case ITEM_POWERUP:
        level = &m_nPowerUpLevel;
        break;
    case ITEM_RAPIDFIRE:
        level = &m_nRapidFireLevel;
        break;
    case ITEM_SHIELD:
        level = &m_nShieldLevel;
        break;
    case ITEM_SPEED:
        level = &m_nSpeedLevel;
        break;
    case ITEM_NEEDLEFORTRESS:
        // Rebuilds the whole ring with one ball more, since the spacing depends on the count: two
        // balls at 0 and 180 become three at 0, 120 and 240. The level pointer stays null, so the
        // raise below is skipped.
        CreateNeedleBalls(std::min(m_NeedleBalls.GetCount() + 1, kMaxUpgradeLevel));
        break;
    default:
        break;
    }
    if (level) *level = RaiseLevel(*level);
    UpdateShipAbilityByWeaponLevel();
}

void HeroShip::UpdateShipAbilityByWeaponLevel() {
    static constexpr int kBulletTypes[4] = {BL_HEROBULLET1, BL_HEROBULLET2, BL_HEROBULLET2,
                                            BL_HEROBULLET4};
    static constexpr float kGunIntervals[4] = {0.18f, 0.16f, 0.14f, 0.12f};
    // The levels index tables of four entries, so anything outside 0..3 has to be caught before
    // the lookups below.
    const auto outside = [](int level) { return level < 0 || level > 3; };
    if (outside(m_nShieldLevel)) FatalError("Error 1 in HeroShip::UpdateShipAbilityByWeaponLevel");
    if (outside(m_nPowerUpLevel)) FatalError("Error 2 in HeroShip::LoadPlayerData");
    if (outside(m_nRapidFireLevel)) FatalError("Error 3 in HeroShip::LoadPlayerData");
    if (outside(m_nSpeedLevel)) FatalError("Error 4 in HeroShip::LoadPlayerData");
    // Shield level 2 gives a maximum of 1250 hit points and a ram damage of 300.
    SetMaxHP(750 + 250 * m_nShieldLevel);
    m_nRamDamage = 200 + 50 * m_nShieldLevel;
    // Levels 1 and 2 share a bullet type; what sets them apart here is the damage, 18 against 21.
    m_nGunBulletType = kBulletTypes[m_nPowerUpLevel];
    m_nGunDamage = 15 + 3 * m_nPowerUpLevel;
    m_WeaponSlot[WEAPON_GUN].m_fInterval = kGunIntervals[m_nRapidFireLevel];
    m_fSpeed = 150.0f + 25.0f * static_cast<float>(m_nSpeedLevel);
}

void HeroShip::CreateNeedleBalls(int n) {
    DeleteNeedleBalls();
    for (int i = 0; i < n; ++i)
        m_NeedleBalls.Add(
            new NeedleBall(m_pWorld, this, static_cast<float>(i) * 360.0f / static_cast<float>(n)));
}

void HeroShip::DeleteNeedleBalls() {
    // The array holds bare pointers, so the balls are deleted first and the list emptied after; a
    // second call, such as the destructor's, then finds nothing to delete twice.
    for (NeedleBall* ball : m_NeedleBalls) delete ball;
    m_NeedleBalls.RemoveAll();
}

void HeroShip::UpdateNeedleBalls(float dt) {
    for (NeedleBall* ball : m_NeedleBalls) ball->Update(dt);
}

void HeroShip::BuildHullOutline() {
    static constexpr Vector2 kHull[] = {{0, 0},     {0, -26},   {15, -16},  {31, -10}, {36, 1},
                                        {24, 10},   {12, 15},   {0, 15},    {-14, 11}, {-22, 1},
                                        {-29, -5},  {-33, 4},   {-37, 13},  {-42, 0},  {-45, -6},
                                        {-31, -11}, {-22, -19}, {-14, -15}, {-7, -23}};
    // Emptied first so that a repeated build does not double the outline. The points are pixel
    // offsets around the origin, y downward: the origin itself, then clockwise from the top.
    m_HullPoints.RemoveAll();
    for (const Vector2& p : kHull) m_HullPoints.Add(p);
}

int HeroShip::GetBodyAction() const {
    const float ratio = GetHPRatio();
    // 500 of 750 hit points is about 0.67 and gives action 1.
    return ratio >= 0.7f ? 0 : ratio >= 0.3f ? 1 : 2;
}

Vector2 HeroShip::GetGunMount() const {
    return GetPos() + Vector2{0.0f, 7.0f};
}

Vector2 HeroShip::GetMuzzlePos() const {
    return MoveByAngle(GetGunMount(), m_fGunAngle, m_fMuzzleDistance);
}

Vector2 HeroShip::GetPropellerPos() const {
    return GetPos() + Vector2{-23.0f, 2.0f};
}

int HeroShip::Update(float dt, const PlayerInput* input) {
    // Runs first, so a ship that this step takes out of the living state is not steered or fired
    // below.
    Ship::Update(dt);
    if (IsAlive() && m_bControllable) {
        const PlayerInput none;
        const PlayerInput& in = input ? *input : none;
        // Before the mount is read, so the gun aims and fires from where the ship ends up this
        // frame.
        Steer(dt, in.m_nBits);

        const Vector2 mount = GetGunMount();
        const Vector2 aim{static_cast<float>(in.GetX()), static_cast<float>(in.GetY())};
        m_fGunAngle = AngleFromTo(mount, aim);
        const int aimLeft = aim.x - mount.x < 0.0f ? 1 : 0;

        for (WeaponSlot& slot : m_WeaponSlot)
            if (slot.IsActive()) slot.m_fTimer += dt;
        for (int i = 0; i < kWeaponSlotCount; ++i) {
            WeaponSlot& slot = m_WeaponSlot[i];
            if (!slot.IsActive()) continue;
            if (in.IsOn(CTRL_FIRE)) {
                if (slot.m_fTimer >= slot.m_fInterval) {
                    // Subtracting keeps the overshoot, which holds the average rate steady when
                    // frame lengths vary: a timer of 0.20 against 0.18 fires and leaves 0.02. A
                    // slot fires at most once per frame.
                    slot.m_fTimer -= slot.m_fInterval;
                    FireSlot(i, aimLeft);
                }
            } else if (slot.m_fTimer > slot.m_fInterval) {
                // Released, every weapon waits ready to fire together, none saving shots up.
                slot.m_fTimer = slot.m_fInterval;
            }
        }

        m_fBombTimer += dt;
        if (m_fBombTimer >= m_fBombCooldown && in.IsOn(CTRL_BOMB) && m_nBombs > 0) DropBomb();
    }
    UpdateNeedleBalls(dt);
    UpdateHurtState(dt);
    UpdateSmoke(dt);
    return 1;
}

void HeroShip::Steer(float dt, uint32_t bits) {
    // Each axis on its own: a move that takes the rectangle out of the playfield is undone, so
    // the submarine slides along an edge.
    struct Step {
        uint32_t bit;
        Vector2 dir;
    };
    static constexpr Step kSteps[] = {{CTRL_UP, {0.0f, -1.0f}},
                                      {CTRL_DOWN, {0.0f, 1.0f}},
                                      {CTRL_LEFT, {-1.0f, 0.0f}},
                                      {CTRL_RIGHT, {1.0f, 0.0f}}};
    const float d = m_fSpeed * dt;
    for (const Step& s : kSteps) {
        if (!(bits & s.bit)) continue;
        const Vector2 before = GetPos();
        // Moved first because GetRect measures the ship where it stands. At 150 px/s and 0.02 s a
        // step is 3 px, and since a blocked step is undone whole, the ship can stop a little short
        // of the edge.
        SetPos(before + d * s.dir);
        Rect r;
        GetRect(r);
        if (!RectInside(r, kPlayfield)) SetPos(before);
    }
}

void HeroShip::UpdateHurtState(float dt) {
    if (EnterState(m_bHurtEntered)) m_fHurtTime = 0.0f;
    m_fHurtTime += dt;
    if (m_nHurtState == 1 && m_fHurtTime >= kHurtSeconds)
        GoToState(m_nHurtState, m_bHurtEntered, 0);
}

void HeroShip::UpdateSmoke(float dt) {
    m_fSmokeTimer += dt;
    // Above 0.3 the timer is held at zero, so the first puff comes a little over 0.15 s after the
    // hit points fall to that share.
    if (GetHPRatio() > 0.3f) m_fSmokeTimer = 0.0f;
    if (m_fSmokeTimer <= 0.15f || !m_pWorld) return;
    const Vector2 p = GetPos();
    // Drawn from the last argument back: the speed, then the point.
    const float speed = RandomFloat(15.0f, 25.0f);
    const float x = RandomFloat(p.x - 25.0f, p.x + 25.0f);
    const float y = RandomFloat(p.y - 10.0f, p.y + 10.0f);
    m_pWorld->AddParticle(PARTICLE_MOVE, m_pWorld->GetSprite(SPR_SMOKE01), m_nLayer, Vector2{x, y},
                          0.0f, speed, 180.0f, 10.0f, 0, 1.0f, 1.5f);
    m_fSmokeTimer = 0.0f;
}

int HeroShip::Damage(int amount, int cause) {
    // Called on LifeObject by name, past any override in Ship. A hit that kills skips the hurt
    // state below.
    LifeObject::Damage(amount, cause);
    if (IsAlive()) {
        // Every hit that leaves the submarine alive restarts the hurt time.
        GoToState(m_nHurtState, m_bHurtEntered, 1);
        m_fHurtTime = 0.0f;
    }
    return 1;
}

int HeroShip::OnKill() {
    const float heading = RandomFloat(65.0f, 115.0f);
    SetSpeed(0.0f);
    SetAngle(heading);
    SetAccel(150.0f);
    SetAccelAngle(180.0f);
    // The pull stays straight down at 180 instead of turning with the random heading; from rest
    // the ship sinks at 150 px/s after one second.
    SetAccelFollowsHeading(0);
    StartHitFlash(10.0f, 4.0f);
    m_fDyingExplosionTimer = 0.0f;
    if (m_pWorld) {
        m_pWorld->SetScreenFlash(1, 2.0f, 4.0f);
        m_pWorld->PlaySound(SND_DIE, 0);
    }
    return 1;
}

int HeroShip::UpdateDying(float dt) {
    // Nothing here limits the fall by time; reaching the floor is what ends it.
    if (GetY() >= GetPlayfieldBottom())
        BurstWreck(*this, m_nLayer, WreckBurst{EXPLOSION_BIG, 2, 10, 20, 30, 8.0f});
    if (Tick(m_fDyingExplosionTimer, 0.1f, dt)) TrailWreck(*this, m_nLayer, EXPLOSION_BIG);
    return 1;
}

int HeroShip::OnDead() {
    if (m_pWorld) m_pWorld->PlaySound(SND_DIE, 0);
    return 1;
}

// The action argument goes unused because the hit-point ratio picks the body's action. Later draws
// cover earlier ones, so the gun and its pods end up on top.
void HeroShip::DrawBody(Gf2D& gf, int, float time) {
    if (!m_pWorld) return;
    const Vector2 pos = GetPos();
    const Vector2 mount = GetGunMount();
    const auto draw = [&](int row, int action, const Vector2& at, float t) {
        if (const Sprite* s = m_pWorld->GetSprite(row)) s->Render(gf, action, at, t);
    };
    draw(SPR_SUB01BODY, GetBodyAction(), pos, time);
    // Timed by the hurt time, which each surviving hit resets, so the eyes start over with every
    // such hit.
    draw(m_nHurtState == 1 ? SPR_SUB01EYE02 : SPR_SUB01EYE01, 0, pos + Vector2{24.0f, -1.0f},
         m_fHurtTime);
    if (m_WeaponSlot[WEAPON_TORPEDO].m_nLevel > 0)
        draw(SPR_TORPEDOPART, 0, pos + Vector2{0.0f, 15.0f}, m_fAge);
    if (m_WeaponSlot[WEAPON_HOMINGMISSILE].m_nLevel > 0)
        draw(SPR_MISSILEPART, 0, pos + Vector2{0.0f, -16.0f}, m_fAge);
    draw(SPR_SUB01SPIN, 0, GetPropellerPos(), m_fAge);
    // The gun's action holds a full turn: its frame is the angle's share of the duration. The
    // pods on the gun share that time.
    const SpriteAction* gun = ActionOf(m_pWorld->GetSprite(SPR_SUB01GUN01), 0);
    // An angle of 90 over a 2 s action gives 0.5 s. A missing gun action counts as 0 s and leaves
    // the pods at time 0.
    const float t = NormalizeAngle(m_fGunAngle) / 360.0f * (gun ? gun->GetDuration() : 0.0f);
    draw(SPR_SUB01GUN01, 0, mount, t);
    if (m_WeaponSlot[WEAPON_LASER].m_nLevel > 0) draw(SPR_LASERPART, 0, mount, t);
    if (m_WeaponSlot[WEAPON_LIGHTNING].m_nLevel > 0) draw(SPR_THUNDERPART, 0, mount, t);
    if (m_WeaponSlot[WEAPON_MARINESPHERE].m_nLevel > 0) draw(SPR_MARINESPHEREPART, 0, mount, t);
}
