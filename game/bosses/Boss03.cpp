/*
 * Drives a boss that walks, fires missiles, backs off and walks again, while its arm and gun run
 * on timers of their own. UpdateBehavior advances the state timer, lets StepState choose the
 * motion, then steps the parts still alive. The states run 0, 2, 1, 3, 4, 5 and back to 2, or to 6
 * and then 1 once the wheel is gone. The wheel thus decides whether the body can be hurt, which
 * missile volley is fired and how the next walk begins.
 */
#include "game/bosses/Boss03.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

// Body, arm, gun and wheel; score and money.
struct Boss03Stats {
    EnStats body;
    int arm;
    int gun;
    int wheel;
};
constexpr Boss03Stats kEasy{{7000, 1700, 850}, 3500, 1500, 5000};
constexpr Boss03Stats kHard{{10000, 5300, 2650}, 15000, 10000, 18000};

constexpr float kGunReach = 60.0f; // the muzzle, along the gun's aim
constexpr int kBurstShots = 20;    // a burst ends once more than this are out

} // namespace

Boss03::Boss03(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS03, difficulty, pattern) {
    m_Arm.Init(SHIP_BOSS03ARM, world, this, Vector2{-56.0f, 35.0f}, -90.0f, 90.0f, 100.0f);
    m_Gun.Init(SHIP_BOSS03GUN01, world, this, Vector2{32.0f, 7.0f}, 0.0f, 0.0f);
    m_Wheel.Init(SHIP_BOSS03WHEEL, world, this, Vector2{21.0f, 32.0f}, -50.0f);
    SetParts({&m_Arm, &m_Gun, &m_Wheel}, {&m_Wheel, &m_Gun, &m_Arm});
}

Boss03::~Boss03() = default;

int Boss03::GetAnimState(int* action, float* time) const {
    // States 3 to 5 share one timer that starts from 0 on entry to 3, so the action plays on
    // without a jump until the timer passes 1.5 s. Either pointer may be null.
    const bool firing = m_nState >= 3 && m_nState <= 5;
    if (action) *action = firing ? 2 : 0;
    if (time) *time = firing ? m_fStateTime : 0.0f;
    return 1;
}

int Boss03::IsBodyVulnerable() {
    return m_Wheel.IsAlive() ? 0 : 1;
}

int Boss03::UpdateBehavior(float dt) {
    m_fStateTime += dt;
    // State 0 gives the parts their hit points, so this step has to come before the IsAlive tests.
    StepState();
    if (m_Arm.IsAlive()) StepArm(dt);
    if (m_Gun.IsAlive()) StepGun(dt);
    // The wheel rolls with the body's motion across the floor.
    if (m_Wheel.IsAlive()) m_Wheel.m_fSpeed = GetSpeed() * SinDeg(GetAngle());
    return 1;
}

void Boss03::LegSpeed() {
    SetSpeed(static_cast<float>(RandomRange(45, 100)));
}

void Boss03::FireMissiles() {
    const Vector2 from = GetPos() + Vector2{IsMirrored() ? 30.0f : -30.0f, -80.0f};
    if (m_Wheel.IsAlive()) {
        constexpr float kHeadings[] = {0.0f, 90.0f, 180.0f};
        FireVolley(m_pWorld, 3, [&](int i) {
            const float speed = static_cast<float>(RandomRange(100, 220));
            return BulletSpec{BL_ENMISSILE1, m_nLayer, from, kHeadings[i], speed, 0.0f, 300.0f};
        });
        return;
    }
    // The fifteen leave 10 degrees apart, from 0 for i = 0 to 140 for i = 14. Only this fan is
    // given a turn rate.
    const Volley fan = FireVolley(m_pWorld, 15, [&](int i) {
        return BulletSpec{BL_ENMISSILE1, m_nLayer, from,  10.0f * static_cast<float>(i),
                          300.0f,        0.0f,     300.0f};
    });
    SetTurnRate(fan, 160.0f);
}

