/*
 * Runs a heavy boss through a loop of halt, glide, turn and attack, with the attack drawn at the
 * end of the turn and leading back to the halt. The gun fires its bursts on a separate clock that
 * takes no notice of the state, so fans can overlap an attack of the body. Losing the gun silences
 * it and adds the floor walk to the draw. State time and animation time are separate: the first
 * ends most states, while the second times the shots inside them and can be restarted on its own.
 */
#include "game/bosses/Boss10.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

#include <cmath>

namespace {

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
constexpr float kMargin = 160.0f;                           // the side margin of its glides
constexpr float kFloorStand = GetPlayfieldBottom() - 80.0f; // 340

struct Boss10Stats {
    EnStats body;
    int gun;
};
constexpr Boss10Stats kEasy{{25000, 3500, 1750}, 10000};
constexpr Boss10Stats kHard{{60000, 8000, 4000}, 20000};

} // namespace

Boss10::Boss10(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS10, difficulty, pattern) {
    m_Gun.Init(SHIP_BOSS10GUN01, world, this, Vector2{-2.0f, -5.0f}, 0.0f, 0.0f);
    SetParts({&m_Gun}, {&m_Gun});
}

Boss10::~Boss10() = default;

int Boss10::UpdateBehavior(float dt) {
    // The state goes first because the first step of state 0 gives the gun its health, which has
    // to be there before IsAlive is asked.
    StepState(dt);
    if (m_Gun.IsAlive()) StepGun(dt);
    return 1;
}

void Boss10::SetAction(int action, bool fromStart) {
    m_nAnimAction = action;
    // Without fromStart the animation time runs on from the action before. States 2 and 4 time
    // their shots by it and so must start from 0.
    if (fromStart) m_fAnimTime = 0.0f;
}

void Boss10::FaceHero() {
    Vector2 hero;
    GetTargetPos(hero);
    const float x = GetPos().x;
    // With the hero at 600 a boss at 530 still faces left, and one at 100 faces right even with
    // the hero behind it. A hero at the same x counts as being on the left.
    if (hero.x > x)
        m_nFacing = x > 525.0f ? 1 : 2;
    else
        m_nFacing = x < 115.0f ? 2 : 1;
}

// After a 3 s wait, six fans of five 0.1 s apart at the hero. The fan runs from 70 degrees
// before the aim to 42 after it.
void Boss10::StepGun(float dt) {
    const float a = HeadingToHero(*this);
    m_Gun.m_fAngle = a;
    const Vector2 muzzle = MoveByAngle(m_Gun.GetPos(), a, 36.0f);
    m_fGunTime += dt;
    if (m_nGunMode == 0) {
        if (m_fGunTime > 3.0f) {
            m_fGunTime = 0.0f;
            m_nGunMode = 1;
            m_nGunShots = 0;
        }
        return;
    }
    if (m_fGunTime <= 0.1f) return;
    m_fGunTime = 0.0f;
    FireVolley(m_pWorld, 5, [&](int i) {
        // With the hero at 180 the five shots leave at 110, 138, 166, 194 and 222. Their speed
        // stays at 300, as the bullet speed scale is not applied here.
        return BulletSpec{BL_ENBULLET1A, m_nLayer, muzzle,
                          a - 70.0f + 28.0f * static_cast<float>(i), 300.0f};
    });
    m_nGunShots += 1;
    // The count reaches 6 on the sixth fan, which ends the burst. The whole cycle takes about 3.6
    // s: the wait of 3 s and six gaps of 0.1 s.
    if (m_nGunShots > 5) {
        m_fGunTime = 0.0f;
        m_nGunMode = 0;
        m_nGunShots = 0;
    }
}

