#include "engine/core/Angles.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/ships/ShipPart.h"

#include <cmath>

namespace {

// The duration of action 0 of a ship's body sprite; 0 without one.
float BodyActionZero(const Ship& ship) {
    const Sprite* body = ship.GetBodySprite();
    const SpriteAction* action = body ? body->GetAction(0) : nullptr;
    return action ? action->GetDuration() : 0.0f;
}

} // namespace

int ParentMirrored(const Ship* parent) {
    return parent && parent->IsMirrored() ? 1 : 0;
}

float AimFrameTime(float angle, float minAngle, float maxAngle, int mirrored, float duration) {
    // The frames run clockwise from the lower limit over the range; equal limits are a full
    // turn. A mirrored gun shows the mirror image of its angle.
    const float a = NormalizeAngle(mirrored ? 360.0f - angle : angle);
    float range = AngleDiffCW(minAngle, maxAngle);
    if (range == 0.0f) range = 360.0f;
    const float d = AngleDiffCW(minAngle, a);
    return d <= range ? d / range * duration : 0.0f;
}

void GunPart::Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset, float minAngle,
                   float maxAngle) {
    Attach(type, world, parent, offset);
    m_fMinAngle = minAngle;
    m_fMaxAngle = maxAngle;
    m_fAngle = 0.0f;
}

int GunPart::IsMirrored() const {
    return ParentMirrored(m_pParent);
}

int GunPart::GetAnimState(int* action, float* time) const {
    if (action) *action = 0;
    if (time)
        *time =
            AimFrameTime(m_fAngle, m_fMinAngle, m_fMaxAngle, IsMirrored(), BodyActionZero(*this));
    return 1;
}

void WheelPart::Init(int type, PlayWorld* world, Ship* parent, const Vector2& offset,
                     float cycleDistance) {
    Attach(type, world, parent, offset);
    m_fCycleDistance = cycleDistance;
    m_fSpeed = 0.0f;
    m_fWheelTime = 0.0f;
}

int WheelPart::IsMirrored() const {
    return ParentMirrored(m_pParent);
}

int WheelPart::GetAnimState(int* action, float* time) const {
    if (action) *action = 0;
    if (time) *time = m_fWheelTime;
    return 1;
}

int WheelPart::UpdateBehavior(float dt) {
    const float d = BodyActionZero(*this);
    // A still wheel picture (no duration) or a wheel that rolls no distance per turn keeps its
    // first frame instead of dividing by zero.
    if (d <= 0.0f || m_fCycleDistance == 0.0f) {
        m_fWheelTime = 0.0f;
        return 1;
    }
    const float t = m_fWheelTime + m_fSpeed * dt * d / m_fCycleDistance;
    m_fWheelTime = t >= 0.0f ? std::fmod(t, d) : d - std::fmod(-t, d);
    return 1;
}
