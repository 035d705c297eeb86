// Every firing kind, built as the play scene builds it, from either side and several counter
// starts, at every difficulty: a minute at the fixed step without a NaN or a stuck state, and it
// leaves the screen, dies by its own timer, or holds the screen while it goes on acting; killed,
// it is dead at once and worth its table's score and money.
#include "engine/core/Angles.h"
#include "game/play/ShipFactory.h"
#include "game/ships/EnStats.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test::kFrame;

enum Outcome {
    LEAVES,          // off the screen by more than the play scene's 300 pixels
    OWN_TIMER,       // dies by itself
    HOLDS,           // stays on the screen, acting, until it is shot
    LEAVES_OR_HOLDS, // either, by its draws
};

struct Kind {
    int type;
    int pattern;
    Outcome outcome;
    EnStats stats[3];
};

const Kind kKinds[] = {
    {SHIP_EN01, 1, LEAVES, {{300, 30, 25}, {500, 50, 35}, {700, 70, 45}}},
    {SHIP_EN03, 1, LEAVES, {{300, 30, 25}, {500, 50, 35}, {600, 60, 40}}},
    {SHIP_EN03, 2, OWN_TIMER, {{300, 30, 15}, {500, 50, 25}, {600, 60, 30}}},
    {SHIP_EN03, 3, OWN_TIMER, {{300, 30, 15}, {500, 50, 25}, {600, 60, 30}}},
    {SHIP_EN04, 2, LEAVES, {{400, 40, 30}, {500, 50, 35}, {600, 60, 40}}},
    {SHIP_EN05, 1, LEAVES, {{150, 15, 17}, {150, 15, 17}, {150, 15, 17}}},
    {SHIP_EN05, 2, HOLDS, {{150, 15, 17}, {150, 15, 17}, {150, 15, 17}}},
    {SHIP_EN05, 3, HOLDS, {{150, 15, 17}, {150, 15, 17}, {150, 15, 17}}},
    {SHIP_EN08, 3, LEAVES_OR_HOLDS, {{1000, 100, 80}, {2000, 200, 160}, {3000, 300, 230}}},
    {SHIP_EN10, 1, LEAVES, {{200, 10, 10}, {800, 50, 35}, {1000, 80, 55}}},
    {SHIP_EN12, 1, HOLDS, {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}}},
    {SHIP_EN12, 2, HOLDS, {{300, 30, 15}, {400, 40, 20}, {500, 50, 25}}},
    {SHIP_EN14, 1, LEAVES_OR_HOLDS, {{300, 30, 25}, {500, 50, 35}, {800, 80, 50}}},
    {SHIP_EN17, 2, LEAVES, {{800, 100, 160}, {800, 100, 160}, {800, 100, 160}}},
};

class ArmedKindsMinuteTest : public test::ShipTest {
protected:
    ArmedKindsMinuteTest() {
        world.m_fLayerSpeed = -40.0f;
        for (const Kind& k : kKinds)
            world.SetBodySprite(k.type, world.sprites.CentredBox(80, 40, 3, 1.0f));
    }
};

bool Sound(const Ship& s) {
    return test::Finite(s.GetPos()) && std::isfinite(s.GetSpeed()) && std::isfinite(s.GetAngle()) &&
           std::isfinite(s.GetAccel()) && std::isfinite(s.GetAccelAngle()) &&
           std::isfinite(s.m_fAge);
}

TEST_F(ArmedKindsMinuteTest, EachKindLivesAMinuteAndLeavesDiesOrHoldsWhileActing) {
    for (const Kind& k : kKinds) {
        for (int difficulty : {1, 2, 3}) {
            for (uint32_t counter : {0u, 4711u, 99991u, 123456789u}) {
                SCOPED_TRACE(testing::Message()
                             << "type " << k.type << " pattern " << k.pattern << " difficulty "
                             << difficulty << " counter " << counter);
                world.ClearRecords();
                SetRandomCounter(counter);
                std::unique_ptr<En> en = CreateShip(world, k.type, difficulty, k.pattern);
                ASSERT_NE(en, nullptr);
                ASSERT_EQ(en->m_Type, k.type);
                en->SetEntry(en->ChooseEntry());
                int left = -1, died = -1, lastEntry = 0;
                int frame = 0;
                for (frame = 1; frame <= 60 * 60; ++frame) {
                    const float t = static_cast<float>(frame) * kFrame;
                    // The submarine weaves about the left of the screen.
                    world.hero.SetPos(Vector2{140.0f + 80.0f * SinDeg(40.0f * t),
                                              220.0f + 150.0f * SinDeg(25.0f * t)});
                    const int state = en->m_nState;
                    en->Update(kFrame);
                    ASSERT_TRUE(Sound(*en)) << "frame " << frame;
                    if (en->m_nState != state || !en->m_bStateEntered) lastEntry = frame;
                    if (!en->IsAlive()) {
                        died = frame;
                        break;
                    }
                    if (!en->IsRectIntersect(300, 300)) {
                        left = frame;
                        break;
                    }
                }
                for (const test::ShotRecord& s : world.shots) {
                    ASSERT_TRUE(test::Finite(s.m_Spec.m_vPos));
                    ASSERT_TRUE(std::isfinite(s.m_Spec.m_fHeading));
                    ASSERT_TRUE(std::isfinite(s.m_Spec.m_fSpeed));
                }
                const bool holds = left < 0 && died < 0;
                switch (k.outcome) {
                case LEAVES:
                    EXPECT_GT(left, 0) << "it leaves within the minute";
                    break;
                case OWN_TIMER:
                    EXPECT_GT(died, 0);
                    EXPECT_LE(died, 60 * 8 + 1);
                    EXPECT_EQ(en->GetCause(), 3);
                    break;
                case HOLDS:
                    EXPECT_TRUE(holds);
                    break;
                case LEAVES_OR_HOLDS:
                    EXPECT_LT(died, 0);
                    break;
                }
                if (!holds) continue;
                // Still acting: some state was entered in the last fifteen seconds.
                EXPECT_GT(lastEntry, frame - 1 - 60 * 15);
                const EnStats& row = k.stats[difficulty - 1];
                EXPECT_EQ(en->GetMaxHP(), row.m_nHP);
                EXPECT_EQ(en->m_nScore, row.m_nScore);
                EXPECT_EQ(en->m_nMoney, row.m_nMoney);
                en->Damage(en->GetHP(), 1);
                EXPECT_TRUE(en->IsDead()) << "shot, it is dead at once";
                EXPECT_EQ(en->GetCause(), 1);
            }
        }
    }
}

} // namespace
