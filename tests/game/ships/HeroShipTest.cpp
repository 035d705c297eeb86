// The player's submarine: abilities and items, steering, every weapon by level, the bomb, hurt
// and death at a fixed step, smoke, and the needle balls.
#include "game/ships/HeroShip.h"
#include "engine/app/PlayerData.h"
#include "engine/core/Angles.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/input/PlayerInput.h"
#include "game/world/ItemTypes.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/FatalTrap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::DrawPeek;
using test::ShotRecord;

// Drives a HeroShip one fixed 1/64 s frame at a time through a recording test world and checks its
// state and what it left behind: shots, particles, sounds and flashes. A test loads upgrade
// levels, adjusts the ship's fields directly, readies the timers, then runs frames with chosen
// control bits. Random values are checked by replay: a DrawPeek placed at the counter's value
// before the frame yields the numbers the game will draw, so the tests must ask for them in the
// game's order. Records pile up until they are cleared, so set-up frames come before the clearing.
constexpr float kDt = 1.0f / 64.0f; // exact in binary: timelines land on whole frames

// Shared fixture: builds a controllable submarine at (120, 240) and gives the tests short calls
// for loading levels, running a frame and making the weapons ready.
class HeroTest : public test::ShipTest {
protected:
    // Sprites are registered before the ship is built, and the ship is then made controllable,
    // because without that flag it ignores steering, aiming, fire and bombs.
    HeroTest() {
        // A 90 x 50 body centred on the position: its rectangle is the position +-45, +-25.
        world.SetBodySprite(SHIP_HERO, world.sprites.CentredBox(90, 50, 3));
        // The second entry is action 1, the attack animation; its 0.5 s length sets the frame
        // counts expected in the needle ball attack test.
        world.SetSprite(SPR_SUB01NEEDLEBALL,
                        world.sprites.Make({test::TestAction{}, test::Lasting(0.5f, 5)}));
        hero = std::make_unique<HeroShip>(&world, SHIP_HERO, 11, Vector2{120.0f, 240.0f}, 90.0f,
                                          200.0f, 0.0f, 50.0f, 1);
        hero->m_bControllable = 1;
    }

    // The profile's levels: upgrade item i at index i - 1.
    void Load(std::initializer_list<std::pair<int, int>> levels) {
        // A fresh PlayerData per call means levels do not add up over several loads; an upgrade
        // that is not listed keeps the level a new profile has.
        PlayerData data;
        // Upgrade numbers start at 1 and the array at 0, so an item number of 0 would write before
        // the array.
        for (const auto& [item, level] : levels) data.m_UpgradeLevel[item - 1] = level;
        hero->LoadPlayerData(&data);
    }

    // One frame with these bits, aiming at the point.
    void Frame(uint32_t bits, const Vector2& aim = {400.0f, 207.0f}, float dt = kDt) {
        // The aim is cut to whole unsigned pixels, so it must not be negative and loses any
        // fraction. The default point (400, 207) lies level with the gun mount of a ship at (200,
        // 200), which gives exactly 90 degrees; from the starting position it does not.
        PlayerInput in;
        in.m_nBits = bits;
        in.m_nX = static_cast<uint16_t>(aim.x);
        in.m_nY = static_cast<uint16_t>(aim.y);
        hero->Update(dt, &in);
    }

    // Every weapon ready, no bubble burst due: the next fire frame fires each fitted slot once
    // and draws only for its weapons.
    void Ready() {
        // Slots without a weapon get a full timer too; their level still keeps them from firing.
        // Call this after any aiming frame, since clearing the records also drops what that frame
        // left behind.
        for (WeaponSlot& s : hero->m_WeaponSlot) s.m_fTimer = s.m_fInterval;
        hero->m_fBubbleTimer = 0.0f;
        world.ClearRecords();
    }

    std::unique_ptr<HeroShip> hero;
};

// Checks the state straight from the constructor, before any profile is loaded. The gun's 0.35 s
// interval holds only until then: loading a profile with rapid fire at level 0 makes it 0.18 s.
TEST_F(HeroTest, ANewSubmarineFacesRightWithTheGunReady) {
    EXPECT_EQ(hero->m_nFacing, 2);
    EXPECT_EQ(hero->IsMirrored(), 0);
    EXPECT_EQ(hero->m_nBombs, 1);
    EXPECT_FLOAT_EQ(hero->m_fGunAngle, 90.0f);
    EXPECT_EQ(hero->m_HullPoints.GetCount(), 19);
    EXPECT_FLOAT_EQ(hero->m_HullPoints[12].x, -37.0f);
    const float intervals[kWeaponSlotCount] = {0.35f, 0.65f, 1.0f, 1.2f, 1.7f, 2.5f, 1.0f};
    for (int i = 0; i < kWeaponSlotCount; ++i) {
        EXPECT_EQ(hero->m_WeaponSlot[i].m_nIndex, i);
        EXPECT_FLOAT_EQ(hero->m_WeaponSlot[i].m_fInterval, intervals[i]);
        // Only the gun starts with a full timer, so it can fire in the first frame while the other
        // slots would have to gather their whole interval.
        EXPECT_FLOAT_EQ(hero->m_WeaponSlot[i].m_fTimer, i == 0 ? intervals[0] : 0.0f);
        EXPECT_EQ(hero->m_WeaponSlot[i].IsActive(), i == 0 ? 1 : 0);
    }
    // The offsets are fixed for a ship at (120, 240) facing right: the mount is 7 below the
    // centre, the muzzle 33 ahead of it and the propeller 23 behind it.
    const Vector2 mount = hero->GetGunMount();
    EXPECT_FLOAT_EQ(mount.y, 247.0f);
    EXPECT_NEAR(hero->GetMuzzlePos().x, 153.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hero->GetPropellerPos().x, 97.0f);
}

