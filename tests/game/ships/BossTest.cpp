// The boss base: its parts, vulnerability, drawing order and the death sequence's timeline.
#include "game/ships/Boss.h"
#include "engine/core/Random.h"
#include "engine/gfx/Gf2D.h"
#include "game/ships/ShipPart.h"
#include "game/ships/Sweep.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;

// A power of two, so frame times add up without rounding: 64 frames are exactly 1 s and 192
// exactly 3 s. The exact frame counts below depend on this.
constexpr float kDt = 1.0f / 64.0f;

// A gun that notes when it is drawn.
class NotedGun : public GunPart {
public:
    // Notes the type before handing over to the normal drawing, so the log follows the order of
    // the Render calls.
    int Render(Gf2D& gf) override {
        if (m_pLog) m_pLog->push_back(m_Type);
        return GunPart::Render(gf);
    }
    // Not owned, and null means nothing is noted. The vector must outlive any drawing done while
    // it is set.
    std::vector<int>* m_pLog = nullptr;
};

// A boss with a gun and a wheel, drawn wheel first; with the wheel rule, the body takes damage
// once the wheel is gone.
class TwoPartBoss : public Boss {
public:
    // The parts are set up in the body because they need the finished base as their owner.
    // SetParts takes two lists: the first fixes the indices of GetPart (gun 0, wheel 1), the
    // second the drawing order.
    TwoPartBoss(PlayWorld* world, bool wheelRule)
        : Boss(world, SHIP_BOSS08, 1, 1), m_bWheelRule(wheelRule) {
        m_Gun.Init(SHIP_BOSS08GUN01, world, this, Vector2{-37.0f, -56.0f}, 0.0f, 0.0f);
        m_Wheel.Init(SHIP_BOSS08WHEEL01, world, this, Vector2{8.0f, -12.0f}, -50.0f);
        SetParts({&m_Gun, &m_Wheel}, {&m_Wheel, &m_Gun});
    }
    // Under the wheel rule the gun does not count at all. Otherwise the base rule holds, which
    // keeps the body protected until both parts are gone.
    int IsBodyVulnerable() override {
        return m_bWheelRule ? (m_Wheel.IsAlive() ? 0 : 1) : Boss::IsBodyVulnerable();
    }
    NotedGun m_Gun;
    WheelPart m_Wheel;
    bool m_bWheelRule;
};

class BossTest : public test::ShipTest {
protected:
    // Sets the 100 by 60 body box before any test builds its boss. The area of the final burst is
    // worked out from this size.
    BossTest() { world.SetBodySprite(SHIP_BOSS08, world.sprites.CentredBox(100, 60)); }
};

TEST_F(BossTest, APartlessBossIsWorthTheDefaultsAndEntersFromNoSide) {
    Boss boss(&world, SHIP_BOSS11, 1, 1);
    EXPECT_EQ(boss.m_nScore, 100);
    EXPECT_EQ(boss.m_nMoney, 100);
    EXPECT_EQ(boss.m_nLayer, 12);
    EXPECT_EQ(boss.GetPartCount(), 0);
    EXPECT_EQ(boss.GetPart(0), nullptr);
    EXPECT_EQ(boss.GetEntrySideCount(), 0);
    // With no parts to shield it, the body can be hit from the start.
    EXPECT_EQ(boss.IsBodyVulnerable(), 1);
}

TEST_F(BossTest, PartsAreCountedAndTheVulnerabilityRuleHolds) {
    for (bool wheelRule : {false, true}) {
        TwoPartBoss boss(&world, wheelRule);
        EXPECT_EQ(boss.GetPartCount(), 2);
        EXPECT_EQ(boss.GetPart(0), &boss.m_Gun);
        EXPECT_EQ(boss.GetPart(1), &boss.m_Wheel);
        EXPECT_EQ(boss.GetPart(2), nullptr);
        EXPECT_EQ(boss.GetPart(-1), nullptr);
        EXPECT_EQ(boss.IsBodyVulnerable(), 0);
        // Enough damage to destroy the wheel in one blow. The gun still lives, so the two rules
        // now give different answers.
        boss.m_Wheel.Damage(1000, 1);
        EXPECT_EQ(boss.IsBodyVulnerable(), wheelRule ? 1 : 0) << "the wheel alone decides";
        boss.m_Gun.Damage(1000, 1);
        EXPECT_EQ(boss.IsBodyVulnerable(), 1) << "the last part's death, in the same frame";
        EXPECT_EQ(boss.GetPartCount(), 2) << "dead parts stay members";
    }
}

