/*
 * Walks a wheeled gun platform back and forth, then makes it hop, charge and fire lasers once the
 * wheel is destroyed. Each frame steps the gun, matches the wheel to the body's motion, advances
 * the state timer and runs the current state. With the wheel, states 2, 1 and 3 repeat: choose a
 * heading, walk, walk with missiles. Without it, state 1 leads to a drift that picks a charge, the
 * lasers or another hop. Animation is derived from the state and its timer, so a step that changes
 * the state or resets the timer also changes the picture.
 */
#include "game/bosses/Boss08.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "engine/gfx/GC.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

namespace {

// These values and the two below are applied whatever the difficulty.
constexpr EnStats kBody{27000, 5100, 2550};
constexpr int kGunHP = 15000;
constexpr int kWheelHP = 9000;
// Limits for the body's x at which it turns back; the charge ends at them too.
constexpr float kLeftEdge = -80.0f;
constexpr float kRightEdge = 720.0f;
constexpr float kMuzzleReach = 40.0f;

// A walking speed.
float LegSpeed() {
    // Drawn anew at each call, so the pace changes with nearly every turn.
    return static_cast<float>(RandomRange(45, 100));
}

} // namespace

Boss08::Boss08(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS08, difficulty, pattern) {
    m_Gun.Init(SHIP_BOSS08GUN01, world, this, Vector2{-37.0f, -56.0f}, 0.0f, 0.0f);
    m_Wheel.Init(SHIP_BOSS08WHEEL01, world, this, Vector2{8.0f, -12.0f}, -50.0f);
    SetParts({&m_Gun, &m_Wheel}, {&m_Gun, &m_Wheel});
}

Boss08::~Boss08() = default;

// Either pointer may be null when the caller wants only one value. Since the time is the state
// timer, zeroing that timer restarts the action, as it does for each run of lasers in state 7.
int Boss08::GetAnimState(int* action, float* time) const {
    int a = 0;
    switch (m_nState) {
    case 3:
    case 5:
        a = 2;
        break;
    case 6:
        a = 4;
        break;
    case 7:
        a = 5;
        break;
    default:
        break;
    }
    if (action) *action = a;
    if (time) *time = m_fStateTime;
    return 1;
}

// Depends on the wheel alone: the body can be hurt while the gun still stands.
int Boss08::IsBodyVulnerable() {
    return m_Wheel.IsAlive() ? 0 : 1;
}

int Boss08::UpdateBehavior(float dt) {
    // During the charge the gun neither turns nor fires, and its timers stand still until the
    // charge is over.
    if (m_nState != 5 && m_Gun.IsAlive()) StepGun(dt);
    // The horizontal part of the body's velocity, negative when moving left: a walk at 60 on
    // heading 270 gives -60.
    if (m_Wheel.IsAlive()) m_Wheel.m_fSpeed = VectorFromAngle(GetSpeed(), GetAngle()).x;
    // Advanced before the state runs, so a step that zeroes it leaves a full 0 until the next
    // frame.
    m_fStateTime += dt;
    StepState(dt);
    return 1;
}

// The gun turns toward the hero at a rate of its angle off him (per second); after a second's
// wait it fires eleven pairs 0.05 s apart.
void Boss08::StepGun(float dt) {
    const Vector2 gun = m_Gun.GetPos();
    Vector2 hero;
    GetTargetPos(hero);
    float& a = m_Gun.m_fAngle;
    // The turn slows as the gun closes in: 90 degrees off, a frame of 1/60 s turns it 1.5 degrees.
    // It goes on during a burst too.
    a += AngleDiff(a, AngleFromTo(gun, hero)) * dt;
    m_fGunTime += dt;
    if (m_nGunMode == 0) {
        if (m_fGunTime > 1.0f) {
            m_nGunMode = 1;
            m_fGunTime = 0.0f;
            m_nGunShots = 0;
        }
        return;
    }
    if (m_fGunTime > 0.05f) {
        m_fGunTime = 0.0f;
        constexpr float kOffsets[] = {-10.0f, 10.0f};
        Vector2 muzzles[2];
        FireVolley(m_pWorld, 2, [&](int i) {
            // Ten degrees either side of the aim at a reach of 40 puts the muzzles about 7 units
            // off the centre line.
            muzzles[i] = MoveByAngle(gun, a + kOffsets[i], kMuzzleReach);
            // Less the 45 below, this scatters the shot from 35 degrees on one side of the aim to
            // 35 on the other, drawn separately for each muzzle.
            const int spread = RandomRange(10, 80);
            return BulletSpec{BL_ENBULLET2B, m_nLayer, muzzles[i],
                              a + static_cast<float>(spread) - 45.0f, 240.0f};
        });
        // The volley has to come first, as it fills in the muzzle positions used here.
        if (m_pWorld) {
            AddMuzzleFlash(*m_pWorld, m_nLayer, muzzles[0], 0.1f, GC_BLEND_NORMAL);
            AddMuzzleFlash(*m_pWorld, m_nLayer, muzzles[1], 0.1f, GC_BLEND_ADDITIVE);
        }
        m_nGunShots += 1;
    }
    // Met after the eleventh pair, which sends the gun back to its one-second wait.
    if (m_nGunShots > 10) {
        m_fGunTime = 0.0f;
        m_nGunMode = 0;
        m_nGunShots = 0;
    }
}

