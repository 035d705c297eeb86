/*
 * Runs a boss with one gun through numbered states, each setting itself up on its first step and
 * handing over on a timer, a position or both. State 1, a short halt, is the hub: it draws the
 * next attack, and the chains of ramming, roaming and diving lead back to it. Losing the gun opens
 * one more chain, of volleys fired by the body. The gun keeps its own clock and reads the current
 * state to know whether it may shoot. The difficulty selects the tuning table and what the gun
 * shoots.
 */
#include "game/bosses/Boss09.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/Playfield.h"

namespace {

// Headings run clockwise in degrees with y growing downward: 0 is up, 90 right, 180 down and 270
// left. A facing of 1 looks left, 2 looks right.
constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
constexpr float kScreenH = static_cast<float>(kPlayScreenHeight);

// Each Low must not exceed its High, since the pairs bound random draws. Ten stones every 0.2 s
// make about 50 a second, against about 12 in kEasy.
constexpr Boss09Tuning kHard{
    .m_nBodyHP = 30000,
    .m_nGunHP = 10000,
    .m_nScore = 4000,
    .m_nMoney = 2000,
    .m_fGunInterval = 0.5f,
    .m_fHaltLow = 0.3f,
    .m_fHaltHigh = 0.5f,
    .m_fBackSpeed = 150.0f,
    .m_fBackAccel = 200.0f,
    .m_fRamSpeed = 500.0f,
    .m_fRamAccel = 50.0f,
    .m_fRoamSpeedLow = 200.0f,
    .m_fRoamSpeedHigh = 350.0f,
    .m_fRoamAccel = 300.0f,
    .m_fRoamLow = 0.6f,
    .m_fRoamHigh = 1.2f,
    .m_fDiveSpeed = 800.0f,
    .m_fStoneInterval = 0.2f,
    .m_nStones = 10,
    .m_fCentreSpeedLow = 200.0f,
    .m_fCentreSpeedHigh = 350.0f,
    .m_fCentreAccel = 100.0f,
    .m_fSideSpeed = 150.0f,
    .m_fSideAccel = 200.0f,
    .m_nLastVolleyType = BL_ENMISSILE8, // 34
    .m_fVolleySpeed = 500.0f,
};

constexpr Boss09Tuning kEasy{
    .m_nBodyHP = 8000,
    .m_nGunHP = 1500,
    .m_nScore = 950,
    .m_nMoney = 475,
    .m_fGunInterval = 1.0f,
    .m_fHaltLow = 0.8f,
    .m_fHaltHigh = 1.3f,
    .m_fBackSpeed = 100.0f,
    .m_fBackAccel = 50.0f,
    .m_fRamSpeed = 300.0f,
    .m_fRamAccel = 20.0f,
    .m_fRoamSpeedLow = 100.0f,
    .m_fRoamSpeedHigh = 150.0f,
    .m_fRoamAccel = 30.0f,
    .m_fRoamLow = 1.0f,
    .m_fRoamHigh = 1.5f,
    .m_fDiveSpeed = 500.0f,
    .m_fStoneInterval = 0.4f,
    .m_nStones = 5,
    .m_fCentreSpeedLow = 100.0f,
    .m_fCentreSpeedHigh = 250.0f,
    .m_fCentreAccel = 50.0f,
    .m_fSideSpeed = 100.0f,
    .m_fSideAccel = 100.0f,
    .m_nLastVolleyType = BL_ENMISSILE4, // 30
    .m_fVolleySpeed = 250.0f,
};

} // namespace

Boss09::Boss09(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS09, difficulty, pattern) {
    m_Gun.Init(SHIP_BOSS09GUN01, world, this, Vector2{-10.0f, 25.0f}, 0.0f, 0.0f);
    SetParts({&m_Gun}, {&m_Gun});
}

Boss09::~Boss09() = default;

const Boss09Tuning& Boss09::Tuning() const {
    return m_nDifficulty == 1 ? kEasy : kHard;
}

int Boss09::UpdateBehavior(float dt) {
    // The gun is stepped first, so it sees the state the last frame left: in the frame that ends a
    // halt it can still shoot before StepState moves on.
    if (m_Gun.IsAlive()) StepGun(dt);
    StepState(dt);
    return 1;
}