void Boss03::StepState() {
    switch (m_nState) {
    case 0: { // in from the left, on the floor
        const Boss03Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
        ApplyStats(*this, s.body);
        m_Arm.ResetHP(s.arm);
        m_Gun.ResetHP(s.gun);
        m_Wheel.ResetHP(s.wheel);
        m_Arm.m_fAngle = 90.0f;
        m_Gun.m_fAngle = 90.0f;
        Rect r;
        GetRect(r);
        // The height of 380 is inside the floor limit of 385, so state 1 does not turn the boss
        // upward as it comes in.
        SetPos(Vector2{-static_cast<float>(r.GetWidth()) / 2.0f, 380.0f});
        SetSpeed(40.0f);
        SetAngle(90.0f);
        m_fStateTime = 0.0f;
        m_nFacing = 2;
        SetState(2);
        return;
    }
    case 1: { // walking, turned back at the edges
        if (m_fStateTime > m_fStateDuration) {
            m_fStateTime = 0.0f;
            SetState(3);
        }
        const Vector2 p = GetPos();
        // Beyond an edge the heading is forced back and the speed drawn again on every frame until
        // the boss has returned.
        if (p.x < -80.0f) {
            SetAngle(90.0f);
            LegSpeed();
            m_nFacing = 2;
        } else if (p.x > 720.0f) {
            SetAngle(270.0f);
            LegSpeed();
            m_nFacing = 1;
        }
        // These tests come last, so in a corner the vertical heading replaces the horizontal one
        // while the facing set above stays.
        if (p.y < 0.0f) {
            SetAngle(180.0f);
            LegSpeed();
        } else if (p.y > 385.0f) {
            SetAngle(0.0f);
            LegSpeed();
        }
        return;
    }
    case 2: { // toward the hero
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(4.0f, 5.0f);
        Vector2 hero;
        GetTargetPos(hero);
        SetAngle(GetX() >= hero.x ? 270.0f : 90.0f);
        LegSpeed();
        SetState(1);
        return;
    }
    case 3: // the missiles, then backing off
        // Nothing here changes the speed, so the walk carries on for 0.4 s before the volley turns
        // it round.
        if (m_fStateTime > 0.4f) {
            FireMissiles();
            SetAngle(m_nFacing == 2 ? 270.0f : 90.0f);
            SetSpeed(static_cast<float>(RandomRange(20, 60)));
            SetState(4);
        }
        return;
    case 4: // the timer runs on from the missiles
        if (m_fStateTime > 0.6f) {
            SetAngle(m_nFacing == 1 ? 270.0f : 90.0f);
            SetSpeed(static_cast<float>(RandomRange(60, 120)));
            SetState(5);
        }
        return;
    case 5:
        // The movement looks at the wheel only here, so losing it in mid-walk changes the next
        // walk and not the present one.
        if (m_fStateTime > 1.5f) SetState(m_Wheel.IsAlive() ? 2 : 6);
        return;
    case 6: // without its wheel: off in any direction
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(1.0f, 2.5f);
        SetAngle(RandomFloat(0.0f, 360.0f));
        LegSpeed();
        SetState(1);
        return;
    default:
        return;
    }
}

void Boss03::StepArm(float dt) {
    m_fArmTime += dt;
    Vector2 hero;
    GetTargetPos(hero);
    const float delta = AngleDiff(m_Arm.m_fAngle, AngleFromTo(m_Arm.GetPos(), hero));
    const bool launched = m_Arm.IsLaunched() != 0;
    // A share of the gap is closed each frame: with 90 degrees to go and a dt of 0.02 the arm
    // turns 18 degrees, the gun in StepGun only 1.8.
    if (!launched) m_Arm.m_fAngle += delta * dt * 10.0f;
    if (m_nArmMode == 0) {
        if (launched) {
            // Held at 0 in flight, so the 2 s rest counts from the arm's return.
            m_fArmTime = 0.0f;
        } else if (m_fArmTime > 2.0f) {
            m_fArmTime = 0.0f;
            m_nArmMode = 1;
        }
        return;
    }
    if (!launched && m_fArmTime > 1.3f) {
        // A straight throw: 3.3 s at 400 px/s, slowing by 80 px/s^2, without steering.
        m_Arm.Launch(3.3f, 400.0f, -80.0f, 0.0f);
        m_fArmTime = 0.0f;
        m_nArmMode = 0;
    }
}

void Boss03::StepGun(float dt) {
    Vector2 hero;
    GetTargetPos(hero);
    float& a = m_Gun.m_fAngle;
    a += AngleDiff(a, AngleFromTo(m_Gun.GetPos(), hero)) * dt;
    const Vector2 muzzle = MoveByAngle(m_Gun.GetPos(), a, kGunReach);
    m_fGunTime += dt;
    if (m_nGunMode == 0) {
        if (m_fGunTime > 1.0f) {
            m_fGunTime = 0.0f;
            m_nGunMode = 1;
            m_nGunShots = 0;
        }
        return;
    }
    if (m_fGunTime > 0.05f) {
        m_fGunTime = 0.0f;
        // Taking 45 from a draw of 30 to 60 puts each shot within 15 degrees of the aim.
        const float spread = static_cast<float>(RandomRange(30, 60)) - 45.0f;
        FireBullet(BL_ENBULLET4A, m_nLayer, muzzle, a + spread, 240.0f, 0.0f, 0.0f, 1, 1);
        if (m_pWorld) AddGunFlash(*m_pWorld, m_nLayer, muzzle, 0.1f);
        ++m_nGunShots;
    }
    // The count is tested after it grows, so 20 shots go on and the 21st ends the burst, a little
    // over a second after it began.
    if (m_nGunShots > kBurstShots) {
        m_fGunTime = 0.0f;
        m_nGunMode = 0;
        m_nGunShots = 0;
    }
}
