// Everything that flies, swims or crawls in a mission and can be shot: the submarine and its
// needle balls, the enemy kinds, the bosses and their parts. A ship adds to the engine's life
// object a type, a unique id, an age, a facing, a bubble emitter, ramming, the per-frame update
// that runs its behaviour, and the one draw routine that draws every type from the play world's
// sprite table.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Rect.h"
#include "engine/object/LifeObject.h"
#include "game/world/ShipTypes.h"

class PlayWorld;
class Sprite;

class Ship : public LifeObject {
public:
    // Hit points 100 of 100, type 0 (the derived class sets it), no world yet.
    Ship();
    Ship(PlayWorld* world, int type, int layer, const Vector2& pos, float heading, float speed,
         float accelAngle, float accel, int accelFollowsHeading);
    ~Ship() override;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // The frame: age, behaviour (alive) or dying, flash, ram recovery, move, bubbles, parts. 1.
    virtual int Update(float dt);
    // The derived class's behaviour while alive; the base does nothing. 1.
    virtual int UpdateBehavior(float dt);
    // The body is drawn mirrored: m_nFacing is not 1.
    virtual int IsMirrored() const;
    virtual Sprite* GetBodySprite() const;
    // The action and time the body is drawn and hit-tested at; the base 0 and 0. 1.
    virtual int GetAnimState(int* action, float* time) const;
    // Empties the array and appends GetRect's rectangle. 1.
    virtual int GetCollisionRects(Array<Rect>& rects) const;
    virtual int GetPartCount() const;
    virtual Ship* GetPart(int index);
    // 1 when a part with an index below the part count is alive.
    virtual int HasLivePart();
    // Bullets damage the body only while this holds: no part alive.
    virtual int IsBodyVulnerable();
    // The point the ship aims at; the base (0, 0).
    virtual int GetTargetPos(Vector2& p) const;

    // The body sprite's bounds of the current action and time at the position, mirrored unless
    // the type is the hero or a needle ball or the facing is 1. 1.
    int GetRect(Rect& r) const override;
    // The point hits the body's picture (not only its rectangle) in the current frame.
    int IsVecHit(const Vector2& p) const override;
    // The one draw routine of every type: the floor shadow, the mirror and the flash around
    // DrawBody. 1.
    int Render(Gf2D& gf) override;

    // The red hit flash.
    void StartHitFlash(float duration, float frequency);
    // Not ready to ram again for m_fRamCooldown seconds.
    void StartRamCooldown();

    PlayWorld* GetWorld() const { return m_pWorld; }
    void SetWorld(PlayWorld* world);

protected:
    // The body at the action and time of GetAnimState, then the type's propeller or fin at its
    // offset (mirrored by hand: the context mirrors only a sprite's own layer offsets). The
    // submarine draws its composite here instead.
    virtual void DrawBody(Gf2D& gf, int action, float time);

public:
    PlayWorld* m_pWorld = nullptr; // not owned
    int m_nUniqueId = 0;
    int m_Type = SHIP_NULL;
    float m_fAge = 0.0f;
    int m_nFacing = 1; // 1 drawn as stored; any other value (2) mirrored left-right
    float m_fBubbleTimer = 0.1f;
    float m_fBubbleInterval = 0.1f;
    int m_bRamReady = 1;
    float m_fRamTimer = 0.0f;
    float m_fRamCooldown = 0.3f;
    int m_nRamDamage = 40;
};

// The play world's sprite of a type's body row; a type without one ends the program.
Sprite* GetShipBodySprite(int type, PlayWorld* world);
// The body sprite's bounds of the action at the time with the sprite at the origin, mirrored
// about x = 0 unless the type is 1 or 2 or the facing is 1, then moved by the position. 1.
int GetShipRect(Rect& r, int type, int facing, PlayWorld* world, const Vector2& pos, int action,
                float time);
// The next unique ship id (never 0); for tests, the counter can be read and set.
int NextShipId();
int GetShipIdCounter();
void SetShipIdCounter(int value);
