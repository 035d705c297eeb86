/*
 * Raises a boss from below the floor, lets it fight while holding still, then sinks it among
 * flying stones, looping through states 1 to 4 after a first wait in 0. StepState turns the
 * weapons flag on in state 2; while it is set, UpdateBehavior steps the turrets and gun still
 * alive and times a barrage. The hero's direction is worked out at the top of each update and
 * shared by the gun and the barrage. Each destroyed part makes the barrage come sooner and
 * stronger.
 */
#include "game/bosses/Boss05.h"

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

// Body, laser turret, bubble turret and gun; score and money.
struct Boss05Stats {
    EnStats body;
    int laser;
    int bubble;
    int gun;
};
constexpr Boss05Stats kEasy{{12000, 3400, 1700}, 7000, 7000, 8000};
constexpr Boss05Stats kHard{{20000, 5300, 2650}, 20000, 20000, 15000};

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
// Out of sight below the floor, and the depth it fights at.
constexpr float kDeep = GetPlayfieldBottom() + 300.0f;
constexpr float kRisen = GetPlayfieldBottom() + 15.0f;

// The gun fires for one second of its cycle, then follows the hero without firing.
constexpr float kFireSeconds = 1.0f;
constexpr float kCycleSeconds = 1.6f;

} // namespace

Boss05::Boss05(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS05, difficulty, pattern) {
    m_LaserTurret.Init(SHIP_BOSS05GUN01, world, this, Vector2{-31.0f, -124.0f}, 0.3f, 1.0f);
    m_BubbleTurret.Init(SHIP_BOSS05GUN02, world, this, Vector2{1.0f, -72.0f}, 0.2f, 1.0f);
    m_Gun.Init(SHIP_BOSS05GUN03, world, this, Vector2{30.0f, -58.0f}, 0.0f, 0.0f);
    SetParts({&m_LaserTurret, &m_BubbleTurret, &m_Gun}, {&m_LaserTurret, &m_BubbleTurret, &m_Gun});
}

Boss05::~Boss05() = default;

// Runs from 0 to 3 and feeds the barrage's wait, its speeds, some turn rates and its number of
// bubbles.
int Boss05::DeadParts() const {
    return (m_LaserTurret.IsAlive() ? 0 : 1) + (m_BubbleTurret.IsAlive() ? 0 : 1) +
           (m_Gun.IsAlive() ? 0 : 1);
}

int Boss05::UpdateBehavior(float dt) {
    m_fHeroDir = NormalizeAngle(HeadingToHero(*this));
    if (m_bWeaponsOn) {
        if (m_LaserTurret.IsAlive()) StepLaserTurret(dt);
        if (m_BubbleTurret.IsAlive()) StepBubbleTurret(dt);
        if (m_Gun.IsAlive()) StepGun(dt);
    }
    // Runs after the weapons, so a change of the flag reaches the turrets and gun on the next
    // update but the barrage timer at once. The weapon timers are not cleared while the flag is
    // off; they stop and later go on from where they were.
    StepState(dt);
    m_fAnimTime += dt;
    if (m_bWeaponsOn) {
        m_fBarrageTime += dt;
        const float d = static_cast<float>(m_nDifficulty);
        // With three parts gone, difficulty 1 waits 4 - 0.7 x 3 = 1.9 s and difficulty 2 waits 4 -
        // 1.0 x 3 = 1 s; with none gone both wait 4 s.
        const float wait = 4.0f - (0.7f + 0.3f * (d - 1.0f)) * static_cast<float>(DeadParts());
        if (m_fBarrageTime > wait) {
            FireBarrage();
            m_fBarrageTime = 0.0f;
        }
    }
    return 1;
}

