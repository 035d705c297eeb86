/*
 * Moves a boss and fires its weapons, one step per frame. UpdateBehavior first runs the two guns
 * and the launcher, as long as each is alive, then the fan, and last the movement states. Every
 * weapon has its own timer and mode, so firing does not depend on the movement state. State 0 sets
 * up the fight, state 1 flies a leg until its time is up, and states 2 and 3 each choose a new
 * motion in a single frame and hand back to state 1.
 */
#include "game/bosses/Boss01.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/bosses/BossMoves.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/PlayWorld.h"

namespace {

// Body, the two guns and the launcher; score and money.
struct Boss01Stats {
    // The body takes a full stat set through ApplyStats, while the three parts take only hit
    // points through ResetHP.
    EnStats body;
    int gunA;
    int gunB;
    int launcher;
};
constexpr Boss01Stats kEasy{{18000, 4500, 2250}, 7500, 7500, 12000};
constexpr Boss01Stats kHard{{36000, 8600, 4300}, 15000, 15000, 20000};

// At one pair every 0.1 s the gun turns 22 degrees between pairs, and a burst of 20 pairs sweeps
// about 440 degrees.
constexpr float kSpinRate = 220.0f; // gun A, degrees per second clockwise
constexpr int kBurstBullets = 40;
constexpr float kPairSpread = 13.0f;
// The pair leaves its gun this far along its heading.
constexpr float kMuzzle = 5.0f;
// Five headings 20 degrees apart, centred on 270. StepFan indexes them with a literal count of 5,
// so the two must change together.
constexpr float kFanHeadings[] = {230.0f, 250.0f, 270.0f, 310.0f, 290.0f};
constexpr int kFanBullets = 40;

} // namespace

int Boss01Gun02::OnAttackFrame(int arg) {
    if (arg != 1 || !m_pWorld || !m_pParent) return 1;
    const bool mirrored = IsMirrored() != 0;
    // The two headings mirror each other about the vertical: 360 - 265 = 95.
    const float heading = mirrored ? 95.0f : 265.0f;
    // The offset is relative to the parent, so the start point is worked out around the boss
    // first, 40 along the heading, and then shifted by the boss's position.
    const Vector2 from =
        MoveByAngle(GetOffset() + Vector2{0.0f, 2.0f}, heading, 40.0f) + m_pParent->GetPos();
    const float speed = static_cast<float>(RandomRange(100, 150));
    m_pWorld->AddBullet(BL_ENMISSILE1, m_pParent->m_nLayer, from, heading, speed, 0.0f, 100.0f, 1,
                        1);
    return 1;
}

Boss01::Boss01(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS01, difficulty, pattern) {
    m_GunA.Init(SHIP_BOSS01GUN01, world, this, Vector2{-27.0f, -27.0f}, 0.0f, 0.0f);
    m_GunB.Init(SHIP_BOSS01GUN01, world, this, Vector2{58.0f, 3.0f}, 0.0f, 0.0f);
    m_Launcher.Init(SHIP_BOSS01GUN02, world, this, Vector2{2.0f, 27.0f}, 0.25f, 1.0f);
    SetParts({&m_GunA, &m_GunB, &m_Launcher}, {&m_GunA, &m_GunB, &m_Launcher});
}

Boss01::~Boss01() = default;

bool Boss01::AllPartsAlive() const {
    return m_GunA.IsAlive() && m_GunB.IsAlive() && m_Launcher.IsAlive();
}

int Boss01::UpdateBehavior(float dt) {
    if (m_GunA.IsAlive()) {
        // Kept in [0, 360): the same headings, without losing precision over a long fight.
        m_GunA.m_fAngle = NormalizeAngle(m_GunA.m_fAngle + kSpinRate * dt);
        // The angle is updated before the burst step, so a pair fired in this frame leaves along
        // the new heading. A destroyed gun is not stepped, so its timer stands still.
        StepBurst(m_GunA, {m_fGunATime, m_nGunAMode, m_nGunAShots, 3.0f, 0.1f, BL_ENBULLET2A}, dt);
    }
    if (m_GunB.IsAlive()) {
        m_GunB.m_fAngle = HeadingToHero(*this);
        StepBurst(m_GunB, {m_fGunBTime, m_nGunBMode, m_nGunBShots, 5.0f, 0.2f, BL_ENBULLET1A}, dt);
    }
    if (m_Launcher.IsAlive()) StepLauncher(dt);
    // The fan belongs to the body and keeps firing after all the parts are gone.
    StepFan(dt);
    m_fStateTime += dt;
    StepState();
    return 1;
}

// The members of Burst are references, so these writes land in the boss's own fields and last into
// the next frame even though the Burst is a temporary. After the rest, the first pair still waits
// one period. Gun A thus rests 3 s and fires for about 2 s; gun B rests 5 s and fires for about 4
// s.
void Boss01::StepBurst(GunPart& gun, const Burst& burst, float dt) {
    burst.timer += dt;
    if (burst.mode == 0) {
        if (burst.timer >= burst.wait) {
            burst.mode = 1;
            burst.shots = 0;
            burst.timer = 0.0f;
        }
        return;
    }
    if (burst.timer < burst.period) return;
    // Time beyond the period is dropped, so at most one pair leaves per frame: with steps of 0.03
    // s, a period of 0.1 s becomes 0.12 s.
    burst.timer = 0.0f;
    const Vector2 gunPos = gun.GetPos();
    const float aim = gun.m_fAngle;
    FireVolley(m_pWorld, 2, [&](int i) {
        const float a = i == 0 ? aim + kPairSpread : aim - kPairSpread;
        // The muzzle lies along the bullet's own heading.
        return BulletSpec{burst.type, m_nLayer, MoveByAngle(gunPos, a, kMuzzle), a, 300.0f};
    });
    burst.shots += 2;
    if (burst.shots >= kBurstBullets) {
        burst.shots = 0;
        burst.mode = 0;
        burst.timer = 0.0f;
    }
}