// Aimed at the hero all along, the gun fires only in the halt (S1) and with the boss strictly
// inside the screen; the timer is reset only by a shot, so a shot that was due comes as soon as
// the boss halts.
void Boss09::StepGun(float dt) {
    const Boss09Tuning& t = Tuning();
    const float f = m_fBulletSpeedScale;
    m_fGunTime += dt;
    const float aim = HeadingToHero(*this);
    m_Gun.m_fAngle = aim;
    const Vector2 p = GetPos();
    const bool inside = p.x > 0.0f && p.x < kScreenW && p.y > 0.0f && p.y < kScreenH;
    // On hard the 0.5 s interval is as long as the longest halt, so a shot relies on time gathered
    // in earlier states. On easy a halt of up to 1.3 s can hold a second shot, 1 s after the
    // first.
    if (m_fGunTime <= t.m_fGunInterval || !inside || m_nState != 1) return;
    const Vector2 muzzle = MoveByAngle(m_Gun.GetPos(), aim, 35.0f);
    if (m_nDifficulty != 1) {
        Bullet* laser =
            FireBullet(BL_ENLASER1, m_nLayer, muzzle, aim, 500.0f * f, aim, 200.0f, 1, 1);
        SetLaserLength(laser, 100.0f);
    } else {
        FireVolley(m_pWorld, 3, [&](int i) {
            return BulletSpec{BL_ENBULLET3B, m_nLayer, muzzle, aim + 30.0f * static_cast<float>(i),
                              200.0f * f};
        });
    }
    m_fGunTime = 0.0f;
}

void Boss09::KeepInside() {
    TurnIntoBox(*this, 0.0f, 0.0f, kScreenW, GetPlayfieldBottom());
}

