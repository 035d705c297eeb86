// The submarine's weapons: what each slot fires at each level, and the bomb.
#include "engine/core/Angles.h"
#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/effects/Particle.h"
#include "game/ships/HeroShip.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

namespace {

// Declared noreturn, so FireGun's default case can end here without giving spread and n a value.
[[noreturn]] void WeaponLevelError() {
    FatalError("HeroShip::Update Error : WeaponLevel Error");
}

// A slot of levels 1..3; any other level of a fitted slot is a damaged profile.
int CheckedLevel(int level) {
    // Callers index three-entry tables with level - 1, so the range is enforced before the lookup.
    // Level 0 or -1 ends the program here too; the gun skips this check because both are legal
    // there.
    if (level < 1 || level > 3) WeaponLevelError();
    return level;
}

BulletSpec Spec(int type, int layer, const Vector2& pos, float heading, float speed, float accel) {
    BulletSpec s;
    s.m_nType = type;
    s.m_nLayer = layer;
    s.m_vPos = pos;
    s.m_fHeading = heading;
    s.m_fSpeed = speed;
    s.m_fAccel = accel;
    return s;
}

// The volley's bullets on the hero side with the damage, and the lifetime when one is given.
void Arm(const Volley& bullets, int damage, float lifetime = -1.0f) {
    for (Bullet* b : bullets) {
        if (!b) continue;
        b->m_nSide = BULLET_SIDE_HERO;
        b->m_nDamage = damage;
        // A negative lifetime leaves the bullet's own value alone; 0 counts as given and is
        // stored.
        if (lifetime >= 0.0f) b->m_fLifetime = lifetime;
    }
}

template <class T>
T* As(Bullet* b) {
    // Gives null for a null bullet as well as for one of another class, so loops over a volley can
    // cast without testing the entry first.
    return dynamic_cast<T*>(b);
}

// A landing missile's run: its facing, start velocity and fall acceleration factor.
struct Landing {
    int facing;
    float vx;
    float fall;
};

} // namespace

// The slot number is both the index into m_WeaponSlot and the choice of weapon, so it must be a
// valid index even where the switch ignores it. aimLeft matters only to torpedoes and landing
// missiles; gun, lightning and laser follow m_fGunAngle.
void HeroShip::FireSlot(int slot, int aimLeft) {
    const int level = m_WeaponSlot[slot].m_nLevel;
    const Vector2 pos = GetPos();
    switch (slot) {
    case WEAPON_GUN:
        FireGun(level);
        break;
    case WEAPON_HOMINGMISSILE: {
        static constexpr int kDamage[] = {40, 60, 80};
        const int n = CheckedLevel(level);
        // One missile per level, each with that level's damage: level 2 launches two at 60. The
        // heading is drawn per missile, so they scatter from their common start.
        const Volley v = FireVolley(m_pWorld, n, [&](int) {
            return Spec(BL_HEROMISSILE2, 11, pos + Vector2{0.0f, -16.0f}, RandomFloat(0.0f, 360.0f),
                        300.0f, 100.0f);
        });
        Arm(v, kDamage[n - 1]);
        for (Bullet* b : v)
            if (Missile* m = As<Missile>(b)) m->m_fTurnRate = 240.0f;
        break;
    }
    case WEAPON_TORPEDO: {
        static constexpr int kDamage[] = {80, 90, 100};
        static constexpr float kDropTimes[] = {0.4f, 0.6f, 0.8f};
        const int n = CheckedLevel(level);
        const Volley v = FireVolley(
            m_pWorld, n, [&](int) { return Spec(BL_TORPEDO2, 13, pos, 0.0f, 0.0f, 0.0f); });
        Arm(v, kDamage[n - 1]);
        for (size_t i = 0; i < v.size(); ++i) {
            if (Torpedo* t = As<Torpedo>(v[i])) {
                // Indexed by the torpedo, not by the level. They start at one point with speed 0,
                // so the drop time tells them apart: level 2 gives 0.4 and 0.6.
                t->m_fDropTime = kDropTimes[i];
                t->m_nFacing = aimLeft ? 1 : 2;
            }
        }
        break;
    }
    case WEAPON_LIGHTNING: {
        static constexpr int kBolts[] = {2, 2, 3};
        static constexpr int kEnergy[] = {50, 75, 100};
        const int l = CheckedLevel(level);
        const Vector2 from = MoveByAngle(GetGunMount(), m_fGunAngle, 30.0f);
        // The bolts share one start and heading. Levels 1 and 2 both fire two and differ in
        // energy, 50 against 75; level 3 fires three at 100. The damage stays 25.
        const Volley v = FireVolley(m_pWorld, kBolts[l - 1], [&](int) {
            return Spec(BL_THUNDER, 11, from, m_fGunAngle, 2400.0f, 0.0f);
        });
        Arm(v, 25, 3.0f);
        for (Bullet* b : v)
            if (Thunder* t = As<Thunder>(b)) t->m_nEnergy = kEnergy[l - 1];
        break;
    }
    case WEAPON_MARINESPHERE: {
        const int n = CheckedLevel(level);
        const Vector2 muzzle = GetMuzzlePos();
        const Volley v = FireVolley(m_pWorld, n, [&](int) {
            return Spec(BL_MARINESPHERE, 12, muzzle, RandomFloat(0.0f, 360.0f), 500.0f, 0.0f);
        });
        Arm(v, 120, 4.0f);
        break;
    }
    case WEAPON_LASER: {
        static constexpr int kDamage[] = {40, 50, 80};
        static constexpr float kDuration[] = {0.8f, 1.0f, 1.2f};
        const int l = CheckedLevel(level);
        const Volley v = FireVolley(m_pWorld, 1, [&](int) {
            return Spec(BL_HEROLASER1, 11, GetMuzzlePos(), m_fGunAngle, 500.0f, 200.0f);
        });
        Arm(v, kDamage[l - 1]);
        // The emptiness test has to come first, since v[0] needs at least one entry.
        if (HeroLaser* laser = v.empty() ? nullptr : As<HeroLaser>(v[0])) {
            laser->m_pOwnerShip = this;
            laser->m_fTickInterval = 0.1f;
            laser->m_fTickTimer = 0.1f;
            laser->m_fBeamDuration = kDuration[l - 1];
        }
        break;
    }
    case WEAPON_LANDINGMISSILE: {
        // Facing 1 runs left. Only some runs fall slower, as the levels were tuned.
        static constexpr int kDamage[] = {100, 120, 140};
        const Landing byAim = aimLeft ? Landing{1, -20.0f, 1.0f} : Landing{2, 20.0f, 1.0f};
        const Landing byAimLevel3{byAim.facing, byAim.vx, 0.6f};
        std::vector<Landing> runs;
        switch (CheckedLevel(level)) {
        case 1:
            runs = {byAim};
            break;
        case 2:
            runs = {Landing{1, -30.0f, 0.8f}, Landing{2, 30.0f, 1.0f}};
            break;
        default:
            // One missile each way plus a third on the aimed side. Aiming left gives horizontal
            // speeds of -50, 50 and -20 with fall factors 0.8, 1.0 and 0.6.
            runs = {Landing{1, -50.0f, 0.8f}, Landing{2, 50.0f, 1.0f}, byAimLevel3};
            break;
        }
        const Volley v = FireVolley(m_pWorld, static_cast<int>(runs.size()), [&](int) {
            return Spec(BL_FISHBOMB, 11, pos, 0.0f, 0.0f, 0.0f);
        });
        // The raw level is a valid index here because the switch above has already passed it
        // through CheckedLevel.
        Arm(v, kDamage[level - 1]);
        for (size_t i = 0; i < v.size(); ++i) {
            if (FishBomb* f = As<FishBomb>(v[i])) {
                f->m_nFacing = runs[i].facing;
                f->m_vStartVelocity = Vector2{runs[i].vx, -100.0f};
                // Scales the bullet's own value instead of replacing it, so 0.8 means 80 percent
                // of its normal fall acceleration.
                f->m_fFallAccel *= runs[i].fall;
            }
        }
        break;
    }
    default:
        break;
    }
}

