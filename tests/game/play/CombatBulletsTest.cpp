// The bullet frame: the on-screen latch, lifetimes, the floor, bullet against bullet, shots
// against ships, the needle balls and the submarine, homing, the submarine's beam, lightning
// bolts, marine spheres, enemy lasers and the bomb's clearing of enemy bullets.
#include "engine/core/Angles.h"
#include "game/world/Playfield.h"
#include "tests/game/play/CombatFixture.h"
#include "tests/support/FatalTrap.h"

#include <cmath>

namespace {

using test::DrawPeek;
using test::kStep;
using test::SimpleBoss;
using test::SimpleEnemy;

constexpr int kHero = BULLET_SIDE_HERO;
constexpr int kFoe = BULLET_SIDE_ENEMY;

class CombatBulletsTest : public test::CombatTest {
protected:
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) scene.ProcessMissile(dt);
    }
};

TEST_F(CombatBulletsTest, AShotFromOffTheScreenLivesUntilItHasBeenOnItOnce) {
    Bullet* in = Shot(BL_HEROBULLET1, {-100, 240}, 90.0f, 400.0f, kHero);
    Bullet* out = Shot(BL_HEROBULLET1, {-100, 240}, 270.0f, 400.0f, kHero);
    Frames(20);
    EXPECT_TRUE(Listed(in));
    EXPECT_TRUE(Listed(out)) << "never on screen: kept";
    EXPECT_EQ(in->m_bOnScreen, 1);
    // Across the screen and out of its far side.
    Frames(120);
    EXPECT_FALSE(Listed(in));
    // A lifetime removes whatever the place.
    out->m_fLifetime = out->m_fAge + 0.5f * kStep;
    Frames(1);
    EXPECT_FALSE(Listed(out));
}

TEST_F(CombatBulletsTest, AShotReachingTheFloorBurstsThere) {
    Bullet* b = Shot(BL_ENBULLET1A, {300, 418}, 180.0f, 200.0f, kFoe);
    b->m_nLayer = 9;
    SetRandomCounter(60);
    DrawPeek next;
    const int debris = next.Range(8, 12);
    next.Skip(static_cast<uint32_t>(2 * debris));
    const int dust = next.Range(8, 12);
    next.Skip(static_cast<uint32_t>(3 * dust));
    Frames(1);
    EXPECT_FALSE(Listed(b));
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    EXPECT_EQ(scene.CountParticles(SPR_DAMAGE), debris);
    EXPECT_EQ(scene.CountParticles(SPR_DUST01), dust);
    for (const Particle* p : scene.m_Particles) EXPECT_EQ(p->m_nLayer, 9);
}

TEST_F(CombatBulletsTest, CollidingBulletsBurstAtTheirMidpointAndEnergyShotsPassThrough) {
    Bullet* shot = Shot(BL_HEROBULLET1, {300, 200}, 90.0f, 0.0f, kHero);
    Bullet* energy = Shot(BL_ENBULLET2A, {305, 200}, 270.0f, 0.0f, kFoe);
    Bullet* missile = Shot(BL_ENMISSILE1, {320, 200}, 270.0f, 0.0f, kFoe);
    Bullet* mate = Shot(BL_HEROMISSILE1, {300, 205}, 90.0f, 0.0f, kHero);
    Frames(1);
    EXPECT_FALSE(Listed(shot));
    EXPECT_FALSE(Listed(missile));
    EXPECT_TRUE(Listed(energy));
    EXPECT_TRUE(Listed(mate)) << "its partner was taken by the earlier shot";
    ASSERT_EQ(scene.CountParticles(SPR_EXPLO02), 1);
    for (const Particle* p : scene.m_Particles) {
        if (p->m_pSprite != scene.GetSprite(SPR_EXPLO02)) continue;
        EXPECT_FLOAT_EQ(p->GetX(), 310.0f);
    }
    EXPECT_EQ(scene.m_Bullets.GetCount(), 2);
    EXPECT_EQ(scene.m_Bullets[0], energy) << "order kept";
}