void Boss01::StepLauncher(float dt) {
    m_fGun2Time += dt;
    if (m_nGun2Mode == 0) {
        if (m_fGun2Time >= 7.0f) {
            m_nGun2Mode = 1;
            m_fGun2Time = 0.0f;
            m_fGun2Duration = RandomFloat(1.0f, 1.5f);
        }
        return;
    }
    // Asked every frame: the next attack starts as soon as the last one ends.
    m_Launcher.StartAttack(1);
    // Closing the window only stops the requests; nothing here breaks off an attack that is
    // already running.
    if (m_fGun2Time >= m_fGun2Duration) {
        m_nGun2Mode = 0;
        m_fGun2Time = 0.0f;
    }
}

void Boss01::StepFan(float dt) {
    m_fFanTime += dt;
    if (m_nFanMode == 1) {
        if (m_fFanTime > 8.0f) {
            m_fFanTime = 0.0f;
            m_nFanMode = 0;
        }
        return;
    }
    // Eight volleys of five reach the limit of 40, so the fan fires for a little over 0.8 s and
    // then pauses for 8 s.
    if (m_fFanTime > 0.1f) {
        m_fFanTime = 0.0f;
        const Vector2 from = GetPos() + Vector2{-39.0f, 30.0f};
        FireVolley(m_pWorld, 5, [&](int i) {
            return BulletSpec{BL_ENBULLET4C, m_nLayer, from, kFanHeadings[i], 200.0f, 0.0f, 100.0f};
        });
        m_nFanShots += 5;
    }
    if (m_nFanShots >= kFanBullets) {
        m_nFanShots = 0;
        m_fFanTime = 0.0f;
        m_nFanMode = 1;
    }
}

// The heading is taken once, so the boss flies straight at where the hero was and does not follow
// him during the leg. Separate statements also fix the order of the random draws.
void Boss01::Chase() {
    SetSpeed(RandomFloat(40.0f, 60.0f));
    SetAccel(RandomFloat(20.0f, 30.0f));
    SetAngle(HeadingToHero(*this));
}

void Boss01::StepState() {
    switch (m_nState) {
    case 0: { // in from above
        const Boss01Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
        ApplyStats(*this, s.body);
        m_GunA.ResetHP(s.gunA);
        m_GunB.ResetHP(s.gunB);
        m_Launcher.ResetHP(s.launcher);
        SetSpeed(40.0f);
        SetAngle(180.0f);
        m_nFacing = 1;
        Rect r;
        GetRect(r);
        // Starts half its height above the screen. The x of 520 is inside the 540 limit of state
        // 1, so the way in is not turned to the left.
        SetPos(Vector2{520.0f, -static_cast<float>(r.GetHeight()) / 2.0f});
        m_fStateTime = 0.0f;
        m_fStateDuration = 4.0f;
        SetState(1);
        return;
    }
    case 1: { // on its way, turned back at the edges
        if (m_fStateTime >= m_fStateDuration) {
            m_fStateTime = 0.0f;
            m_fStateDuration = RandomFloat(1.5f, 3.0f);
            SetState(RandomRange(2, 3));
        }
        const Vector2 p = GetPos();
        if (p.y < 0.0f)
            SetAngle(180.0f);
        else if (p.y > 380.0f)
            SetAngle(0.0f);
        // The sideways test comes last and wins in a corner: at (50, -10) the heading becomes 180
        // and then 90. Only the heading changes; the position is not clamped.
        if (p.x < 100.0f)
            SetAngle(90.0f);
        else if (p.x > 540.0f)
            SetAngle(270.0f);
        return;
    }
    case 2: { // up or down, or after the hero
        // Drawn even when the chase ignores it; moving the draw into the branch would change the
        // random numbers that follow.
        const int r = RandomRange(1, 2);
        if (AllPartsAlive()) {
            Chase();
        } else {
            // The acceleration keeps its value.
            SetSpeed(RandomFloat(40.0f, 60.0f));
            SetAngle(r == 1 ? 180.0f : 0.0f);
        }
        m_fStateDuration = RandomFloat(1.5f, 3.0f);
        SetState(1);
        return;
    }
    case 3: { // across, or after the hero
        const int r = RandomRange(1, 3);
        // With a part lost, 1 goes right, 2 goes left and 3 still chases.
        if (AllPartsAlive() || r == 3) {
            Chase();
        } else {
            SetSpeed(RandomFloat(40.0f, 60.0f));
            SetAccel(RandomFloat(10.0f, 20.0f));
            SetAngle(r == 1 ? 90.0f : 270.0f);
        }
        m_fStateDuration = RandomFloat(1.5f, 3.0f);
        SetState(1);
        return;
    }
    default:
        return;
    }
}