TEST_F(BossTest, TheBossDrawsItsBodyThenTheLivePartsInItsOrder) {
    test::InstallHeadlessWindow();
    // The headless window has to be installed before Gf2D is created.
    Gf2D gf;
    ASSERT_EQ(gf.Create(0), 1);
    TwoPartBoss boss(&world, false);
    std::vector<int> drawn;
    boss.m_Gun.m_pLog = &drawn;
    boss.SetPos(Vector2{300.0f, 200.0f});
    ASSERT_EQ(boss.Render(gf), 1);
    EXPECT_EQ(drawn, (std::vector<int>{SHIP_BOSS08GUN01}));
    // Killed and then marked dead directly, with no update between, so the next drawing meets a
    // part that is already dead.
    boss.m_Gun.Kill(1);
    boss.m_Gun.SetDead();
    drawn.clear();
    boss.Render(gf);
    EXPECT_TRUE(drawn.empty()) << "a dead part is not drawn";
}

TEST_F(BossTest, PartsAreUpdatedWithTheirBoss) {
    TwoPartBoss boss(&world, false);
    // At 50 px/s, 16 frames of 1/64 s cover 12.5 px, a quarter of a 50 px turn. The wheel's sprite
    // set below lasts 1 s, so its time must stand at 0.25.
    boss.m_Wheel.m_fSpeed = -50.0f;
    world.SetBodySprite(SHIP_BOSS08WHEEL01, world.sprites.Boxes(1, 1.0f));
    test::Step(boss, 16, kDt);
    EXPECT_FLOAT_EQ(boss.m_Gun.m_fAge, 16.0f * kDt);
    EXPECT_NEAR(boss.m_Wheel.m_fWheelTime, 0.25f, 1e-4f) << "12.5 px of a 50 px turn";
}

