// A moving object that can be hit and drawn: owned by a scene, with the flags the play lists
// keep and the hit flash that tints its pictures for a moment.
#pragma once

#include "engine/core/Color.h"
#include "engine/object/Collide.h"
#include "engine/object/IRender.h"
#include "engine/object/MovingObject.h"

class Scene;

class GameObject : public MovingObject, public ICollide, public IRender {
public:
    GameObject();
    GameObject(Scene* owner, int layer, const Vector2& position, float heading, float speed,
               float accelAngle, float accel, int accelFollowsHeading);
    ~GameObject() override;

    Scene* GetOwner() const { return m_pOwner; }
    void SetOwner(Scene* owner) { m_pOwner = owner; }

    // The flash: the colour, how long it lasts and how many pulses per second.
    void StartFlash(Color c, float duration, float frequency);
    // Ages the flash; it goes off once its duration has passed. 1.
    int UpdateFlash(float dt);
    // Around a subclass's drawing: while the flash is on, the back buffer's context tints with
    // the colour scaled by |sin(time x frequency x 180 degrees)|, and the tint goes off after.
    int BeginFlashDraw(Gf2D& gf);
    int EndFlashDraw(Gf2D& gf);
    int IsFlashOn() const { return m_bFlashOn; }

    Scene* m_pOwner = nullptr; // not owned
    // While set, the play lists update, draw, count, cull and delete the object; an object that
    // another one drives clears it and is only hit-tested.
    int m_bManaged = 1;
    // Set once the rectangle has first overlapped the screen.
    int m_bOnScreen = 0;
    Color m_FlashColor = COLOR_RED;
    int m_bFlashOn = 0;
    float m_fFlashTime = 0.0f;
    float m_fFlashDuration = 0.0f;
    float m_fFlashFrequency = 0.0f;
};
