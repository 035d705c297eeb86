/*
 * Runs a two-gun craft as a state machine stepped once per frame, with its weapons on separate
 * timers. UpdateBehavior finds the heading to the hero, steps the guns that still stand, then
 * moves the craft, then fires the body gun and the missiles. That order matters: the laser gun's
 * timer tells the movement code when to hold still, and both the gun checks and the movement code
 * decide whether the body gun may fire in this frame. Movement goes from the entry to the
 * right-edge climb, a dash left, a patrol, a dash back and the climb again, until losing both guns
 * forces the last state.
 */
#include "game/bosses/Boss06.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/EnStats.h"
#include "game/ships/Sweep.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

namespace {

// Body, spray gun and laser gun; score and money.
struct Boss06Stats {
    EnStats body;
    int spray;
    int laser;
};
// Used when the difficulty is 1; any other value takes the row below.
constexpr Boss06Stats kEasy{{20000, 3700, 1850}, 10000, 7000};
constexpr Boss06Stats kHard{{33000, 6100, 3050}, 15000, 13000};

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
constexpr float kScreenH = static_cast<float>(kPlayScreenHeight);
// The dashes speed up by this much acceleration every frame.
constexpr float kDashAccelStep = 20.0f;

} // namespace

Boss06::Boss06(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS06, difficulty, pattern) {
    m_SprayGun.Init(SHIP_BOSS06GUN01, world, this, Vector2{-8.0f, 31.0f}, 0.0f, 0.0f);
    m_LaserGun.Init(SHIP_BOSS06GUN02, world, this, Vector2{-2.0f, 0.0f}, 0.0f, 0.0f);
    SetParts({&m_SprayGun, &m_LaserGun}, {&m_LaserGun, &m_SprayGun});
}

Boss06::~Boss06() = default;

int Boss06::UpdateBehavior(float dt) {
    m_fHeroDir = NormalizeAngle(HeadingToHero(*this));
    // Cleared every frame and set again by a lost gun or by a hold during the patrol, so it must
    // be read only after StepState has run.
    m_bBodyGun = 0;
    if (m_SprayGun.IsAlive())
        StepSprayGun(dt);
    else
        m_bBodyGun = 1;
    if (m_LaserGun.IsAlive()) {
        StepLaserGun(dt);
    } else {
        // Pinned at exactly 1 so that Holding() is false once the laser gun is gone. The dashes
        // zero this timer, but it is set again here before the next state reads it.
        m_fLaserTime = 1.0f;
        m_fVolleyTime = 13.0f;
        m_bBodyGun = 1;
    }
    // With both guns gone it changes its ways at once, whatever it was doing.
    if (!m_SprayGun.IsAlive() && !m_LaserGun.IsAlive() && m_nState != 7) {
        // Done once, thanks to the check for state 7. Repeating it each frame would keep the state
        // timer from ever running out while approaching the hero.
        m_fStateTime = 0.0f;
        m_fStateDuration = 0.0f;
        SetState(7);
    }
    StepState(dt);
    if (m_bBodyGun) StepBodyGun(dt);
    StepMissiles(dt);
    return 1;
}

void Boss06::StepSprayGun(float dt) {
    m_fSprayTime += dt;
    // The gun points away from the hero and fires backward along its aim.
    SetSweepWindow(m_fSweepLow, m_fSweepHigh, m_fHeroDir - 180.0f, 60.0f);
    // A reference, so the sweep turns the gun itself and the spray below leaves along the new
    // angle.
    float& a = m_SprayGun.m_fAngle;
    SweepStep(a, m_bSweepDown, m_fSweepLow, m_fSweepHigh, 100.0f, 200.0f, dt);
    if (m_fSprayTime > 0.2f) {
        FireSpray(a);
        m_fSprayTime = 0.0f;
    }
}

