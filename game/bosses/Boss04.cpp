/*
 * Flies a boss through a fixed loop of states while its weapons run on countdowns of their own.
 * UpdateBehavior advances the action and circle clocks, StepState does a state's entry steps on
 * its first frame and its tests on later ones, and the weapon steps follow. Two circling states
 * lead to a lunge, then a patrol, then circling again. The gun's hit points set the pace: as they
 * fall, fans and torpedoes come faster and laser beams are added, and its loss replaces the
 * torpedo pairs with missile salvos.
 */
#include "game/bosses/Boss04.h"

#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/weapons/Bullet.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

#include <cmath>

namespace {

constexpr float kScreenW = static_cast<float>(kPlayScreenWidth);
constexpr float kScreenH = static_cast<float>(kPlayScreenHeight);
const Vector2 kHome{0.8f * kScreenW, 0.6f * kScreenH};

// Body and gun; score and money. Difficulties other than 1 and 2 set neither.
struct Boss04Stats {
    EnStats body;
    int gun;
};
constexpr Boss04Stats kStats[2] = {{{15000, 4000, 2000}, 5000}, {{30000, 8000, 4000}, 10000}};

// One clockwise turn of the circling every 3.6 s, from heading 0.
constexpr float kTurnSeconds = 3.6f;
constexpr float kDegreesPerSecond = 100.0f;
// A lap is counted where the heading passes this.
constexpr float kLapHeading = 270.0f;

// The laser emitters' beams: the offset from the body and the heading.
struct Beam {
    Vector2 offset;
    float heading;
};

} // namespace

Boss04::Boss04(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS04, difficulty, pattern), m_vHome(kHome) {
    m_Gun.Init(SHIP_BOSS04GUN01, world, this, Vector2{36.0f, -95.0f}, 0.0f, 0.0f);
    SetParts({&m_Gun}, {&m_Gun});
}

Boss04::~Boss04() = default;

int Boss04::UpdateBehavior(float dt) {
    if (Started()) {
        m_fAnimTime += dt;
        m_fCircleTime += dt;
    }
    StepState();
    if (m_Gun.IsAlive()) StepGun(dt);
    // Nothing fires while it comes in or lunges.
    if (m_nState != 0 && m_nState != 3) {
        // The countdowns stand still in those two states, but the action's time runs on, so beams
        // that fall due during the lunge come out once it is over.
        StepTorpedoes(dt);
        StepLaser(dt);
    }
    return 1;
}

void Boss04::Circle() {
    // At 4.5 s of circling, fmod leaves 0.9 s and the heading is 90. A full turn of 3.6 s makes
    // 360, so the wrap to 0 does not show.
    const float heading = std::fmod(m_fCircleTime, kTurnSeconds) * kDegreesPerSecond;
    // Counts on the one frame that crosses 270, first after 2.7 s and then every 3.6 s.
    if (m_fCircleHeading <= kLapHeading && heading > kLapHeading) ++m_nLaps;
    m_fCircleHeading = heading;
    SetAngle(heading);
}

