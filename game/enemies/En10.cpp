#include "game/enemies/En10.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

namespace {

constexpr EnStats kStats[3] = {{200, 10, 10}, {800, 50, 35}, {1000, 80, 55}};
constexpr int kDashAction = 1;
constexpr float kTorpedoSpacing = 0.1f;
constexpr float kDashActionEnd = 5.0f;
// Where the dart in ends: 5 pixels in from the right edge, or 10 in from the left.
constexpr float kLurkRight = static_cast<float>(kPlayScreenWidth) - 5.0f;
constexpr float kLurkLeft = 10.0f;

} // namespace

En10::En10(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN10, difficulty, pattern) {}

int En10::UpdateBehavior(float dt) {
    switch (m_nState) {
    case 0: // darting in
        if (EnterState()) {
            ApplyStatsByDifficulty(*this, kStats);
            SetSpeed(SpeedRel(RandomFloat(300.0f, 500.0f)));
            m_nAnimAction = 0;
            return 1;
        }
        m_fAnimTime += dt;
        // Each side stops once it has come in past its line, however far one frame carried it
        // (a line to be reached from the left is passed going right).
        if (m_nFacing == 1 ? GetX() <= kLurkRight : GetX() >= kLurkLeft) SetState(1);
        break;
    case 1: // lurking
        if (EnterState()) {
            SetSpeed(0.1f); // slow, not still: the heading is kept
            m_fLimit = RandomFloat(1.5f, 6.5f);
            m_nAnimAction = 0;
            return 1;
        }
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(Random(2) == 2 ? 4 : 2);
        break;
    case 2: // the dash starts
        if (EnterState()) {
            SetSpeed(1000.0f);
            m_fLimit = 0.1f;
            m_nAnimAction = kDashAction;
            return 1;
        }
        SetAccel(20.0f);
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(3);
        break;
    case 3: // dashing, with a torpedo on each entry at difficulty 3
        if (EnterState()) {
            if (m_nDifficulty == 3) {
                Bullet* b = FireBullet(BL_TORPEDO1, m_nLayer, GetPos() + Vector2{10.0f, 0.0f},
                                       GetAngle(), GetSpeed() + 300.0f, GetAccelAngle(),
                                       GetAccel() + 10.0f, 1, m_nFacing == 1 ? 1 : 0);
                SetTorpedoFacing(b, m_nFacing);
            }
            m_nAnimAction = 0;
            return 1;
        }
        m_fDashTimer += dt;
        m_fAnimTime += dt;
        if (m_fDashTimer > kTorpedoSpacing) {
            m_fDashTimer = 0.0f;
            SetState(3);
        }
        break;
    case 4: // cruising before the dash
        if (EnterState()) {
            SetSpeed(SpeedRel(RandomFloat(50.0f, 100.0f)));
            m_fLimit = m_nFacing == 1 ? static_cast<float>(RandomRange(3, 6))
                                      : static_cast<float>(RandomRange(4, 8));
            m_nAnimAction = 0;
            return 1;
        }
        AddY(5.0f * SinDeg(200.0f * m_fAge)); // per frame, whatever its length
        if (m_fAge > m_fLimit) SetState(2);
        m_fAnimTime += dt;
        break;
    default:
        return 1;
    }
    // Every frame after an entry frame: the dash action has long played out.
    if (m_fAnimTime > kDashActionEnd) m_nAnimAction = 0;
    return 1;
}
