/*
 * The entry step draws depth, speed and the first wait, and the speed then carries the swimmer
 * across untouched. Later frames count the fire timer, throw a pair of bolts when it passes the
 * interval and draw the next wait. Weaving patterns also get their y anew each frame.
 */
#include "game/enemies/En13.h"

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStraightStats[3] = {{150, 15, 17}, {250, 25, 22}, {300, 30, 30}};
constexpr EnStats kWeavingStats[3] = {{150, 15, 7}, {250, 25, 12}, {300, 30, 15}};

constexpr float kBoltSpeed = 400.0f;
constexpr int kBoltEnergy = 50;

} // namespace

En13::En13(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN13, difficulty, pattern) {}

int En13::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_OPEN_WATER, side);
}

int En13::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_OPEN_WATER);
}

void En13::Enter() {
    const bool weaving = m_nPattern == 2 || m_nPattern == 3;
    ApplyStatsByDifficulty(*this, weaving ? kWeavingStats : kStraightStats);
    SetSpeed(SpeedRel(RandomFloat(30.0f, 60.0f)));
    SetAngle(ForwardHeading());
    SetAccelAngle(ForwardHeading());
    SetY(RandomFloat(50.0f, 370.0f));
    SetAccel(0.0f);
    m_fFireInterval = RandomFloat(2.0f, 4.0f);
    // Taken after SetY, so that the weave swings about the depth just drawn.
    if (weaving) m_vBase = GetPos();
}

void En13::ThrowBolts() {
    const Vector2 from = GetPos();
    const float speed = kBoltSpeed * m_fBulletSpeedScale;
    struct Bolt {
        float heading;
        int sound;
        float lifetime;
    };
    // Level ahead, then 30 degrees below the horizontal facing left, above it facing right.
    const Bolt bolts[2] = {{ForwardHeading(), 1, 1.0f}, {m_nFacing == 1 ? 240.0f : 60.0f, 0, 0.5f}};
    for (const Bolt& b : bolts) {
        // Turn rate 0: the bolts fly straight.
        SetBolt(FireBullet(BL_ENTHUNDER1, m_nLayer, from, b.heading, speed, b.heading, 0.0f, 1,
                           b.sound),
                0.0f, kBoltEnergy, b.lifetime);
    }
}

int En13::UpdateBehavior(float dt) {
    if (EnterState()) {
        Enter();
        return 1;
    }
    m_fAnimTime += dt;
    m_fFireTimer += dt;
    // Worked out from the base and the age rather than added up, so the weave cannot drift. One
    // swing takes 6 seconds: at age 1.5 the angle is 90 degrees and y is 60 pixels below the
    // middle.
    if (m_nPattern == 2 || m_nPattern == 3) SetY(m_vBase.y + 60.0f * SinDeg(60.0f * m_fAge));
    if (m_fFireTimer > m_fFireInterval) {
        ThrowBolts();
        m_fFireTimer = 0.0f;
        m_fFireInterval = RandomFloat(3.0f, 5.0f);
    }
    return 1;
}