// Four upgrades set the ship's basic values. Per level the hit points rise by 250, ram damage by
// 50, gun damage by 3 and speed by 25, while the gun interval falls by 0.02 s; the bullet type
// does not change between levels 1 and 2.
TEST_F(HeroTest, AbilitiesFollowTheirLevels) {
    struct Case {
        int level;
        int maxHP, ram, bulletType, damage;
        float interval, speed;
    };
    const Case cases[] = {{0, 750, 200, BL_HEROBULLET1, 15, 0.18f, 150.0f},
                          {1, 1000, 250, BL_HEROBULLET2, 18, 0.16f, 175.0f},
                          {2, 1250, 300, BL_HEROBULLET2, 21, 0.14f, 200.0f},
                          {3, 1500, 350, BL_HEROBULLET4, 24, 0.12f, 225.0f}};
    for (const Case& c : cases) {
        Load({{UPG_SHIELD, c.level},
              {UPG_POWERUP, c.level},
              {UPG_RAPIDFIRE, c.level},
              {UPG_SPEED, c.level}});
        EXPECT_EQ(hero->GetMaxHP(), c.maxHP) << c.level;
        // Loading a profile fills the hit points to the new maximum, unlike picking up a shield
        // item, which raises the maximum alone.
        EXPECT_EQ(hero->GetHP(), c.maxHP) << "filled";
        EXPECT_EQ(hero->m_nRamDamage, c.ram);
        EXPECT_EQ(hero->m_nGunBulletType, c.bulletType);
        EXPECT_EQ(hero->m_nGunDamage, c.damage);
        EXPECT_FLOAT_EQ(hero->m_WeaponSlot[WEAPON_GUN].m_fInterval, c.interval);
        EXPECT_FLOAT_EQ(hero->m_fSpeed, c.speed);
        EXPECT_EQ(hero->m_nBombs, 1);
    }
}

// The upgrades are listed in a different order from the slots, so a mix-up between the two
// numberings would show. Splash shot is the gun slot's level, while the needle fortress has no
// slot: its level is the number of balls.
TEST_F(HeroTest, SlotsTakeTheirLevelsFromTheProfile) {
    Load({{UPG_SPLASHSHOT, 3},
          {UPG_HOMINGMISSILE, 1},
          {UPG_TORPEDO, 2},
          {UPG_LIGHTINGLASER, 3},
          {UPG_MARINESPHERE, 1},
          {UPG_LASER, 2},
          {UPG_LANDINGMISSILE, 3},
          {UPG_NEEDLEFORTRESS, 2}});
    const int expected[kWeaponSlotCount] = {3, 1, 2, 3, 1, 2, 3};
    for (int i = 0; i < kWeaponSlotCount; ++i)
        EXPECT_EQ(hero->m_WeaponSlot[i].m_nLevel, expected[i]) << "slot " << i;
    ASSERT_EQ(hero->m_NeedleBalls.GetCount(), 2);
    // Two balls share the circle, 360 / 2 = 180 degrees apart, the first at 0.
    EXPECT_FLOAT_EQ(hero->m_NeedleBalls[1]->m_fAngle, 180.0f);
}

TEST_F(HeroTest, ItemsRaiseOneLevelUpToThree) {
    struct Case {
        int item;
        int* level;
    };
    Load({});
    // Each row points straight at the field its item should raise, so the loop can read the level
    // after every pickup. The pointers hold as long as the ship is not rebuilt.
    const Case cases[] = {
        {ITEM_HOMINGMISSILE, &hero->m_WeaponSlot[WEAPON_HOMINGMISSILE].m_nLevel},
        {ITEM_TORPEDO, &hero->m_WeaponSlot[WEAPON_TORPEDO].m_nLevel},
        {ITEM_LASER, &hero->m_WeaponSlot[WEAPON_LASER].m_nLevel},
        {ITEM_MARINESPHERE, &hero->m_WeaponSlot[WEAPON_MARINESPHERE].m_nLevel},
        {ITEM_LIGHTINGLASER, &hero->m_WeaponSlot[WEAPON_LIGHTNING].m_nLevel},
        {ITEM_LANDINGMISSILE, &hero->m_WeaponSlot[WEAPON_LANDINGMISSILE].m_nLevel},
        {ITEM_SPLASHSHOT, &hero->m_WeaponSlot[WEAPON_GUN].m_nLevel},
        {ITEM_POWERUP, &hero->m_nPowerUpLevel},
        {ITEM_RAPIDFIRE, &hero->m_nRapidFireLevel},
        {ITEM_SHIELD, &hero->m_nShieldLevel},
        {ITEM_SPEED, &hero->m_nSpeedLevel},
    };
    for (const Case& c : cases) {
        // The fourth pickup checks the ceiling: the level stays at 3.
        for (int expected : {1, 2, 3, 3}) {
            hero->ApplyItem(c.item);
            EXPECT_EQ(*c.level, expected) << "item " << c.item;
        }
    }
    // The abilities follow at once; the shield's higher maximum does not heal.
    EXPECT_EQ(hero->GetMaxHP(), 1500);
    EXPECT_EQ(hero->GetHP(), 750);
    EXPECT_FLOAT_EQ(hero->m_fSpeed, 225.0f);
    EXPECT_FLOAT_EQ(hero->m_WeaponSlot[WEAPON_GUN].m_fInterval, 0.12f);
}

