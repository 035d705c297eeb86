/*
 * Ages, moves and draws one effect particle. The age is the shared clock: Update() advances it,
 * and the animation time, the text fade and the end of life are derived from it. IsLive() only
 * reports and changes nothing.
 */
#include "game/effects/Particle.h"

#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Font.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

#include <algorithm>

Particle::Particle(PlayWorld* world, int kind, Sprite* sprite, int layer, const Vector2& pos,
                   float heading, float speed, float accelAngle, float accel,
                   int accelFollowsHeading, float animSpeed, float lifetime)
    : GameObject(world ? world->GetScene() : nullptr, layer, pos, heading, speed, accelAngle, accel,
                 accelFollowsHeading),
      m_pWorld(world), m_nKind(kind), m_pSprite(sprite), m_fAnimSpeed(animSpeed),
      m_fLifetime(lifetime) {}

Particle::~Particle() = default;

int Particle::GetRect(Rect& r) const {
    if (!m_pSprite) return 0;
    // Action 0 stands for the size even when m_nAction draws another.
    return m_pSprite->GetBounds(r, 0, GetPos(), GetAnimTime());
}

int Particle::Render(Gf2D& gf) {
    BeginFlashDraw(gf);
    if (m_nKind == PARTICLE_TEXT) {
        if (m_pTextFont) {
            const float life = GetEffectiveLifetime();
            // A text aged 0.5 s of 2 s draws at alpha 0.75; a lifetime of 0 draws it opaque and
            // avoids a division by zero.
            const float alpha = life > 0.0f ? std::clamp(1.0f - m_fAge / life, 0.0f, 1.0f) : 1.0f;
            const Vector2 p = GetPos();
            m_pTextFont->DrawText(gf, RoundHalfAway(p.x), RoundHalfAway(p.y), m_Text, COLOR_WHITE,
                                  1, alpha);
        }
    } else if (m_pSprite) {
        m_pSprite->Render(gf, m_nAction, GetPos(), GetAnimTime());
    }
    EndFlashDraw(gf);
    return 1;
}

int Particle::Update(float dt) {
    m_fAge += dt;
    UpdateFlash(dt);
    if (m_nKind == PARTICLE_BOUNCE && m_Pos.y >= m_fFloorLine) {
        // Bounce off the floor line: the speed vector keeps a share of its size and turns up.
        m_Pos.y = m_fFloorLine;
        // y grows downward, so negating it turns a fall into a rise: heading 180 at speed 100 with
        // m_fBounce 0.5 gives (0, 100), then (0, -50), stored as speed 50, heading 0.
        const Vector2 v = MoveByAngle(Vector2{}, m_fAngle, m_fSpeed);
        const Vector2 bounced{m_fBounce * v.x, -(m_fBounce * v.y)};
        float speed = 0.0f;
        float heading = 0.0f;
        VectorToPolar(bounced, speed, heading);
        m_fSpeed = speed;
        m_fAngle = heading;
    }
    // Moves after the bounce, so the particle leaves the line in the same frame.
    Move(dt, -1.0f);
    return 1;
}

float Particle::GetEffectiveLifetime() const {
    if (m_fLifetime >= 0.0f) return m_fLifetime;
    const SpriteAction* action = m_pSprite ? m_pSprite->GetAction(0) : nullptr;
    // Without a sprite or action the lifetime is 0, and the particle does not count as live.
    return action ? action->GetDuration() : 0.0f;
}

int Particle::IsLive() const {
    if (!(m_fAge < GetEffectiveLifetime())) return 0;
    Rect r;
    return GetRect(r) && IsRectNearScreen(r, 0, 0) ? 1 : 0;
}

void Particle::SetText(Font* font, const String& text) {
    m_pTextFont = font;
    m_Text = text;
}