TEST_F(CombatBulletsTest, OneShotOverTwoOverlappingEnemiesHitsBothAndGoesOnce) {
    scene.MakeMission(GPLAY_MISSION);
    SimpleEnemy* a = Enemy({300, 200}, 100);
    Enemy({305, 200}, 30);
    SimpleBoss* boss = MakeBoss({303, 200}); // its body is shielded by its live guns
    Bullet* shot = Shot(BL_HEROBULLET1, {300, 200}, 90.0f, 0.0f, kHero, 40);
    Frames(1);
    EXPECT_FALSE(Listed(shot));
    EXPECT_EQ(a->GetHP(), 60);
    EXPECT_TRUE(a->IsFlashOn());
    EXPECT_EQ(boss->GetHP(), 100);
    EXPECT_EQ(scene.m_Ships.GetCount(), 5) << "b was killed and removed";
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
    EXPECT_EQ(scene.CountSounds(SND_DAMAGE), 2);
    EXPECT_EQ(scene.CountSounds(SND_ENEMYDIE), 1);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO01), 1);
}

TEST_F(CombatBulletsTest, AShotMissesAShipWhosePictureIsNotOnItsLine) {
    // The enemy's picture has a clear top-left quarter: a shot there is inside the rectangle
    // only.
    scene.SetBodySprite(
        test::kEnemy,
        sprites.Make({test::TestAction{1.0f, 1, {test::BoxWithClearCorner(40, 40)}}}));
    SimpleEnemy* en = Enemy({300, 200});
    Bullet* shot = Shot(BL_HEROBULLET1, {288, 188}, 0.0f, 0.0f, kHero);
    Frames(1);
    EXPECT_TRUE(Listed(shot));
    EXPECT_EQ(en->GetHP(), 100);
    // A marine sphere tests the box alone.
    Shot(BL_MARINESPHERE, {288, 188}, 0.0f, 0.0f, kHero);
    Frames(1);
    EXPECT_EQ(en->GetHP(), 90);
}

TEST_F(CombatBulletsTest, EnemyShotsHitTheNeedleBallsAndTheSubmarine) {
    HeroShip& hero = scene.MakeHero({200, 200});
    hero.CreateNeedleBalls(1);
    scene.SetSprite(SPR_SUB01NEEDLEBALL, Box(20, 20, 2));
    NeedleBall& ball = *hero.m_NeedleBalls[0];
    const Vector2 at = ball.GetPos();
    Bullet* onBall = Shot(BL_ENBULLET1A, at, 0.0f, 0.0f, kFoe, 50);
    SetRandomCounter(10);
    DrawPeek next;
    const int ring = next.Range(3, 7);
    Frames(1);
    EXPECT_FALSE(Listed(onBall));
    EXPECT_EQ(ball.m_nState, 1);
    EXPECT_EQ(ball.m_nRingSize, ring);
    EXPECT_EQ(hero.GetHP(), 750);
    // Attacking, a ball is still hit (the draw is made, the attack goes on).
    Shot(BL_ENBULLET1A, at, 0.0f, 0.0f, kFoe, 50);
    const uint32_t before = GetRandomCounter();
    Frames(1);
    EXPECT_EQ(ball.m_nRingSize, ring);
    EXPECT_GT(GetRandomCounter(), before);

    Bullet* onHero = Shot(BL_ENBULLET1A, {200, 200}, 0.0f, 0.0f, kFoe, 50);
    Frames(1);
    EXPECT_FALSE(Listed(onHero));
    EXPECT_EQ(hero.GetHP(), 700);
    EXPECT_EQ(hero.m_nHurtState, 1);
    // The submarine's own shots never hit him.
    Shot(BL_HEROBULLET1, {200, 200}, 0.0f, 0.0f, kHero, 50);
    Frames(1);
    EXPECT_EQ(hero.GetHP(), 700);
}

