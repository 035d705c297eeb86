/*
 * Supplies what enemies and bosses share: aiming at the submarine, firing, entry sides and speeds
 * relative to the scrolling background. Distance and heading both come from GetTargetPos, so a
 * kind that overrides it redirects GetToTargetRZ and GetTargetDistance as well. The world pointer
 * may be null: firing then yields no bullet, the target falls back to the origin and speeds stay
 * uncorrected.
 */
#include "game/ships/En.h"

#include "engine/core/Angles.h"
#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/world/PlayWorld.h"

En::En(PlayWorld* world, int type, int difficulty, int pattern)
    : m_nPattern(pattern), m_nDifficulty(difficulty) {
    SetWorld(world);
    m_Type = type;
    m_nLayer = 12;
}

En::~En() = default;

int En::GetTargetPos(Vector2& p) const {
    Ship* hero = m_pWorld ? m_pWorld->GetHero() : nullptr;
    p = hero ? hero->GetPos() : Vector2{};
    return 1;
}

int En::GetToTargetRZ(float* distance, float* heading) const {
    Vector2 target;
    GetTargetPos(target);
    const Vector2 pos = GetPos();
    float length = 0.0f;
    float angle = 0.0f;
    if (!VectorToPolar(target - pos, length, angle))
        FatalError("Error in En::GetToTargetRZ : EnPos = ( %f, %f ), HeroTargetPos = ( %f, %f )",
                   static_cast<double>(pos.x), static_cast<double>(pos.y),
                   static_cast<double>(target.x), static_cast<double>(target.y));
    if (distance) *distance = length;
    if (heading) *heading = angle;
    return 1;
}

float En::GetTargetDistance() const {
    float distance = 0.0f;
    GetToTargetRZ(&distance, nullptr);
    return distance;
}

Bullet* En::FireBullet(int type, int layer, const Vector2& pos, float heading, float speed,
                       float accelAngle, float accel, int accelFollowsHeading, int playSound) {
    if (!m_pWorld) return nullptr;
    return m_pWorld->AddBullet(type, layer, pos, heading, speed, accelAngle, accel,
                               accelFollowsHeading, playSound);
}

float En::GetActionLength(int action) const {
    const Sprite* body = GetShipBodySprite(m_Type, m_pWorld);
    // Either lookup may come back null, for a type without a body sprite or an action the sprite
    // lacks; the length is then 0, so callers that divide by it must test first.
    const SpriteAction* a = body ? body->GetAction(action) : nullptr;
    return a ? a->GetDuration() : 0.0f;
}

int En::GetAnimState(int* action, float* time) const {
    if (action) *action = m_nAnimAction;
    if (time) *time = m_fAnimTime;
    return 1;
}

int En::SetEntry(int side) {
    m_nEntrySide = side;
    return 1;
}

int En::GetEntrySideCount() const {
    return 0;
}

int En::ChooseEntry() {
    const int count = GetEntrySideCount();
    // Returns before the draw, so a kind without sides takes nothing from the random sequence.
    if (count == 0) return 0;
    return RandomRange(1, count);
}

float En::SpeedRel(float s) const {
    return m_nFacing == 1 ? SpeedMinusLayer(s) : s;
}

float En::SpeedMinusLayer(float s) const {
    // A layer speed of 50 turns s 20 into -30; without a world s comes back unchanged.
    return m_pWorld ? s - m_pWorld->GetBgLayerSpeed(2) : s;
}

Vector2 En::FrontPoint(float dx, float dy) const {
    const Vector2 p = GetPos();
    return Vector2{m_nFacing == 1 ? p.x - dx : p.x + dx, p.y + dy};
}