TEST_F(HeroTest, AFourthNeedleItemLeavesThreeBallsSpacedEvenly) {
    Load({});
    for (int n : {1, 2, 3, 3}) {
        hero->ApplyItem(ITEM_NEEDLEFORTRESS);
        ASSERT_EQ(hero->m_NeedleBalls.GetCount(), n);
    }
    // No frame has run yet, so the angles are still 0, 120 and 240 and the radius is the starting
    // 50, not the 55 used once the balls are updated.
    for (int i = 0; i < 3; ++i) {
        const NeedleBall* ball = hero->m_NeedleBalls[i];
        EXPECT_FLOAT_EQ(ball->m_fAngle, 120.0f * static_cast<float>(i));
        const Vector2 expected = MoveByAngle(hero->GetPos(), ball->m_fAngle, 50.0f);
        EXPECT_NEAR(ball->GetX(), expected.x, 1e-3f) << "placed on its orbit at once";
        EXPECT_NEAR(ball->GetY(), expected.y, 1e-3f);
    }
}

// Each axis is moved and stopped on its own, at full speed: pushing up and right, the ship covers
// 150 px to the right in 64 frames although the top edge blocks it after a few of them.
TEST_F(HeroTest, SteeringSlidesAlongAnEdgeAndNeverLeavesThePlayfield) {
    Load({});
    hero->SetPos(Vector2{100.0f, 40.0f});
    const Rect field(0, 0, 639, 420);
    for (int i = 0; i < 64; ++i) {
        Frame(CTRL_UP | CTRL_RIGHT);
        Rect r;
        hero->GetRect(r);
        ASSERT_TRUE(RectInside(r, field)) << "frame " << i;
    }
    EXPECT_NEAR(hero->GetX(), 250.0f, 1e-3f) << "150 px/s to the right for a second";
    EXPECT_GE(hero->GetY(), 25.0f);
    // One step is 150 / 64, about 2.34 px, so the ship may come to rest up to that far short of
    // the edge; its half height of 25 gives the lower bound.
    EXPECT_LT(hero->GetY(), 25.0f + 150.0f * kDt) << "stopped at the top edge";
    // Into the bottom-right corner: both axes stop.
    hero->SetPos(Vector2{590.0f, 390.0f});
    for (int i = 0; i < 64; ++i) Frame(CTRL_DOWN | CTRL_RIGHT);
    EXPECT_GT(hero->GetX(), 590.0f);
    // The bounds use 44 and 24, one pixel less than the half sizes 45 and 25, so a fraction of a
    // pixel past the edge is accepted.
    EXPECT_LE(hero->GetX(), 639.0f - 44.0f);
    EXPECT_LE(hero->GetY(), 420.0f - 24.0f);
}

TEST_F(HeroTest, TheGunAimsAtThePoint) {
    Load({});
    struct Case {
        Vector2 aim;
        // Angles run clockwise with 0 pointing up, as y grows downwards: a point 100 right of the
        // mount and 100 below it gives 135, and one straight to the left gives 270.
        float angle;
    };
    // The mount is (120, 247).
    for (const Case c : {Case{{300, 247}, 90.0f}, Case{{120, 100}, 0.0f}, Case{{20, 247}, 270.0f},
                         Case{{220, 347}, 135.0f}}) {
        Frame(0, c.aim);
        EXPECT_NEAR(hero->m_fGunAngle, c.angle, 1e-3f);
    }
}

// One row of the weapon table: a slot at a level, then what a single volley must produce. The
// damage is the one stored in the bullet itself.
struct WeaponCase {
    int slot;
    int level;
    int count;
    int type;
    int layer;
    int damage;
    float speed;
    float accel;
    float lifetime; // -1: none set
};

// Where each weapon's bullets start and which way they fly, from the submarine at (200, 200)
// aiming right along 90 degrees (the mount is (200, 207), the muzzle (233, 207)).
class HeroWeaponTest : public HeroTest, public testing::WithParamInterface<WeaponCase> {};

