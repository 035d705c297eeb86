// The drifting mine: where each pattern enters, the wobble, and when it bursts into pins.
#include "game/enemies/En03.h"
#include "engine/core/Angles.h"
#include "game/weapons/Bullet.h"
#include "game/world/PlayTables.h"
#include "tests/game/enemies/ShooterKit.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;
using test::kFrame;

// Checks a mine's entry, its motion and its end, with every expected number taken from the pattern
// and the replayed draws. Pattern 1 rides with the sea floor, while patterns 2 and 3 sink from the
// top with a sway and carry a working timer. Death is provoked either by damage or by letting that
// timer run out, and the random counter sampled just before it lets the explosion be recounted
// draw by draw.
class En03Test : public test::ShipTest {
protected:
    // The floor moves left at 40 units a second, which is the whole motion of a mine of pattern 1.
    En03Test() { world.m_fLayerSpeed = -40.0f; }
};

TEST_F(En03Test, EachPatternEntersItsOwnWay) {
    struct Case {
        int pattern, side, difficulty;
        int hp, score, money;
    };
    // Hit points and score follow the difficulty, while money also depends on the pattern: at
    // difficulty 1 pattern 1 pays 25 and pattern 2 pays 15, and the gap of 10 holds at the other
    // two difficulties.
    const Case cases[] = {
        {1, 1, 1, 300, 30, 25}, {1, 2, 2, 500, 50, 35}, {1, 1, 3, 600, 60, 40},
        {2, 1, 1, 300, 30, 15}, {2, 2, 2, 500, 50, 25}, {3, 1, 3, 600, 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " side " << c.side);
        SetRandomCounter(900u + static_cast<uint32_t>(c.pattern * 10 + c.side));
        auto en = test::Enter<En03>(world, c.side, c.difficulty, c.pattern);
        DrawPeek next;
        test::Frame(*en);
        EXPECT_EQ(en->GetHP(), c.hp);
        EXPECT_EQ(en->m_nScore, c.score);
        EXPECT_EQ(en->m_nMoney, c.money);
        EXPECT_EQ(en->m_nFacing, 1) << "either side, it faces left";
        if (c.pattern == 1) {
            // Still against the sea floor, which carries it left at the layer's speed.
            const float y = static_cast<float>(next.Range(40, 420));
            // The self-destruct time is drawn for this pattern too, although a riding mine does
            // not act on it. Leaving the draw out would change the counter checked below.
            EXPECT_FLOAT_EQ(en->m_fSelfDestructTime, next.Float(5.0f, 8.0f));
            // It starts at x 640 for both sides and has made one move of 40 / 60, so it stands at
            // about 639.33.
            EXPECT_FLOAT_EQ(en->GetX(), 640.0f - 40.0f * kFrame);
            EXPECT_NEAR(en->GetY(), y, 1e-3f);
            EXPECT_FLOAT_EQ(en->GetSpeed(), 40.0f);
            EXPECT_NEAR(en->GetAngle(), 270.0f, 1e-3f);
        } else {
            // Here the first draw is the column, not the depth: the mine starts at the top edge, y
            // 0.
            const float x = static_cast<float>(next.Range(200, 600));
            EXPECT_FLOAT_EQ(en->m_fSelfDestructTime, next.Float(5.0f, 8.0f));
            EXPECT_FLOAT_EQ(en->m_vSpawn.x, x);
            EXPECT_FLOAT_EQ(en->m_vSpawn.y, 0.0f);
            EXPECT_FLOAT_EQ(en->GetSpeed(), 120.0f);
            EXPECT_NEAR(en->GetAngle(), 250.0f, 1e-3f);
            // One frame at 120 units a second along 250 degrees sinks it by 0.342 * 2, about 0.68.
            // The minus sign is there because y grows downwards while heading 0 points up.
            EXPECT_NEAR(en->GetY(), -CosDeg(250.0f) * 120.0f * kFrame, 1e-3f);
        }
        EXPECT_EQ(GetRandomCounter(), next.Counter());
    }
}

TEST_F(En03Test, AWobblingMineSwaysAboutItsSpawnColumnAsItSinks) {
    SetRandomCounter(5);
    auto en = test::Enter<En03>(world, 1, 1, 2);
    test::Frame(*en);
    // About -1.88 units. The sway sets x afresh from the spawn column each frame and the move is
    // added after it, so this offset stays constant instead of piling up.
    const float drift = SinDeg(250.0f) * 120.0f * kFrame; // the move's x part, each frame
    // At 200 degrees a second one full sway takes 1.8 s, so these two seconds cover both extremes
    // of 20 units.
    for (int i = 0; i < 120; ++i) {
        const float y = en->GetY();
        test::Frame(*en);
        EXPECT_NEAR(en->GetX(), en->m_vSpawn.x + 20.0f * SinDeg(200.0f * en->m_fAge) + drift,
                    1e-3f);
        EXPECT_GT(en->GetY(), y) << "it sinks";
    }
}

