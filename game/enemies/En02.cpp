/*
 * Runs a floor turret that waits in kRiding, then stays in kFiring, where m_Cycle paces bursts and
 * waits. The aim passes through m_nAnimAction: UpdateAimFrame() picks the picture from the
 * target's bearing and FireShot() derives the heading from that picture, so bullets leave along a
 * few fixed headings rather than the exact bearing.
 */
#include "game/enemies/En02.h"

#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "game/world/BulletTypes.h"

namespace {

constexpr EnStats kStats[3] = {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}};

constexpr int kRiding = 0;
constexpr int kFiring = 1;

} // namespace

En02::En02(PlayWorld* world, int difficulty, int pattern)
    : En(world, SHIP_EN02, difficulty, pattern) {}

int En02::SetEntry(int side) {
    return EnterFrom(*this, ENTRY_FLOOR_RIGHT, side);
}

int En02::GetEntrySideCount() const {
    return ::GetEntrySideCount(ENTRY_FLOOR_RIGHT);
}

int En02::AimFrame(float h, int facing) {
    if (facing == 1) {
        if (h > 330.0f && h < 360.0f) return 3;
        if (h > 300.0f && h < 330.0f) return 2;
        return 1;
    }
    if (h > 60.0f && h < 90.0f) return 1;
    if (h > 30.0f && h < 60.0f) return 2;
    return 3;
}

void En02::Enter() {
    ApplyStatsByDifficulty(*this, kStats);
    SettleOnFloor(*this, m_Cycle, 2, 4);
}

void En02::UpdateAimFrame() {
    float h = 0.0f;
    GetToTargetRZ(nullptr, &h);
    m_nAnimAction = AimFrame(h, m_nFacing);
}

void En02::FireShot() {
    const int aim = m_nAnimAction;
    // Facing 1, a bearing of 310 gives frame 2 and so (2 - 5) * 15 = -45, which is 315.
    const float heading =
        m_nFacing == 1 ? static_cast<float>((aim - 5) * 15) : static_cast<float>((3 - aim) * 15);
    const float speed = SpeedRel(100.0f) * m_fBulletSpeedScale;
    FireBullet(BL_ENBULLET1A, m_nLayer, FrontPoint(26.0f, -20.0f), heading, speed, heading, 10.0f,
               1, 1);
}

int En02::UpdateBehavior(float dt) {
    switch (m_nState) {
    case kRiding:
        if (EnterState()) {
            Enter();
            break;
        }
        if (m_fAge > m_Cycle.m_fInterval) SetState(kFiring);
        // Also runs on the frame that switches state, so the first burst starts with a current
        // aim.
        UpdateAimFrame();
        break;
    case kFiring:
        // EnterState() is not called in this state; a clear flag means a burst and a set one a
        // wait, and m_Cycle is given the flag in both.
        if (m_bStateEntered) {
            // Waiting: the turret turns toward the submarine.
            m_fAnimTime += dt;
            Vector2 target;
            GetTargetPos(target);
            // The facing comes first because AimFrame() depends on it.
            m_nFacing = GetX() < target.x ? 2 : 1;
            UpdateAimFrame();
            m_Cycle.Wait(m_bStateEntered, dt);
            break;
        }
        // The burst holds the first frame of the aim picture.
        m_fAnimTime = 0.0f;
        if (m_Cycle.Shot(m_bStateEntered, m_nDifficulty, dt)) FireShot();
        break;
    default:
        break;
    }
    return 1;
}
