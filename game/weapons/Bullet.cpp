/*
 * Draws bullets by type and steps the fish bomb and the torpedo through their phases. Render
 * reaches into subclass fields by static_cast, which relies on CreateBullet having built the class
 * that GetBulletClass names. Fish bombs and torpedoes are created motionless and take their speed
 * and heading in the first Process call, so a firer can still change their fields after creation.
 * In each phase one call does the entry step and later calls do the running step; both end in
 * Move.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/Angles.h"
#include "engine/core/FatalError.h"
#include "engine/core/Random.h"
#include "engine/gfx/Gf2D.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "game/effects/Particle.h"
#include "game/effects/Spawners.h"
#include "game/weapons/BulletTable.h"
#include "game/weapons/FrameByHeading.h"
#include "game/world/PlayTables.h"
#include "game/world/PlayWorld.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

float ActionZeroDuration(const Sprite* sprite) {
    const SpriteAction* action = sprite ? sprite->GetAction(0) : nullptr;
    return action ? action->GetDuration() : 0.0f;
}

// The time that shows the heading on a frame-by-heading row: over a full turn or a half turn.
float HeadingTime(const Sprite* sprite, float heading, bool halfTurn) {
    float t = 0.0f;
    const float d = ActionZeroDuration(sprite);
    if (halfTurn)
        TurnTowardAngle180(t, heading, d);
    else
        TurnTowardAngle(t, heading, d, 0.0f, 0.0f);
    return t;
}

void DrawAdditive(Gf2D& gf, const Sprite* sprite, int action, const Vector2& p, float t) {
    gf.SetBlendMode(GC_BLEND_ADDITIVE);
    sprite->Render(gf, action, p, t);
    // Normal blending is put back because the plain sprites of Render draw without setting a mode.
    gf.SetBlendMode(GC_BLEND_NORMAL);
}

void DrawMirrored(Gf2D& gf, const Sprite* sprite, int action, const Vector2& p, float t,
                  bool mirrored) {
    GC* gc = gf.GetGC();
    if (gc) gc->m_bMirror = mirrored ? 1 : 0;
    sprite->Render(gf, action, p, t);
    // The flag lives on the shared GC and would otherwise mirror whatever is drawn next.
    if (gc) gc->m_bMirror = 0;
}

bool InsideScreen(const Vector2& p) {
    return p.x >= 0.0f && p.x <= kPlayScreenWidth - 1 && p.y >= 0.0f &&
           p.y <= kPlayScreenHeight - 1;
}

} // namespace

void AddBulletTrail(PlayWorld& world, const Bullet& b, float behind, float spread) {
    const float heading = b.GetAngle();
    // At bullet speed 400 this gives -320 to -250: a negative speed on a backward heading still
    // moves forward, 80 to 150 slower than the bullet, so the spark drops behind.
    const float speed = RandomFloat(80.0f, 150.0f) - b.GetSpeed();
    const float trailHeading = RandomFloat(heading - 180.0f - spread, heading - 180.0f + spread);
    const Vector2 p = MoveByAngle(b.GetPos(), heading + 180.0f, behind);
    Particle* trail = world.AddParticle(PARTICLE_MOVE, world.GetSprite(SPR_SPARK01), 12, p,
                                        trailHeading, speed, 0.0f, 0.0f, 1, 1.0f, 1.5f);
    if (trail) trail->m_nBlendMode = GC_BLEND_ADDITIVE;
}

// The type must be valid here, since IsEnergyBullet stops with a fatal error on one outside the
// table. A null world only means a null scene.
Bullet::Bullet(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
               float speed, float accelAngle, float accel, int accelFollowsHeading)
    : GameObject(world ? world->GetScene() : nullptr, layer, pos, heading, speed, accelAngle, accel,
                 accelFollowsHeading),
      m_pWorld(world), m_nType(type), m_bEnergy(IsEnergyBullet(type)) {}

Bullet::~Bullet() = default;

int Bullet::GetRect(Rect& r) const {
    r = GetBox();
    return 1;
}

int Bullet::Process(float) {
    return 1;
}

int Bullet::Render(Gf2D& gf) {
    if (!m_pWorld) return 1;
    PlayWorld& w = *m_pWorld;
    const Vector2 p = GetPos();
    const int t = m_nType;
    if (t >= BL_HEROBULLET1 && t <= BL_HEROBULLET4) {
        Sprite* s = w.GetSprite(SPR_HEROBULLET01);
        s->Render(gf, t - BL_HEROBULLET1, p, HeadingTime(s, m_fAngle, true));
    } else if (GetBulletClass(t) == BULLETCLASS_MISSILE) {
        // Enemy missiles map onto sprite rows by offset, so the types and their rows must run in
        // the same order.
        const int row = t == BL_HEROMISSILE1   ? SPR_HEROMISSILE01
                        : t == BL_HEROMISSILE2 ? SPR_HEROMISSILE02
                                               : SPR_ENMISSILE01 + (t - BL_ENMISSILE1);
        Sprite* s = w.GetSprite(row);
        s->Render(gf, 0, p, HeadingTime(s, m_fAngle, false));
        DrawAdditive(gf, w.GetSprite(SPR_SPARK01), 0, MoveByAngle(p, m_fAngle + 180.0f, 22.0f),
                     0.0f);
    } else if (t >= BL_HEROLASER1 && t <= BL_HEROLASER3) {
        Vector2 muzzle;
        float gunAngle = 0.0f;
        // The beam is drawn from where the gun is now, not from the bullet's own position, so it
        // follows the gun; without one nothing is drawn.
        if (w.GetHeroGun(muzzle, gunAngle)) {
            const float length = static_cast<const HeroLaser*>(this)->m_fBeamLength;
            Sprite* beam = w.GetSprite(SPR_LASER01);
            Sprite* ends = w.GetSprite(SPR_STARTLASER);
            const Vector2 dir = VectorFromAngle(1.0f, gunAngle);
            // One stamp every 5 pixels: a length of 100 gives 20, at 0 to 95. Stamps off the
            // screen are skipped, but the loop still walks the whole length.
            for (float d = 0.0f; d < length; d += 5.0f) {
                const Vector2 q = muzzle + dir * d;
                if (InsideScreen(q)) DrawAdditive(gf, beam, 3, q, m_fAge);
            }
            DrawAdditive(gf, ends, 3, muzzle, m_fAge);
            DrawAdditive(gf, ends, 3, muzzle + dir * length, m_fAge);
        }
    } else if (GetBulletClass(t) == BULLETCLASS_THUNDER) {
        // Bolts are drawn by their spark particles.
    } else if (t == BL_HEROPIN) {
        Sprite* s = w.GetSprite(SPR_HEROPIN01);
        s->Render(gf, 0, p, HeadingTime(s, m_fAngle, false));
    } else if (t == BL_MARINESPHERE) {
        DrawAdditive(gf, w.GetSprite(SPR_HEROBALL01), 0, p, m_fAge);
    } else if (t == BL_FISHBOMB) {
        const int facing = static_cast<const FishBomb*>(this)->m_nFacing;
        DrawMirrored(gf, w.GetSprite(SPR_FISHBOMB), 0, p, m_fAge * 2.0f, facing != 2);
    } else if (t >= BL_ENBULLET1A && t <= BL_ENBULLET4C) {
        // Three variants per sprite: k = 7 is action 1 of the third sprite (7 / 3 = 2, 7 % 3 = 1).
        const int k = t - BL_ENBULLET1A;
        w.GetSprite(SPR_ENBULLET01 + k / 3)->Render(gf, k % 3, p, m_fAge);
    } else if (t >= BL_TORPEDO1 && t <= BL_TORPEDO3) {
        const int facing = static_cast<const Torpedo*>(this)->m_nFacing;
        DrawMirrored(gf, w.GetSprite(SPR_ENTORPEDO01 + (t - BL_TORPEDO1)), 0, p, m_fAge * 2.0f,
                     facing != 1);
    } else if (t >= BL_STONE1 && t <= BL_STONE3) {
        w.GetSprite(SPR_STONE01)->Render(gf, t - BL_STONE1, p, m_fAge);
    } else if (t >= BL_ENLASER1 && t <= BL_ENLASER4) {
        const auto* laser = static_cast<const EnemyLaser*>(this);
        const Vector2 span = p - laser->m_vStart;
        const float dist = span.Length();
        // A laser still at its start has no direction, and 1 / dist would divide by zero.
        if (dist > 0.0f) {
            const Vector2 dir = span * (1.0f / dist);
            // Drawn from the head back toward the start: a head 300 pixels out with a maximum of
            // 100 shows only the 100 behind it, so the beam comes away from its start.
            const float length = std::min(dist, laser->m_fMaxLength);
            Sprite* beam = w.GetSprite(SPR_LASER01);
            for (float d = 0.0f; d < length; d += 3.0f)
                DrawAdditive(gf, beam, t - BL_ENLASER1, p - dir * d, m_fAge);
        }
    } else if (t == BL_FLOATBOMB) {
        w.GetSprite(SPR_FLOATBOMB01)->Render(gf, 0, p, m_fAge);
    } else if (t == BL_PINBULLET) {
        Sprite* s = w.GetSprite(SPR_PINBULLET01);
        s->Render(gf, 0, p, HeadingTime(s, m_fAngle, false));
    } else if (t == BL_BUBBLEBULLET1 || t == BL_BUBBLEBULLET2) {
        w.GetSprite(SPR_BUBBLEBULLET01)->Render(gf, t - BL_BUBBLEBULLET1, p, m_fAge);
    } else {
        // A type without a branch above ends here, so a new type needs one.
        FatalError("Error in Bullet::Render :: BulletType Error");
    }
    return 1;
}

Thunder::Thunder(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
                 float speed, float accelAngle, float accel, int accelFollowsHeading)
    : Bullet(world, type, layer, pos, heading, speed, accelAngle, accel, accelFollowsHeading),
      m_vStart(pos) {}

EnemyLaser::EnemyLaser(PlayWorld* world, int type, int layer, const Vector2& pos, float heading,
                       float speed, float accelAngle, float accel, int accelFollowsHeading)
    : Bullet(world, type, layer, pos, heading, speed, accelAngle, accel, accelFollowsHeading),
      m_vStart(pos) {}

FishBomb::FishBomb(PlayWorld* world, int type, int layer, const Vector2& pos)
    : Bullet(world, type, layer, pos, 0.0f, 0.0f, 0.0f, 0.0f, 1) {}

int FishBomb::Process(float dt) {
    if (m_nPhase == 0) {
        if (!m_bPhaseEntered) {
            m_bPhaseEntered = 1;
            float speed = 0.0f;
            float heading = 0.0f;
            // The default start velocity (50, -100) points up and to the right, since y grows
            // downward: about 112 pixels per second at heading 27.
            VectorToPolar(m_vStartVelocity, speed, heading);
            m_fSpeed = speed;
            m_fAngle = heading;
            m_fAccel = m_fFallAccel;
            // The pull stays straight down while the heading turns along the arc, so the
            // acceleration must not follow the heading.
            m_fAccelAngle = 180.0f;
            m_bAccelFollowsHeading = 0;
        } else if (m_Pos.y >= GetPlayfieldBottom() - 30.0f) {
            m_Pos.y = GetPlayfieldBottom() - 30.0f;
            m_nPhase = 1;
            m_bPhaseEntered = 0;
        }
    } else if (!m_bPhaseEntered) {
        m_bPhaseEntered = 1;
        const float run = m_nFacing == 1 ? 270.0f : 90.0f;
        // The fall speed is discarded: the run starts from its own speed and, with the defaults,
        // takes 1 second from 0 to 400.
        m_fSpeed = m_fRunStartSpeed;
        m_fAccel = m_fRunAccel;
        m_fAngle = run;
        m_fAccelAngle = run;
        m_bAccelFollowsHeading = 0;
        m_nLayer = 12;
        if (m_pWorld) {
            const int count = RandomRange(8, 12);
            AddDust(*m_pWorld, 12, GetPos(), count, 1.0f);
        }
    } else {
        m_fSpeed = std::min(m_fSpeed, m_fMaxRunSpeed);
        m_fTrailTimer += dt;
        if (m_fTrailTimer >= 0.05f) {
            // Keeping the remainder (0.07 leaves 0.02) holds the average at 20 sparks a second;
            // one call adds at most one.
            m_fTrailTimer -= 0.05f;
            if (m_pWorld) AddBulletTrail(*m_pWorld, *this, 25.0f, 15.0f);
        }
    }
    return Move(dt, -1.0f);
}

Torpedo::Torpedo(PlayWorld* world, int type, int layer, const Vector2& pos)
    : Bullet(world, type, layer, pos, 0.0f, 0.0f, 0.0f, 0.0f, 1) {}

int Torpedo::Process(float dt) {
    if (!m_bPhaseEntered) {
        m_bPhaseEntered = 1;
        m_fPhaseTime = 0.0f;
        m_bAccelFollowsHeading = 0;
        if (m_nPhase == 0) {
            m_fSpeed = m_fDropSpeed;
            m_fAccel = m_fDropAccel;
            m_fAngle = 180.0f;
            m_fAccelAngle = 180.0f;
        } else {
            const float run = m_nFacing == 1 ? 270.0f : 90.0f;
            m_fSpeed = m_fRunStartSpeed;
            m_fAccel = m_fRunAccel;
            m_fAngle = run;
            m_fAccelAngle = run;
            m_nLayer = 12;
        }
    } else {
        m_fPhaseTime += dt;
        if (m_nPhase == 0) {
            // With the defaults the drop speeds up from 30 to 80 in 0.25 seconds (30 + 200 *
            // 0.25). The call that ends it still moves the torpedo downward; the turn to level
            // comes with the next.
            if (m_fPhaseTime >= m_fDropTime) {
                m_nPhase = 1;
                m_bPhaseEntered = 0;
            }
        } else {
            m_fSpeed = std::min(m_fSpeed, m_fMaxRunSpeed);
            m_fTrailTimer += dt;
            if (m_fTrailTimer >= 0.05f) {
                m_fTrailTimer -= 0.05f;
                if (m_pWorld) AddBulletTrail(*m_pWorld, *this, 25.0f, 10.0f);
            }
        }
    }
    return Move(dt, -1.0f);
}
