// A drifting mine shot during the bullet pass: its pins join the bullet list in the middle of
// the pass, are moved in the frame they are born, and the mine leaves the list with its kill
// booked.
#include "game/enemies/En03.h"
#include "tests/game/play/CombatFixture.h"

#include <cmath>

namespace {

constexpr float kStep = test::kStep;

class CombatMineTest : public test::CombatTest {};

TEST_F(CombatMineTest, AMineShotInTheBulletPassBurstsIntoPinsThatMoveTheSameFrame) {
    scene.MakeMission(GPLAY_MISSION);
    scene.SetBodySprite(SHIP_EN03, Box(40, 20, 1));
    SetRandomCounter(31);
    Ship* made = scene.AddShip(SHIP_EN03, 1, 1);
    ASSERT_NE(dynamic_cast<En03*>(made), nullptr);
    scene.ProcessShip(kStep); // its first frame: on the right edge, the floor's speed
    made->SetPos(Vector2{300.0f, 200.0f});
    // A shot before the mine and one after it in the list, so the pass goes on past the pins.
    Bullet* shot = Shot(BL_HEROBULLET1, {300, 200}, 90.0f, 0.0f, BULLET_SIDE_HERO, 1000);
    Bullet* later = Shot(BL_HEROBULLET1, {100, 100}, 90.0f, 0.0f, BULLET_SIDE_HERO);
    scene.ProcessMissile(kStep);

    EXPECT_FALSE(Listed(shot));
    EXPECT_TRUE(Listed(later));
    EXPECT_EQ(scene.m_Ships.GetCount(), 0) << "dead at once, so out of the list";
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
    EXPECT_EQ(scene.GetMission()->m_nScore, 30);
    int pins = 0;
    for (const Bullet* b : scene.m_Bullets) {
        if (!b || b->m_nType != BL_HEROPIN) continue;
        ++pins;
        EXPECT_EQ(b->m_nSide, BULLET_SIDE_ENEMY);
        EXPECT_FLOAT_EQ(b->m_fAge, kStep) << "moved in its birth frame";
        EXPECT_GT(std::abs(b->GetPos().x - 288.0f) + std::abs(b->GetPos().y - 200.0f), 1.0f);
    }
    EXPECT_EQ(pins, 8);
}

} // namespace