TEST_F(BossTest, KilledHighUpItSinksExactlyThreeSecondsWithAPairEveryTenth) {
    TwoPartBoss boss(&world, false);
    // High enough for the clock to end the sinking and not the floor: from rest at 100 px/s², 3 s
    // cover about 450 px, which ends near y = 350 and short of 420.
    boss.SetPos(Vector2{300.0f, -100.0f});
    boss.Kill(1);
    EXPECT_FLOAT_EQ(boss.GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(boss.GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(boss.GetAccel(), 100.0f);
    // The pull keeps its own direction instead of turning with the ship's heading.
    EXPECT_EQ(boss.GetAccelFollowsHeading(), 0);
    EXPECT_FLOAT_EQ(boss.m_fFlashDuration, 10.0f);
    EXPECT_EQ(world.CountSounds(SND_BOSSDIE), 1);
    EXPECT_TRUE(boss.m_Gun.IsAlive()) << "live parts sink with the body";

    std::vector<int> pairFrames;
    int frame = 0;
    int seen = 0;
    const int dead = test::StepUntil(
        boss, 400,
        [&] {
            // Runs after each step. A pair has exactly one big explosion, so a change in their
            // number marks the frame in which a pair appeared.
            ++frame;
            const int bigs = world.CountParticles(SPR_EXPLO02);
            if (bigs != seen) pairFrames.push_back(frame);
            seen = bigs;
            return boss.IsDead() == 1;
        },
        kDt);
    EXPECT_EQ(dead, 192) << "3 s at 1/64 s a frame";
    EXPECT_LT(boss.GetY(), 420.0f);
    // Three seconds hold thirty tenths, but the last falls on the very end, so 29 is accepted too.
    ASSERT_GE(pairFrames.size(), 29u);
    // Six frames are 0.094 s and seven are 0.109 s, so the first pair cannot come earlier. A tenth
    // is 6.4 frames, which is why later gaps alternate between 6 and 7.
    EXPECT_EQ(pairFrames.front(), 7) << "0.1 s passed in frame 7";
    for (size_t i = 1; i < pairFrames.size(); ++i) {
        const int gap = pairFrames[i] - pairFrames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "a pair each 0.1 s; gap " << gap;
    }
    // Each pair is one normal and one big explosion; the burst adds ten normal ones and dust.
    const int pairs = static_cast<int>(pairFrames.size());
    EXPECT_EQ(world.CountParticles(SPR_EXPLO02), pairs);
    EXPECT_EQ(world.CountParticles(SPR_EXPLO01), pairs + 10);
    EXPECT_EQ(world.CountParticles(SPR_DUST01), 50);
    // One sound came with the kill, the second by the end of the sinking.
    EXPECT_EQ(world.CountSounds(SND_BOSSDIE), 2);
}

TEST_F(BossTest, KilledOnTheFloorItBurstsInTheNextFrameWithItsDrawsInOrder) {
    Boss boss(&world, SHIP_BOSS08, 1, 1);
    // Already below the floor line at 420, so the first update after the kill goes straight to the
    // burst.
    boss.SetPos(Vector2{300.0f, 430.0f});
    boss.Kill(1);
    // Clears what the kill itself recorded. The counter is likewise set only now, so the
    // prediction starts at the first draw of the burst.
    world.ClearRecords();
    SetRandomCounter(7777);
    DrawPeek next;
    // The final burst: ten explosions over the 100 x 60 rectangle around (300, 430), each
    // drawing its debris count, its puff count, its point, then its particles' own values.
    std::vector<Vector2> points;
    // Predicts the draws in the order the burst makes them; swapping any two lines would shift all
    // later values. The bounds include both ends: 250 to 349 is 100 wide and 400 to 459 is 60
    // high.
    for (int i = 0; i < 10; ++i) {
        const int debris = next.Range(8, 12);
        const int puffs = next.Range(8, 12);
        const int x = next.Range(250, 349);
        const int y = next.Range(400, 459);
        points.push_back(Vector2{static_cast<float>(x), static_cast<float>(y)});
        // Steps over the draws of the particles, five for a puff and two for a piece of debris.
        // With 10 puffs and 9 pieces that is 68.
        next.Skip(static_cast<uint32_t>(5 * puffs + 2 * debris));
    }
    next.Skip(5 * 50); // the dust: x, y, strength, heading, action each
    boss.Update(kDt);
    EXPECT_EQ(boss.IsDead(), 1);
    std::vector<Vector2> blasts;
    for (const test::ParticleRecord& p : world.particles)
        if (p.m_nRow == SPR_EXPLO01) blasts.push_back(p.m_pParticle->GetPos());
    // One frame is 0.016 s, well short of the 0.1 s for a pair, so these ten all belong to the
    // burst.
    ASSERT_EQ(blasts.size(), 10u) << "no pair is due yet";
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(blasts[i].x, points[i].x) << i;
        EXPECT_FLOAT_EQ(blasts[i].y, points[i].y) << i;
    }
    // Equal counters prove that the update made exactly the predicted number of draws, including
    // those that were only skipped.
    EXPECT_EQ(GetRandomCounter(), next.Counter());
}

TEST_F(BossTest, KilledMidScreenItReachesTheFloorFirst) {
    Boss boss(&world, SHIP_BOSS08, 1, 1);
    boss.SetPos(Vector2{300.0f, 144.0f});
    boss.Kill(1);
    const int frames = test::StepUntil(
        boss, 400, [&] { return boss.IsDead() == 1; }, kDt);
    // From 144 to the floor at 420 is 276 px, and from rest at 100 px/s² that takes sqrt(2 * 276 /
    // 100) = 2.35 s. The tolerance is about three frames.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 2.35f, 0.05f);
    EXPECT_GE(boss.GetY(), 420.0f);
}

TEST(SweepTest, TheWindowWrapsPast360) {
    struct Case {
        float centre, half, low, high;
    };
    const Case cases[] = {
        {180, 45, 135, 225}, {20, 45, 335, 425}, {350, 45, 305, 395}, {-170, 60, 130, 250}};
    for (const Case& c : cases) {
        float low = 0, high = 0;
        // The low edge is brought into one turn and the high edge is low plus twice the half
        // width, so high may pass 360. For centre 20 and half 45, low is -25 + 360 = 335 and high
        // is 425.
        SetSweepWindow(low, high, c.centre, c.half);
        EXPECT_FLOAT_EQ(low, c.low) << c.centre;
        EXPECT_FLOAT_EQ(high, c.high) << c.centre;
    }
}

TEST(SweepTest, InsideItKeepsItsWayOutsideItTurnsToTheNearerEdge) {
    struct Case {
        float a;
        int down;
        float low, high;
        float a2;
        int down2;
    };
    // Rates: 20 inside, 200 outside, for 0.1 s.
    const Case cases[] = {
        {180, 0, 135, 225, 182, 0}, // inside, going up
        {180, 1, 135, 225, 178, 1}, // inside, going down
        {230, 0, 135, 225, 210, 1}, // above: down
        {100, 1, 135, 225, 120, 0}, // below, nearer the low edge: up
        {10, 0, 200, 300, 350, 1},  // below, nearer the high edge round the turn: down
        {10, 1, 135, 225, 30, 0},   // below, nearer the low edge: up
        {350, 0, 335, 425, 352, 0}, // inside a window past 360, upper part
        {50, 1, 335, 425, 48, 1},   // inside, its wrapped part
        {100, 0, 335, 425, 80, 1},  // outside, nearer the wrapped high edge: down
        {359, 0, 305, 395, 1, 0},   // crossing 360 wraps to the start
    };
    for (const Case& c : cases) {
        float a = c.a;
        int down = c.down;
        // Changes both the angle and the direction in place, where 1 means falling angles. A step
        // is 2 degrees inside the window and 20 outside. From 10 with the window 200 to 300, the
        // high edge is 70 away round the turn and the low edge 190, so it goes down: 10 - 20
        // becomes 350.
        SweepStep(a, down, c.low, c.high, 20.0f, 200.0f, 0.1f);
        EXPECT_NEAR(a, c.a2, 1e-3f) << c.a << " in " << c.low << ".." << c.high;
        EXPECT_EQ(down, c.down2) << c.a;
    }
}

} // namespace
