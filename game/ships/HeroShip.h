// The player's submarine: steered by the control bits and the aim point, seven weapon slots
// whose strength comes from the upgrade levels, screen-clearing bombs, up to three orbiting
// needle balls, damage, and the sinking death. The play scene owns it (it is not in the ship
// list) and updates it once per frame.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Vector2.h"
#include "game/ships/Ship.h"

#include <cstdint>

struct PlayerData;
class PlayerInput;
class HeroShip;

enum HeroWeaponSlot {
    WEAPON_GUN = 0,
    WEAPON_HOMINGMISSILE,
    WEAPON_TORPEDO,
    WEAPON_LIGHTNING,
    WEAPON_MARINESPHERE,
    WEAPON_LASER,
    WEAPON_LANDINGMISSILE,
    kWeaponSlotCount
};

struct WeaponSlot {
    int m_nIndex = 0;
    int m_nLevel = 0; // 0 = not fitted
    float m_fTimer = 0.0f;
    float m_fInterval = 0.0f;
    // The gun is always fitted; any other slot once its level is above 0.
    int IsActive() const { return m_nIndex == WEAPON_GUN || m_nLevel > 0 ? 1 : 0; }
};

// A ball circling the submarine that answers an enemy hit with a ring of pins.
class NeedleBall : public Ship {
public:
    NeedleBall(PlayWorld* world, HeroShip* owner, float angle);
    // Circles the owner; in an attack, flashes and fires its ring at 0.7 of the attack
    // animation, then idles again once the animation has run. 1.
    int UpdateBehavior(float dt) override;
    int IsMirrored() const override { return 0; }
    // m_nState as the action, m_fStateTime as the time. 1.
    int GetAnimState(int* action, float* time) const override;
    // Ignored during an attack. 1.
    int StartAttack(int ringSize);
    // n pins outward at random headings, the first with its sound. 1.
    int FireRing(int n);
    // m_fRadius from the owner's position along m_fAngle.
    Vector2 GetOrbitPos() const;

    int m_nState = 0; // 0 idle, 1 attack
    int m_bStateEntered = 0;
    float m_fStateTime = 0.0f;
    int m_bRingFired = 0;
    int m_nRingSize = 0;
    float m_fRadius = 50.0f;
    float m_fAngularSpeed = 300.0f;
    float m_fAngle = 0.0f;
    HeroShip* m_pOwner = nullptr; // not owned
};

class HeroShip : public Ship {
public:
    HeroShip(PlayWorld* world, int type, int layer, const Vector2& pos, float heading, float speed,
             float accelAngle, float accel, int accelFollowsHeading);
    ~HeroShip() override;

    int IsMirrored() const override { return 0; }
    int Damage(int amount, int cause) override;
    int OnKill() override;
    int UpdateDying(float dt) override;
    int OnDead() override;

    // One frame with the frame's control bits (all clear while not controllable). Not the
    // virtual Ship::Update: the play scene calls this every frame. 1.
    int Update(float dt, const PlayerInput* input);
    using Ship::Update; // the ship's own frame, which this one runs inside

    void ResetAbilities();
    void InitWeaponSlots();
    // The profile's upgrade levels: slots, abilities, needle balls, one bomb, full hit points.
    void LoadPlayerData(const PlayerData* data);
    // A pickup of types 4..15 raises one level for the rest of the mission.
    void ApplyItem(int itemType);
    void UpdateShipAbilityByWeaponLevel();
    void CreateNeedleBalls(int n);
    void DeleteNeedleBalls();
    void UpdateNeedleBalls(float dt);
    // 0 normal, 1 hurt for 0.8 s; each state's entry restarts the hurt time.
    void UpdateHurtState(float dt);
    void BuildHullOutline();

    // The body's action by the hit-point ratio: 0 from 0.7, 1 from 0.3, 2 below.
    int GetBodyAction() const;
    Vector2 GetGunMount() const;
    Vector2 GetMuzzlePos() const;
    Vector2 GetPropellerPos() const;

    float m_fBombTimer = 4.0f;
    float m_fBombCooldown = 4.0f;
    int m_nBombs = 1;
    WeaponSlot m_WeaponSlot[kWeaponSlotCount];
    float m_fGunAngle = 90.0f;
    float m_fMuzzleDistance = 33.0f;
    int m_nHurtState = 0;
    int m_bHurtEntered = 0;
    float m_fHurtTime = 0.0f;
    int m_bControllable = 0;
    Array<NeedleBall*> m_NeedleBalls; // owned
    int m_nShieldLevel = 0;
    int m_nPowerUpLevel = 0;
    int m_nRapidFireLevel = 0;
    int m_nSpeedLevel = 0;
    int m_nGunBulletType = 1;
    int m_nGunDamage = 25;
    float m_fSpeed = 150.0f;
    float m_fDyingExplosionTimer = 0.0f;
    float m_fSmokeTimer = 0.0f;
    Array<Vector2> m_HullPoints;

protected:
    // Body by hit points, eyes by hurt state, pods, propeller, the gun by its angle and the
    // weapon pods on the gun.
    void DrawBody(Gf2D& gf, int action, float time) override;

private:
    void Steer(float dt, uint32_t bits);
    void FireSlot(int slot, int aimLeft);
    void FireGun(int level);
    void DropBomb();
    void UpdateSmoke(float dt);
};