// Fits one weapon, fires one volley and compares every bullet with the row. Values that depend on
// the bullet's place in the volley, such as spread, drop time or random heading, are worked out in
// the switch.
TEST_P(HeroWeaponTest, FiresWhatItsLevelFires) {
    const WeaponCase c = GetParam();
    Load({});
    hero->SetPos(Vector2{200.0f, 200.0f});
    for (WeaponSlot& s : hero->m_WeaponSlot) s.m_nLevel = 0;
    // Level 0 still fires one gun bullet, so silencing the gun for the other rows takes -1. The
    // flash and the casing appear even then.
    hero->m_WeaponSlot[WEAPON_GUN].m_nLevel = c.slot == WEAPON_GUN ? c.level : -1;
    hero->m_WeaponSlot[c.slot].m_nLevel = c.level;
    Frame(0); // aim
    Ready();
    // Taken right before the firing frame, because it starts from the current random counter;
    // drawing from it leaves the game's counter alone.
    DrawPeek next;
    Frame(CTRL_FIRE);

    const Vector2 mount{200.0f, 207.0f};
    const auto shots = world.ShotsOfType(c.type);
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    ASSERT_EQ(static_cast<int>(world.shots.size()), c.count) << "nothing else fired";
    for (int i = 0; i < c.count; ++i) {
        const ShotRecord& s = *shots[static_cast<size_t>(i)];
        const Bullet& b = *s.m_pBullet;
        EXPECT_EQ(s.m_Spec.m_nLayer, c.layer);
        EXPECT_EQ(b.m_nDamage, c.damage);
        EXPECT_EQ(b.m_nSide, BULLET_SIDE_HERO);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, c.speed);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, c.accel);
        EXPECT_EQ(s.m_Spec.m_bAccelFollowsHeading, 1);
        EXPECT_FLOAT_EQ(b.m_fLifetime, c.lifetime);
        EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0) << "only the first plays";
        // Defaults shared by the cases: straight along the aim, from the ship's centre. A case
        // changes only what differs.
        float heading = 90.0f;
        Vector2 from{200.0f, 200.0f};
        switch (c.slot) {
        case WEAPON_GUN: {
            // Offsets in degrees from the aim, indexed by level and bullet. Level 1 gives headings
            // 85 and 95, and each bullet starts 30 px from the mount along its own heading, so the
            // first leaves from about (229.9, 204.4).
            static const std::vector<std::vector<float>> kSpreads = {
                {0}, {-5, 5}, {-10, 0, 10}, {-20, -10, 0, 10, 20}};
            heading = 90.0f + kSpreads[static_cast<size_t>(c.level)][static_cast<size_t>(i)];
            from = MoveByAngle(mount, heading, 30.0f);
            break;
        }
        case WEAPON_HOMINGMISSILE:
            // One draw per missile, taken in the order the bullets were made; skipping one would
            // shift the headings expected for the rest.
            heading = next.Float(0.0f, 360.0f);
            from = Vector2{200.0f, 184.0f};
            EXPECT_FLOAT_EQ(dynamic_cast<const Missile&>(b).m_fTurnRate, 240.0f);
            break;
        case WEAPON_TORPEDO: {
            heading = 0.0f;
            const auto& t = dynamic_cast<const Torpedo&>(b);
            // The torpedoes of a volley are staggered: 0.4, 0.6 and 0.8 s.
            EXPECT_FLOAT_EQ(t.m_fDropTime, 0.4f + 0.2f * static_cast<float>(i));
            EXPECT_EQ(t.m_nFacing, 2) << "aimed right";
            break;
        }
        case WEAPON_LIGHTNING: {
            // Bolts start 30 px from the mount, 3 px short of the muzzle where the sphere and the
            // laser start.
            from = Vector2{230.0f, 207.0f};
            // Levels 1 and 2 both fire two bolts of damage 25, so the energy is what tells them
            // apart.
            const int energy[] = {50, 75, 100};
            EXPECT_EQ(dynamic_cast<const Thunder&>(b).m_nEnergy, energy[c.level - 1]);
            break;
        }
        case WEAPON_MARINESPHERE:
            heading = next.Float(0.0f, 360.0f);
            from = Vector2{233.0f, 207.0f};
            break;
        case WEAPON_LASER: {
            from = Vector2{233.0f, 207.0f};
            const auto& l = dynamic_cast<const HeroLaser&>(b);
            // The laser stays a single shot at the tested levels; a higher level shows in its
            // damage and in how long the beam lasts.
            const float duration[] = {0.8f, 1.0f, 1.2f};
            EXPECT_EQ(l.m_pOwnerShip, hero.get());
            EXPECT_FLOAT_EQ(l.m_fBeamDuration, duration[c.level - 1]);
            EXPECT_FLOAT_EQ(l.m_fTickInterval, 0.1f);
            EXPECT_FLOAT_EQ(l.m_fTickTimer, 0.1f);
            break;
        }
        case WEAPON_LANDINGMISSILE: {
            heading = 0.0f;
            // Facing, start x velocity and fall acceleration, by level and bullet.
            struct Run {
                int facing;
                float vx, fall;
            };
            // The empty first entry lets the level serve as the index. Facing 1 goes left and 2
            // right, with the sign of the x velocity to match; all start with a y velocity of
            // -100, which is upwards, before the fall acceleration takes over.
            static const std::vector<std::vector<Run>> kRuns = {
                {},
                {{2, 20.0f, 800.0f}},
                {{1, -30.0f, 640.0f}, {2, 30.0f, 800.0f}},
                {{1, -50.0f, 640.0f}, {2, 50.0f, 800.0f}, {2, 20.0f, 480.0f}}};
            const Run run = kRuns[static_cast<size_t>(c.level)][static_cast<size_t>(i)];
            const auto& f = dynamic_cast<const FishBomb&>(b);
            EXPECT_EQ(f.m_nFacing, run.facing) << "bullet " << i;
            EXPECT_FLOAT_EQ(f.m_vStartVelocity.x, run.vx);
            EXPECT_FLOAT_EQ(f.m_vStartVelocity.y, -100.0f);
            EXPECT_FLOAT_EQ(f.m_fFallAccel, run.fall);
            break;
        }
        }
        EXPECT_NEAR(s.m_Spec.m_fHeading, heading, 1e-3f) << "bullet " << i;
        EXPECT_NEAR(s.m_Spec.m_vPos.x, from.x, 1e-3f) << "bullet " << i;
        EXPECT_NEAR(s.m_Spec.m_vPos.y, from.y, 1e-3f) << "bullet " << i;
    }
    // A bubble burst in the firing frame would also draw and break this count, which is why Ready
    // resets the bubble timer.
    EXPECT_EQ(GetRandomCounter(), next.Counter()) << "one draw per random heading, no more";
    // Every gun volley flashes at the muzzle and ejects a casing, even one of no bullets.
    EXPECT_EQ(world.CountParticles(SPR_GUNFIRE), 1);
    EXPECT_EQ(world.CountParticles(SPR_CASING01), 1);
}