TEST_F(CombatBulletsTest, AHomingMissileTurnsAtMostItsTurnRate) {
    scene.MakeHero({100, 240});
    struct Case {
        float heading;  // the missile's
        float expected; // after one frame of 1/64 s at 300 degrees per second
    };
    // The hero is due left (270) of each missile.
    const Case cases[] = {
        {270.0f + 179.0f - 360.0f, 89.0f - 300.0f / 64.0f}, // 179 off: the short way
        {2.0f, 2.0f - 300.0f / 64.0f + 360.0f},             // across 0
        {268.0f, 270.0f},                                   // within the turn: exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        auto* m = Shot<Missile>(BL_ENMISSILE1, {500, 240}, c.heading, 0.001f, kFoe);
        m->m_fTrailTimer = -10.0f;
        Frames(1);
        EXPECT_NEAR(AngleDiff(NormalizeAngle(m->GetAngle()), NormalizeAngle(c.expected)), 0.0f,
                    1e-3f);
        scene.ClearBullets();
    }
    // The submarine's missiles home on the nearest ship they can hurt.
    Enemy({400, 100});
    Enemy({300, 400});
    auto* mine = Shot<Missile>(BL_HEROMISSILE2, {300, 300}, 0.0f, 0.001f, kHero);
    mine->m_fTurnRate = 1e6f;
    Frames(1);
    EXPECT_NEAR(NormalizeAngle(mine->GetAngle()), 180.0f, 1e-3f);
}

TEST_F(CombatBulletsTest, TheBeamHitsOncePerIntervalWhateverEmptyWaterItSweptFirst) {
    HeroShip& hero = scene.MakeHero({100, 240});
    hero.m_fGunAngle = 90.0f;
    const Vector2 muzzle = hero.GetMuzzlePos(); // where the beam will point from
    SimpleEnemy* en = Enemy({400, muzzle.y}, 100000);
    hero.m_fGunAngle = 0.0f; // straight up: empty water
    auto* beam = Shot<HeroLaser>(BL_HEROLASER1, hero.GetMuzzlePos(), 0.0f, 0.0f, kHero, 40);
    beam->m_pOwnerShip = &hero;
    beam->m_fBeamDuration = 10.0f;
    const float dt = 1.0f / 60.0f;
    Frames(30, dt); // half a second of empty water
    EXPECT_EQ(en->GetHP(), 100000);
    // Swept onto the ship: the first hit at once, then one per 0.1 s.
    hero.m_fGunAngle = 90.0f;
    std::vector<int> hitFrames;
    for (int f = 0; f < 60; ++f) {
        const int hp = en->GetHP();
        scene.ProcessMissile(dt);
        if (en->GetHP() != hp) hitFrames.push_back(f);
    }
    ASSERT_GE(hitFrames.size(), 9u);
    EXPECT_LE(hitFrames.size(), 11u);
    EXPECT_EQ(hitFrames[0], 0);
    for (size_t i = 1; i < hitFrames.size(); ++i)
        EXPECT_GE(hitFrames[i] - hitFrames[i - 1], 5) << "at most one hit per 0.1 s";
    // The beam stops at the ship: its length reaches the ship's near edge.
    const float edge = 400.0f - 20.0f - muzzle.x;
    EXPECT_GE(beam->m_fBeamLength, edge - 10.0f);
    EXPECT_LE(beam->m_fBeamLength, edge + 10.0f);
    // It ends with its duration, or with the submarine.
    hero.Kill(2);
    Frames(1, dt);
    EXPECT_FALSE(Listed(beam));
}