// Turns the body inward, and does so again in each frame it is still outside, with a new speed
// each time. The acceleration is left as it was.
void Boss08::TurnAtEdges(float x) {
    if (x < kLeftEdge) {
        SetAngle(90.0f);
        SetSpeed(LegSpeed());
        // After the setup, facing changes only in this function. Walking toward a hero behind it
        // therefore means walking backward until it reaches an edge.
        m_nFacing = 2;
    } else if (x > kRightEdge) {
        SetAngle(270.0f);
        SetSpeed(LegSpeed());
        m_nFacing = 1;
    }
}

// The states have no entry steps: each runs the same step in every frame.
void Boss08::StepState(float dt) {
    const Vector2 p = GetPos();
    Vector2 hero;
    GetTargetPos(hero);
    const bool hopping = !m_Wheel.IsAlive();
    switch (m_nState) {
    case 0: { // on the floor just beyond the right edge
        ApplyStats(*this, kBody);
        m_Gun.ResetHP(kGunHP);
        m_Wheel.ResetHP(kWheelHP);
        m_Gun.m_fAngle = 90.0f;
        Rect r;
        GetRect(r);
        // Half its own width past the edge, so that it starts just out of view.
        SetPos(
            Vector2{static_cast<float>(kPlayScreenWidth) + static_cast<float>(r.GetWidth()) / 2.0f,
                    430.0f});
        SetSpeed(40.0f);
        // Holds only until the next frame, when state 2 picks a heading toward the hero.
        SetAngle(90.0f);
        m_nFacing = 1;
        m_fStateTime = 0.0f;
        m_fStateDuration = 0.0f;
        m_fShotTime = 0.0f;
        m_nLaserRuns = 0;
        m_fGunTime = 0.0f;
        m_nGunMode = 0;
        m_nGunShots = 0;
        m_fLaserSoundTime = 0.0f;
        SetState(2);
        return;
    }
    case 1: // walking (or, once the wheel is gone, hopping)
        // With the wheel it turns toward the hero again and starts the missiles; without it, it
        // goes on to the drift.
        if (m_fStateTime > m_fStateDuration) {
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(4.0f, 5.0f);
            if (hopping) {
                SetState(4);
            } else {
                SetAngle(p.x >= hero.x ? 270.0f : 90.0f);
                SetSpeed(LegSpeed());
                SetState(3);
            }
        }
        TurnAtEdges(p.x);
        if (hopping) {
            if (p.y < 0.0f) {
                SetAngle(180.0f);
                SetSpeed(LegSpeed());
            } else if (p.y > 330.0f) {
                // Thrown upward again before it sinks too low. Against a pull of 80, a launch at
                // 200 climbs about 250 units.
                SetAngle(0.0f);
                SetSpeed(static_cast<float>(RandomRange(100, 250)));
            }
        }
        return;
    case 2: // a new walk toward the hero, or a hop
        // This state lasts a single frame: it sets the heading, speed and duration that state 1
        // then uses.
        SetState(1);
        m_fStateTime = 0.0f;
        if (!hopping) {
            m_fStateDuration = RandomFloat(4.0f, 5.0f);
            SetAngle(p.x >= hero.x ? 270.0f : 90.0f);
            SetSpeed(LegSpeed());
        } else {
            m_fStateDuration = RandomFloat(1.0f, 2.0f);
            // Up and to the left between 290 and 355 degrees, or up and to the right between 10
            // and 80.
            SetAngle(p.x >= hero.x ? RandomFloat(290.0f, 355.0f) : RandomFloat(10.0f, 80.0f));
            SetSpeed(static_cast<float>(RandomRange(100, 150)));
            // Gravity from now on.
            SetAccel(80.0f);
            // Set at each hop, which also brings the pull back after a charge or the lasers have
            // changed it.
            SetAccelAngle(180.0f);
            // Keeps the pull pointing down when a bounce or an edge changes the heading.
            SetAccelFollowsHeading(0);
        }
        return;
    case 3: // homing missiles while walking
        if (m_fStateTime > m_fStateDuration) {
            SetState(2);
            m_fShotTime = 0.0f;
            m_fStateTime = 0.0f;
        } else {
            m_fShotTime += dt;
            if (m_fShotTime > 0.3f) {
                m_fShotTime = 0.0f;
                // Within 10 degrees of level on the side it faces: 80 to 100 to the right, 260 to
                // 280 to the left.
                const float heading = (m_nFacing == 2 ? 80.0f : 260.0f) + RandomFloat(0.0f, 20.0f);
                Bullet* missile = FireBullet(BL_ENMISSILE5, m_nLayer, FrontPoint(44.0f, -38.0f),
                                             heading, 200.0f, 0.0f, 60.0f, 0, 1);
                SetTurnRate(missile, 80.0f);
            }
        }
        // It keeps to its walking bounds here too: a walk of up to 5 s past the hero would
        // otherwise take it hundreds of pixels off the screen, out of the play.
        TurnAtEdges(p.x);
        return;
    case 4: // the wheel is lost: a drift before the next attack
        if (m_fStateTime > m_fStateDuration) {
            m_fShotTime = 0.0f;
            m_fStateTime = 0.0f;
            // Above 30 it charges, from 11 to 30 it prepares the lasers, and otherwise it hops
            // again: roughly two, two and one chance in five.
            const int r = RandomRange(0, 50);
            if (r > 30) {
                const float along = ForwardHeading();
                SetAngle(along);
                SetAccelAngle(along);
                // The charge starts from rest and gains 300 per second along the way it faces. The
                // pull is turned to that heading as well, so it no longer draws the body down.
                SetSpeed(0.0f);
                SetAccel(300.0f);
                m_fStateDuration = RandomFloat(1.0f, 2.0f);
                SetState(5);
            } else if (r > 10) {
                // Clears both the fall and the pull, so that the body doesn't sink while it
                // prepares the lasers.
                SetSpeed(0.0f);
                SetAccel(0.0f);
                SetState(6);
            } else {
                SetState(2);
            }
        }
        if (p.y < 60.0f) {
            // Downward within 35 degrees of straight; the lower limit below sends it upward within
            // the same spread. Both also run in the frame that picks an attack, after that attack
            // has set its motion.
            SetAngle(static_cast<float>(145 + RandomRange(0, 70)));
            SetSpeed(LegSpeed());
        } else if (p.y > 330.0f) {
            SetAngle(static_cast<float>(RandomRange(0, 70) - 35));
            SetSpeed(static_cast<float>(RandomRange(100, 250)));
        }
        TurnAtEdges(p.x);
        return;
    case 5: // the charge; the acceleration stays set when it ends
        // Ended by position and not by time. Turning at once points it back inward for the drift.
        if (p.x < kLeftEdge || p.x > kRightEdge) {
            TurnAtEdges(p.x);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(4.0f, 5.0f);
            SetState(4);
        }
        return;
    case 6: // rising for the laser
        // Action 4 is the one GetAnimState shows in this state, so the lasers wait for it to
        // finish.
        if (m_fStateTime > GetActionLength(4)) {
            m_fStateTime = 0.0f;
            SetAngle(180.0f);
            SetSpeed(LegSpeed());
            SetState(7);
        }
        return;
    case 7: // seven runs of lasers, one laser a frame after the first 0.4 s of each
        m_fLaserSoundTime += dt;
        if (m_fStateTime > 0.4f) {
            // Lasers leave every frame, but a sound is asked for only once the gap has passed
            // since the last one.
            const int sound = m_fLaserSoundTime >= kLaserSoundGap ? 1 : 0;
            if (sound) m_fLaserSoundTime = 0.0f;
            const float heading = ForwardHeading();
            FireBullet(BL_ENLASER4, m_nLayer, FrontPoint(57.0f, -34.0f), heading, 230.0f, heading,
                       230.0f, 1, sound);
        }
        // Zeroing the timer replays the action and brings back the 0.4 s pause before the next
        // run.
        if (m_fStateTime > GetActionLength(5)) {
            m_fStateTime = 0.0f;
            m_nLaserRuns += 1;
            if (m_nLaserRuns > 6) {
                m_nLaserRuns = 0;
                m_fStateTime = 0.0f;
                SetState(2);
            }
        }
        // Between runs and during them it drifts up and down, turning at these two heights.
        if (p.y < 0.0f) {
            SetAngle(180.0f);
            SetSpeed(LegSpeed());
        } else if (p.y > 330.0f) {
            SetAngle(0.0f);
            SetSpeed(LegSpeed());
        }
        return;
    default:
        return;
    }
}
