// Pickups, items and particles in the play scene's lists.
#include "game/effects/DropItem.h"
#include "game/world/ItemTypes.h"
#include "tests/game/play/CombatFixture.h"
#include "tests/support/FatalTrap.h"

namespace {

using test::kStep;
using test::SimpleBoss;
using test::SimpleEnemy;

// Drives the scene's item and particle lists directly, with no mission or enemy ships. A test
// fills a list through AddItem or AddParticle, runs the matching Process call once per frame, then
// reads what is left in the list or what changed on the submarine. Pickups take effect in
// ProcessPickups, while age and the screen edge act in ProcessItem and ProcessParticle, so the
// pickup tests need no time step.
class CombatItemsTest : public test::CombatTest {};

TEST_F(CombatItemsTest, PickupsHealArmAndUpgradeTheSubmarine) {
    HeroShip& hero = scene.MakeHero({200, 200});
    ASSERT_EQ(hero.GetMaxHP(), 750);
    hero.m_nHP = 100;
    // Two items overlapping him in one frame both take effect; one out of reach stays.
    scene.AddItem(ITEM_LIFE25, 11, {210, 200});
    scene.AddItem(ITEM_BOMB, 11, {190, 210});
    scene.AddItem(ITEM_RAPIDFIRE, 11, {500, 200});
    scene.ProcessPickups();
    EXPECT_EQ(hero.GetHP(), 100 + 188) << "25 % of 750 is 187.5, rounded up";
    EXPECT_EQ(hero.m_nBombs, 2);
    EXPECT_TRUE(hero.IsFlashOn());
    EXPECT_EQ(scene.sounds, (std::vector<int>{SND_LIFEUP, SND_GETITEM}));
    ASSERT_EQ(scene.m_Items.GetCount(), 1);
    EXPECT_EQ(scene.m_Items[0]->m_nType, ITEM_RAPIDFIRE);

    // Healing stops at the maximum; an upgrade raises its level for the mission.
    scene.m_Items[0]->SetPos(hero.GetPos());
    // He stands at 288 HP, 462 short of the maximum; 70 % of 750 would be 525 and end at 813
    // without the cap.
    scene.AddItem(ITEM_LIFE70, 11, hero.GetPos());
    scene.ProcessPickups();
    EXPECT_EQ(hero.GetHP(), 750);
    EXPECT_EQ(hero.m_nRapidFireLevel, 1);
    EXPECT_EQ(scene.m_Items.GetCount(), 0);

    // A sinking submarine still collects, but heals no more.
    hero.Kill(2);
    scene.AddItem(ITEM_LIFE70, 11, hero.GetPos());
    scene.ProcessPickups();
    EXPECT_EQ(hero.GetHP(), 0);
    EXPECT_EQ(scene.m_Items.GetCount(), 0);
}

TEST_F(CombatItemsTest, AnItemOfNoKnownTypeTouchingTheSubmarineIsFatal) {
    scene.MakeHero({200, 200});
    // Added before the trap is set: the type has to pass here and fail in ProcessPickups.
    scene.AddItem(kItemTypeCount, 11, {200, 200});
    test::FatalTrap trap;
    EXPECT_THROW(scene.ProcessPickups(), test::FatalEnd);
}

TEST_F(CombatItemsTest, ItemsExpireAfterEightSecondsOrOffTheScreen) {
    scene.AddItem(ITEM_BOMB, 11, {300, 300});
    // Sits between two items that stay, so its removal must neither skip nor drop a neighbour.
    DropItem* off = scene.AddItem(ITEM_BOMB, 11, {-100, 300});
    scene.AddItem(ITEM_BOMB, 11, {400, 300});
    scene.ProcessItem(kStep);
    ASSERT_EQ(scene.m_Items.GetCount(), 2);
    for (const DropItem* item : scene.m_Items) EXPECT_NE(item, off);
    // Starts at 1 for the step already run; 8 s at 64 steps a second make 512. The bound of 1000
    // ends the loop should an item never expire.
    int frames = 1;
    while (scene.m_Items.GetCount() > 0 && frames < 1000) {
        scene.ProcessItem(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 512) << "both at 8 s, resting on the floor";
}

TEST_F(CombatItemsTest, ParticlesAgeMoveAndLeaveInOrder) {
    Sprite* s = Box(10, 10, 1);
    std::vector<Particle*> keep;
    for (int i = 0; i < 300; ++i) {
        // Every third one lives 0.1 s, every fifth flies off the screen.
        const float life = i % 3 == 0 ? 0.1f : 5.0f;
        // At 5000 a particle covers 78.125 a step and would be at x = 945 after eight. A life of
        // 0.1 s is 6.4 steps, over by the seventh.
        const float speed = i % 5 == 0 ? 5000.0f : 10.0f;
        Particle* p =
            scene.AddParticle(PARTICLE_MOVE, s, 3, {320, 240}, 90.0f, speed, 0, 0, 1, 1.0f, life);
        // 160 of the 300 remain. Their addresses are kept in the order of adding, which the list
        // must preserve while it drops the others.
        if (i % 3 != 0 && i % 5 != 0) keep.push_back(p);
    }
    for (int f = 0; f < 8; ++f) scene.ProcessParticle(kStep);
    ASSERT_EQ(scene.m_Particles.GetCount(), static_cast<int>(keep.size()));
    for (size_t i = 0; i < keep.size(); ++i)
        EXPECT_EQ(scene.m_Particles[static_cast<int>(i)], keep[i]);
    EXPECT_NEAR(keep[0]->GetX(), 320.0f + 8 * kStep * 10.0f, 1e-3f);
    scene.ClearParticles();
    EXPECT_EQ(scene.m_Particles.GetCount(), 0);
}

} // namespace
