// Every projectile of play, the hero's and the enemies': a Bullet in the play world's bullet
// list. The type (BulletTypes.h) decides the class, the sprite, the launch sound and whether the
// bullet is an energy shot; the bullet processing of the play scene moves it by its family and
// resolves its hits. Firers set damage, lifetime, side and the class's own fields right after
// the world's AddBullet returns the bullet.
#pragma once

#include "engine/object/GameObject.h"
#include "game/world/BulletTypes.h"

class PlayWorld;
class Ship;

class Bullet : public GameObject {
public:
    Bullet(PlayWorld* world, int type, int layer, const Vector2& pos, float heading, float speed,
           float accelAngle, float accel, int accelFollowsHeading);
    ~Bullet() override;

    // The square of +-15 pixels around the position, corners truncated toward zero. 1.
    int GetRect(Rect& r) const override;
    // The same square, for the pairwise tests of the bullet processing.
    Rect GetBox() const {
        Rect r;
        r.left = static_cast<int>(m_Pos.x - 15.0f);
        r.top = static_cast<int>(m_Pos.y - 15.0f);
        r.right = static_cast<int>(m_Pos.x + 15.0f);
        r.bottom = static_cast<int>(m_Pos.y + 15.0f);
        return r;
    }
    // Draws by type (the type table); lightning bolts draw nothing themselves.
    int Render(Gf2D& gf) override;
    // The family step of fish bombs and torpedoes; the base does nothing. 1.
    virtual int Process(float dt);

    PlayWorld* GetWorld() const { return m_pWorld; }

    PlayWorld* m_pWorld = nullptr; // not owned
    int m_nType = 0;
    float m_fAge = 0.0f;       // seconds since creation; also the animation time
    float m_fLifetime = -1.0f; // removed once the age reaches it; -1 = no limit
    int m_nDamage = 10;
    int m_bEnergy = 0; // IsEnergyBullet(type)
    int m_nSide = BULLET_SIDE_ENEMY;
};

// A trail spark drifting back from a missile, torpedo or fish bomb: sprite row 5 (SPARK01) on
// layer 12 at the point `behind` pixels behind it, with speed RandomFloat(80, 150) minus the
// bullet's speed, then heading RandomFloat(heading - 180 - spread, heading - 180 + spread),
// following its heading, animation speed 1, lifetime 1.5, additive.
void AddBulletTrail(PlayWorld& world, const Bullet& b, float behind, float spread);

// Types 5, 6 (the hero's straight and homing missiles) and 27..34 (enemy missiles homing on the
// hero).
class Missile : public Bullet {
public:
    using Bullet::Bullet;
    float m_fTrailTimer = 0.0f;
    float m_fTurnRate = 300.0f; // degrees per second
};

// Types 7..9: the hero's laser beam, from the submarine's muzzle along its gun heading.
class HeroLaser : public Bullet {
public:
    using Bullet::Bullet;
    Ship* m_pOwnerShip = nullptr; // the submarine; set by the firer
    float m_fTickInterval = 0.1f; // at most one damage tick per interval
    float m_fTickTimer = 0.1f;
    float m_fBeamTime = 0.0f;
    float m_fBeamDuration = 1.0f;
    float m_fBeamLength = 0.0f; // pixels, found by the processing's walk each frame
};

// Types 10, 11 (the hero's lightning and the bomb's bolts) and 45..48 (enemy bolts).
class Thunder : public Bullet {
public:
    Thunder(PlayWorld* world, int type, int layer, const Vector2& pos, float heading, float speed,
            float accelAngle, float accel, int accelFollowsHeading);
    Vector2 m_vStart; // the tail of the bolt drawn so far; the creation position
    float m_fWobble = 0.0f;
    int m_nTargetId = 0;
    int m_nLastHitId = 0;
    float m_fLastHitTimer = 0.0f;
    int m_nEnergy = 100; // each strike costs 25
    float m_fTurnRate = 0.0f;
};

// Type 14: the landing missile, which falls to the floor and runs along it.
class FishBomb : public Bullet {
public:
    FishBomb(PlayWorld* world, int type, int layer, const Vector2& pos);
    int Process(float dt) override;
    float m_fTrailTimer = 0.0f;
    int m_nFacing = 1; // 1 runs left (heading 270), anything else right
    int m_nPhase = 0;
    int m_bPhaseEntered = 0;
    Vector2 m_vStartVelocity{50.0f, -100.0f};
    float m_fFallAccel = 800.0f;
    float m_fRunStartSpeed = 0.0f;
    float m_fMaxRunSpeed = 400.0f;
    float m_fRunAccel = 400.0f;
};

// Types 35..37: dropped, then run level.
class Torpedo : public Bullet {
public:
    Torpedo(PlayWorld* world, int type, int layer, const Vector2& pos);
    int Process(float dt) override;
    float m_fTrailTimer = 0.0f;
    int m_nFacing = 1; // 1 runs left (heading 270), anything else right
    int m_nPhase = 0;
    int m_bPhaseEntered = 0;
    float m_fPhaseTime = 0.0f;
    float m_fDropTime = 0.25f;
    float m_fDropSpeed = 30.0f;
    float m_fDropAccel = 200.0f;
    float m_fRunStartSpeed = 0.0f;
    float m_fMaxRunSpeed = 600.0f;
    float m_fRunAccel = 800.0f;
};

// Types 41..44: a beam from where it was fired to where its head has got, at most the maximum
// length long.
class EnemyLaser : public Bullet {
public:
    EnemyLaser(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
               float speed, float accelAngle, float accel, int accelFollowsHeading);
    Vector2 m_vStart; // the creation position
    float m_fMaxLength = 100.0f;
    float m_fTickInterval = 0.1f;
    float m_fTickTimer = 0.1f;
};