void Boss05::StepLaserTurret(float dt) {
    m_fLaserTime += dt;
    Vector2 hero;
    GetTargetPos(hero);
    const Vector2 turret = m_LaserTurret.GetPos();
    const float dy = turret.y - hero.y;
    // The timer runs on while the hero is out of the band: the beam comes as he enters it.
    if (m_fLaserTime <= 2.5f || dy <= -100.0f || dy >= 100.0f) return;
    // With Dir() at 1 the heading is 180 + 90 = 270, to the left; at -1 it is 90, to the right,
    // and the muzzle offset changes sides with it.
    const float dir = Dir();
    Bullet* beam = FireBullet(BL_ENLASER3, m_nLayer, turret + Vector2{-40.0f * dir, -13.0f},
                              180.0f + 90.0f * dir, 700.0f, 0.0f, 100.0f, 1, 1);
    SetLaserLength(beam, 400.0f);
    m_fLaserTime = 0.0f;
}

void Boss05::StepBubbleTurret(float dt) {
    m_fBubbleTime += dt;
    if (m_fBubbleTime <= 1.5f) return;
    const float dir = Dir();
    const Vector2 from = m_BubbleTurret.GetPos() + Vector2{-30.0f * dir, 0.0f};
    const float heading = 180.0f + 90.0f * dir;
    if (Random(5) == 0) {
        FireBullet(BL_ENBULLET3C, m_nLayer, from, heading, 500.0f, 0.0f, 100.0f, 1, 1);
    } else {
        // One call's values, drawn from its last argument back.
        const float accel = RandomFloat(20.0f, 70.0f);
        const float speed = RandomFloat(120.0f, 170.0f);
        // This acceleration keeps a fixed direction instead of following the heading. Facing left,
        // the bubble flies at 270 and is pulled toward 180 - 135 = 45, so it slows, rises and
        // drifts back.
        FireBullet(BL_ENBULLET3C, m_nLayer, from, heading, speed, 180.0f - 135.0f * dir, accel, 0,
                   1);
    }
    m_fBubbleTime = 0.0f;
}

void Boss05::StepGun(float dt) {
    m_fGunShotTime += dt;
    m_fGunCycleTime += dt;
    // The window follows the hero only between bursts; the sweep runs on all the time.
    if (m_fGunCycleTime > kFireSeconds)
        SetSweepWindow(m_fSweepLow, m_fSweepHigh, m_fHeroDir, 45.0f);
    float& a = m_Gun.m_fAngle;
    SweepStep(a, m_bSweepDown, m_fSweepLow, m_fSweepHigh, 20.0f, 200.0f, dt);
    // Plain numbers: in a window past 360 only the part from its lower edge up fires.
    if (m_fGunShotTime > 0.03f && m_fGunCycleTime < kFireSeconds && m_fSweepLow < a &&
        a < m_fSweepHigh) {
        FireBullet(BL_ENBULLET1A, m_nLayer, MoveByAngle(m_Gun.GetPos(), a, 60.0f), a, 400.0f, 0.0f,
                   30.0f, 1, 1);
        m_fGunShotTime = 0.0f;
    }
    // Starting again here leaves the last window in force for the next second of fire, so a hero
    // who moves away during the burst is not followed.
    if (m_fGunCycleTime > kCycleSeconds) m_fGunCycleTime = 0.0f;
}

