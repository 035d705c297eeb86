/*
 * Each frame runs one handler chosen by state and pattern: state 0 is the approach, by sinking or
 * by flying, and state 1 is the post. Both approaches end in SetState(1), and the post sets state
 * 1 again after each torpedo, so nothing here leads back to the approach. The first call in a
 * state only sets up motion, a random limit and the armed flag; later calls count the state timer
 * against that limit.
 */
#include "game/enemies/En12.h"

#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"
#include "game/world/Playfield.h"

#include <algorithm>

namespace {

constexpr EnStats kSinkingStats[3] = {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}};
constexpr EnStats kFlyingStats[3] = {{300, 30, 15}, {400, 40, 20}, {500, 50, 25}};
// The two posts, 80 pixels in from either edge.
constexpr float kPostLeft = 80.0f;
constexpr float kPostRight = static_cast<float>(kPlayScreenWidth) - 80.0f;

} // namespace

En12::En12(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN12, difficulty, pattern) {}

// State 1 is tested first because the post is the same for every pattern.
int En12::UpdateBehavior(float dt) {
    if (m_nState == 1)
        UpdatePost(dt);
    else if (m_nState == 0 && m_nPattern == 1)
        UpdateSinking(dt);
    else if (m_nState == 0)
        UpdateFlying(dt);
    return 1;
}

// Straight ahead from the bow, given the boat's facing when it is a torpedo.
void En12::Shoot(int type, float speed) {
    // y grows downward, so the shot starts 15 pixels above the boat's position.
    Bullet* b = FireBullet(type, m_nLayer, GetPos() + Vector2{0.0f, -15.0f}, ForwardHeading(),
                           speed * m_fBulletSpeedScale, 0.0f, 0.0f, 1, 1);
    SetTorpedoFacing(b, m_nFacing);
}

void En12::UpdateSinking(float dt) {
    if (EnterState()) {
        ApplyStatsByDifficulty(*this, kSinkingStats);
        const int right = static_cast<int>(Random(1));
        // Facing 1 is left, so a boat at the right post looks left, back into the screen.
        m_nFacing = right ? 1 : 2;
        SetX(right ? kPostRight : kPostLeft);
        SetY(0.0f);
        SetSpeed(RandomFloat(50.0f, 150.0f));
        SetAngle(180.0f);
        SetAccel(30.0f);
        SetAccelAngle(180.0f);
        m_fLimit = RandomFloat(1.0f, 2.5f);
        m_bArmed = 1;
        return;
    }
    m_fAnimTime += dt;
    m_fStateTimer += dt;
    // Speed and acceleration keep pulling it down until the post stops them, so the depth is
    // capped again each frame, 50 pixels above the bottom.
    SetY(std::min(GetY(), GetPlayfieldBottom() - 50.0f));
    if (m_fStateTimer <= m_fLimit) return;
    if (m_bArmed) {
        Shoot(BL_ENBULLET4C, 150.0f);
        m_bArmed = 0;
    }
    SetState(1);
}

void En12::UpdateFlying(float dt) {
    if (EnterState()) {
        ApplyStatsByDifficulty(*this, kFlyingStats);
        SetY(RandomFloat(50.0f, 370.0f));
        SetSpeed(RandomFloat(150.0f, 250.0f));
        SetAngle(ForwardHeading());
        SetAccelAngle(ForwardHeading());
        SetAccel(30.0f);
        m_fLimit = RandomFloat(1.0f, 1.5f);
        m_bArmed = 1;
        return;
    }
    m_fAnimTime += dt;
    m_fStateTimer += dt;
    if (m_bArmed && m_fStateTimer > m_fLimit) {
        Shoot(BL_ENBULLET4C, 400.0f);
        m_bArmed = 0;
    }
    if (m_bArmed) return; // it flies on until it has fired
    // This runs on the frame of the shot too. It looks at position alone, not at the direction of
    // travel, and puts a boat already past a post back onto it.
    if (GetX() > kPostRight) {
        m_nFacing = 1;
        SetX(kPostRight);
        SetState(1);
    } else if (GetX() < kPostLeft) {
        m_nFacing = 2;
        SetX(kPostLeft);
        SetState(1);
    }
}

void En12::UpdatePost(float dt) {
    if (EnterState()) {
        SetSpeed(0.0f);
        SetAngle(0.0f);
        SetAccel(0.0f);
        SetAccelAngle(0.0f);
        // The timer still holds the approach's time or the last wait's; without this the new wait
        // would end early.
        m_fStateTimer = 0.0f;
        m_fLimit = RandomFloat(1.0f, 3.0f);
        m_bArmed = 1;
        return;
    }
    m_fAnimTime += dt;
    m_fStateTimer += dt;
    if (m_fAnimTime > GetActionLength(0)) m_nAnimAction = 0;
    if (m_fStateTimer <= m_fLimit) return;
    if (m_bArmed) Shoot(BL_TORPEDO3, 150.0f);
    m_bArmed = 0;
    m_nAnimAction = 0;
    m_fAnimTime = 0.0f;
    SetState(1); // the next torpedo after a new wait
}
