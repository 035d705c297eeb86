/*
 * Advances a point by turning speed and heading into a vector, adding the acceleration and turning
 * the sum back into polar form. Move rewrites speed, heading and both acceleration fields on each
 * call, so values set earlier may come back in another form.
 */
#include "engine/object/MovingObject.h"

#include "engine/core/Angles.h"

MovingObject::MovingObject() = default;

MovingObject::MovingObject(const Vector2& position, float heading, float speed, float accelAngle,
                           float accel, int accelFollowsHeading)
    : m_Pos(position), m_fAngle(heading), m_fSpeed(speed),
      m_bAccelFollowsHeading(accelFollowsHeading), m_fAccelAngle(accelAngle), m_fAccel(accel) {}

MovingObject::~MovingObject() = default;

int MovingObject::Move(float dt, float maxDist) {
    // Uses the heading from before this step.
    if (m_bAccelFollowsHeading) m_fAccelAngle = m_fAngle;
    Vector2 v = VectorFromAngle(m_fSpeed, m_fAngle);
    const Vector2 a = VectorFromAngle(m_fAccel, m_fAccelAngle);
    v = v + dt * a;
    // A vector of length 0 gives heading 0: an object that comes to rest points up.
    VectorToPolar(v, m_fSpeed, m_fAngle);
    VectorToPolar(a, m_fAccel, m_fAccelAngle);
    float d = dt * m_fSpeed;
    // Limits the distance only: speed 105 with dt 0.1 gives 10.5, cut to 8 by a maxDist of 8,
    // while the speed stays 105.
    if (maxDist > 0.0f && d > maxDist) d = maxDist;
    m_Pos.x += SinDeg(m_fAngle) * d;
    // Minus, because heading 0 is up and screen y grows downwards.
    m_Pos.y -= CosDeg(m_fAngle) * d;
    return 1;
}

Vector2 MovingObject::GetPos() const {
    return m_Pos;
}

int MovingObject::Stop() {
    m_fSpeed = 0.0f;
    m_fAngle = 0.0f;
    m_fAccel = 0.0f;
    m_fAccelAngle = 0.0f;
    m_bAccelFollowsHeading = 0;
    return 1;
}
