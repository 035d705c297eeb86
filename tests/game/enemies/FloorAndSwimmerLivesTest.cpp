// The floor enemies and the darting, bolt-throwing and lunging swimmers as the play scene makes
// them: the factory's class and sides, the stats and reward of each kind and difficulty, death,
// and a minute of life from several counter starts without a NaN or a stuck state, ending off
// the screen or dead.
#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "game/play/ShipFactory.h"
#include "game/ships/En.h"
#include "tests/game/enemies/EnemyTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using test::kFrame;

struct Kind {
    int type;
    int sides;
    std::set<int> states; // the states every life passes through (the burrower may crawl off
                          // before it is ever well inside the screen)
    // Hit points, score and money at difficulties 1, 2 and 3 (pattern 1).
    int stats[3][3];
};

const Kind kKinds[] = {
    {SHIP_EN02, 1, {0, 1}, {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}}},
    {SHIP_EN06, 1, {0, 1}, {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}}},
    {SHIP_EN07, 2, {0, 1}, {{400, 40, 30}, {500, 50, 35}, {600, 60, 40}}},
    {SHIP_EN11, 2, {0, 1}, {{500, 50, 30}, {600, 60, 40}, {700, 70, 50}}},
    {SHIP_EN16, 2, {0, 1, 2}, {{200, 20, 20}, {300, 30, 25}, {400, 40, 30}}},
    {SHIP_EN09, 2, {0, 1, 2}, {{25, 4, 10}, {50, 8, 12}, {100, 16, 14}}},
    {SHIP_EN13, 2, {0}, {{150, 15, 17}, {250, 25, 22}, {300, 30, 30}}},
    {SHIP_EN15, 2, {0, 1, 2}, {{300, 30, 25}, {400, 40, 30}, {600, 60, 40}}},
};

class FloorAndSwimmerLivesTest : public test::ShipTest {
protected:
    FloorAndSwimmerLivesTest() {
        for (const Kind& k : kKinds)
            world.SetBodySprite(k.type, world.sprites.CentredBox(48, 32, 4, 0.8f));
        world.m_ShipFactory = [this](int type, int difficulty, int pattern) {
            return std::unique_ptr<Ship>(CreateShip(world, type, difficulty, pattern));
        };
    }

    En& Spawn(int type, int difficulty, int pattern) {
        Ship* ship = world.AddShip(type, difficulty, pattern);
        EXPECT_NE(ship, nullptr);
        return dynamic_cast<En&>(*ship);
    }
};

TEST_F(FloorAndSwimmerLivesTest, TheFactoryMakesEachKindWithItsSides) {
    for (const Kind& k : kKinds) {
        En& en = Spawn(k.type, 2, 3);
        EXPECT_EQ(en.m_Type, k.type);
        EXPECT_EQ(en.m_nDifficulty, 2);
        EXPECT_EQ(en.m_nPattern, 3);
        EXPECT_EQ(en.GetEntrySideCount(), k.sides) << "type " << k.type;
        EXPECT_GE(en.m_nEntrySide, 1);
        EXPECT_LE(en.m_nEntrySide, k.sides);
        EXPECT_EQ(en.m_nLayer, 12);
        if (IsFloorShipType(k.type)) {
            EXPECT_FLOAT_EQ(en.GetY(), 420.0f) << "type " << k.type;
        }
    }
}