TEST_F(CombatBulletsTest, TheBeamBurstsAnEarlierBulletWithoutSkippingTheNextOne) {
    HeroShip& hero = scene.MakeHero({100, 240});
    hero.m_fGunAngle = 90.0f;
    const Vector2 muzzle = hero.GetMuzzlePos();
    Bullet* stone = Shot(BL_STONE1, {muzzle.x + 100.0f, muzzle.y}, 0.0f, 0.0f, kFoe);
    auto* beam = Shot<HeroLaser>(BL_HEROLASER1, muzzle, 0.0f, 0.0f, kHero, 40);
    beam->m_pOwnerShip = &hero;
    Bullet* after = Shot(BL_ENBULLET1A, {500, 50}, 0.0f, 0.0f, kFoe);
    const float age = after->m_fAge;
    Frames(1);
    EXPECT_FALSE(Listed(stone));
    EXPECT_FLOAT_EQ(after->m_fAge, age + kStep) << "the bullet after the beam was processed";
    EXPECT_NEAR(beam->m_fBeamLength, 100.0f - 10.0f - 5.0f, 10.0f);
    EXPECT_EQ(scene.m_Bullets.GetCount(), 2);
    EXPECT_EQ(scene.m_Bullets[0], beam);
}

TEST_F(CombatBulletsTest, ABoltStrikesEnergyOverTwentyFiveTimesAndNotTheSameShipForASecond) {
    scene.MakeMission(GPLAY_MISSION);
    SimpleEnemy* a = Enemy({300, 200}, 100000);
    SimpleEnemy* b = Enemy({330, 200}, 100000);
    auto* bolt = Shot<Thunder>(BL_THUNDER, {300, 200}, 90.0f, 0.0f, kHero, 25);
    ASSERT_EQ(bolt->m_nEnergy, 100);
    std::vector<int> struck; // the ship ids, strike by strike
    int frames = 0;
    while (Listed(bolt) && frames < 400) {
        const int ha = a->GetHP(), hb = b->GetHP();
        scene.ProcessMissile(kStep);
        if (a->GetHP() != ha) struck.push_back(a->m_nUniqueId);
        if (b->GetHP() != hb) struck.push_back(b->m_nUniqueId);
        // Keep it by its targets: a standing bolt reaches a ship only by being put there.
        if (Listed(bolt) && bolt->m_nTargetId) {
            Ship* t = scene.FindShipById(bolt->m_nTargetId, nullptr);
            bolt->SetPos(t->GetPos());
        }
        ++frames;
    }
    ASSERT_EQ(struck.size(), 4u);
    for (size_t i = 1; i < struck.size(); ++i) EXPECT_NE(struck[i], struck[i - 1]);
    EXPECT_EQ(scene.CountSounds(SND_THUNDERJUMP), 4);
    EXPECT_GT(scene.CountParticles(SPR_BOLT01), 0);
    EXPECT_LT(frames, 20);
}

TEST_F(CombatBulletsTest, ABoltSittingOnTheShipItStruckWaitsMoreThanASecond) {
    SimpleEnemy* en = Enemy({300, 200}, 100000);
    auto* bolt = Shot<Thunder>(BL_THUNDER, {300, 200}, 90.0f, 0.0f, kHero, 25);
    std::vector<int> strikes;
    for (int f = 0; f < 140; ++f) {
        const int hp = en->GetHP();
        scene.ProcessMissile(kStep);
        if (en->GetHP() != hp) strikes.push_back(f);
    }
    // The last-hit timer runs from the frame after a strike; past 1 s (65 frames of 1/64 s)
    // the ship may be picked again, and is struck in that frame.
    EXPECT_EQ(strikes, (std::vector<int>{0, 65, 130}));
    EXPECT_EQ(bolt->m_nEnergy, 25);
}