void Boss05::FireBarrage() {
    const Vector2 p = GetPos();
    const float dir = Dir();
    const int d = m_nDifficulty;
    const float df = static_cast<float>(d);
    const int dead = DeadParts();
    const float deadf = static_cast<float>(dead);
    // Mirrors x with the facing: when the boss faces left, a positive x lies to its right, behind
    // the direction of fire.
    const auto at = [&](float x, float y) { return p + Vector2{x * dir, y}; };
    const float side = 180.0f + 90.0f * dir;
    // Makes d + 2 rounds of three missiles, 9 on difficulty 1 and 12 on difficulty 2. Each round
    // adds 50 to the acceleration, so missiles leaving the same point at the same speed draw
    // apart. Within the loop only the first missile sounds.
    for (int i = 0; i <= d + 1; ++i) {
        const float fi = static_cast<float>(i);
        Bullet* low =
            FireBullet(BL_ENMISSILE7, m_nLayer, at(35.0f, -40.0f), side,
                       df * (60.0f + 80.0f * deadf), 0.0f, 30.0f + 50.0f * fi, 1, i == 0 ? 1 : 0);
        SetTurnRate(low, 50.0f);
        Bullet* middle = FireBullet(BL_ENMISSILE7, m_nLayer, at(55.0f, -120.0f), side,
                                    df * (100.0f + 90.0f * deadf), 0.0f, 10.0f + 50.0f * fi, 1, 0);
        SetTurnRate(middle, RandomFloat(30.0f, 140.0f));
        Bullet* high =
            FireBullet(BL_ENMISSILE7, m_nLayer, at(45.0f, -180.0f), 180.0f + 120.0f * dir,
                       df * (50.0f + 100.0f * deadf), 0.0f, 40.0f + 50.0f * fi, 1, 0);
        SetTurnRate(high, 30.0f + 10.0f * deadf);
    }
    if (Random(2) == 0) {
        Bullet* big = FireBullet(BL_ENMISSILE3, m_nLayer, at(40.0f, -220.0f), 180.0f + 155.0f * dir,
                                 500.0f + 70.0f * deadf, 0.0f, 80.0f, 1, 1);
        SetTurnRate(big, 170.0f);
    } else {
        const Vector2 from = at(40.0f, -180.0f);
        // One bubble with every part alive, seven with none. Facing left, k = 0 leaves at 305 and
        // is pulled toward 95, while k = 2 leaves at 325 and is pulled toward 75.
        FireVolley(m_pWorld, 2 * dead + 1, [&](int k) {
            // One call's values, drawn from its last argument back.
            const float accel = RandomFloat(5.0f, 20.0f);
            const float speed = RandomFloat(10.0f, 80.0f);
            return BulletSpec{BL_ENBULLET4B, m_nLayer,
                              from,          180.0f + static_cast<float>(125 + 10 * k) * dir,
                              speed,         180.0f - static_cast<float>(85 + 10 * k) * dir,
                              accel,         0};
        });
    }
    if (d <= 1) return;
    // Four beams at the hero; only the last one sounds.
    const float lift = 50.0f * (df + 2.0f);
    struct LaserShot {
        int type;
        Vector2 at;
        float sign, spread; // the hero's direction + sign x R(0, spread)
        float speed, accel, length;
    };
    const LaserShot kBeams[] = {
        {BL_ENLASER3, {35.0f, -40.0f}, 1.0f, 20.0f, 300.0f, lift + 30.0f, 200.0f},
        {BL_ENLASER1, {55.0f, -120.0f}, 1.0f, 30.0f, 350.0f, lift + 10.0f, 300.0f},
        {BL_ENLASER2, {45.0f, -180.0f}, -1.0f, 20.0f, 400.0f, lift + 40.0f, 200.0f},
        {BL_ENLASER4, {40.0f, -220.0f}, -1.0f, 30.0f, 320.0f, 80.0f, 300.0f},
    };
    for (int k = 0; k < 4; ++k) {
        const LaserShot& s = kBeams[k];
        // The first two beams stray only to larger headings and the last two only to smaller ones:
        // with the hero at 270, the first leaves between 270 and 290 and the last between 240 and
        // 270.
        const float heading = m_fHeroDir + s.sign * RandomFloat(0.0f, s.spread);
        Bullet* beam = FireBullet(s.type, m_nLayer, at(s.at.x, s.at.y), heading, s.speed, 0.0f,
                                  s.accel, 1, k == 3 ? 1 : 0);
        SetLaserLength(beam, s.length);
    }
}

void Boss05::ThrowStone() {
    const float r = RandomFloat(-100.0f, 100.0f);
    // Stones from the left of the boss lean right and those from its right lean left, so their
    // paths cross above it: r = -100 gives 5, r just below 0 nearly 45, r = 0 gives 315 and r =
    // 100 gives 355.
    const float heading = r < 0.0f ? 0.4f * r + 45.0f : 0.4f * r + 315.0f;
    // One call's values, drawn from its last argument back.
    const float accel = RandomFloat(20.0f, 70.0f);
    const float speed = RandomFloat(100.0f, 300.0f);
    const int type = BL_STONE1 + static_cast<int>(Random(2));
    // The pull is straight down and does not follow the heading, so it acts as gravity: the stone
    // flies up, slows and falls back.
    FireBullet(type, m_nLayer, Vector2{GetX() + r, GetPlayfieldBottom()}, heading, speed, 180.0f,
               accel, 0, 1);
}