// Each row becomes a test of its own. Not every level has a row: the homing missile, torpedo and
// laser are checked at levels 1 and 3, the marine sphere at level 2.
INSTANTIATE_TEST_SUITE_P(
    Slots, HeroWeaponTest,
    testing::Values(
        WeaponCase{WEAPON_GUN, 0, 1, BL_HEROBULLET1, 12, 15, 400.0f, 50.0f, -1.0f},
        WeaponCase{WEAPON_GUN, 1, 2, BL_HEROBULLET1, 12, 15, 400.0f, 50.0f, -1.0f},
        WeaponCase{WEAPON_GUN, 2, 3, BL_HEROBULLET1, 12, 15, 400.0f, 50.0f, -1.0f},
        WeaponCase{WEAPON_GUN, 3, 5, BL_HEROBULLET1, 12, 15, 400.0f, 50.0f, -1.0f},
        WeaponCase{WEAPON_HOMINGMISSILE, 1, 1, BL_HEROMISSILE2, 11, 40, 300.0f, 100.0f, -1.0f},
        WeaponCase{WEAPON_HOMINGMISSILE, 3, 3, BL_HEROMISSILE2, 11, 80, 300.0f, 100.0f, -1.0f},
        WeaponCase{WEAPON_TORPEDO, 1, 1, BL_TORPEDO2, 13, 80, 0.0f, 0.0f, -1.0f},
        WeaponCase{WEAPON_TORPEDO, 3, 3, BL_TORPEDO2, 13, 100, 0.0f, 0.0f, -1.0f},
        WeaponCase{WEAPON_LIGHTNING, 1, 2, BL_THUNDER, 11, 25, 2400.0f, 0.0f, 3.0f},
        WeaponCase{WEAPON_LIGHTNING, 2, 2, BL_THUNDER, 11, 25, 2400.0f, 0.0f, 3.0f},
        WeaponCase{WEAPON_LIGHTNING, 3, 3, BL_THUNDER, 11, 25, 2400.0f, 0.0f, 3.0f},
        WeaponCase{WEAPON_MARINESPHERE, 2, 2, BL_MARINESPHERE, 12, 120, 500.0f, 0.0f, 4.0f},
        WeaponCase{WEAPON_LASER, 1, 1, BL_HEROLASER1, 11, 40, 500.0f, 200.0f, -1.0f},
        WeaponCase{WEAPON_LASER, 3, 1, BL_HEROLASER1, 11, 80, 500.0f, 200.0f, -1.0f},
        WeaponCase{WEAPON_LANDINGMISSILE, 1, 1, BL_FISHBOMB, 11, 100, 0.0f, 0.0f, -1.0f},
        WeaponCase{WEAPON_LANDINGMISSILE, 2, 2, BL_FISHBOMB, 11, 120, 0.0f, 0.0f, -1.0f},
        WeaponCase{WEAPON_LANDINGMISSILE, 3, 3, BL_FISHBOMB, 11, 140, 0.0f, 0.0f, -1.0f}),
    [](const testing::TestParamInfo<WeaponCase>& row) {
        // Names within a suite must be unique, so a second row with the same slot and level would
        // need something more in its name.
        return "Slot" + std::to_string(row.param.slot) + "Level" + std::to_string(row.param.level);
    });

// With the aim to the left, both weapons take facing 1 and the landing missile's start velocity
// turns from 20 to -20. The gun fires in the same frame too, so the shots are picked out by type.
TEST_F(HeroTest, TorpedoesAndLandingMissilesFaceTheAim) {
    Load({{UPG_TORPEDO, 1}, {UPG_LANDINGMISSILE, 1}});
    Frame(0, Vector2{10.0f, 100.0f}); // left of the mount
    Ready();
    Frame(CTRL_FIRE, Vector2{10.0f, 100.0f});
    const auto torpedoes = world.ShotsOfType(BL_TORPEDO2);
    const auto landing = world.ShotsOfType(BL_FISHBOMB);
    ASSERT_EQ(torpedoes.size(), 1u);
    ASSERT_EQ(landing.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Torpedo&>(*torpedoes[0]->m_pBullet).m_nFacing, 1);
    const auto& f = dynamic_cast<const FishBomb&>(*landing[0]->m_pBullet);
    EXPECT_EQ(f.m_nFacing, 1);
    EXPECT_FLOAT_EQ(f.m_vStartVelocity.x, -20.0f);
}

