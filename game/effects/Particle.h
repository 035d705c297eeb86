// The effects of play (explosions, smoke, bubbles, debris, sparks, trails, casings, the floating
// money texts): particles in the play world's particle list, moved and aged by the play scene
// and drawn on their render layer.
#pragma once

#include "engine/core/String.h"
#include "engine/object/GameObject.h"

class Font;
class PlayWorld;
class Sprite;

enum ParticleKind {
    PARTICLE_MOVE = 0,   // moves; draws its sprite action
    PARTICLE_BOUNCE = 1, // moves and bounces on its floor line; draws as PARTICLE_MOVE
    PARTICLE_TEXT = 3,   // moves; draws its text, fading out over its lifetime
};

class Particle : public GameObject {
public:
    Particle(PlayWorld* world, int kind, Sprite* sprite, int layer, const Vector2& pos,
             float heading, float speed, float accelAngle, float accel, int accelFollowsHeading,
             float animSpeed, float lifetime);
    ~Particle() override;

    // The frame rectangle of action 0 of the sprite at the position and animation time; 0 when
    // there is no sprite or frame.
    int GetRect(Rect& r) const override;
    int Render(Gf2D& gf) override;

    // One frame: age, flash, the bounce of PARTICLE_BOUNCE on its floor line, the move. 1.
    int Update(float dt);
    // The lifetime, or when it is below 0 the duration of action 0 of the sprite.
    float GetEffectiveLifetime() const;
    // 1 while the age is below the effective lifetime and the rectangle overlaps the screen.
    int IsLive() const;
    float GetAnimTime() const { return m_fAge * m_fAnimSpeed; }
    void SetText(Font* font, const String& text);

    PlayWorld* m_pWorld = nullptr; // not owned
    int m_nKind = PARTICLE_MOVE;
    Sprite* m_pSprite = nullptr; // a row of the play sprite table; not owned
    int m_nAction = 0;
    float m_fAge = 0.0f;
    float m_fAnimSpeed = 1.0f;
    float m_fLifetime = -1.0f;
    float m_fFloorLine = 0.0f;
    float m_fBounce = 0.5f;
    Font* m_pTextFont = nullptr; // not owned
    String m_Text;
};
