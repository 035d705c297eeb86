/*
 * Runs a boss without parts through numbered states in which the body does all the shooting.
 * Roaming is the hub: it draws one of three chains, a run across the screen, a dive that ends in a
 * fountain, or a climb that ends in a pair of lasers, and each returns to roaming. Entry skips the
 * hub and goes straight into the chain of the run. Its bullets keep their written speeds, as the
 * bullet speed scale is not used.
 */
#include "game/bosses/Boss11.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

namespace {

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
// Whatever the difficulty; its score and money stay at the enemy's 100 and 100.
constexpr int kHP = 150000;

} // namespace

Boss11::Boss11(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS11, difficulty, pattern) {}

Boss11::~Boss11() = default;

int Boss11::UpdateBehavior(float dt) {
    const Vector2 p = GetPos();
    const bool entry = EnterState() == 1;
    // States 2, 4, 6 and 8 have no timer and end only on position, so the heading set on entry
    // must carry the boss to the limit they test.
    if (!entry) m_fAnimTime += dt;
    switch (m_nState) {
    case 0: // in from the left
        if (entry) {
            ResetHP(kHP);
            m_nFacing = 2;
            SetPos(Vector2{-20.0f, 288.0f}); // 0.6 of the screen's height
            SetMotion(200.0f, 90.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = 0.8f;
            return 1;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(2);
        return 1;
    case 1: // roaming, a shot at the hero every 0.3 s
        if (entry) {
            const float speed = RandomFloat(300.0f, 350.0f);
            const float heading = RandomFloat(0.0f, 360.0f);
            SetMotion(speed, heading, 100.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(1.0f, 2.0f);
            m_nAnimAction = 0;
            m_fShotTime = 0.0f;
            return 1;
        }
        m_fStateTime += dt;
        m_fShotTime += dt;
        if (m_fShotTime > 0.3f) {
            FireBullet(BL_ENBULLET4C, m_nLayer, Vector2{p.x, p.y + 70.0f}, HeadingToHero(*this),
                       70.0f, 0.0f, 0.0f, 1, 1);
            m_fShotTime = 0.0f;
        }
        // The box runs from x 80 to 560 and y 0 to 340. It also brings the boss back in after a
        // run, which ends beyond the screen's edge.
        TurnIntoBox(*this, 80.0f, 0.0f, kScreenW - 80.0f, GetPlayfieldBottom() - 80.0f);
        if (m_fStateTime > m_fStateDuration) {
            constexpr int kNext[] = {8, 2, 6};
            SetState(kNext[Random(2)]);
        }
        return 1;
    case 2: // off to the side it looks away from
        if (entry) {
            // Backing away from its facing gives the run room ahead. After the entry it stands
            // near x 140 facing right, so it backs left to x 80 and then runs right.
            SetMotion(300.0f, m_nFacing == 1 ? 90.0f : 270.0f, 0.0f);
            m_nAnimAction = 0;
            return 1;
        }
        if (p.x < 80.0f || p.x > kScreenW - 80.0f) SetState(3);
        return 1;
    case 3: // winding up the run
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(1);
            SetAction(1);
            return 1;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(4);
        return 1;
    case 4: // the run across, spraying shots up and down
        if (entry) {
            SetMotion(400.0f, ForwardHeading(), 0.0f);
            SetAction(2);
            m_fShotTime = 0.0f;
            return 1;
        }
        m_fShotTime += dt;
        // At 400 a second a spray comes about every 100 units, so a run from x 80 to the far edge
        // at 640 drops about five.
        if (m_fShotTime > 0.25f) {
            const Vector2 top{p.x, p.y - 60.0f};
            const Vector2 bottom{p.x, p.y + 60.0f};
            FireBullet(BL_ENBULLET3B, m_nLayer, top, 0.0f, 80.0f, 0.0f, 100.0f, 1, 1);
            FireBullet(BL_ENBULLET3B, m_nLayer, bottom, 180.0f, 80.0f, 180.0f, 100.0f, 1, 0);
            // One draw serves as both heading and direction of acceleration, so the shot speeds up
            // along a straight line.
            const float up = RandomFloat(-30.0f, 30.0f);
            FireBullet(BL_ENBULLET3B, m_nLayer, top, up, 40.0f, up, 50.0f, 1, 1);
            const float down = RandomFloat(150.0f, 210.0f);
            FireBullet(BL_ENBULLET3B, m_nLayer, bottom, down, 40.0f, down, 50.0f, 1, 0);
            m_fShotTime = 0.0f;
        }
        if (p.x < 0.0f) {
            m_nFacing = 2;
            SetState(1);
        } else if (p.x > kScreenW) {
            m_nFacing = 1;
            SetState(1);
        }
        return 1;
    case 6: // the dive to the middle of the floor
        if (entry) {
            SetAngle(AngleFromTo(p, Vector2{kScreenW / 2.0f, GetPlayfieldBottom()}));
            SetSpeed(300.0f);
            SetAccel(0.0f);
            m_nAnimAction = 0;
            return 1;
        }
        if (p.y > GetPlayfieldBottom() - 80.0f) SetState(7);
        return 1;
    case 7: // a fountain of ten pairs every 0.3 s
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(4);
            SetAction(4);
            m_fShotTime = 0.0f;
            return 1;
        }
        m_fStateTime += dt;
        m_fShotTime += dt;
        if (m_fShotTime > 0.3f) {
            // Each bullet draws its type, heading and speed in that order, the left one of a
            // pair first; only the first bullet of the fountain sounds.
            FireVolley(m_pWorld, 20, [&](int i) {
                const bool left = i % 2 == 0;
                const int type = RandomRange(BL_ENBULLET3A, BL_ENBULLET3C);
                // The left range goes past 360 to stay in one piece: 380 is the same as 20. Left
                // shots thus spread from -30 to 20 and right ones from -20 to 30, each side
                // leaning outward.
                const float heading =
                    left ? RandomFloat(330.0f, 380.0f) : RandomFloat(-20.0f, 30.0f);
                const float speed = RandomFloat(400.0f, 550.0f);
                const Vector2 from{left ? p.x - 50.0f : p.x + 50.0f, p.y - 30.0f};
                // The pull of 300 toward 180 turns the shots back down: one thrown straight up at
                // 400 stops rising after about 1.3 s.
                return BulletSpec{type, m_nLayer, from, heading, speed, 180.0f, 300.0f, 0};
            });
            m_fShotTime = 0.0f;
        }
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return 1;
    case 8: // up toward the surface
        if (entry) {
            SetMotion(500.0f, 0.0f, 0.0f);
            m_nAnimAction = 0;
            return 1;
        }
        if (p.y <= 80.0f) SetState(9);
        return 1;
    case 9: // the double long laser, once
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(5);
            SetAction(5);
            m_bFire = 1;
            return 1;
        }
        m_fStateTime += dt;
        // The flag set on entry holds until the first step after it, so both lasers leave near the
        // start of action 5 and the boss then waits out the rest of it.
        if (m_bFire) {
            const Vector2 from{p.x, p.y + 70.0f};
            const float aim = HeadingToHero(*this);
            const Volley lasers = FireVolley(
                m_pWorld, 2,
                [&](int i) {
                    // The first laser goes straight at the hero and the second strays by up to 15
                    // degrees to either side.
                    const float heading = i == 0 ? aim : aim + RandomFloat(-15.0f, 15.0f);
                    return BulletSpec{BL_ENLASER1, m_nLayer, from, heading, 1500.0f};
                },
                VOLLEY_SOUND_EACH);
            for (Bullet* laser : lasers) {
                // A timer past its 0.1 s interval: the beam hurts in its first frame.
                SetLaserTickTimer(laser, 0.26f);
                SetLaserLength(laser, 500.0f);
            }
            m_bFire = 0;
        }
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return 1;
    default:
        return 1;
    }
}