TEST_F(HeroTest, AfterALongReleaseEveryFittedWeaponFiresOnceInSlotOrder) {
    Load({{UPG_HOMINGMISSILE, 1},
          {UPG_TORPEDO, 1},
          {UPG_LIGHTINGLASER, 1},
          {UPG_MARINESPHERE, 1},
          {UPG_LASER, 1},
          {UPG_LANDINGMISSILE, 1}});
    // Five seconds is twice the longest interval, 2.5 s, so a timer that kept gathering would end
    // well above its interval.
    for (int i = 0; i < 64 * 5; ++i) Frame(0);
    for (const WeaponSlot& s : hero->m_WeaponSlot)
        EXPECT_FLOAT_EQ(s.m_fTimer, s.m_fInterval) << "slot " << s.m_nIndex << " saved no shot";
    world.ClearRecords();
    Frame(CTRL_FIRE);
    std::vector<int> types;
    for (const ShotRecord& s : world.shots) types.push_back(s.m_Spec.m_nType);
    // Lightning appears twice because its level 1 volley has two bolts; the other weapons add one
    // bullet each.
    EXPECT_EQ(types, (std::vector<int>{BL_HEROBULLET1, BL_HEROMISSILE2, BL_TORPEDO2, BL_THUNDER,
                                       BL_THUNDER, BL_MARINESPHERE, BL_HEROLASER1, BL_FISHBOMB}));
    world.ClearRecords();
    // One frame adds 1/64 s, about 0.016 s, far below even the gun's 0.18 s.
    Frame(CTRL_FIRE);
    EXPECT_TRUE(world.shots.empty()) << "nothing is ready a frame later";
}

TEST_F(HeroTest, HeldFireRepeatsAtTheGunInterval) {
    Load({}); // gun interval 0.18 s
    Ready();
    std::vector<int> frames;
    // Frame 1 adds its own 1/64 s to a timer already at 0.18 s, so that much is left after the
    // first shot and counts towards the next. This is why 12 frames' worth is gathered by frame
    // 12.
    for (int i = 1; i <= 40; ++i) {
        const size_t before = world.shots.size();
        Frame(CTRL_FIRE);
        if (world.shots.size() != before) frames.push_back(i);
    }
    // Each shot takes 0.18 s off the gathered time and keeps the rest: 0.1875 is reached in
    // frame 12, 0.0075 + 12 frames in frame 24, 0.015 + 11 frames in frame 35.
    EXPECT_EQ(frames, (std::vector<int>{1, 12, 24, 35}));
}

// Follows two bombs and then an empty stock: the six bolts of the first, the wait before the
// second, and no third.
TEST_F(HeroTest, ABombNeedsTheBitAStockAndFourSeconds) {
    Load({});
    hero->m_nBombs = 2;
    // The test lasts under 10 s of game time, so the timer cannot climb back from -100 and no
    // bubble draw mixes with those of the bolts.
    hero->m_fBubbleTimer = -100.0f; // no bubbles: only the bomb draws
    world.ClearRecords();
    SetRandomCounter(321);
    DrawPeek next;
    Frame(CTRL_BOMB);
    ASSERT_EQ(world.ShotsOfType(BL_BOMBTHUNDER).size(), 6u) << "the first bomb is ready at once";
    for (size_t i = 0; i < 6; ++i) {
        const ShotRecord& s = world.shots[i];
        // Each bolt draws its heading first and its x second. The range 135 to 225 is centred on
        // straight down, matching a start at the top edge, y = 0.
        const float heading = next.Float(135.0f, 225.0f);
        const float x = next.Float(0.0f, 640.0f);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, heading);
        EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.x, x);
        EXPECT_FLOAT_EQ(s.m_Spec.m_vPos.y, 0.0f);
        EXPECT_EQ(s.m_Spec.m_nLayer, 11);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 2400.0f);
        EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
        const auto& t = dynamic_cast<const Thunder&>(*s.m_pBullet);
        EXPECT_EQ(t.m_nEnergy, 500);
        EXPECT_EQ(t.m_nDamage, 100);
        EXPECT_FLOAT_EQ(t.m_fLifetime, 3.0f);
        EXPECT_EQ(t.m_nSide, BULLET_SIDE_HERO);
    }
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_EQ(world.CountSounds(SND_USEBOMB), 1);
    ASSERT_EQ(world.flashes.size(), 1u);
    EXPECT_EQ(world.flashes[0].m_nMode, 1);
    EXPECT_FLOAT_EQ(world.flashes[0].m_fDuration, 2.0f);
    EXPECT_FLOAT_EQ(world.flashes[0].m_fFrequency, 5.0f);
    EXPECT_EQ(world.m_nEnemyBulletClears, 1);
    EXPECT_EQ(hero->m_nBombs, 1);

    // Held, the next one comes once 4 s have gathered: 256 frames of 1/64 s.
    const int frames = test::RunUntil(
        400, [&] { Frame(CTRL_BOMB); }, [&] { return world.m_nEnemyBulletClears == 2; });
    // A count of 256, not 255, means the first bomb's frame left no time over, unlike the gun,
    // which carries its surplus into the next shot.
    EXPECT_EQ(frames, 256);
    EXPECT_EQ(hero->m_nBombs, 0);
    // 300 frames are more than the 256 a bomb has to wait, so it is the empty stock that holds it
    // back.
    for (int i = 0; i < 300; ++i) Frame(CTRL_BOMB);
    EXPECT_EQ(world.m_nEnemyBulletClears, 2) << "none left";
}

// The hurt state ends with the first whole frame at or past 0.8 s: 0.8 x 64 = 51.2, hence 52
// frames.
TEST_F(HeroTest, HurtLastsEightTenthsAndEveryHitRestartsIt) {
    Load({});
    hero->Damage(100, 2);
    EXPECT_EQ(hero->m_nHurtState, 1);
    int frames = test::RunUntil(
        100, [&] { Frame(0); }, [&] { return hero->m_nHurtState == 0; });
    EXPECT_EQ(frames, 52) << "0.8 s at 1/64 s a frame";

    hero->Damage(100, 2);
    // 30 frames leave 22 of the first hurt time. Without a restart the next count would be 22
    // instead of 52.
    for (int i = 0; i < 30; ++i) Frame(0);
    hero->Damage(100, 2);
    frames = test::RunUntil(
        100, [&] { Frame(0); }, [&] { return hero->m_nHurtState == 0; });
    EXPECT_EQ(frames, 52) << "restarted by the second hit";

    hero->Damage(hero->GetHP(), 2);
    EXPECT_EQ(hero->IsDying(), 1);
    EXPECT_EQ(hero->m_nHurtState, 0) << "a fatal hit does not hurt";
}