TEST_F(CombatBulletsTest, ABoltWithoutTargetsDrawsItsWobbleAndPathOnly) {
    auto* bolt = Shot<Thunder>(BL_BOMBTHUNDER, {300, 100}, 180.0f, 2400.0f, kHero, 100);
    const Vector2 start = bolt->m_vStart;
    SetRandomCounter(5000);
    DrawPeek next;
    const float wobble = next.Float(5.0f, 60.0f);
    const float sign = next.Float(0.0f, 1.0f);
    const float w = sign > 0.5f ? wobble : -wobble;
    const Vector2 tail = MoveByAngle(start, 180.0f + w + 180.0f, 18.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(bolt->m_fWobble, w);
    EXPECT_NEAR(bolt->m_vStart.x, tail.x, 1e-3f);
    EXPECT_NEAR(bolt->m_vStart.y, tail.y, 1e-3f);
    EXPECT_NEAR(bolt->GetY(), 100.0f + 2400.0f * kStep, 1e-2f);
    // Sparks every 3 pixels along the jittered path, on the bolt's layer with its look.
    const int sparks = scene.CountParticles(SPR_BOLT01);
    EXPECT_GE(sparks, 6);
    for (const Particle* p : scene.m_Particles) {
        EXPECT_EQ(p->m_nAction, 1);
        EXPECT_FLOAT_EQ(p->m_fLifetime, 0.4f);
        EXPECT_EQ(p->m_nBlendMode, GC_BLEND_ADDITIVE);
        EXPECT_EQ(p->m_nLayer, 12);
    }
    // Far off the screen it stays: only its lifetime ends it.
    bolt->SetPos(Vector2{-5000.0f, 100.0f});
    Frames(1);
    EXPECT_TRUE(Listed(bolt));
}

TEST_F(CombatBulletsTest, EnemyBoltsTurnTowardTheSubmarineAndHitByTheirBoxAlone) {
    HeroShip& hero = scene.MakeHero({200, 240});
    // Due up from the submarine is a bolt heading right: it turns at most its rate toward him.
    auto* bolt = Shot<Thunder>(BL_ENTHUNDER2, {200, 100}, 90.0f, 0.001f, kFoe, 30);
    bolt->m_fTurnRate = 64.0f;
    Frames(1);
    EXPECT_NEAR(bolt->GetAngle(), 91.0f, 1e-3f);
    for (const Particle* p : scene.m_Particles) EXPECT_EQ(p->m_nAction, 1);
    // Over the clear corner of his picture, inside his rectangle: a shot along its line misses,
    // a bolt hits by its box alone.
    scene.SetBodySprite(
        SHIP_HERO, sprites.Make({test::TestAction{1.0f, 1, {test::BoxWithClearCorner(90, 50)}}}));
    Bullet* shot = Shot(BL_ENBULLET1A, {165.0f, 225.0f}, 90.0f, 0.0f, kFoe, 30);
    bolt->SetPos(Vector2{165.0f, 225.0f});
    Frames(1);
    EXPECT_TRUE(Listed(shot));
    EXPECT_FALSE(Listed(bolt));
    EXPECT_EQ(hero.GetHP(), 720);
}

TEST_F(CombatBulletsTest, AMarineSphereBouncesInsideTheScreenRaisingDustOnTheFloor) {
    auto* sphere = Shot(BL_MARINESPHERE, {320, 240}, 135.0f, 500.0f, kHero, 120);
    int floorBounces = 0;
    float lastVy = 1.0f;
    for (int f = 0; f < 64 * 4; ++f) {
        const int dust = scene.CountParticles(SPR_DUST01);
        scene.ProcessMissile(kStep);
        ASSERT_TRUE(Listed(sphere));
        Rect r;
        sphere->GetRect(r);
        EXPECT_GE(r.left, -15);
        EXPECT_LE(r.right, 639 + 15);
        EXPECT_LE(r.bottom, 420 + 15);
        const float vy = -CosDeg(sphere->GetAngle());
        if (scene.CountParticles(SPR_DUST01) > dust) {
            ++floorBounces;
            EXPECT_GT(lastVy, 0.0f) << "it was going down";
            EXPECT_LT(vy, 0.0f) << "and goes up";
        }
        lastVy = vy;
    }
    EXPECT_GE(floorBounces, 2);
}

TEST_F(CombatBulletsTest, AnEnemyLaserHitsOncePerTickAndNothingOnItsFirstFrame) {
    HeroShip& hero = scene.MakeHero({200, 240});
    auto* laser = Shot<EnemyLaser>(BL_ENLASER1, {400, 240}, 270.0f, 300.0f, kFoe, 30);
    laser->m_fMaxLength = 200.0f;
    Frames(1);
    ASSERT_TRUE(Listed(laser)) << "a laser of no length yet is not off the screen";
    EXPECT_FALSE(std::isnan(laser->GetX()));
    EXPECT_EQ(hero.GetHP(), 750);
    // Its head reaches the submarine and passes: the beam lies over him.
    std::vector<int> hits;
    for (int f = 0; f < 64; ++f) {
        const int hp = hero.GetHP();
        scene.ProcessMissile(kStep);
        if (hero.GetHP() != hp) {
            hits.push_back(f);
            EXPECT_EQ(hp - hero.GetHP(), 30) << "one hit per tick, however many steps touch";
        }
    }
    ASSERT_GE(hits.size(), 2u);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 6);
    // Gone once its whole beam is 30 pixels off the screen.
    laser->SetPos(Vector2{-240.0f, 240.0f});
    laser->m_vStart = Vector2{-200.0f, 240.0f};
    Frames(1);
    EXPECT_FALSE(Listed(laser));
}