TEST_F(En03Test, ItBurstsIntoPinsUnlessAWobblingMineIsShot) {
    enum How { SHOT, OWN_TIMER };
    struct Case {
        int pattern;
        How how;
        int pins;
    };
    // A riding mine bursts into pins when shot, whereas a swaying one does so only when its own
    // timer ends it. Pattern 1 has no timer row, since it outlives that time.
    const Case cases[] = {
        {1, SHOT, 8}, {2, SHOT, 0}, {3, SHOT, 0}, {2, OWN_TIMER, 8}, {3, OWN_TIMER, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " how " << c.how);
        world.ClearRecords();
        SetRandomCounter(321u + static_cast<uint32_t>(c.pattern));
        auto en = test::Enter<En03>(world, 1, 1, c.pattern);
        // Half a second, well short of the earliest self-destruct at 5 s, so the mine is still
        // alive when the chosen death begins.
        test::Step(*en, 30);
        Vector2 at = en->GetPos();
        // The counter has to be taken right before the death, because the explosion's draws are
        // replayed from it further down.
        uint32_t before = GetRandomCounter();
        if (c.how == SHOT) {
            en->Damage(en->GetHP(), 1);
            EXPECT_EQ(en->GetCause(), 1);
        } else {
            // Position and counter are refreshed on every pass, so after the loop they belong to
            // the start of the frame in which the mine died. The cap of 10 s exceeds the longest
            // timer of 8 s.
            for (int i = 0; i < 600 && en->IsAlive(); ++i) {
                before = GetRandomCounter();
                at = test::Frame(*en);
            }
            ASSERT_FALSE(en->IsAlive());
            EXPECT_GT(en->m_fAge, en->m_fSelfDestructTime);
            // One frame earlier the age had not yet passed the time, so the mine went on the first
            // frame it could.
            EXPECT_LE(en->m_fAge - kFrame, en->m_fSelfDestructTime);
            EXPECT_EQ(en->GetCause(), 3) << "its own timer: nobody's kill";
            // The burst comes before the frame's move, at the wobble's x.
            at.x = en->m_vSpawn.x + 20.0f * SinDeg(200.0f * en->m_fAge);
        }
        EXPECT_TRUE(en->IsDead()) << "dead at once";
        const auto pins = world.ShotsOfType(BL_HEROPIN);
        // An assertion rather than an expectation, because the loop below indexes the list by the
        // expected count.
        ASSERT_EQ(static_cast<int>(pins.size()), c.pins);
        for (int i = 0; i < c.pins; ++i) {
            const test::ShotRecord& s = *pins[static_cast<size_t>(i)];
            EXPECT_NEAR(s.m_Spec.m_vPos.x, at.x - 12.0f, 1e-3f);
            EXPECT_NEAR(s.m_Spec.m_vPos.y, at.y, 1e-3f);
            // Eight pins 45 degrees apart, from 0 to 315, make a full circle.
            EXPECT_FLOAT_EQ(s.m_Spec.m_fHeading, 45.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(s.m_Spec.m_fSpeed, 150.0f);
            EXPECT_FLOAT_EQ(s.m_Spec.m_fAccel, 10.0f);
            EXPECT_EQ(s.m_Spec.m_bAccelFollowsHeading, 1);
            EXPECT_EQ(s.m_bPlaySound, i == 0 ? 1 : 0);
            // The type alone does not tell whose shot it is: these pins share their type name with
            // the hero's, so their side has to be set to the enemy's.
            EXPECT_EQ(s.m_pBullet->m_nSide, BULLET_SIDE_ENEMY);
            EXPECT_EQ(s.m_pBullet->m_nDamage, 10);
        }
        // The explosion's debris count is drawn first, then its puffs; nothing else draws.
        DrawPeek next(before);
        const int debris = next.Range(8, 12);
        const int puffs = next.Range(8, 12);
        EXPECT_EQ(world.CountParticles(SPR_SMOKE01), puffs);
        EXPECT_EQ(world.CountParticles(SPR_DAMAGE), debris);
        EXPECT_EQ(world.CountParticles(SPR_EXPLO01), 1);
        // Two draws choose the counts, then each puff takes five and each piece of debris two.
        // With 9 pieces and 10 puffs that is 2 + 50 + 18 = 70, which leaves no room for a draw by
        // the pins.
        EXPECT_EQ(GetRandomCounter(), before + 2u + static_cast<uint32_t>(puffs * 5 + debris * 2));
    }
}

TEST_F(En03Test, ARidingMineHasNoTimerOfItsOwn) {
    SetRandomCounter(8);
    auto en = test::Enter<En03>(world, 1, 1, 1);
    // Ten seconds outlast the longest self-destruct time of 8 s, so a timer acting on this pattern
    // would have fired by now.
    test::Step(*en, 60 * 10);
    EXPECT_TRUE(en->IsAlive());
    EXPECT_TRUE(world.shots.empty());
    EXPECT_NEAR(en->GetX(), 640.0f - 40.0f * 10.0f, 0.05f) << "it rides with the floor";
}

} // namespace