void HeroShip::FireGun(int level) {
    if (!m_pWorld) return;
    // The flash and the ejected casing come with every volley, before its bullets.
    AddMuzzleFlash(*m_pWorld, 11, GetMuzzlePos(), 0.14f, GC_BLEND_ADDITIVE);
    const Vector2 mount = GetGunMount();
    // Thrown out 110 degrees back from the gun's heading: with the gun at 90 (right) the casing
    // leaves at -20, up and slightly left. Without a casing the shot still goes on.
    if (Particle* casing =
            m_pWorld->AddParticle(PARTICLE_BOUNCE, m_pWorld->GetSprite(SPR_CASING01), 11, mount,
                                  m_fGunAngle - 110.0f, 150.0f, 180.0f, 600.0f, 0, 1.0f, 0.8f)) {
        casing->m_fFloorLine = GetPlayfieldBottom();
        casing->m_fBounce = 0.5f;
    }
    static constexpr float kSpread0[] = {0.0f};
    static constexpr float kSpread1[] = {-5.0f, 5.0f};
    static constexpr float kSpread2[] = {-10.0f, 0.0f, 10.0f};
    static constexpr float kSpread3[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
    const float* spread = nullptr;
    int n = 0;
    switch (level) {
    // No bullets at this level, but the flash and the casing have already been added.
    case -1:
        return;
    case 0:
        spread = kSpread0, n = 1;
        break;
    case 1:
        spread = kSpread1, n = 2;
        break;
    case 2:
        spread = kSpread2, n = 3;
        break;
    case 3:
        spread = kSpread3, n = 5;
        break;
    default:
        WeaponLevelError();
    }
    const Volley v = FireVolley(m_pWorld, n, [&](int i) {
        const float heading = m_fGunAngle + spread[i];
        // Each bullet starts 30 units from the mount along its own heading, so the volley begins
        // on an arc. At level 1 with the gun at 90 the headings are 85 and 95.
        return Spec(m_nGunBulletType, 12, MoveByAngle(mount, heading, 30.0f), heading, 400.0f,
                    50.0f);
    });
    Arm(v, m_nGunDamage);
}

void HeroShip::DropBomb() {
    // Returns before the count is touched, so a call without a world costs no bomb.
    if (!m_pWorld) return;
    m_pWorld->PlaySound(SND_USEBOMB, 0);
    const Volley bolts = FireVolley(m_pWorld, 6, [](int) {
        // Drawn from the last argument back: the heading, then the x.
        const float heading = RandomFloat(135.0f, 225.0f);
        const float x = RandomFloat(0.0f, static_cast<float>(kPlayScreenWidth));
        return Spec(BL_BOMBTHUNDER, 11, Vector2{x, 0.0f}, heading, 2400.0f, 0.0f);
    });
    Arm(bolts, 100, 3.0f);
    for (Bullet* b : bolts)
        if (Thunder* t = As<Thunder>(b)) t->m_nEnergy = 500;
    m_pWorld->SetScreenFlash(1, 2.0f, 5.0f);
    m_pWorld->DestroyEnemyBullets();
    m_fBombTimer = 0.0f;
    // The stock is not tested here, so the caller must know that a bomb is left.
    --m_nBombs;
}