// Follows a fatal hit from the first blast to the dead state, with fire, bomb and steering held
// all the way down to show that they are ignored.
TEST_F(HeroTest, ItSinksToTheFloorInFlamesAndThenIsDead) {
    Load({});
    hero->SetPos(Vector2{300.0f, 300.0f});
    SetRandomCounter(1000);
    DrawPeek next;
    world.ClearRecords();
    hero->Damage(10000, 2);
    // The hit makes exactly one draw, the angle. This check must come before the next line, which
    // moves the peek's own counter on by one.
    EXPECT_EQ(GetRandomCounter(), next.Counter() + 1);
    EXPECT_FLOAT_EQ(hero->GetAngle(), next.Float(65.0f, 115.0f));
    EXPECT_FLOAT_EQ(hero->GetSpeed(), 0.0f);
    EXPECT_EQ(hero->IsFlashOn(), 1);
    EXPECT_FLOAT_EQ(hero->m_fFlashDuration, 10.0f);
    EXPECT_EQ(world.CountSounds(SND_DIE), 1);
    ASSERT_EQ(world.flashes.size(), 1u);
    EXPECT_FLOAT_EQ(world.flashes[0].m_fFrequency, 4.0f);

    float lastY = hero->GetY();
    const int frames = test::RunUntil(
        1000,
        [&] {
            // Read before the frame runs, so after the loop it holds the height at which the last
            // frame began.
            lastY = hero->GetY();
            Frame(CTRL_FIRE | CTRL_BOMB | CTRL_LEFT);
        },
        [&] { return hero->IsDead() == 1; });
    ASSERT_GT(frames, 0);
    EXPECT_GE(lastY, 420.0f) << "dead in the frame that starts on the floor";
    EXPECT_TRUE(world.shots.empty()) << "no fire, bombs or steering while dying";
    // The records have not been cleared since the hit, so this total includes the sound played
    // then.
    EXPECT_EQ(world.CountSounds(SND_DIE), 2) << "again at death";
    EXPECT_EQ(world.CountParticles(SPR_DUST01), 30);
    // One big explosion per 0.1 s of sinking, and two on the floor.
    const float seconds = static_cast<float>(frames) * kDt;
    // The tolerance of one covers the part of a 0.1 s interval left at the end of the sinking.
    EXPECT_NEAR(world.CountParticles(SPR_EXPLO02), 2.0f + seconds / 0.1f, 1.0f);
}

// With 750 hit points the limit is 225: half, 375, gives no smoke, and a quarter, 187, does. The
// body's action changes from 1 to 2 between the same two values.
TEST_F(HeroTest, SmokeRisesBelowThreeTenthsOfTheHitPoints) {
    Load({});
    hero->m_fBubbleTimer = -100.0f;
    hero->m_nHP = hero->GetMaxHP() / 2;
    EXPECT_EQ(hero->GetBodyAction(), 1);
    for (int i = 0; i < 64; ++i) Frame(0);
    EXPECT_EQ(world.CountParticles(SPR_SMOKE01), 0);

    hero->m_nHP = hero->GetMaxHP() / 4;
    EXPECT_EQ(hero->GetBodyAction(), 2);
    world.ClearRecords();
    // A puff once the timer has passed 0.15 s: every tenth frame of 1/64 s.
    std::vector<int> frames;
    for (int i = 1; i <= 30; ++i) {
        // Saved before each frame, since only afterwards is it known whether a puff was made and
        // its draws need replaying: speed, then x, then y.
        const uint32_t counter = GetRandomCounter();
        const size_t before = world.particles.size();
        Frame(0);
        if (world.particles.size() == before) continue;
        frames.push_back(i);
        DrawPeek next(counter);
        const float speed = next.Float(15.0f, 25.0f);
        const float x = next.Float(hero->GetX() - 25.0f, hero->GetX() + 25.0f);
        const float y = next.Float(hero->GetY() - 10.0f, hero->GetY() + 10.0f);
        const Particle& p = *world.particles.back().m_pParticle;
        EXPECT_FLOAT_EQ(p.GetSpeed(), speed);
        EXPECT_FLOAT_EQ(p.GetX(), x);
        EXPECT_FLOAT_EQ(p.GetY(), y);
        EXPECT_FLOAT_EQ(p.GetAccel(), 10.0f);
        EXPECT_FLOAT_EQ(p.m_fLifetime, 1.5f);
    }
    // The timer starts again from zero after a puff. If the surplus of 0.00625 s were carried
    // over, the third puff would come in frame 29.
    EXPECT_EQ(frames, (std::vector<int>{10, 20, 30}));
}

