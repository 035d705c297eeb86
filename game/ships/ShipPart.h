// The parts of a boss: guns, an arm, a wheel, an animated part. Each is a ship of its own glued
// to its parent at an offset; it follows the parent's position and mirroring, can be shot on its
// own, and when destroyed comes loose and sinks in flames. A boss holds its parts as members;
// the play world lists them beside the boss for hit tests and ramming only (their managed flag
// is clear), and the boss updates, draws and destroys them.
#pragma once

#include "game/ships/Ship.h"

class ShipPart : public Ship {
public:
    ShipPart();
    ~ShipPart() override;

    // The parent's position plus the offset while attached; the part's own position once loose.
    Vector2 GetPos() const override;
    int OnKill() override;
    int UpdateDying(float dt) override;
    int OnDead() override;
    // Action 0 at the part's age. 1.
    int GetAnimState(int* action, float* time) const override;
    // The offset, x negated while the part is mirrored.
    virtual Vector2 GetOffset() const;

    // The type, world, parent and offset; attached, the debris timer 0. Called once, by the
    // boss's constructor.
    void Attach(int type, PlayWorld* world, Ship* parent, const Vector2& offset);
    // The render layer of the part's explosions: its parent's.
    int GetEffectLayer() const;

    Ship* m_pParent = nullptr; // not owned
    Vector2 m_vOffset;
    int m_bAttached = 1;
    float m_fDebrisTime = 0.0f;
};

// 1 when the parent is drawn mirrored: the guns, arms, wheels and animated parts follow it.
int ParentMirrored(const Ship* parent);
// The time of action 0 that shows the angle on a gun of the limits: the clockwise turn from the
// lower limit (of the mirror image 360 - a on a mirrored gun) as a share of the range times the
// duration; 0 outside the range. Equal limits are a full turn.
float AimFrameTime(float angle, float minAngle, float maxAngle, int mirrored, float duration);

// A gun whose frame shows its aim angle within [min, max] (clockwise; equal limits a full turn).
class GunPart : public ShipPart {
public:
    int IsMirrored() const override;
    int GetAnimState(int* action, float* time) const override;
    void Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float minAngle,
              float maxAngle);

    float m_fMinAngle = 0.0f;
    float m_fMaxAngle = 0.0f;
    float m_fAngle = 0.0f; // written by the boss
};

enum ArmState { ARM_IDLE = 0, ARM_LAUNCH, ARM_STOP, ARM_RETURN };

// A gun that can be launched at the hero, steers after it, stops and is pulled back.
class ArmPart : public GunPart {
public:
    int UpdateBehavior(float dt) override;
    // Squares of +-20 pixels along the arm.
    int GetCollisionRects(Array<Rect>& rects) const override;
    void Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float minAngle,
              float maxAngle, float length);
    // Ignored unless idle. 1.
    int Launch(float launchTime, float speed, float accel, float turnRate);
    int IsLaunched() const { return m_nArmState != ARM_IDLE ? 1 : 0; }

private:
    void AddTrail();
    void SteerToTarget(float dt);

public:
    float m_fLength = 100.0f;
    int m_nArmState = ARM_IDLE;
    int m_bStateEntered = 0;
    float m_fStateTime = 0.0f;
    Vector2 m_vLaunchPos;
    float m_fLaunchTime = 0.0f;
    float m_fLaunchSpeed = 0.0f;
    float m_fLaunchAccel = 0.0f;
    float m_fTurnRate = 0.0f;
    float m_fTrailTime = 0.0f;
};

// A wheel whose frames advance with the distance its boss travels.
class WheelPart : public ShipPart {
public:
    int UpdateBehavior(float dt) override;
    int IsMirrored() const override;
    int GetAnimState(int* action, float* time) const override;
    void Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float cycleDistance);

    float m_fCycleDistance = 0.0f;
    float m_fSpeed = 0.0f; // written by the boss every frame; negative rolls backward
    float m_fWheelTime = 0.0f;
};

enum AnimPartState { ANIM_IDLE = 0, ANIM_ATTACK };

// A part that plays an attack animation on request and calls OnAttackFrame once when the
// animation passes its fire time.
class AnimPart : public ShipPart {
public:
    int UpdateBehavior(float dt) override;
    int IsMirrored() const override;
    int GetAnimState(int* action, float* time) const override;
    void Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float fireTime,
              float animSpeed);
    // Ignored unless idle. 1 either way, so a caller may ask every frame.
    virtual int StartAttack(int arg);
    // The hook; the base does nothing. 1.
    virtual int OnAttackFrame(int arg);

    int m_nAnimState = ANIM_IDLE;
    int m_bStateEntered = 0;
    float m_fAnimTime = 0.0f;
    int m_bFired = 0;
    float m_fFireTime = 0.0f;
    float m_fAnimSpeed = 1.0f;
    int m_nAttackArg = 0;
};
