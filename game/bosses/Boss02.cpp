/*
 * Runs a boss as a chain of numbered states. In each frame UpdateBehavior calls either Enter,
 * which sets the motion, action and timers of a new state, or Run, which advances the timers,
 * fires and picks the next state. State 1 is the hub and draws an attack: 3 leads through 4 and 5,
 * 7 through 8, 9, 10 and 11, while 6 and 12 stand alone. All of them end in state 2, a move up or
 * down that returns to the hub. The facing set by one state steers the runs and the fan of later
 * ones.
 */
#include "game/bosses/Boss02.h"

#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

namespace {

constexpr EnStats kEasy{15000, 1500, 725};
constexpr EnStats kHard{50000, 5000, 2500};

// The volleys of the animated attacks leave this far into their action.
constexpr float kVolleyAt = 0.42f;
const Vector2 kScreenCentre{320.0f, 240.0f};
// The dash to the middle covers three quarters of the way at 500 px/s.
constexpr float kDashSpeed = 500.0f;
// 0.75 / 500 is 0.0015 s per pixel: from 200 px away the dash lasts 0.3 s and covers 150 px.
constexpr float kDashSecondsPerPixel = 0.75f / kDashSpeed;

} // namespace

Boss02::Boss02(PlayWorld* world, int difficulty, int pattern)
    : Boss(world, SHIP_BOSS02, difficulty, pattern) {}

Boss02::~Boss02() = default;

int Boss02::UpdateBehavior(float dt) {
    // The frame that enters a state does not count its dt, so the timers start from zero in the
    // next frame.
    if (EnterState())
        Enter(m_nState);
    else
        Run(m_nState, dt);
    return 1;
}

// Ties the length of the state to the length of its action, so Run leaves the state when the
// animation has played through.
void Boss02::HaltForAction(int action) {
    Halt();
    m_fStateTime = 0.0f;
    m_fStateDuration = GetActionLength(action);
    SetAction(action);
}

void Boss02::FireMissileRing(int count, float spacing, float speed, float turnRate) {
    const Vector2 p = GetPos();
    const Volley missiles = FireVolley(m_pWorld, count, [&](int i) {
        return BulletSpec{BL_ENMISSILE5, m_nLayer, p,    spacing * static_cast<float>(i),
                          speed,         0.0f,     20.0f};
    });
    // The turn rate is set on the bullets FireVolley returns, so the missiles leave on straight
    // spokes and curve from there.
    SetTurnRate(missiles, turnRate);
}

