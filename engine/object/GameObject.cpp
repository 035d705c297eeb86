/*
 * Runs the hit flash of a game object as a small timer plus a tint on the drawing context.
 * StartFlash arms it, UpdateFlash ages it, and a subclass puts BeginFlashDraw and EndFlashDraw
 * around its own drawing.
 */
#include "engine/object/GameObject.h"

#include "engine/core/Angles.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Gf2D.h"

#include <cmath>

GameObject::GameObject() = default;

GameObject::GameObject(Scene* owner, int layer, const Vector2& position, float heading, float speed,
                       float accelAngle, float accel, int accelFollowsHeading)
    : MovingObject(position, heading, speed, accelAngle, accel, accelFollowsHeading),
      m_pOwner(owner) {
    // m_nLayer belongs to IRender, so the initialiser list cannot set it.
    m_nLayer = layer;
}

GameObject::~GameObject() = default;

void GameObject::StartFlash(Color c, float duration, float frequency) {
    m_FlashColor = c;
    m_fFlashDuration = duration;
    m_fFlashFrequency = frequency;
    m_fFlashTime = 0.0f;
    m_bFlashOn = 1;
}

int GameObject::UpdateFlash(float dt) {
    if (!m_bFlashOn) return 1;
    m_fFlashTime += dt;
    if (m_fFlashTime >= m_fFlashDuration) m_bFlashOn = 0;
    return 1;
}

int GameObject::BeginFlashDraw(Gf2D& gf) {
    GC* gc = gf.GetGC();
    if (!m_bFlashOn || !gc) return 1;
    // One pulse is half a sine wave: at frequency 2 the tint is full at 0.25 s (90 degrees) and
    // black at 0.5 s (180).
    const float s = std::fabs(SinDeg(m_fFlashTime * m_fFlashFrequency * 180.0f));
    const auto scaled = [s](int channel) { return RoundHalfAway(static_cast<float>(channel) * s); };
    gc->m_bTint = 1;
    gc->m_TintColor = Color(scaled(m_FlashColor.GetR()), scaled(m_FlashColor.GetG()),
                            scaled(m_FlashColor.GetB()));
    return 1;
}

int GameObject::EndFlashDraw(Gf2D& gf) {
    GC* gc = gf.GetGC();
    // UpdateFlash must not run between the two draw calls: if it ended the flash there, the tint
    // would stay on.
    if (m_bFlashOn && gc) gc->m_bTint = 0;
    return 1;
}