void Boss06::FireSpray(float a) {
    const Vector2 from = MoveByAngle(m_SprayGun.GetPos(), a + 180.0f, 45.0f);
    const int r = static_cast<int>(Random(2)); // one kind for the whole spray
    FireVolley(m_pWorld, 5, [&](int i) {
        BulletSpec s{BL_ENBULLET2B, m_nLayer, from, a + 180.0f, 300.0f, 0.0f, 0.0f, 0};
        const float fi = static_cast<float>(i);
        if (r == 2) {
            // Shot 0 flies straight and later ones bend harder. Shot 2 is pushed at 40 along a +
            // 180, its own heading, and shot 4 at 80 along a + 220, so the spray curls to one
            // side.
            s.m_fAccel = 20.0f * fi;
            s.m_fAccelAngle = a + 140.0f + 20.0f * fi;
        } else if (r == 1) {
            // The mirror of the branch above: shot 4 is again pushed at 80, but along a + 140.
            s.m_fAccel = 20.0f * fi;
            s.m_fAccelAngle = a + 220.0f - 20.0f * fi;
        } else {
            // Pairs curling either way, wider pair by pair.
            const float k = static_cast<float>((i + 1) / 2);
            // For i = 0 to 4, k is 0, 1, 1, 2, 2. Shot 0 gets no push; shots 1 and 2 get 40 along
            // a - 160 and a + 160; shots 3 and 4 get 80 along a - 140 and a + 140.
            const float sign = i % 2 == 0 ? 1.0f : -1.0f;
            s.m_nType = BL_ENBULLET1B;
            s.m_fAccel = 40.0f * k;
            s.m_fAccelAngle = a + sign * (180.0f - 20.0f * k);
        }
        return s;
    });
}

void Boss06::StepLaserGun(float dt) {
    m_fLaserTime += dt;
    m_fVolleyTime += dt;
    float& b = m_LaserGun.m_fAngle;
    // The aim stays frozen for the first second after a shot. The second test is needed because
    // the laser timer is held at 0 during the wait for the volley, when the gun must still follow
    // the hero.
    if (m_fLaserTime > 1.0f || m_fVolleyTime > 10.0f) {
        const float t = m_fHeroDir - 180.0f;
        if (!m_SprayGun.IsAlive()) {
            // Without the spray gun it no longer turns gradually but snaps onto the hero.
            b = t;
        } else {
            // Toward t as plain numbers, stopping on it.
            const float step = 100.0f * dt;
            // Both values are compared without wrapping at 180. When the hero's heading goes from
            // 350 to 10, t goes from 170 to -170 and the gun swings back through 0: 340 degrees,
            // or 3.4 s at 100 per second.
            if (b < t)
                b = b + step < t ? b + step : t;
            else if (b > t)
                b = b - step > t ? b - step : t;
        }
    }
    // Taken after the turn, so the muzzle and the heading match the angle the gun has in this
    // frame.
    const float back = b + 180.0f;
    const Vector2 muzzle = MoveByAngle(m_LaserGun.GetPos(), back, 40.0f);
    // Starting from zeroed timers, beams leave just after 3, 6 and 9 s, then the single fire stops
    // at 10 s and the volley follows at 13 s.
    if (m_fLaserTime > 3.0f && m_fVolleyTime <= 10.0f) {
        Bullet* beam = FireBullet(BL_ENLASER3, m_nLayer, muzzle, back, 400.0f, 0.0f, 50.0f, 1, 1);
        SetLaserLength(beam, 350.0f);
        m_fLaserTime = 0.0f;
    }
    if (m_fVolleyTime > 13.0f) {
        constexpr float kTurns[] = {0.0f, 15.0f, -15.0f};
        FireVolley(m_pWorld, 3, [&](int i) {
            return BulletSpec{BL_ENLASER1, m_nLayer, muzzle, back + kTurns[i], 500.0f, 0.0f, 50.0f};
        });
        // Both timers restart, which begins the cycle anew and also holds the craft for a second
        // after the volley.
        m_fLaserTime = 0.0f;
        m_fVolleyTime = 0.0f;
    }
    // Held for the three seconds before the volley.
    if (m_fVolleyTime > 10.0f) m_fLaserTime = 0.0f;
}

