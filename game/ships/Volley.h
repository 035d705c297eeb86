// Firing helpers of the enemies, the bosses and the submarine: volleys of bullets built one by
// one (so that the values drawn for each bullet come in bullet order), and gun flashes.
#pragma once

#include "engine/core/Vector2.h"
#include "game/world/PlayWorld.h"

#include <vector>

class Bullet;

// The values of one bullet of a volley, as the world's AddBullet takes them.
struct BulletSpec {
    int m_nType = 0;
    int m_nLayer = 12;
    Vector2 m_vPos;
    float m_fHeading = 0.0f;
    float m_fSpeed = 0.0f;
    float m_fAccelAngle = 0.0f;
    float m_fAccel = 0.0f;
    int m_bAccelFollowsHeading = 1;
};

// Which bullets of a volley play their type's launch sound.
enum VolleySound { VOLLEY_SOUND_FIRST, VOLLEY_SOUND_EACH, VOLLEY_SOUND_LAST, VOLLEY_SOUND_NONE };

// The bullets made, in order, for the caller to set their damage, side, lifetime or the fields of
// their class this frame; a type the world refused leaves a null entry.
using Volley = std::vector<Bullet*>;

inline int VolleyPlaysSound(VolleySound sound, int i, int n) {
    switch (sound) {
    case VOLLEY_SOUND_FIRST:
        return i == 0 ? 1 : 0;
    case VOLLEY_SOUND_EACH:
        return 1;
    case VOLLEY_SOUND_LAST:
        return i == n - 1 ? 1 : 0;
    case VOLLEY_SOUND_NONE:
        break;
    }
    return 0;
}

// n bullets; make(i) gives bullet i's values and is called just before that bullet is added, so
// whatever it draws is drawn in bullet order.
template <class MakeSpec>
Volley FireVolley(PlayWorld* world, int n, MakeSpec&& make,
                  VolleySound sound = VOLLEY_SOUND_FIRST) {
    Volley bullets;
    if (!world || n <= 0) return bullets;
    bullets.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const BulletSpec s = make(i);
        bullets.push_back(world->AddBullet(
            s.m_nType, s.m_nLayer, s.m_vPos, s.m_fHeading, s.m_fSpeed, s.m_fAccelAngle, s.m_fAccel,
            s.m_bAccelFollowsHeading, VolleyPlaysSound(sound, i, n)));
    }
    return bullets;
}

// The fields of a new bullet's class, set right after it is made. A null bullet, or one of
// another class, is left as it is.
// The turn rate (degrees per second) of the homing missiles among the bullets; other classes and
// null entries are passed over.
void SetTurnRate(Bullet* bullet, float degreesPerSecond);
void SetTurnRate(const Volley& bullets, float degreesPerSecond);
// The way a torpedo runs once it has dropped: 1 left, anything else right, as a ship's facing.
void SetTorpedoFacing(Bullet* b, int facing);
// A bolt's turn rate (0 flies straight), its energy and its lifetime in seconds.
void SetBolt(Bullet* b, float turnRate, int energy, float lifetime);
// An enemy laser's maximum length, and its damage tick timer (a timer at its interval hurts in
// the first frame).
void SetLaserLength(Bullet* b, float maxLength);
void SetLaserTickTimer(Bullet* b, float timer);

// One GUNFIRE flash at the point: not moving, animation rate 1, with the blend mode.
void AddMuzzleFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime, int blend);
// The boss guns' flash: two GUNFIRE flashes at the point, the second additive.
void AddGunFlash(PlayWorld& world, int layer, const Vector2& p, float lifetime);