TEST_F(CombatBulletsTest, TheBombClearsEveryEnemyBulletKeepingTheRestInOrder) {
    std::vector<Bullet*> mine;
    for (int i = 0; i < 100; ++i) {
        const Vector2 p{static_cast<float>(10 + (i * 37) % 600), static_cast<float>(20 + i * 3)};
        Shot(i % 2 ? BL_ENBULLET1A : BL_ENMISSILE2, p, 0.0f, 0.0f, kFoe);
        if (i % 10 == 0) mine.push_back(Shot(BL_HEROBULLET1, p, 0.0f, 0.0f, kHero));
    }
    SetRandomCounter(0);
    scene.DestroyEnemyBullets();
    ASSERT_EQ(scene.m_Bullets.GetCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(scene.m_Bullets[i], mine[static_cast<size_t>(i)]);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO02), 100);
    const int n = scene.m_Particles.GetCount();
    EXPECT_GE(n, 100 * (2 * 6 + 20 + 1));
    EXPECT_LE(n, 100 * (2 * 9 + 30 + 1));
}

TEST_F(CombatBulletsTest, BulletTypesOutsideTheTableAreFatal) {
    test::FatalTrap trap;
    EXPECT_THROW(scene.AddBullet(0, 1, {}, 0, 0, 0, 0, 1, 0), test::FatalEnd);
    EXPECT_THROW(scene.AddBullet(53, 1, {}, 0, 0, 0, 0, 1, 0), test::FatalEnd);
    Bullet* b = Shot(BL_HEROBULLET1, {100, 100}, 0.0f, 0.0f, kHero);
    b->m_nType = 53;
    EXPECT_THROW(scene.ProcessMissile(kStep), test::FatalEnd);
    EXPECT_EQ(scene.m_nBulletWalks, 0);
}

TEST_F(CombatBulletsTest, AddBulletPlaysTheTypesSoundWhenAsked) {
    scene.AddBullet(BL_TORPEDO1, 12, {100, 100}, 0, 0, 0, 0, 1, 1);
    scene.AddBullet(BL_MARINESPHERE, 12, {100, 100}, 0, 0, 0, 0, 1, 1);
    scene.AddBullet(BL_HEROBULLET1, 12, {100, 100}, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(scene.sounds, (std::vector<int>{8, 9}));
    EXPECT_EQ(scene.m_Bullets.GetCount(), 3);
}

} // namespace
