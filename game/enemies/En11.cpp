/*
 * Brings a floor crawler in, then cycles it through waiting, firing and crawling. Emerge() picks
 * the way in by difficulty: up to 2 it appears amid dust at a random x, above that it crawls in
 * from where its entry placed it. Each state's entry frame draws a new m_fLimit, and m_fAge
 * passing it ends the state. Waiting also asks for a position well inside the screen, so a crawler
 * near an edge holds its fire.
 */
#include "game/enemies/En11.h"

#include "engine/core/Random.h"
#include "game/effects/Spawners.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

#include <algorithm>

namespace {

constexpr EnStats kStats[3] = {{500, 50, 30}, {600, 60, 40}, {700, 70, 50}};

constexpr int kEmerging = 0;
constexpr int kWaiting = 1;
constexpr int kFiring = 2;
constexpr int kCrawling = 3;

constexpr int kActionBuried = 0;
constexpr int kActionFire = 1;
constexpr int kActionCrawl = 2;

// Still, without stopping: a speed of 0 would turn the heading up.
constexpr float kStill = 0.001f;
// It fires only this far inside the screen.
constexpr float kFireLeft = 60.0f;
constexpr float kFireRight = 590.0f;

} // namespace

En11::En11(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN11, difficulty, pattern) {}

int En11::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_FLOOR, side);
}

int En11::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_FLOOR);
}

void En11::Emerge() {
    ApplyStatsByDifficulty(*this, kStats);
    // Difficulty 0 counts as 1 here: four small puffs of dust around the body. Difficulty 2 gets a
    // single larger one at its position.
    if (m_nDifficulty <= 1) {
        // The range lies within the firing limits of 60 and 590, so a buried crawler need not move
        // first to be allowed to fire.
        SetX(RandomFloat(60.0f, 540.0f));
        const Vector2 p = GetPos();
        for (const Vector2 d : {Vector2{-15.0f, -15.0f}, Vector2{-15.0f, 0.0f},
                                Vector2{15.0f, -15.0f}, Vector2{15.0f, 0.0f}})
            if (m_pWorld) AddDust(*m_pWorld, 12, p + d, 15, 1.0f);
        m_nAnimAction = kActionBuried;
        SetSpeed(kStill);
        m_fLimit = static_cast<float>(m_nFacing == 1 ? RandomRange(1, 2) : RandomRange(3, 4));
    } else if (m_nDifficulty == 2) {
        SetX(RandomFloat(60.0f, 540.0f));
        if (m_pWorld) AddDust(*m_pWorld, 12, GetPos(), 60, 1.0f);
        m_nAnimAction = kActionBuried;
        SetSpeed(kStill);
        if (m_nFacing == 1) {
            SetAngle(270.0f);
            m_fLimit = static_cast<float>(RandomRange(1, 2));
        } else {
            m_fLimit = static_cast<float>(RandomRange(3, 4));
        }
    } else {
        // The x is left alone here, so this crawler may still be outside the firing limits when
        // its wait begins.
        m_nAnimAction = kActionCrawl;
        SetSpeed(SpeedRel(RandomFloat(10.0f, 30.0f)));
        m_fLimit = static_cast<float>(RandomRange(5, 6));
    }
    m_fAnimTime = 0.0f;
}

void En11::FireSpread() {
    // Relies on the three bullet types being numbered in a row from BL_ENBULLET1A: difficulty 2
    // gives the one after it. The clamp keeps other difficulties from reaching past the three.
    const int type = BL_ENBULLET1A + std::clamp(m_nDifficulty, 1, 3) - 1;
    const float h = RandomFloat(45.0f, -45.0f);
    const Vector2 from = GetPos() + Vector2{0.0f, -30.0f};
    const float speed = GetSpeed() + 100.0f;
    const float accel = GetAccel() + 10.0f;
    FireVolley(m_pWorld, 3, [&](int i) {
        BulletSpec s;
        s.m_nType = type;
        s.m_nLayer = m_nLayer;
        s.m_vPos = from;
        // The fan is centered on h: an h of 10 gives -5, 10 and 25.
        s.m_fHeading = h - 15.0f + 15.0f * static_cast<float>(i);
        s.m_fSpeed = speed;
        // Each bullet accelerates along its own heading, so the three paths stay straight and keep
        // spreading.
        s.m_fAccelAngle = s.m_fHeading;
        s.m_fAccel = accel;
        return s;
    });
}

int En11::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kEmerging:
        if (EnterState()) {
            Emerge();
            break;
        }
        m_fAnimTime += dt;
        SetAccel(5.0f);
        if (m_fAge > m_fLimit) SetState(kWaiting);
        if (m_fAnimTime > 5.0f) m_nAnimAction = kActionCrawl;
        break;
    case kWaiting:
        if (EnterState()) {
            SetSpeed(kStill);
            m_fLimit = RandomFloat(1.0f, 2.0f);
            break;
        }
        // Tested every frame, so when the time is up outside the limits the crawler stays in this
        // state and fires as soon as its x allows. The limits themselves are excluded.
        if (m_fAge > m_fLimit && GetX() > kFireLeft && GetX() < kFireRight) SetState(kFiring);
        break;
    case kFiring:
        if (EnterState()) {
            // The waits that follow are measured from the shot.
            m_fAge = 0.0f;
            m_fLimit = static_cast<float>(RandomRange(3, 4));
            FireSpread();
            m_fAnimTime = 0.0f;
            m_nAnimAction = kActionFire;
            break;
        }
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(kCrawling);
        // Changes the picture only; the state lasts until the age limit, so the crawl action can
        // show before the crawl begins.
        if (m_fAnimTime > GetActionLength(kActionFire)) m_nAnimAction = kActionCrawl;
        break;
    case kCrawling:
        if (EnterState()) {
            SetSpeed(70.0f);
            m_fLimit = static_cast<float>(RandomRange(8, 15));
            m_fAnimTime = 0.0f;
            m_nAnimAction = kActionCrawl;
            break;
        }
        // Set after the entry frame, this works against the 70 it started with, so the crawl loses
        // speed as it goes.
        SetAccel(-2.0f);
        m_fAnimTime += dt;
        if (m_fAge > m_fLimit) SetState(kWaiting);
        break;
    default:
        break;
    }
    return 1;
}