void Boss09::StepState(float dt) {
    const Boss09Tuning& t = Tuning();
    const float f = m_fBulletSpeedScale;
    const Vector2 p = GetPos();
    // The entry step returns before the exit tests, so a state lasts at least one more frame. The
    // tests use p, the position from the start of the step.
    const bool entry = EnterState() == 1;
    if (!entry) m_fAnimTime += dt;
    switch (m_nState) {
    case 0: // in from the left
        if (entry) {
            ResetHP(t.m_nBodyHP);
            m_nScore = t.m_nScore;
            m_nMoney = t.m_nMoney;
            m_Gun.ResetHP(t.m_nGunHP);
            m_nFacing = 2;
            SetPos(Vector2{-20.0f, 288.0f}); // 0.6 of the screen's height
            // At 200 a second for 0.8 s it covers about 160, from x -20 to about 140, where it
            // first halts.
            SetMotion(200.0f, 90.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = 0.8f;
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 1: // the halt, when the gun fires
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(t.m_fHaltLow, t.m_fHaltHigh);
            SetAction(0);
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) {
            // Random(3) gives 0 to 3, so roaming holds two of the four slots. The last slot turns
            // into state 9 once the gun is lost, which leaves roaming with one.
            constexpr int kNext[] = {4, 2, 5, 4};
            const uint32_t pick = Random(3);
            SetState(pick == 3 && !m_Gun.IsAlive() ? 9 : kNext[pick]);
        }
        return;
    case 2: // backs away to an edge
        if (entry) {
            // It moves opposite to its facing, and no timer ends this state. A boss already within
            // 50 of an edge goes on to the ram at the next step.
            SetMotion(t.m_fBackSpeed, m_nFacing == 1 ? 90.0f : 270.0f, t.m_fBackAccel);
            SetAction(0);
            return;
        }
        if (p.x < 50.0f || p.x > kScreenW - 50.0f) SetState(3);
        return;
    case 3: // the ram
        if (entry) {
            // The heading is taken once, so the ram runs straight on through where the hero was.
            SetAngle(HeadingToHero(*this));
            SetSpeed(t.m_fRamSpeed);
            SetAccel(t.m_fRamAccel);
            return;
        }
        // It ends facing back into the screen. After leaving by a side it halts outside, where the
        // gun holds its fire, and if state 2 is drawn there x already passes its edge test, so
        // another ram follows at once.
        if (p.x < -70.0f || p.y < -50.0f) {
            m_nFacing = 2;
            SetState(1);
        } else if (p.x > kScreenW + 70.0f || p.y > GetPlayfieldBottom()) {
            m_nFacing = 1;
            SetState(1);
        }
        return;
    case 4: // roaming
        if (entry) {
            const float speed = RandomFloat(t.m_fRoamSpeedLow, t.m_fRoamSpeedHigh);
            const float heading = RandomFloat(0.0f, 360.0f);
            SetMotion(speed, heading, t.m_fRoamAccel);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(t.m_fRoamLow, t.m_fRoamHigh);
            SetAction(0);
            return;
        }
        m_fStateTime += dt;
        KeepInside();
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 5: // the dive to the middle of the floor
        if (entry) {
            SetAngle(AngleFromTo(p, Vector2{kScreenW / 2.0f, GetPlayfieldBottom()}));
            SetSpeed(t.m_fDiveSpeed);
            SetAccel(0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(1);
            SetAction(1);
            return;
        }
        m_fStateTime += dt;
        // The floor lies at 420, so 340 stops the dive 80 above it. A dive begun high up may be
        // cut short by the length of action 1 instead.
        if (m_fStateTime > m_fStateDuration || p.y > 340.0f) SetState(6);
        return;
    case 6: // stones thrown up from the floor
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(0.5f, 1.0f);
            SetAction(2);
            m_fShotTime = 0.0f;
            return;
        }
        m_fStateTime += dt;
        m_fShotTime += dt;
        // In 0.5 to 1 s this makes about two to four batches of ten on hard, and one or two
        // batches of five on easy.
        if (m_fShotTime > t.m_fStoneInterval) {
            const Vector2 from = FrontPoint(85.0f, 0.0f);
            FireVolley(m_pWorld, t.m_nStones, [&](int) {
                // One call's values, drawn from its last argument back.
                const float accel = RandomFloat(200.0f, 400.0f);
                const float speed = RandomFloat(300.0f, 500.0f) * f;
                const float heading = RandomFloat(-45.0f, 45.0f);
                const int type = RandomRange(BL_STONE1, BL_STONE3);
                // A stone leaves within 45 degrees of straight up and is pulled back down by its
                // acceleration toward 180. The bullet speed scale changes the throw but not the
                // pull.
                return BulletSpec{type, m_nLayer, from, heading, speed, 180.0f, accel, 0};
            });
            m_fShotTime = 0.0f;
        }
        KeepInside();
        if (m_fStateTime > m_fStateDuration) SetState(7);
        return;
    case 7:
        if (entry) {
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(3);
            SetAction(3);
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(8);
        return;
    case 8: // back toward the middle of the screen
        if (entry) {
            SetAngle(AngleFromTo(p, Vector2{kScreenW / 2.0f, kScreenH / 2.0f}));
            SetSpeed(RandomFloat(t.m_fCentreSpeedLow, t.m_fCentreSpeedHigh));
            SetAccel(t.m_fCentreAccel);
            m_fStateTime = 0.0f;
            // Time, not arrival, ends this move. Roaming comes next instead of the halt, so the
            // gun stays silent until that is over too.
            m_fStateDuration = RandomFloat(0.5f, 0.8f);
            SetAction(0);
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(4);
        return;
    case 9: // without its gun: off to an edge
        if (entry) {
            SetMotion(t.m_fSideSpeed, m_nFacing == 1 ? 90.0f : 270.0f, t.m_fSideAccel);
            SetAction(0);
            return;
        }
        if (p.x < 50.0f || p.x > kScreenW - 50.0f) SetState(10);
        return;
    case 10: // volleys of random shots and missiles, drifting up or down
        if (entry) {
            SetMotion(100.0f, Random(1) == 1 ? 180.0f : 0.0f, 0.0f);
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(2.0f, 2.5f);
            SetAction(5);
            m_fShotTime = 0.0f;
            return;
        }
        m_fStateTime += dt;
        m_fShotTime += dt;
        if (p.y < 0.0f)
            SetAngle(180.0f);
        else if (p.y > GetPlayfieldBottom())
            SetAngle(0.0f);
        // The volley of this frame still comes after the change.
        if (m_fStateTime > m_fStateDuration) SetState(11);
        if (m_fShotTime > 0.2f) {
            const Vector2 from = FrontPoint(85.0f, 0.0f);
            // The fan is centred on the way it faces: 240, 270 and 300 to the left, or 60, 90 and
            // 120 to the right.
            const float base = m_nFacing == 1 ? 240.0f : 60.0f;
            FireVolley(m_pWorld, 3, [&](int i) {
                const int type = RandomRange(BL_ENBULLET1A, t.m_nLastVolleyType);
                return BulletSpec{type, m_nLayer, from, base + 30.0f * static_cast<float>(i),
                                  t.m_fVolleySpeed * f};
            });
            m_fShotTime = 0.0f;
        }
        return;
    case 11:
        if (entry) {
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = GetActionLength(6);
            SetAction(6);
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(4);
        return;
    default:
        return;
    }
}