// Each kind sets its stats on entering its first state; a kill is at once (no death sequence)
// and what the play scene books is the score and money set then.
TEST_F(FloorAndSwimmerLivesTest, StatsByDifficultyAndDeath) {
    for (const Kind& k : kKinds) {
        for (int d = 1; d <= 3; ++d) {
            for (int pattern : {1, 2}) {
                En& en = Spawn(k.type, d, pattern);
                EXPECT_EQ(en.GetHP(), 500) << "the entry's hit points until the first state";
                EXPECT_EQ(en.m_nScore, 100);
                test::Step(en, 1);
                int hp = k.stats[d - 1][0], score = k.stats[d - 1][1], money = k.stats[d - 1][2];
                const int weavingMoney[3] = {7, 12, 15}; // the bolt thrower's patterns 2 and 3
                if (k.type == SHIP_EN13 && pattern != 1) money = weavingMoney[d - 1];
                EXPECT_EQ(en.GetHP(), hp) << "type " << k.type << " difficulty " << d;
                EXPECT_EQ(en.GetMaxHP(), hp);
                EXPECT_EQ(en.m_nScore, score) << "type " << k.type << " difficulty " << d;
                EXPECT_EQ(en.m_nMoney, money) << "type " << k.type << " pattern " << pattern;

                en.Damage(hp - 1, 1);
                EXPECT_TRUE(en.IsAlive());
                en.Damage(1, 1);
                EXPECT_TRUE(en.IsDead()) << "type " << k.type;
                const size_t shots = world.shots.size();
                const int state = en.m_nState;
                test::Step(en, 600);
                EXPECT_EQ(world.shots.size(), shots) << "a dead enemy does nothing";
                EXPECT_EQ(en.m_nState, state);
            }
        }
    }
}

// A minute at 1/60 s: with the floor scrolling the enemies leave the screen, with the floor
// still and the hero's fire on them they die. Each frame everything is finite and the state is
// one of the kind's; nothing stands still, silent and in one state for 20 s.
TEST_F(FloorAndSwimmerLivesTest, AMinuteOfLifeEndsOffTheScreenOrDead) {
    struct Run {
        float layerSpeed;
        int damage; // hit points taken every third of a second
    };
    const Run runs[] = {{-60.0f, 0}, {0.0f, 20}};
    constexpr int kStuck = 20 * 60;
    for (const Run& run : runs) {
        world.m_fLayerSpeed = run.layerSpeed;
        for (const Kind& k : kKinds) {
            for (uint32_t counter : {0u, 1u, 777u, 65536u, 3000017u}) {
                world.ClearRecords();
                SetRandomCounter(counter);
                const int d = static_cast<int>(counter % 3) + 1;
                const int pattern = static_cast<int>(counter / 3 % 3) + 1;
                En& en = Spawn(k.type, d, pattern);
                std::set<int> visited;
                int lastState = -1, lastEntered = -1;
                size_t lastShots = 0;
                Vector2 still = en.GetPos();
                int quiet = 0, longest = 0, frame = 0;
                bool left = false;
                for (; frame < 3600 && !left && !en.IsDead(); ++frame) {
                    const float t = static_cast<float>(frame) * kFrame;
                    world.hero.SetPos(Vector2{320.0f + 200.0f * CosDeg(30.0f * t),
                                              200.0f + 120.0f * SinDeg(40.0f * t)});
                    en.Update(kFrame);
                    if (run.damage && frame % 20 == 19) en.Damage(run.damage, 1);
                    ASSERT_TRUE(test::Finite(en.GetPos())) << "type " << k.type;
                    ASSERT_TRUE(std::isfinite(en.GetSpeed()) && std::isfinite(en.GetAngle()) &&
                                std::isfinite(en.GetAccel()) && std::isfinite(en.m_fAnimTime))
                        << "type " << k.type << " frame " << frame;
                    ASSERT_GE(en.m_nState, 0);
                    ASSERT_LE(en.m_nState, 3);
                    visited.insert(en.m_nState);
                    const bool moved = std::fabs(en.GetX() - still.x) >= 1.0f ||
                                       std::fabs(en.GetY() - still.y) >= 1.0f;
                    if (en.m_nState != lastState || en.m_bStateEntered != lastEntered ||
                        world.shots.size() != lastShots || moved) {
                        quiet = 0;
                        still = en.GetPos();
                    } else if (++quiet > longest) {
                        longest = quiet;
                    }
                    lastState = en.m_nState;
                    lastEntered = en.m_bStateEntered;
                    lastShots = world.shots.size();
                    left = !en.IsRectIntersect(300, 300);
                }
                const std::string what = "type " + std::to_string(k.type) + " counter " +
                                         std::to_string(counter) + " layer " +
                                         std::to_string(run.layerSpeed);
                EXPECT_TRUE(left || en.IsDead()) << what;
                EXPECT_LT(longest, kStuck) << what;
                for (int s : k.states) {
                    EXPECT_TRUE(run.damage || visited.count(s)) << what << " state " << s;
                }
            }
        }
    }
}

} // namespace