// A ship that is not controllable ignores its input and its bomb timer stands still, yet the
// needle balls keep circling and the smoke keeps rising.
TEST_F(HeroTest, OutOfTheFightItNeitherMovesAimsFiresNorCountsDownButTheBallsCircle) {
    Load({{UPG_NEEDLEFORTRESS, 1}});
    hero->m_bControllable = 0;
    // Starting from zero makes any time gathered by the bomb timer visible.
    hero->m_fBombTimer = 0.0f;
    hero->m_nHP = hero->GetMaxHP() / 4;
    const Vector2 pos = hero->GetPos();
    const float ballAngle = hero->m_NeedleBalls[0]->m_fAngle;
    world.ClearRecords();
    for (int i = 0; i < 64; ++i) Frame(CTRL_UP | CTRL_FIRE | CTRL_BOMB, Vector2{0.0f, 0.0f});
    EXPECT_FLOAT_EQ(hero->GetX(), pos.x);
    EXPECT_FLOAT_EQ(hero->GetY(), pos.y);
    EXPECT_FLOAT_EQ(hero->m_fGunAngle, 90.0f);
    EXPECT_FLOAT_EQ(hero->m_fBombTimer, 0.0f);
    EXPECT_TRUE(world.shots.empty());
    // One second at 300 degrees a second; starting from 0 it stays below 360, so no wrap has to be
    // allowed for.
    EXPECT_NEAR(hero->m_NeedleBalls[0]->m_fAngle, ballAngle + 300.0f, 1e-3f);
    EXPECT_GT(world.CountParticles(SPR_SMOKE01), 0);
}

// Levels above 3 are fatal both when the abilities are worked out and when a weapon fires. The
// trap turns the end of the program into an exception and must outlive both checks.
TEST_F(HeroTest, DamagedLevelsEndTheProgram) {
    test::FatalTrap trap;
    Load({});
    hero->m_nShieldLevel = 4;
    EXPECT_THROW(hero->UpdateShipAbilityByWeaponLevel(), test::FatalEnd);
    // Put back in range so that the second failure can come only from the laser's level.
    hero->m_nShieldLevel = 0;
    hero->m_WeaponSlot[WEAPON_LASER].m_nLevel = 4;
    Ready();
    EXPECT_THROW(Frame(CTRL_FIRE), test::FatalEnd);
}

// Adds nothing to the fixture; it groups the needle ball tests under a suite name of their own.
class NeedleBallTest : public HeroTest {};

// A ball is placed at radius 50 when it is created and moves out to 55 with its first update,
// having turned 300 / 64 = 4.6875 degrees.
TEST_F(NeedleBallTest, ItOrbitsAtFiftyFiveAfterItsFirstFrame) {
    Load({{UPG_NEEDLEFORTRESS, 1}});
    NeedleBall& ball = *hero->m_NeedleBalls[0];
    EXPECT_NEAR(Distance(ball.GetPos(), hero->GetPos()), 50.0f, 1e-3f);
    Frame(0);
    EXPECT_FLOAT_EQ(ball.m_fAngle, 300.0f * kDt);
    EXPECT_NEAR(Distance(ball.GetPos(), hero->GetPos()), 55.0f, 1e-3f);
    const Vector2 expected = MoveByAngle(hero->GetPos(), ball.m_fAngle, 55.0f);
    EXPECT_NEAR(ball.GetX(), expected.x, 1e-3f);
    EXPECT_EQ(ball.IsMirrored(), 0);
}

TEST_F(NeedleBallTest, AnAttackFiresItsRingAtSevenTenthsAndEndsWithTheAnimation) {
    // The ball's attack animation (action 1) lasts 0.5 s: the ring at 0.35 s, idle at 0.5 s.
    Load({{UPG_NEEDLEFORTRESS, 1}});
    NeedleBall& ball = *hero->m_NeedleBalls[0];
    hero->m_fBubbleTimer = -100.0f;
    Frame(0);
    world.ClearRecords();
    ASSERT_EQ(ball.StartAttack(5), 1);
    // A request during an attack also returns 1 but changes nothing: the ring still has 5 pins,
    // not 7.
    EXPECT_EQ(ball.StartAttack(7), 1);
    int frame = 0;
    int ringFrame = 0;
    uint32_t ringCounter = 0;
    Vector2 orbit;
    const int idle = test::RunUntil(
        100,
        [&] {
            const uint32_t counter = GetRandomCounter();
            const size_t before = world.shots.size();
            Frame(0);
            ++frame;
            // Only the first frame with new shots is kept, with the random counter from before it
            // and the orbit position right after it. The ball turns about 42 degrees more before
            // the loop ends, so reading the position later would not match the pins.
            if (world.shots.size() != before && !ringFrame) {
                ringFrame = frame;
                ringCounter = counter;
                orbit = ball.GetOrbitPos();
            }
        },
        [&] { return ball.m_nState == 0; });
    EXPECT_EQ(ringFrame, 23) << "0.35 s reached";
    EXPECT_EQ(idle, 32) << "0.5 s";
    EXPECT_FLOAT_EQ(ball.m_fFlashDuration, 0.5f);
    ASSERT_EQ(world.ShotsOfType(BL_HEROPIN).size(), 5u) << "the first request's ring size";
    DrawPeek next(ringCounter);
    for (size_t i = 0; i < 5; ++i) {
        const ShotRecord& s = world.shots[i];
        EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, next.Float(0.0f, 360.0f));
        EXPECT_NEAR(s.m_Spec.m_vPos.x, orbit.x, 1e-3f);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 350.0f);
        EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 100.0f);
        EXPECT_EQ(s.m_Spec.m_nLayer, 12);
        EXPECT_EQ(s.m_pBullet->m_nDamage, 40);
        EXPECT_EQ(s.m_pBullet->m_nSide, BULLET_SIDE_HERO);
        EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
    }
}

} // namespace
