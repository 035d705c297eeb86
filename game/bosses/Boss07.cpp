/*
 * Moves a swimmer through a chain of states while its gun fires on a timer of its own. After the
 * entry it halts, and from a halt it either halts again or backs off to an edge, where one of
 * three attacks is drawn: roaming, a mine run or the fan. The fan has its own wind-up and
 * wind-down and leads into roaming; roaming and the run lead back to the halt. A state's first
 * frame only sets it up and returns, so its timers start counting in the next one. The state and
 * shot timers are shared, so each state that uses them resets them on entry.
 */
#include "game/bosses/Boss07.h"

#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

namespace {

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);

// Body, fin and gun hit points; score and money.
struct Boss07Stats {
    EnStats body;
    int fin;
    int gun;
};
constexpr Boss07Stats kEasy{{22000, 3500, 1750}, 8000, 5000};
constexpr Boss07Stats kHard{{34000, 6200, 3100}, 18000, 10000};

} // namespace

// Takes the answer from the body each time it is asked, so the fin has no facing of its own to
// keep in step.
int Boss07Fin::IsMirrored() const {
    return ParentMirrored(m_pParent);
}

Boss07::Boss07(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS07, difficulty, pattern) {
    m_Fin.Attach(SHIP_BOSS07FIN, world, this, Vector2{-20.0f, 17.0f});
    m_Gun.Init(SHIP_BOSS07GUN01, world, this, Vector2{-21.0f, -16.0f}, 0.0f, 0.0f);
    SetParts({&m_Fin, &m_Gun}, {&m_Gun, &m_Fin});
}

Boss07::~Boss07() = default;

int Boss07::UpdateBehavior(float dt) {
    // The gun fires in every state, the entry included. Losing it ends the missiles but changes
    // nothing in the movement.
    if (m_Gun.IsAlive()) StepGun(dt);
    StepState(dt);
    return 1;
}

// A homing missile at the hero once a second.
void Boss07::StepGun(float dt) {
    m_fGunTime += dt;
    // Measured from the body's position, while the missile starts at the gun's.
    m_Gun.m_fAngle = HeadingToHero(*this);
    if (m_fGunTime <= 1.0f) return;
    Bullet* missile = FireBullet(BL_ENMISSILE1, m_nLayer, m_Gun.GetPos(), m_Gun.m_fAngle,
                                 250.0f * m_fBulletSpeedScale, 0.0f, 0.0f, 1, 1);
    // Lets the missile steer after launch; the heading above is only its start.
    SetTurnRate(missile, 60.0f);
    m_fGunTime = 0.0f;
}