void Boss10::StepState(float dt) {
    const float f = m_fBulletSpeedScale;
    const Vector2 p = GetPos();
    const bool entry = EnterState() == 1;
    if (!entry) {
        m_fAnimTime += dt;
        m_fStateTime += dt;
    }
    switch (m_nState) {
    case 0: // in from the right
        if (entry) {
            const Boss10Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
            ApplyStats(*this, s.body);
            m_Gun.ResetHP(s.gun);
            m_nFacing = 1;
            SetPos(Vector2{kScreenW, static_cast<float>(kPlayScreenHeight) / 2.0f});
            SetMotion(100.0f, 270.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = 1.5f;
            SetAction(6, false);
            return;
        }
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 1: // a halt, then a glide away from the side it looks to
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(0.3f, 0.5f);
            SetAction(0, false);
            return;
        }
        if (m_fStateTime > m_fStateDuration) {
            // Facing left gives 7 or 9, which both head left, and facing right gives 8 or 10,
            // which both head right. The draw decides between a level glide and a slanted one.
            const bool first = Random(1) == 1;
            if (m_nFacing == 1)
                SetState(first ? 7 : 9);
            else
                SetState(first ? 8 : 10);
        }
        return;
    case 2: // the lightning ring
        if (entry) {
            Halt();
            FaceHero();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(1);
            SetAction(1, true);
            m_bFire = 1;
            return;
        }
        // m_bFire lets the ring go once, at the first step where the animation has reached 0.375
        // s.
        if (m_bFire && m_fAnimTime >= 0.375f) {
            const Vector2 from = FrontPoint(155.0f, -35.0f);
            // The seventh bolt, at base + 180, flies straight at the hero. Twelve steps of 30
            // close the circle, so the last four bolts share the headings of the first four.
            const float base = HeadingToHero(*this) - 180.0f;
            const Volley bolts = FireVolley(m_pWorld, 16, [&](int i) {
                return BulletSpec{BL_ENTHUNDER1, m_nLayer, from,
                                  base + 30.0f * static_cast<float>(i), 150.0f * f};
            });
            for (Bullet* bolt : bolts) SetBolt(bolt, 80.0f, 200, 3.0f);
            m_bFire = 0;
        }
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 3: // winding up the missile drift
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(2);
            SetAction(2, true);
            return;
        }
        if (m_fStateTime > m_fStateDuration) SetState(4);
        return;
    case 4: // the missile drift: five missiles every half second
        if (entry) {
            SetMotion(50.0f, Random(1) == 1 ? 0.0f : 180.0f, 50.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(2.0f, 3.0f);
            SetAction(3, true);
            m_bFire = 1;
            return;
        }
        if (p.y < 100.0f)
            SetAngle(180.0f);
        else if (p.y > GetPlayfieldBottom() - 70.0f)
            SetAngle(0.0f);
        // Two thresholds share the animation clock: a volley leaves after 0.1 s and clears
        // m_bFire, then past 0.4 s the flag is set again and the clock restarts. Volleys therefore
        // come a little over 0.4 s apart. FaceHero runs before the facing is read, so the missiles
        // leave on the hero's side unless an edge forbids it.
        if (m_fAnimTime > 0.1f && m_bFire) {
            FaceHero();
            const Vector2 from = FrontPoint(120.0f, -71.0f);
            const bool left = m_nFacing == 1;
            const Volley missiles = FireVolley(m_pWorld, 5, [&](int) {
                const float heading =
                    left ? RandomFloat(225.0f, 315.0f) : RandomFloat(45.0f, 135.0f);
                return BulletSpec{BL_ENMISSILE3, m_nLayer, from,  heading,
                                  200.0f * f,    heading,  100.0f};
            });
            SetTurnRate(missiles, 80.0f);
            m_bFire = 0;
        } else if (m_fAnimTime > 0.4f) {
            m_bFire = 1;
            m_fAnimTime = 0.0f;
        }
        if (m_fStateTime > m_fStateDuration) SetState(5);
        return;
    case 5:
        if (entry) {
            SetMotion(50.0f, 90.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(4);
            SetAction(4, false);
            return;
        }
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 6: // on the floor, once the gun is lost
        if (entry) {
            if (p.y > kFloorStand) {
                SetSpeed(0.0f);
                m_nWalkStep = 0;
                m_bFire = 1;
            } else { // it sinks first
                SetMotion(100.0f, 180.0f, 0.0f);
                m_nWalkStep = 2;
                m_bFire = 0;
            }
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(10.0f, 13.0f);
            SetAction(5, false);
            m_nVolleys = 0;
            return;
        }
        StepFloor();
        // The duration is a count here, not seconds: with 11.4 drawn, the twelfth volley ends the
        // state. Sinking fires nothing and so uses up none of it.
        if (static_cast<float>(m_nVolleys) > m_fStateDuration) SetState(1);
        return;
    case 7:    // glides left
    case 8:    // glides right
    case 9:    // glides left and across
    case 10: { // glides right and across
        const bool leftward = m_nState == 7 || m_nState == 9;
        if (entry) {
            m_nFacing = leftward ? 1 : 2;
            float heading = leftward ? 270.0f : 90.0f;
            if (m_nState == 9) heading = p.y < 240.0f ? 225.0f : 315.0f;
            if (m_nState == 10) heading = p.y < 240.0f ? 45.0f : 135.0f;
            SetMotion(50.0f, heading, 50.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(2.0f, 3.0f);
            SetAction(6, false);
            return;
        }
        const bool across = m_nState >= 9;
        const bool atSide = leftward ? p.x <= kMargin : p.x >= kScreenW - kMargin;
        // EndNow has to stand before the time test, so that reaching a side margin (x 160 or 480)
        // leads to state 11 in this same step. Slanted glides also end above y 100 or below 350.
        if (atSide || (across && (p.y > GetPlayfieldBottom() - 70.0f || p.y < 100.0f))) EndNow();
        if (m_fStateTime > m_fStateDuration) SetState(11);
        return;
    }
    case 11: // turns round, then picks the next attack
        if (entry) {
            m_nFacing = m_nFacing == 1 ? 2 : 1;
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = 0.5f;
            SetAction(1, false);
            return;
        }
        if (m_fStateTime > m_fStateDuration) {
            if (m_Gun.IsAlive()) {
                SetState(Random(1) == 0 ? 2 : 3);
            } else {
                constexpr int kNext[] = {2, 3, 6};
                SetState(kNext[Random(2)]);
            }
        }
        return;
    default:
        return;
    }
}

// The walk on the floor: sinking first when it came down from above; then on each turn of its
// walking action it stops where it should, fires ten shots up, and sets off toward the hero.
void Boss10::StepFloor() {
    const float f = m_fBulletSpeedScale;
    const Vector2 p = GetPos();
    if (!m_bFire) {
        if (p.y > kFloorStand) {
            SetSpeed(0.0f);
            m_nWalkStep = 0;
            m_bFire = 1;
            m_fAnimTime = 0.0f;
        }
        return;
    }
    Vector2 hero;
    GetTargetPos(hero);
    // Action 5 must last longer than 0.15 s. Otherwise the restart below would come before the
    // volley falls due, and the count that ends state 6 would not rise.
    if (m_nWalkStep == 0 && m_fAnimTime > 0.15f) m_nWalkStep = 1;
    if (m_nWalkStep == 1) {
        // This is checked only when a volley is fired, so between volleys the walk can run past
        // these limits.
        if (p.x >= 450.0f || p.x < 130.0f || std::fabs(p.x - hero.x) < 2.0f) SetSpeed(0.0f);
        const Vector2 from = FrontPoint(6.0f, -49.0f);
        FireVolley(
            m_pWorld, 10,
            [&](int) {
                // One call's values, drawn from its last argument back.
                const float speed = RandomFloat(50.0f, 200.0f) * f;
                const float heading = RandomFloat(-60.0f, 60.0f);
                return BulletSpec{BL_ENBULLET3B, m_nLayer, from, heading, speed, heading, 50.0f};
            },
            VOLLEY_SOUND_NONE);
        m_nWalkStep = 2;
        m_nVolleys += 1;
    }
    if (m_fAnimTime > GetActionLength(5)) {
        // A hero within 50 leaves speed and heading as they are: at x 300 with the hero at 340,
        // neither test holds, and a boss that was walking walks on.
        if (p.x + 50.0f < hero.x) {
            SetSpeed(150.0f);
            SetAngle(90.0f);
        } else if (p.x - 50.0f > hero.x) {
            SetSpeed(150.0f);
            SetAngle(270.0f);
        }
        m_nWalkStep = 0;
        m_fAnimTime = 0.0f;
    }
}
