// A minute of full-scale fighting at a fixed step from several counter starts: the submarine
// with every weapon at level 3 firing without pause and bombing now and then, enemies firing
// every enemy bullet type back, a boss with its guns, kills replaced at once. Every object
// stays in exactly one list with a finite position, and nothing leaks (the sanitizer build
// checks the last).
#include "engine/core/Angles.h"
#include "engine/input/PlayerInput.h"
#include "game/effects/DropItem.h"
#include "tests/game/play/CombatFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The enemy types fired in turn: shots, missiles, torpedoes, stones, lasers, bolts, bombs,
// pins and bubbles.
constexpr int kEnemyShots[] = {BL_ENBULLET1A,    BL_ENMISSILE2, BL_TORPEDO1,   BL_STONE2,
                               BL_ENLASER2,      BL_ENTHUNDER3, BL_FLOATBOMB,  BL_PINBULLET,
                               BL_BUBBLEBULLET1, BL_ENBULLET4C, BL_ENMISSILE8, BL_TORPEDO3};

class Gunner : public test::SimpleEnemy {
public:
    Gunner(PlayWorld* world, const Vector2& pos, int first)
        : SimpleEnemy(world, test::kEnemy, pos, 300), m_nNext(first) {}
    int UpdateBehavior(float dt) override {
        m_fTimer += dt;
        if (m_fTimer < 0.25f) return 1;
        m_fTimer = 0.0f;
        float heading = 0.0f;
        GetToTargetRZ(nullptr, &heading);
        const int type = kEnemyShots[m_nNext++ % std::size(kEnemyShots)];
        Bullet* b = FireBullet(type, 12, GetPos(), heading, 150.0f, 0.0f, 0.0f, 1, 0);
        b->m_nDamage = 5;
        if (auto* t = dynamic_cast<Torpedo*>(b)) t->m_nFacing = GetPos().x > 320.0f ? 1 : 2;
        if (auto* l = dynamic_cast<EnemyLaser*>(b)) l->m_fMaxLength = 150.0f;
        if (auto* th = dynamic_cast<Thunder*>(b)) {
            th->m_fTurnRate = 90.0f;
            th->m_fLifetime = 2.0f;
        }
        return 1;
    }

private:
    float m_fTimer = 0.0f;
    size_t m_nNext;
};

class CombatSoakTest : public test::CombatTest, public testing::WithParamInterface<uint32_t> {
protected:
    void Check(int frame) {
        seen.clear();
        const auto finite = [](const Vector2& p) {
            return std::isfinite(p.x) && std::isfinite(p.y);
        };
        const auto once = [&](const void* o) {
            seen.push_back(o);
            return o != nullptr;
        };
        for (const Ship* s : scene.m_Ships) {
            ASSERT_TRUE(once(s)) << frame;
            ASSERT_TRUE(finite(s->GetPos())) << frame;
        }
        for (const Bullet* b : scene.m_Bullets) {
            ASSERT_TRUE(once(b)) << frame;
            ASSERT_TRUE(finite(b->GetPos())) << frame;
            ASSERT_TRUE(std::isfinite(b->GetAngle()) && std::isfinite(b->GetSpeed())) << frame;
        }
        for (const DropItem* i : scene.m_Items) ASSERT_TRUE(once(i) && finite(i->GetPos()));
        for (const Particle* p : scene.m_Particles) {
            ASSERT_TRUE(once(p)) << frame;
            ASSERT_TRUE(finite(p->GetPos())) << frame;
        }
        // No object in two lists, nor twice in one.
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << frame;
        ASSERT_EQ(scene.m_nBulletWalks, 0);
        ASSERT_FALSE(scene.m_ShipWalks.IsWalking());
    }
    std::vector<const void*> seen;
};

TEST_P(CombatSoakTest, AMinuteOfFullFireKeepsEveryListSound) {
    SetRandomCounter(GetParam());
    scene.MakeMission(GPLAY_SURVIVAL);
    HeroShip& hero = scene.MakeHero({150, 240}, 3);
    hero.m_bControllable = 1;
    scene.SetSprite(SPR_SUB01NEEDLEBALL, Box(20, 20, 2));
    int shooters = 0;
    size_t peakBullets = 0;
    int peakParticles = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        // Keep the field full: a boss now and then, gunners up to seven ships.
        if (frame % 600 == 0) MakeBoss({500, 200}, 3000, 400);
        while (scene.GetEnemyCount() < 7) {
            const int x = RandomRange(330, 600);
            const int y = RandomRange(40, 400);
            const Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            scene.List(new Gunner(&scene, at, shooters++));
        }
        PlayerInput in;
        in.m_nBits = 0x10 | (frame % 900 == 450 ? 0x20u : 0u) | (frame / 120 % 2 ? 1u : 2u);
        const float sweep = 0.5f + 0.5f * SinDeg(static_cast<float>(frame));
        in.m_nX = 600;
        in.m_nY = static_cast<uint16_t>(40.0f + 380.0f * sweep);
        if (frame % 900 == 450) hero.m_nBombs = 1;
        hero.m_nHP = hero.GetMaxHP(); // he fights the whole minute
        hero.Update(1.0f / 60.0f, &in);
        scene.ProcessPickups();
        scene.ProcessShip(1.0f / 60.0f);
        scene.ProcessMissile(1.0f / 60.0f);
        scene.ProcessItem(1.0f / 60.0f);
        scene.ProcessParticle(1.0f / 60.0f);
        if (frame % 10 == 9) Check(frame);
        if (HasFatalFailure()) return;
        peakBullets = std::max(peakBullets, static_cast<size_t>(scene.m_Bullets.GetCount()));
        peakParticles = std::max(peakParticles, scene.m_Particles.GetCount());
    }
    EXPECT_GT(scene.GetMission()->m_nKills, 20);
    EXPECT_GT(peakBullets, 50u);
    EXPECT_GT(peakParticles, 1000);
}

// Each start is a test of its own, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(CounterStarts, CombatSoakTest, testing::Values(0u, 4242u, 987654321u),
                         [](const testing::TestParamInfo<uint32_t>& row) {
                             return "Counter" + std::to_string(row.param);
                         });

} // namespace