void Boss04::StepState() {
    const Vector2 p = GetPos();
    // The entry frame returns before the second switch, so a state's end is first tested one frame
    // later.
    if (EnterState()) {
        switch (m_nState) {
        case 0: // in from beyond the right edge
            m_fAnimTime = 0.0f;
            m_fCircleTime = 0.0f;
            m_vHome = kHome;
            m_nLaps = 0;
            m_fGunCountdown = 1.25f;
            m_fTorpedoCountdown = 2.0f;
            if (m_nDifficulty == 1 || m_nDifficulty == 2) {
                const Boss04Stats& s = kStats[m_nDifficulty - 1];
                ApplyStats(*this, s.body);
                m_Gun.ResetHP(s.gun);
            }
            m_nFacing = 1;
            SetPos(Vector2{1.1f * kScreenW, 0.6f * kScreenH});
            SetMotion(90.0f, 270.0f, 0.0f);
            return;
        case 1: // circling, speeding up
            SetSpeed(50.0f);
            SetAccel(10.0f);
            // The lunge switches this off. With it on again, the 10 px/s^2 adds to the speed along
            // the turning heading instead of pulling one way.
            SetAccelFollowsHeading(1);
            m_fCircleTime = 0.0f;
            m_fCircleHeading = 0.0f; // the circling starts from heading 0
            m_fLaserCountdown = 2.0f;
            return;
        case 2: // circling at full speed; the circle time runs on
            SetSpeed(185.0f);
            SetAccel(0.0f);
            return;
        case 3: // the lunge: shot left, braked and swung back right
            // The leftward speed is about 996 px/s against a steady 1000 px/s^2 to the right, so
            // it stops after about 1 s and some 500 px, then takes about as long to come back.
            // Heading 275 also lifts it a little all the while.
            SetSpeed(1000.0f);
            SetAngle(275.0f);
            SetAccel(1000.0f);
            SetAccelAngle(90.0f);
            SetAccelFollowsHeading(0);
            return;
        case 4: // the patrol: up
            SetMotion(120.0f, 0.0f, 0.0f);
            return;
        case 5: // down
            SetMotion(120.0f, 180.0f, 0.0f);
            return;
        case 6: // and back up to the home line
            SetMotion(120.0f, 0.0f, 0.0f);
            return;
        default:
            return;
        }
    }
    switch (m_nState) {
    case 0:
        if (p.x <= m_vHome.x) {
            SetPos(m_vHome);
            SetState(1);
        }
        return;
    case 1:
        Circle();
        // Four laps take 2.7 + 3 x 3.6 = 13.5 s, and 50 + 10 x 13.5 = 185 is the speed state 2
        // sets, so the two states join smoothly. The circle's radius has grown from about 29 to
        // 106 px by then.
        if (m_nLaps > 3) {
            m_nLaps = 0;
            SetAccel(0.0f);
            SetState(2);
        }
        return;
    case 2:
        Circle();
        // Two more laps, ending as the heading passes 270, so the lunge starts out of leftward
        // flight.
        if (m_nLaps > 1) {
            m_nLaps = 0;
            SetSpeed(0.0f);
            SetState(3);
        }
        return;
    case 3: {
        const float heading = GetAngle();
        // The heading swings to the right once the acceleration has won. Without that test, a
        // lunge begun at or beyond the home line would end at once.
        if (heading > 10.0f && heading < 170.0f && p.x >= m_vHome.x) {
            SetX(m_vHome.x);
            SetState(4);
        }
        return;
    }
    case 4:
        if (p.y <= 0.25f * kScreenH) SetState(5);
        return;
    case 5:
        if (p.y >= 0.8f * kScreenH) SetState(6);
        return;
    case 6:
        if (p.y <= m_vHome.y) SetState(1);
        return;
    default:
        return;
    }
}

void Boss04::StepGun(float dt) {
    m_Gun.m_fAngle = 270.0f;
    if (m_nState == 0 || m_nState == 3) return;
    m_fGunCountdown -= dt;
    if (m_fGunCountdown > 0.0f) return;
    // Exactly half is not weak here, while StepLaser already picks two beams: of 5000 points, 2500
    // still gives the slow fan but action 2.
    const bool weak = m_Gun.GetHP() < Half();
    m_fGunCountdown = weak ? 1.0f : 1.25f;
    const float speed = weak ? 300.0f : 250.0f;
    const Vector2 from = m_Gun.GetPos();
    // Ten shots from 225 to 315, centred on 270.
    FireVolley(m_pWorld, 10, [&](int i) {
        return BulletSpec{BL_ENBULLET4A, m_nLayer, from, 225.0f + 10.0f * static_cast<float>(i),
                          speed,         0.0f,     20.0f};
    });
}

