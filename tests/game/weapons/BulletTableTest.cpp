// The bullet types: class, energy flag and launch sound of every type, the types outside the
// table, which bullets collide, and frames chosen by heading.
#include "game/weapons/BulletTable.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/FrameByHeading.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/FatalTrap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TypeRow {
    int first, last;
    int cls;
    int energy;
    int sound;
};

// The type table, a row per run of types.
const TypeRow kTypes[] = {
    {1, 4, BULLETCLASS_PLAIN, 1, 1},      {5, 6, BULLETCLASS_MISSILE, 0, 2},
    {7, 9, BULLETCLASS_HEROLASER, 1, 3},  {10, 11, BULLETCLASS_THUNDER, 1, 4},
    {12, 12, BULLETCLASS_PLAIN, 0, 1},    {13, 13, BULLETCLASS_PLAIN, 1, 9},
    {14, 14, BULLETCLASS_FISHBOMB, 0, 6}, {15, 26, BULLETCLASS_PLAIN, 1, 1},
    {27, 34, BULLETCLASS_MISSILE, 0, 2},  {35, 37, BULLETCLASS_TORPEDO, 0, 8},
    {38, 40, BULLETCLASS_PLAIN, 0, 1},    {41, 44, BULLETCLASS_ENEMYLASER, 1, 3},
    {45, 48, BULLETCLASS_THUNDER, 1, 4},  {49, 50, BULLETCLASS_PLAIN, 0, 1},
    {51, 52, BULLETCLASS_PLAIN, 1, 1},
};

bool MadeAs(const Bullet& b, int cls) {
    switch (cls) {
    case BULLETCLASS_MISSILE:
        return dynamic_cast<const Missile*>(&b) != nullptr;
    case BULLETCLASS_HEROLASER:
        return dynamic_cast<const HeroLaser*>(&b) != nullptr;
    case BULLETCLASS_THUNDER:
        return dynamic_cast<const Thunder*>(&b) != nullptr;
    case BULLETCLASS_FISHBOMB:
        return dynamic_cast<const FishBomb*>(&b) != nullptr;
    case BULLETCLASS_TORPEDO:
        return dynamic_cast<const Torpedo*>(&b) != nullptr;
    case BULLETCLASS_ENEMYLASER:
        return dynamic_cast<const EnemyLaser*>(&b) != nullptr;
    default:
        return typeid(b) == typeid(Bullet);
    }
}

class BulletTableTest : public test::ShipTest {};

TEST_F(BulletTableTest, EveryTypeHasItsClassEnergyFlagSoundAndDefaults) {
    int covered = 0;
    for (const TypeRow& row : kTypes) {
        for (int type = row.first; type <= row.last; ++type, ++covered) {
            SCOPED_TRACE(type);
            EXPECT_EQ(GetBulletClass(type), row.cls);
            EXPECT_EQ(IsEnergyBullet(type), row.energy);
            EXPECT_EQ(GetBulletSound(type), row.sound);
            std::unique_ptr<Bullet> b(CreateBullet(&world, type, 7, Vector2{100.0f, 50.0f}, 90.0f,
                                                   200.0f, 0.0f, 0.0f, 1));
            ASSERT_TRUE(b);
            EXPECT_TRUE(MadeAs(*b, row.cls));
            EXPECT_EQ(b->m_nType, type);
            EXPECT_EQ(b->m_bEnergy, row.energy);
            EXPECT_EQ(b->m_nDamage, 10);
            EXPECT_FLOAT_EQ(b->m_fLifetime, -1.0f);
            EXPECT_EQ(b->m_nSide, BULLET_SIDE_ENEMY);
            EXPECT_EQ(b->m_bOnScreen, 0);
            // Fish bombs and torpedoes set their own motion.
            const bool ownMotion =
                row.cls == BULLETCLASS_FISHBOMB || row.cls == BULLETCLASS_TORPEDO;
            EXPECT_FLOAT_EQ(b->GetSpeed(), ownMotion ? 0.0f : 200.0f);
            Rect r;
            ASSERT_EQ(b->GetRect(r), 1);
            EXPECT_EQ(r.left, 85);
            EXPECT_EQ(r.bottom, 65);
        }
    }
    EXPECT_EQ(covered, 52);
}

