// The player's submarine: steered by the control bits and the aim point, seven weapon slots
// whose strength comes from the upgrade levels, screen-clearing bombs, up to three orbiting
// needle balls, damage, and the sinking death. The play scene owns it (it is not in the ship
// list) and updates it once per frame.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Vector2.h"
#include "game/ships/Ship.h"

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
    int UpdateBehavior(float dt) override;
    int IsMirrored() const override { return 0; }
    // m_nState as the action, m_fStateTime as the time. 1.
    int GetAnimState(int* action, float* time) const override;
    // Ignored during an attack.
    int StartAttack(int ringSize);
    int FireRing(int n);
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
    int Render(Gf2D& gf) override;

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
    void BuildHullOutline();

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
};