void Boss02::Enter(int state) {
    switch (state) {
    case 0: // in from the right
        ApplyBossStats(*this, kEasy, kHard);
        m_nFacing = 1;
        SetPos(Vector2{640.0f, 144.0f});
        // 50 px/s for 1.3 s brings it about 65 px in, to x near 575.
        SetMotion(50.0f, 270.0f, 0.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = 1.3f;
        return;
    case 1: // a short halt before the next attack
        Halt();
        SetAngle(270.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(0.2f, 0.5f);
        m_nAnimAction = 0;
        return;
    case 2: { // up or down
        const float speed = RandomFloat(100.0f, 200.0f);
        const float heading = Random(1) == 1 ? 0.0f : 180.0f;
        SetMotion(speed, heading, 0.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = RandomFloat(0.5f, 1.0f);
        return;
    }
    case 3: // winding up the ring of missiles
        HaltForAction(1);
        return;
    case 4: // the run across, spraying bubbles
        // The run follows the current facing and covers about 400 * 1.2 = 480 px.
        SetMotion(400.0f, ForwardHeading(), 0.0f);
        m_fStateTime = 0.0f;
        m_fStateDuration = 1.2f;
        SetAction(2);
        m_fShotTime = 0.0f;
        return;
    case 5: // turning round
        HaltForAction(3);
        return;
    case 6: // the star of missiles
        HaltForAction(4);
        // Arms the single volley that Run fires partway through the action.
        m_bFire = 1;
        return;
    case 7: { // the dash toward the middle
        float length = 0.0f;
        float heading = 0.0f;
        VectorToPolar(kScreenCentre - GetPos(), length, heading);
        SetMotion(kDashSpeed, heading, 0.0f);
        m_fStateTime = 0.0f;
        // At the exact centre the length is 0, and the dash ends in the first Run with a positive
        // dt.
        m_fStateDuration = length * kDashSecondsPerPixel;
        m_nAnimAction = 0;
        return;
    }
    case 8: // brakes
        Halt();
        m_fStateTime = 0.0f;
        m_fStateDuration = 0.2f;
        SetAction(5);
        return;
    // No motion is set here or in state 10; both rely on the halt made in state 8.
    case 9: // rings of bolts
        m_fStateTime = 0.0f;
        m_fStateDuration = 4.0f;
        SetAction(6);
        m_fShotTime = 0.0f;
        return;
    case 10: // winding down
        m_fStateTime = 0.0f;
        m_fStateDuration = GetActionLength(7);
        SetAction(7);
        return;
    // No duration is set, because this run ends at an x limit and not by time.
    case 11: // the run to an edge, either way
        m_nFacing = static_cast<int>(Random(1)) + 1;
        SetMotion(300.0f, ForwardHeading(), 0.0f);
        m_nAnimAction = 0;
        return;
    case 12: // the fan of bubbles
        HaltForAction(8);
        m_bFire = 1;
        return;
    default:
        return;
    }
}

void Boss02::Run(int state, float dt) {
    // Scales bullet speeds only; turn rates and the boss's own motion stay as they are.
    const float f = m_fBulletSpeedScale;
    m_fAnimTime += dt;
    m_fStateTime += dt;
    // Only states 4 and 9 use this timer, and Enter clears it for both, so no time carries over
    // from one to the other.
    if (state == 4 || state == 9) m_fShotTime += dt;
    const bool over = m_fStateTime > m_fStateDuration;
    switch (state) {
    case 0:
        if (over) SetState(1);
        return;
    case 1:
        if (over) {
            // Random includes its upper bound, so Random(4) must stay one below the number of
            // entries. Drawing 1 prolongs the halt.
            constexpr int kNext[] = {3, 6, 7, 12, 1};
            SetState(kNext[Random(4)]);
        }
        return;
    case 2: {
        const float y = GetY();
        if (y < 0.0f)
            SetAngle(180.0f);
        else if (y > 320.0f)
            SetAngle(0.0f);
        if (over) SetState(1);
        return;
    }
    case 3:
        if (over) {
            // Difficulty 1 gives headings 0, 90, 180 and 270; at 2, the second four missiles
            // repeat those headings.
            FireMissileRing(4 * m_nDifficulty, 90.0f, 150.0f * f, 100.0f);
            SetState(4);
        }
        return;
    case 4:
        // With the timer cleared after each volley, the 1.2 s run has room for two. At difficulty
        // 1 the headings are -40, -20, 0 and 20, whichever way the boss faces.
        if (m_fShotTime > 0.5f) {
            const Vector2 p = GetPos();
            FireVolley(m_pWorld, 4 * m_nDifficulty, [&](int i) {
                return BulletSpec{
                    BL_BUBBLEBULLET2, m_nLayer, p,      20.0f * static_cast<float>(i) - 40.0f,
                    100.0f * f,       180.0f,   150.0f, 0};
            });
            m_fShotTime = 0.0f;
        }
        if (over) SetState(5);
        return;
    case 5:
        if (over) {
            // The facing flips only once the turning action is over, so the next run goes back the
            // other way.
            m_nFacing = m_nFacing == 1 ? 2 : 1;
            SetState(2);
        }
        return;
    case 6:
        // The animation time stays past the mark for the rest of the action, so without the flag a
        // ring would leave in every frame. Testing this before the end of the state lets the
        // volley out even if one long frame passes both times.
        if (m_fAnimTime > kVolleyAt && m_bFire) {
            FireMissileRing(8 * m_nDifficulty, 45.0f, 300.0f * f, 180.0f);
            m_bFire = 0;
        }
        if (over) SetState(2);
        return;
    case 7:
        if (over) SetState(8);
        return;
    case 8:
        if (over) SetState(9);
        return;
    case 9:
        if (m_fShotTime > 0.4f) {
            // One base is drawn per volley, outside the lambda, so its bolts stay 45 degrees apart
            // while the whole group turns at random.
            const float base = RandomFloat(0.0f, 360.0f);
            const Vector2 p = GetPos();
            const Volley bolts = FireVolley(m_pWorld, 2 * m_nDifficulty, [&](int i) {
                return BulletSpec{BL_ENTHUNDER1, m_nLayer, p, base + 45.0f * static_cast<float>(i),
                                  300.0f * f};
            });
            for (Bullet* b : bolts) SetBolt(b, 0.0f, 50, 1.2f);
            m_fShotTime = 0.0f;
        }
        if (over) SetState(10);
        return;
    case 10:
        if (over) SetState(11);
        return;
    case 11: {
        const float x = GetX();
        // Reaching an edge leaves the boss facing back into the screen, ready for the next run.
        if (x < 55.0f) {
            m_nFacing = 2;
            SetState(2);
        } else if (x > 585.0f) {
            m_nFacing = 1;
            SetState(2);
        }
        return;
    }
    case 12:
        if (m_fAnimTime > kVolleyAt && m_bFire) {
            // At difficulty 1 the eight bubbles span 250 to 320 degrees when facing left and 0 to
            // 70 otherwise; at 2 the fan widens to 150 degrees from the same base.
            const float base = m_nFacing == 1 ? 250.0f : 0.0f;
            const Vector2 p = GetPos();
            FireVolley(m_pWorld, 8 * m_nDifficulty, [&](int i) {
                return BulletSpec{
                    BL_BUBBLEBULLET2, m_nLayer, p,      base + 10.0f * static_cast<float>(i),
                    300.0f * f,       180.0f,   300.0f, 0};
            });
            m_bFire = 0;
        }
        if (over) SetState(2);
        return;
    default:
        return;
    }
}