TEST_F(BulletTableTest, TypesOutsideTheTableHaveNoClassAndAreFatalForTheEnergyFlag) {
    test::FatalTrap trap;
    for (int type : {0, 53, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(GetBulletClass(type), -1);
        EXPECT_EQ(GetBulletSound(type), 0);
        EXPECT_EQ(CreateBullet(&world, type, 7, Vector2{}, 0.0f, 0.0f, 0.0f, 0.0f, 1), nullptr);
        EXPECT_THROW(IsEnergyBullet(type), test::FatalEnd);
    }
}

TEST_F(BulletTableTest, OnlyThePlayersShotsAndTheEnemysSolidShotsCollide) {
    struct Case {
        int typeA, sideA, typeB, sideB, collide;
    };
    const Case cases[] = {
        {BL_HEROBULLET1, 0, BL_ENBULLET1A, 0, 0}, // one side
        {BL_ENMISSILE1, 1, BL_TORPEDO1, 1, 0},    // one side, neither an energy shot
        {BL_HEROBULLET1, 0, BL_ENMISSILE3, 1, 1}, // a shot against a missile
        {BL_TORPEDO2, 1, BL_HEROBULLET2, 0, 1},   // either order
        {BL_HEROBULLET1, 0, BL_ENBULLET2B, 1, 0}, // against an enemy energy shot
        {BL_HEROMISSILE2, 0, BL_ENLASER1, 1, 0},  // an enemy laser is energy
        {BL_HEROMISSILE1, 0, BL_PINBULLET, 1, 1}, // a player's missile against a pin
        {BL_HEROLASER1, 0, BL_STONE2, 1, 1},      // the player's energy does not matter
        {BL_FLOATBOMB, 1, BL_THUNDER, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeA * 100 + c.typeB);
        std::unique_ptr<Bullet> a(CreateBullet(&world, c.typeA, 1, {}, 0, 0, 0, 0, 1));
        std::unique_ptr<Bullet> b(CreateBullet(&world, c.typeB, 1, {}, 0, 0, 0, 0, 1));
        a->m_nSide = c.sideA;
        b->m_nSide = c.sideB;
        EXPECT_EQ(CanBulletsCollide(*a, *b), c.collide);
        EXPECT_EQ(CanBulletsCollide(*b, *a), c.collide);
    }
}

TEST(FrameByHeadingTest, AnglesMapOntoTheirArc) {
    struct Case {
        float angle, start, end, time;
        int inArc;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 1}, // start = end: a full turn
        {90.0f, 0.0f, 0.0f, 0.25f, 1},
        {-90.0f, 0.0f, 0.0f, 0.75f, 1}, // normalised first
        {450.0f, 0.0f, 0.0f, 0.25f, 1},
        {90.0f, 0.0f, 180.0f, 0.5f, 1},
        {180.0f, 0.0f, 180.0f, 1.0f, 1},           // the arc's end is inside
        {190.0f, 0.0f, 180.0f, -1.0f, 0},          // past it: nothing written
        {10.0f, 300.0f, 60.0f, 70.0f / 120.0f, 1}, // an arc over 0 measures from its start
        {330.0f, 300.0f, 60.0f, 30.0f / 120.0f, 1},
        {100.0f, 300.0f, 60.0f, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        float t = -1.0f;
        EXPECT_EQ(TurnTowardAngle(t, c.angle, 1.0f, c.start, c.end), c.inArc);
        EXPECT_NEAR(t, c.time, 1e-5f);
    }
    // The half turn: the far half counts as the near one.
    float a = -1.0f, b = -1.0f;
    EXPECT_EQ(TurnTowardAngle180(a, 190.0f, 2.0f), 1);
    EXPECT_EQ(TurnTowardAngle180(b, 10.0f, 2.0f), 1);
    EXPECT_NEAR(a, b, 1e-5f);
    EXPECT_NEAR(b, 2.0f * 10.0f / 180.0f, 1e-5f);
    EXPECT_EQ(TurnTowardAngle180(a, 180.0f, 2.0f), 1);
    EXPECT_NEAR(a, 2.0f, 1e-5f);
}

} // namespace