// Relies on StepLaserGun having advanced the timer earlier in the frame. True tells the caller to
// set no motion of its own. As the timer is also kept at 0 before a volley, the craft stands for
// those three seconds and one more after it.
bool Boss06::Holding() {
    if (m_fLaserTime >= 1.0f) return false;
    SetSpeed(0.0f);
    // The acceleration has to go too, or the craft would pick up speed again.
    SetAccel(0.0f);
    return true;
}

void Boss06::StepState(float dt) {
    const Vector2 p = GetPos();
    // The first state's entry, and the dashes, leave the state timer alone.
    if (m_nState != 3 && m_nState != 6 && Started()) m_fStateTime += dt;
    switch (m_nState) {
    case 0: // in from the right edge
        if (EnterState()) {
            const Boss06Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
            ApplyStats(*this, s.body);
            m_SprayGun.ResetHP(s.spray);
            m_LaserGun.ResetHP(s.laser);
            m_nFacing = 1;
            SetPos(Vector2{kScreenW, 0.7f * kScreenH});
            // Headings run clockwise from up: 90 is right, 180 down, 270 left. At 50 per second
            // for 1.6 s the craft comes about 80 units in.
            SetMotion(50.0f, 270.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = 1.6f;
            return;
        }
        if (m_fStateTime > m_fStateDuration) {
            m_fStateTime = 0.0f;
            // One span covers both climbing and descending, since switching between states 1 and 2
            // leaves the timer alone.
            m_fStateDuration = RandomFloat(20.0f, 40.0f);
            SetState(1);
        }
        return;
    case 1: // up near the right edge
    case 2: // and down
        // The state timer still runs during a hold, so a dash that falls due waits for the hold to
        // end.
        if (Holding()) return;
        // Tested before the height, so the dash can start anywhere along the climb.
        if (m_fStateTime > m_fStateDuration) {
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(20.0f, 40.0f);
            SetState(3);
        } else if (m_nState == 1 && p.y > 80.0f) {
            SetAngle(0.0f);
            SetAccel(100.0f);
        } else if (m_nState == 2 && p.y <= GetPlayfieldBottom() - 80.0f) {
            SetAngle(180.0f);
            SetAccel(100.0f);
        } else {
            // Drops the speed gained on the way, which would otherwise carry the craft on past its
            // turning point.
            SetSpeed(0.0f);
            SetState(m_nState == 1 ? 2 : 1);
        }
        return;
    case 3: // the dash left
        // Zeroed every frame, which keeps the laser gun silent during the dash and makes the
        // patrol open with a one-second hold while that gun stands.
        m_fLaserTime = 0.0f;
        m_fVolleyTime = 0.0f;
        if (p.x > 100.0f) {
            SetAngle(270.0f);
            // Builds on the acceleration left by the last state: after a climb at 100 the first
            // frame sets 120, the next 140.
            SetAccel(GetAccel() + kDashAccelStep);
            return;
        }
        SetAngle(90.0f);
        SetAccel(10.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(15.0f, 23.0f);
        m_fBodyGunTime = 0.0f;
        SetState(4);
        return;
    case 4: // the patrol near the left edge: right
    case 5: // and left
        if (Holding()) {
            // With both guns intact the body gun's timer runs only in these holds. The opening
            // hold brings it to about 1 s, so its first shot comes half a second into the next
            // one.
            m_bBodyGun = 1; // and its body gun fires meanwhile
        } else if (m_nState == 4 && p.x < 200.0f) {
            SetAngle(90.0f);
            SetAccel(10.0f);
        } else if (m_nState == 5 && p.x > 100.0f) {
            SetAngle(270.0f);
            SetAccel(100.0f);
        } else if (m_fStateTime > m_fStateDuration) {
            // Reached only past the turning point of the current leg, so unlike the climb the
            // patrol finishes its leg before the dash.
            SetAngle(90.0f);
            SetAccel(100.0f);
            m_fStateTime = 0.0f;
            SetState(6);
        } else {
            SetSpeed(0.0f);
            SetState(m_nState == 4 ? 5 : 4);
        }
        return;
    case 6: // the dash right
        m_fLaserTime = 0.0f;
        m_fVolleyTime = 0.0f;
        if (p.x < 550.0f) {
            SetAngle(90.0f);
            SetAccel(GetAccel() + kDashAccelStep);
            return;
        }
        SetMotion(0.0f, 270.0f, 10.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(20.0f, 40.0f);
        SetState(1);
        return;
    case 7: { // both guns lost: creeping toward the hero, circling him once inside the box
        // Movement comes in pulses: at 100 it stops dead and builds up again, which takes about
        // ten seconds at an acceleration of 10 on a steady heading.
        if (GetSpeed() >= 100.0f) {
            SetSpeed(0.0f);
            SetAccel(0.0f);
            return;
        }
        const bool inBox = p.x >= 100.0f && p.x <= 700.0f && p.y >= 100.0f && p.y <= 340.0f;
        // Outside the box an expired timer is renewed, so the craft keeps heading for the hero.
        // Inside it is left expired, which keeps the heading 90 degrees off him.
        if (!inBox && m_fStateTime > m_fStateDuration) {
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(1.0f, 4.0f);
        }
        const float heading = m_fStateTime > m_fStateDuration ? m_fHeroDir + 90.0f : m_fHeroDir;
        SetAngle(heading);
        SetAccelAngle(heading);
        SetAccel(10.0f);
        return;
    }
    default:
        return;
    }
}

void Boss06::StepBodyGun(float dt) {
    m_fBodyGunTime += dt;
    const bool sprayAlive = m_SprayGun.IsAlive() != 0;
    // The timer advances only in frames that allow the body gun, and the wait falls from 1.5 s to
    // 0.5 s once the spray gun is gone.
    if (m_fBodyGunTime <= (sprayAlive ? 1.5f : 0.5f)) return;
    // At 600 against a pull of 350 the shot below travels about 1.7 s and 514 units before it
    // turns back.
    const Vector2 p = GetPos();
    // Thrown at the hero, it slows, stops and comes back.
    FireBullet(BL_ENBULLET4C, m_nLayer, p, m_fHeroDir, 600.0f, m_fHeroDir + 180.0f, 350.0f, 0, 1);
    // Two slower shots leave backward to either side and are pulled round toward the hero. Their
    // last argument is 0, so only the main shot asks for a sound.
    if (!sprayAlive && !m_LaserGun.IsAlive()) {
        for (float turn : {135.0f, -135.0f})
            FireBullet(BL_ENBULLET4C, m_nLayer, p, m_fHeroDir + turn, 100.0f, m_fHeroDir, 350.0f, 0,
                       0);
    }
    m_fBodyGunTime = 0.0f;
}

void Boss06::StepMissiles(float dt) {
    m_fAnimTime += dt;
    if (m_nAnimAction == 0) {
        m_fMissileTime += dt;
        Vector2 hero;
        GetTargetPos(hero);
        // The timer keeps counting while the hero is to the right, so a launch overdue by then
        // starts as soon as he crosses to the left.
        if (m_fMissileTime > 5.0f && GetX() > hero.x) SetAction(1);
        return;
    }
    const float length = GetActionLength(1);
    // Within the launch action the missile timer serves as a "not fired yet" flag: firing zeroes
    // it and nothing here advances it. Testing this before the end of the action means a long
    // frame can't skip the salvo.
    if (m_fAnimTime >= 0.7f * length && m_fMissileTime > 0.0f) {
        const Vector2 p = GetPos();
        // The three start 10 units apart in height and accelerate at 50, 80 and 110, so the lowest
        // pulls ahead.
        const Volley missiles = FireVolley(m_pWorld, 3, [&](int i) {
            const float fi = static_cast<float>(i);
            return BulletSpec{BL_ENMISSILE5,
                              m_nLayer,
                              Vector2{p.x - 90.0f, p.y + 30.0f + 10.0f * fi},
                              270.0f,
                              80.0f,
                              0.0f,
                              50.0f + 30.0f * fi};
        });
        SetTurnRate(missiles, 180.0f);
        m_fMissileTime = 0.0f;
    } else if (m_fAnimTime >= length) {
        SetAction(0);
    }
}