void Boss07::StepState(float dt) {
    // Scales the launch speeds of the roaming shots and the fan. Their accelerations, and the
    // mines, are not scaled.
    const float f = m_fBulletSpeedScale;
    const Vector2 p = GetPos();
    switch (m_nState) {
    case 0: // in from the right edge
        if (EnterState()) {
            const Boss07Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
            ApplyStats(*this, s.body);
            // The parts get their hit points here and not in the constructor, along with the
            // body's.
            m_Fin.ResetHP(s.fin);
            m_Gun.ResetHP(s.gun);
            m_nFacing = 1;
            SetPos(Vector2{kScreenW, 144.0f}); // 0.3 of the screen's height
            SetMotion(50.0f, 270.0f, 0.0f);
            m_fStateTime = 0.0f;
            // At 50 per second this brings it about 80 units in from the edge.
            m_fStateDuration = 1.6f;
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 1: // a short halt
        if (EnterState()) {
            Halt();
            SetAngle(270.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(0.3f, 0.5f);
            m_nAnimAction = 0;
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        // A repeated halt draws a new short wait, so the pause before backing off varies in
        // length. State 3 is the only way from here to an attack.
        if (m_fStateTime > m_fStateDuration) SetState(Random(1) == 0 ? 1 : 3);
        return;
    case 2: // roaming with sinking shots
        if (EnterState()) {
            const float speed = RandomFloat(350.0f, 500.0f);
            const float heading = RandomFloat(0.0f, 360.0f);
            SetMotion(speed, heading, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(1.0f, 3.0f);
            m_fShotTime = 0.0f;
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        m_fShotTime += dt;
        if (m_fShotTime > 1.0f) {
            // Headings around straight up, with a pull straight down. At a scale of 1 the middle
            // shot rises for about 0.67 s and 33 units before it sinks.
            constexpr float kHeadings[] = {-20.0f, 0.0f, 20.0f};
            FireVolley(m_pWorld, 3, [&](int i) {
                return BulletSpec{BL_ENBULLET4B, m_nLayer, p,      kHeadings[i],
                                  100.0f * f,    180.0f,   150.0f, 0};
            });
            m_fShotTime = 0.0f;
        }
        // The random heading may point anywhere, and roaming can also begin beyond an edge after a
        // run, so the box is applied every frame.
        TurnIntoBox(*this, 50.0f, 0.0f, kScreenW - 50.0f, GetPlayfieldBottom() - 80.0f);
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 3: // backs away to an edge
        if (EnterState()) {
            // Facing 1 looks left, so it moves right: it backs away without turning round.
            SetMotion(150.0f, m_nFacing == 1 ? 90.0f : 270.0f, 200.0f);
            SetAction(0);
            return;
        }
        m_fAnimTime += dt;
        // After a run across it is already past an edge, so this is met in the first frame after
        // entry and the next attack follows at once.
        if (p.x < 50.0f || p.x > kScreenW - 50.0f) {
            // The states for roaming, the mine run and the fan's wind-up.
            constexpr int kNext[] = {2, 4, 5};
            SetState(kNext[Random(2)]);
        }
        return;
    case 4: // the run across, dropping mines
        if (EnterState()) {
            SetMotion(500.0f, ForwardHeading(), 0.0f);
            SetAction(1);
            // At 500 per second, one mine every 0.2 s leaves them about 100 units apart.
            m_fShotTime = 0.0f;
            return;
        }
        m_fAnimTime += dt;
        m_fShotTime += dt;
        if (m_fShotTime > 0.2f) {
            // A mine: it starts at rest and sinks.
            FireBullet(BL_ENBULLET4A, m_nLayer, p, 180.0f, 0.0f, 180.0f, 100.0f, 0, 1);
            m_fShotTime = 0.0f;
        }
        // It leaves the screen by 70 units before it turns to look back inward, so a later run
        // crosses the other way.
        if (p.x < -70.0f) {
            m_nFacing = 2;
            SetState(1);
        } else if (p.x > kScreenW + 70.0f) {
            m_nFacing = 1;
            SetState(1);
        }
        return;
    case 5: // winding up the fan
        if (EnterState()) {
            Halt();
            m_fStateTime = 0.0f;
            // The wait is as long as the wind-up action, so the fan starts as that action ends.
            m_fStateDuration = GetActionLength(2);
            SetAction(2);
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(6);
        return;
    case 6: // the turning fan: ten shots, 12 degrees further round each volley
        if (EnterState()) {
            m_fStateTime = 0.0f;
            m_fStateDuration = 4.0f;
            SetAction(3);
            m_fShotTime = 0.0f;
            m_nFanOffset = 0;
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        m_fShotTime += dt;
        if (m_fShotTime > 0.4f) {
            // Facing left, the first volley covers 240 to 330 degrees and the second 228 to 318.
            // Facing right they cover 60 to 150 and 48 to 138, so the fan turns downward on the
            // left and upward on the right.
            const float base = static_cast<float>(m_nFanOffset + (m_nFacing == 1 ? 240 : 60));
            const Vector2 from = FrontPoint(70.0f, 30.0f);
            FireVolley(m_pWorld, 10, [&](int i) {
                return BulletSpec{BL_ENBULLET4C, m_nLayer, from,
                                  base + 10.0f * static_cast<float>(i), 300.0f * f};
            });
            m_fShotTime = 0.0f;
            // Changed after firing, so the first volley starts at the base angle. The entry step
            // puts it back to 0 for the next fan.
            m_nFanOffset -= 12;
        }
        if (m_fStateTime > m_fStateDuration) SetState(7);
        return;
    case 7: // winding down
        if (EnterState()) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(4);
            SetAction(4);
            return;
        }
        m_fAnimTime += dt;
        m_fStateTime += dt;
        // Goes straight to roaming without the halt and the retreat in between.
        if (m_fStateTime > m_fStateDuration) SetState(2);
        return;
    default:
        return;
    }
}