void Boss05::DropStones() {
    // These start above the top edge and set off within 5 degrees of straight down, while a pull
    // drawn between 135 and 225 bends each path its own way.
    FireVolley(m_pWorld, 20, [&](int) {
        // One call's values, drawn from its last argument back.
        const float accel = RandomFloat(5.0f, 20.0f);
        const float accelAngle = 225.0f - RandomFloat(0.0f, 90.0f);
        const float speed = RandomFloat(10.0f, 120.0f);
        const float heading = 185.0f - RandomFloat(0.0f, 10.0f);
        const float x = RandomFloat(-20.0f, 660.0f);
        const int type = BL_STONE1 + static_cast<int>(Random(2));
        return BulletSpec{type, m_nLayer, Vector2{x, -30.0f}, heading, speed, accelAngle, accel, 0};
    });
}

void Boss05::StepState(float dt) {
    switch (m_nState) {
    case 0: // waiting below the floor
        // State 0 alone asks EnterState. The others rely on the state before them to zero the
        // timer and draw the duration, so a new state needs the same preparation from whatever
        // leads to it.
        if (EnterState()) {
            const Boss05Stats& s = m_nDifficulty == 1 ? kEasy : kHard;
            ApplyStats(*this, s.body);
            m_LaserTurret.ResetHP(s.laser);
            m_BubbleTurret.ResetHP(s.bubble);
            m_Gun.ResetHP(s.gun);
            m_nFacing = 1;
            SetPos(Vector2{kScreenW - 100.0f, kDeep});
            Halt();
            m_fStateTime = 0.0f;
            m_fStateDuration = 0.2f;
            return;
        }
        m_fStateTime += dt;
        if (m_fStateTime > m_fStateDuration) SetState(1);
        return;
    case 1: // rising
        if (GetY() > kRisen) {
            // Set every frame, so its acceleration never builds up.
            SetMotion(50.0f, 0.0f, 10.0f);
            return;
        }
        SetSpeed(0.0f);
        SetAccel(0.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(10.0f, 40.0f);
        SetState(2);
        return;
    case 2: // holding still and fighting
        m_fStateTime += dt;
        SetSpeed(0.0f);
        SetAccel(0.0f);
        if (m_fStateTime < m_fStateDuration) {
            m_bWeaponsOn = 1;
            return;
        }
        m_bWeaponsOn = 0;
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(10.0f, 40.0f);
        SetState(3);
        return;
    case 3: // sinking, throwing up stones
        // The way down is 285 px, near 5.7 s at about 50 px/s. Depth and not time ends this state,
        // which leaves the timer free to space the stones.
        if (GetY() < kDeep) {
            SetMotion(50.0f, 180.0f, 10.0f);
            SetAccelAngle(180.0f);
            m_fStateTime += dt;
            if (m_fStateTime > 0.03f) {
                m_fStateTime = 0.0f;
                ThrowStone();
            }
            return;
        }
        SetSpeed(0.0f);
        SetAccel(0.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(0.0f, 2.0f);
        SetState(4);
        // Called on the one frame that leaves state 3, so each dive brings a single fall of
        // twenty.
        DropStones();
        return;
    case 4: // below, perhaps moving to the other side
        m_fStateTime += dt;
        if (m_fStateTime <= m_fStateDuration) return;
        // The side changes only here, below the floor, where the jump in x is out of sight.
        // Position and facing change together, so the boss looks inward from either side.
        if (Random(10) > 2) {
            if (GetX() > 400.0f) {
                m_nFacing = 2;
                SetX(100.0f);
            } else {
                m_nFacing = 1;
                SetX(kScreenW - 100.0f);
            }
        }
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(10.0f, 40.0f);
        SetState(1);
        return;
    default:
        return;
    }
}
