// A point that moves by heading, speed and acceleration: the base of everything that moves in
// play. Headings in degrees (0 up, clockwise), speeds in pixels per second, accelerations in
// pixels per second squared.
#pragma once

#include "engine/core/Vector2.h"

class MovingObject {
public:
    // Everything 0; the acceleration follows the heading.
    MovingObject();
    MovingObject(const Vector2& position, float heading, float speed, float accelAngle, float accel,
                 int accelFollowsHeading);
    virtual ~MovingObject();

    // One Euler step of dt seconds: the speed vector gains dt times the acceleration vector,
    // speed and heading are taken back from it, and the object moves along the new heading by
    // dt x speed, at most maxDist when maxDist is positive. 1.
    virtual int Move(float dt, float maxDist);
    virtual Vector2 GetPos() const;

    float GetX() const { return GetPos().x; }
    float GetY() const { return GetPos().y; }
    float GetAngle() const { return m_fAngle; }
    float GetSpeed() const { return m_fSpeed; }
    float GetAccelAngle() const { return m_fAccelAngle; }
    float GetAccel() const { return m_fAccel; }
    int GetAccelFollowsHeading() const { return m_bAccelFollowsHeading; }

    void SetPos(const Vector2& p) { m_Pos = p; }
    void SetX(float x) { m_Pos.x = x; }
    void SetY(float y) { m_Pos.y = y; }
    void AddX(float dx) { m_Pos.x += dx; }
    void AddY(float dy) { m_Pos.y += dy; }
    void SetAngle(float a) { m_fAngle = a; }
    void SetSpeed(float s) { m_fSpeed = s; }
    void SetAccelFollowsHeading(int on) { m_bAccelFollowsHeading = on; }
    void SetAccelAngle(float a) { m_fAccelAngle = a; }
    void SetAccel(float a) { m_fAccel = a; }
    // Speed, heading, acceleration, its direction and the follows flag all 0. 1.
    int Stop();

protected:
    Vector2 m_Pos;
    float m_fAngle = 0.0f;
    float m_fSpeed = 0.0f;
    int m_bAccelFollowsHeading = 1;
    float m_fAccelAngle = 0.0f;
    float m_fAccel = 0.0f;
};
