/*
 * The first call sets the stats, depth and speed and launches nothing; each later call adds to the
 * fire timer, which triggers Launch.
 */
#include "game/enemies/En17.h"

#include "engine/core/Random.h"
#include "game/ships/EnStats.h"
#include "game/ships/Volley.h"
#include "game/world/BulletTypes.h"

namespace {

// The rows are equal, so these stats do not change with difficulty.
constexpr EnStats kStats[3] = {{800, 100, 160}, {800, 100, 160}, {800, 100, 160}};
constexpr float kLaunchInterval = 0.4f;

} // namespace

En17::En17(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN17, difficulty, pattern) {}

int En17::UpdateBehavior(float dt) {
    if (EnterState()) {
        ApplyStatsByDifficulty(*this, kStats);
        SetY(static_cast<float>(RandomRange(100, 200)));
        SetSpeed(SpeedRel(50.0f));
        SetAccel(0.0f);
        return 1;
    }
    m_fFireTimer += dt;
    if (m_fFireTimer > kLaunchInterval) {
        // Cleared rather than reduced by the interval, so a long frame still launches one missile
        // and the excess time is dropped.
        m_fFireTimer = 0.0f;
        Launch();
    }
    return 1;
}

void En17::Launch() {
    const Vector2 stern = FrontPoint(-40.0f, 8.0f);
    // The launch's values are drawn from its last argument back: speed, heading, then kind.
    const float speed = RandomFloat(50.0f, 300.0f);
    const float heading = static_cast<float>(Random(360));
    // This needs the missile kinds from 1 to 8 to have consecutive values.
    const int type = RandomRange(BL_ENMISSILE1, BL_ENMISSILE8);
    Bullet* b = FireBullet(type, m_nLayer, stern, heading, speed, 0.0f, 0.0f, 1, 1);
    SetTurnRate(b, RandomFloat(60.0f, 180.0f));
}