void Boss04::StepTorpedoes(float dt) {
    m_fTorpedoCountdown -= dt;
    // After the first torpedo of a pair this stays elapsed, so the next frames reach the gap
    // below; it is set again after the second.
    if (m_fTorpedoCountdown > 0.0f) return;
    const Vector2 tube = GetPos() + Vector2{50.0f, 10.0f};
    // If the gun is lost between the two torpedoes of a pair, the salvo goes out in place of the
    // second.
    if (!m_Gun.IsAlive()) {
        struct Homing {
            float heading, accel, turnRate;
        };
        constexpr Homing kSalvo[] = {
            {270.0f, 300.0f, 60.0f}, {240.0f, 360.0f, 75.0f}, {210.0f, 400.0f, 90.0f}};
        const Volley salvo = FireVolley(m_pWorld, 3, [&](int i) {
            return BulletSpec{BL_ENMISSILE5, m_nLayer, tube,           kSalvo[i].heading,
                              100.0f,        0.0f,     kSalvo[i].accel};
        });
        for (size_t i = 0; i < salvo.size(); ++i) SetTurnRate(salvo[i], kSalvo[i].turnRate);
        m_fTorpedoCountdown = 1.5f;
        return;
    }
    // A pair, its second torpedo after the gap; faster ones from a gun below half.
    const bool weak = m_Gun.GetHP() < Half();
    const int type = weak ? BL_TORPEDO3 : BL_TORPEDO1;
    const float accel = weak ? 50.0f : 40.0f;
    const float gap = weak ? 0.4f : 0.5f;
    if (m_nTorpedoShots == 0) {
        FireBullet(type, m_nLayer, tube, 270.0f, 70.0f, 0.0f, accel, 1, 1);
        m_fTorpedoGap = gap;
        m_nTorpedoShots = 1;
        return;
    }
    m_fTorpedoGap -= dt;
    if (m_fTorpedoGap > 0.0f) return;
    FireBullet(type, m_nLayer, tube, 270.0f, 70.0f, 0.0f, accel, 1, 1);
    m_fTorpedoCountdown = weak ? 1.8f : 2.0f;
    m_nTorpedoShots = 0;
    m_fTorpedoGap = gap;
}

void Boss04::StepLaser(float dt) {
    if (m_nAnimAction == 0) {
        m_fLaserCountdown -= dt;
        if (m_fLaserCountdown > 0.0f) return;
        if (!m_Gun.IsAlive())
            SetAction(3);
        else
            SetAction(m_Gun.GetHP() > Half() ? 1 : 2);
        return;
    }
    // The flag keeps the beams to one volley per action, since the time stays past 0.47 s until
    // the action ends.
    if (m_fAnimTime >= 0.47f && !m_bLaserFired) {
        FireBeams();
        m_bLaserFired = 1;
    }
    if (m_fAnimTime >= GetActionLength(m_nAnimAction)) {
        // Indexed by the action just finished; entry 0 is not read, because action 0 has returned
        // above.
        constexpr float kRest[] = {0.0f, 2.0f, 1.5f, 1.0f};
        m_fLaserCountdown = kRest[m_nAnimAction];
        SetAction(0);
        m_bLaserFired = 0;
    }
}

void Boss04::FireBeams() {
    const Vector2 p = GetPos();
    constexpr Beam kOne[] = {{{-170.0f, -140.0f}, 270.0f}};
    constexpr Beam kTwoStraight[] = {{{-130.0f, -165.0f}, 270.0f}, {{-130.0f, -120.0f}, 270.0f}};
    constexpr Beam kTwoSpread[] = {{{-130.0f, -155.0f}, 300.0f}, {{-130.0f, -130.0f}, 240.0f}};
    constexpr Beam kThreeStraight[] = {
        {{-200.0f, -120.0f}, 270.0f}, {{-200.0f, -90.0f}, 270.0f}, {{-200.0f, -50.0f}, 270.0f}};
    constexpr Beam kThreeSpread[] = {
        {{-200.0f, -120.0f}, 315.0f}, {{-200.0f, -90.0f}, 270.0f}, {{-200.0f, -50.0f}, 225.0f}};
    const Beam* beams = kOne;
    int count = 1;
    VolleySound sound = VOLLEY_SOUND_FIRST;
    float length = 250.0f;
    // The action picked at the start fixes the number of beams, even if the gun has been lost
    // since.
    if (m_nAnimAction == 2) {
        const bool straight = Random(99) < 55;
        beams = straight ? kTwoStraight : kTwoSpread;
        count = 2;
        sound = straight ? VOLLEY_SOUND_FIRST : VOLLEY_SOUND_NONE;
        length = 200.0f;
    } else if (m_nAnimAction == 3) {
        beams = Random(99) < 55 ? kThreeStraight : kThreeSpread;
        count = 3;
        length = 200.0f;
    }
    const Volley volley = FireVolley(
        m_pWorld, count,
        [&](int i) {
            return BulletSpec{BL_ENLASER3, m_nLayer, p + beams[i].offset, beams[i].heading, 400.0f,
                              0.0f,        50.0f};
        },
        sound);
    for (Bullet* b : volley) SetLaserLength(b, length);
}
