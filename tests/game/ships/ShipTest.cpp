// The ship base: ids, rectangles and pixel hits, the frame's order, bubbles and ramming.
#include "game/ships/Ship.h"
#include "engine/core/Random.h"
#include "game/effects/Particle.h"
#include "tests/game/support/ShipHarness.h"
#include "tests/support/FatalTrap.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using test::DrawPeek;
using test::ShipTest;
using test::TestAction;
using test::TestPicture;

class ShipBaseTest : public ShipTest {
protected:
    // A ship of the type at the position, standing still.
    std::unique_ptr<Ship> Make(int type, const Vector2& pos = {300.0f, 200.0f},
                               float speed = 0.0f) {
        // Heading 0 is up and angles run clockwise, so 270 is to the left: a ship made with a
        // speed loses x as it moves. The facing keeps its default of 1.
        return std::make_unique<Ship>(&world, type, 12, pos, 270.0f, speed, 0.0f, 0.0f, 1);
    }
    // A body of one action: a 40 x 20 box whose top-left corner is at (-30, -10), off-centre so
    // that mirroring shows.
    Sprite* OffCentreBody() {
        TestPicture p;
        p.m_vOffset = Vector2{-30.0f, -10.0f};
        TestAction a;
        a.m_Layers = {p};
        return world.sprites.Make({a});
    }
};

TEST_F(ShipBaseTest, IdsFollowEachOtherAndSkipZeroWhenTheCounterWraps) {
    SetShipIdCounter(41);
    Ship a;
    Ship b;
    EXPECT_EQ(a.m_nUniqueId, 42);
    EXPECT_EQ(b.m_nUniqueId, 43);
    // The counter is raised before use: from -1 it reaches 0, which is skipped, so the ship gets
    // 1.
    SetShipIdCounter(-1);
    Ship c;
    EXPECT_EQ(c.m_nUniqueId, 1);
    SetShipIdCounter(INT_MAX);
    Ship d;
    // Past INT_MAX the exact id is left open; the test just requires that it is not 0.
    EXPECT_NE(d.m_nUniqueId, 0);
}

TEST_F(ShipBaseTest, ANewShipHasTheDefaults) {
    Ship s;
    EXPECT_EQ(s.GetHP(), 100);
    EXPECT_EQ(s.GetMaxHP(), 100);
    EXPECT_EQ(s.m_Type, SHIP_NULL);
    EXPECT_EQ(s.m_nFacing, 1);
    EXPECT_EQ(s.m_bRamReady, 1);
    EXPECT_EQ(s.m_nRamDamage, 40);
    EXPECT_FLOAT_EQ(s.m_fBubbleTimer, 0.1f);
    // Parts differ here: their Init sets this to 0, since the boss that holds them looks after
    // them.
    EXPECT_EQ(s.m_bManaged, 1);
}

TEST_F(ShipBaseTest, RectangleIsMirroredAboutThePositionExceptForTheHeroAndNeedleBalls) {
    struct Case {
        int type;
        int facing;
        Rect expected; // around (300, 200)
    };
    // Edges are inclusive: 40 px from 270 end at 309, not 310. Mirroring turns the span -30..9
    // into -9..30, which gives 291..330. Facing 3 mirrors just as 2 does.
    const Case cases[] = {
        {SHIP_EN01, 1, Rect(270, 190, 309, 209)},        {SHIP_EN01, 2, Rect(291, 190, 330, 209)},
        {SHIP_BOSS03GUN01, 2, Rect(291, 190, 330, 209)}, {SHIP_HERO, 2, Rect(270, 190, 309, 209)},
        {SHIP_NEEDLEBALL, 2, Rect(270, 190, 309, 209)},  {SHIP_EN02, 3, Rect(291, 190, 330, 209)},
    };
    for (const Case& c : cases) {
        // The same off-centre art is set for each type, so a difference between rows comes from
        // the type and the facing alone.
        world.SetBodySprite(c.type, OffCentreBody());
        auto ship = Make(c.type);
        ship->m_nFacing = c.facing;
        Rect r;
        ASSERT_EQ(ship->GetRect(r), 1);
        EXPECT_EQ(r.left, c.expected.left) << "type " << c.type << " facing " << c.facing;
        EXPECT_EQ(r.right, c.expected.right) << "type " << c.type << " facing " << c.facing;
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST_F(ShipBaseTest, RectangleFollowsTheActionAndTimeOfTheAnimation) {
    // Action 1 is a 10 x 60 box: a ship that shows it is measured by it.
    class Showing : public Ship {
    public:
        using Ship::Ship;
        // GetRect has to ask this virtual method for the action. Measured by action 0, the default
        // 40 x 20 box, the left edge would be 80 and not 95.
        int GetAnimState(int* action, float* time) const override {
            *action = 1;
            *time = 0.25f;
            return 1;
        }
    };
    TestAction wide;
    TestAction tall;
    tall.m_Layers[0].m_nWidth = 10;
    tall.m_Layers[0].m_nHeight = 60;
    tall.m_Layers[0].m_vOffset = Vector2{-5.0f, -30.0f};
    world.SetBodySprite(SHIP_EN04, world.sprites.Make({wide, tall}));
    Showing ship(&world, SHIP_EN04, 12, Vector2{100.0f, 100.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 1);
    Rect r;
    ship.GetRect(r);
    EXPECT_EQ(r.left, 95);
    EXPECT_EQ(r.top, 70);
    EXPECT_EQ(r.right, 104);
    EXPECT_EQ(r.bottom, 129);
}

TEST_F(ShipBaseTest, PixelHitsOnlyWhereTheFrameHasPixels) {
    // A 40 x 20 box centred on the ship, its top-left quarter clear in its alpha plane.
    TestAction a;
    // Around (200, 100) the box covers x 180..219 and y 90..109, and its clear quarter x 180..199
    // and y 90..99. The points below are well inside each quarter, away from the edges.
    a.m_Layers = {test::BoxWithClearCorner(40, 20)};
    world.SetBodySprite(SHIP_EN05, world.sprites.Make({a}));
    auto ship = Make(SHIP_EN05, Vector2{200.0f, 100.0f});
    EXPECT_EQ(ship->IsVecHit(Vector2{210.0f, 105.0f}), 1) << "opaque";
    EXPECT_EQ(ship->IsVecHit(Vector2{185.0f, 95.0f}), 0) << "clear corner";
    EXPECT_EQ(ship->IsVecHit(Vector2{215.0f, 95.0f}), 1) << "top right";
    EXPECT_EQ(ship->IsVecHit(Vector2{230.0f, 100.0f}), 0) << "outside";
    // Mirrored, the clear corner is the top right one.
    ship->m_nFacing = 2;
    EXPECT_EQ(ship->IsVecHit(Vector2{185.0f, 95.0f}), 1) << "mirrored top left";
    EXPECT_EQ(ship->IsVecHit(Vector2{215.0f, 95.0f}), 0) << "mirrored clear corner";
}

TEST_F(ShipBaseTest, AKeyedPictureWithoutAPlaneIsHitNowhere) {
    // The pixel test reads the plane before the key: ship art always carries a plane.
    TestPicture p;
    // The point tested is the centre of the box, so the miss comes from the absent plane and not
    // from the position. Body art added without a plane would make its ship impossible to hit by
    // pixel.
    p.m_bPlane = 0;
    TestAction a;
    a.m_Layers = {p};
    world.SetBodySprite(SHIP_EN05, world.sprites.Make({a}));
    auto ship = Make(SHIP_EN05, Vector2{200.0f, 100.0f});
    EXPECT_EQ(ship->IsVecHit(Vector2{200.0f, 100.0f}), 0);
}

TEST_F(ShipBaseTest, ALayerWithoutAPictureAddsNothingToTheRectangle) {
    // The ship's action has a missing picture far off to the left beside its real box: the
    // rectangle is the box's alone, neither widened nor shifted.
    TestPicture missing;
    missing.m_bMissing = 1;
    // If this layer counted, the rectangle would start at x 200 and y 150. It also comes first in
    // the list, so the rectangle must not be started from the first layer unchecked.
    missing.m_vOffset = Vector2{-100.0f, -50.0f};
    TestAction a;
    a.m_Layers = {missing, TestPicture{}};
    world.SetBodySprite(SHIP_EN03, world.sprites.Make({a}));
    auto ship = Make(SHIP_EN03, Vector2{300.0f, 200.0f});
    Rect r;
    ship->GetRect(r);
    EXPECT_EQ(r.left, 280);
    EXPECT_EQ(r.top, 190);
    EXPECT_EQ(r.right, 319);
    EXPECT_EQ(r.bottom, 209);
}

TEST_F(ShipBaseTest, BubblesComeInBurstsOfThreeFromTheFirstFrameWithTheTimeCarriedOver) {
    // EN01 bubbles from (51, -3), headings 80..100, the ship's speed taken off; at 0.03 s a
    // frame, bursts fall in frames 1, 4 and 7 (0.13, 0.12 and 0.11 reached).
    auto ship = Make(SHIP_EN01, Vector2{300.0f, 200.0f}, 30.0f);
    std::vector<int> burstFrames;
    for (int frame = 1; frame <= 9; ++frame) {
        const size_t before = world.particles.size();
        // The timer starts at 0.1, so frame 1 reaches 0.13 and bursts, keeping 0.03. Frames 2 to 4
        // reach 0.06, 0.09 and 0.12, and 0.02 is kept. Resetting the timer to 0 would move the
        // bursts to frames 1, 5 and 9.
        ship->Update(0.03f);
        if (world.particles.size() != before) {
            EXPECT_EQ(world.particles.size() - before, 3u);
            burstFrames.push_back(frame);
        }
    }
    EXPECT_EQ(burstFrames, (std::vector<int>{1, 4, 7}));
}

TEST_F(ShipBaseTest, ABurstDrawsSpeedHeadingYAndActionPerBubble) {
    struct Case {
        int type;
        int facing;
        float speed;
        Vector2 offset;
        float low, high, spread;
        float baseSpeed;
    };
    // The expected values are those after mirroring: the EN17 row faces 2, so its point lies left
    // of the ship and its headings centre on 270 where the others centre on 90.
    const Case cases[] = {
        {SHIP_EN01, 1, 30.0f, {51.0f, -3.0f}, 80.0f, 100.0f, 10.0f, 30.0f},
        {SHIP_EN17, 2, 40.0f, {-40.0f, 12.0f}, 255.0f, 285.0f, 10.0f, 40.0f},
        {SHIP_BOSS01, 1, 10.0f, {127.0f, 19.0f}, 80.0f, 100.0f, 20.0f, 10.0f},
        {SHIP_BOSS07, 1, 10.0f, {45.0f, 17.0f}, 80.0f, 100.0f, 5.0f, 10.0f},
    };
    for (const Case& c : cases) {
        world.ClearRecords();
        auto ship = Make(c.type, Vector2{300.0f, 200.0f}, c.speed);
        ship->m_nFacing = c.facing;
        ship->SetAngle(0.0f); // moving up: the burst point is measured before the move
        SetRandomCounter(500);
        DrawPeek next;
        // Every step is short enough that the emitter is the only thing drawing.
        ship->Update(0.01f);
        const Vector2 pos = ship->GetPos();
        // The position is read after the update, so the expected point includes the move. EN01
        // rises 30 x 0.01 = 0.3 px, which puts its point at y 199.7 - 3 = 196.7.
        const Vector2 burst = pos + c.offset; // the point after the frame's move
        ASSERT_EQ(world.particles.size(), 3u) << "type " << c.type;
        for (int i = 0; i < 3; ++i) {
            // Each draw has its own statement because their order is what is tested, and C++ does
            // not fix the order in which function arguments are evaluated. For EN01 the speed is
            // 50..100 less 30, so 20..70.
            const float speed = next.Float(50.0f, 100.0f) - c.baseSpeed;
            const float heading = next.Float(c.low, c.high);
            const float y = next.Float(burst.y - c.spread, burst.y + c.spread);
            const int action = next.Range(0, 1);
            const test::ParticleRecord& p = world.particles[static_cast<size_t>(i)];
            EXPECT_EQ(p.m_nRow, SPR_BUBBLE01);
            EXPECT_EQ(p.m_pParticle->m_nLayer, 13);
            // The x is the same for all three bubbles; y is the one coordinate that is drawn.
            EXPECT_FLOAT_EQ(p.m_pParticle->GetX(), burst.x) << "type " << c.type;
            EXPECT_FLOAT_EQ(p.m_pParticle->GetY(), y);
            EXPECT_FLOAT_EQ(p.m_pParticle->GetAngle(), heading);
            EXPECT_FLOAT_EQ(p.m_pParticle->GetSpeed(), speed);
            EXPECT_FLOAT_EQ(p.m_pParticle->m_fLifetime, 1.0f);
            EXPECT_EQ(p.m_pParticle->m_nAction, action);
            EXPECT_EQ(p.m_pParticle->m_nBlendMode, GC_BLEND_ADDITIVE);
        }
        // Three bubbles take four draws each. An extra draw would shift every later random value,
        // even if these bubbles came out right.
        EXPECT_EQ(GetRandomCounter(), next.Counter()) << "12 draws a burst";
        EXPECT_LT(pos.y, 200.0f);
    }
}

TEST_F(ShipBaseTest, OnlyEmitterTypesBubble) {
    for (int type : {SHIP_NEEDLEBALL, SHIP_EN02, SHIP_EN03, SHIP_BOSS02, SHIP_BOSS03ARM}) {
        auto ship = Make(type);
        const uint32_t before = GetRandomCounter();
        // Twice the 0.1 s between bursts, so a type with an emitter would have bubbled by now.
        ship->Update(0.2f);
        EXPECT_TRUE(world.particles.empty()) << "type " << type;
        // A type that does not bubble must not draw either, or it would change the random sequence
        // for the rest of the game.
        EXPECT_EQ(GetRandomCounter(), before);
    }
}

TEST_F(ShipBaseTest, TheHeroBubblesWithoutItsSpeedAndMovesOnlyWhileDying) {
    auto hero = Make(SHIP_HERO, Vector2{120.0f, 240.0f}, 200.0f);
    SetRandomCounter(77);
    DrawPeek next;
    hero->Update(0.01f);
    // The ship has a speed of 200, yet the base leaves a living hero where it is.
    EXPECT_FLOAT_EQ(hero->GetPos().x, 120.0f);
    ASSERT_EQ(world.particles.size(), 3u);
    // The full 50..100 is expected, where the other emitter types have the ship's speed taken off.
    EXPECT_FLOAT_EQ(world.particles[0].m_pParticle->GetSpeed(), next.Float(50.0f, 100.0f));
    EXPECT_FLOAT_EQ(world.particles[0].m_pParticle->GetX(), 120.0f - 23.0f);

    hero->Kill(2); // the base goes straight to dead, which moves as dying does
    hero->Update(0.01f);
    EXPECT_LT(hero->GetPos().x, 120.0f) << "heading 270";
}

TEST_F(ShipBaseTest, TheFrameRunsTheBehaviourWhileAliveAndTheDeathWhileDying) {
    class Probe : public Ship {
    public:
        using Ship::Ship;
        int UpdateBehavior(float) override { return ++behaviour; }
        // Without this override the base would go straight to dead, and UpdateDying would have no
        // frame to run in.
        int OnKill() override { return 1; } // stays dying
        int UpdateDying(float) override { return ++dying; }
        int behaviour = 0;
        int dying = 0;
    };
    Probe ship(&world, SHIP_EN03, 12, Vector2{}, 0.0f, 0.0f, 0.0f, 0.0f, 1);
    ship.Update(0.1f);
    ship.Kill(1);
    ship.Update(0.1f);
    ship.SetDead();
    // Once dead, neither method runs, so both counts stay at 1. The age still grows, which makes
    // it 0.3 after three updates.
    ship.Update(0.1f);
    EXPECT_EQ(ship.behaviour, 1);
    EXPECT_EQ(ship.dying, 1);
    EXPECT_FLOAT_EQ(ship.m_fAge, 0.3f);
}

TEST_F(ShipBaseTest, RammingIsReadyAgainOnceTheCooldownHasPassed) {
    auto ship = Make(SHIP_EN03);
    ship->StartRamCooldown();
    ship->Update(0.125f);
    ship->Update(0.125f);
    // After 0.25 s the ship may not ram yet, and after 0.375 s it may. The steps of 0.125 are
    // exact in a float, so the sums are not blurred by rounding.
    EXPECT_EQ(ship->m_bRamReady, 0);
    ship->Update(0.125f);
    EXPECT_EQ(ship->m_bRamReady, 1);
}

TEST_F(ShipBaseTest, TheHitFlashIsRedAndEnds) {
    auto ship = Make(SHIP_EN03);
    ship->StartHitFlash(0.3f, 3.3333f);
    EXPECT_EQ(ship->m_FlashColor, COLOR_RED);
    // Two steps make 0.25 s, short of the 0.3 s duration; the third makes 0.375 s and ends the
    // flash.
    test::Step(*ship, 2, 0.125f);
    EXPECT_EQ(ship->IsFlashOn(), 1);
    test::Step(*ship, 1, 0.125f);
    EXPECT_EQ(ship->IsFlashOn(), 0);
}

TEST_F(ShipBaseTest, PartsAreUpdatedAfterTheShipInPartOrder) {
    // The carrier and its pieces write to this list through references, so it is declared before
    // them and outlives them.
    std::vector<int> order;
    class Piece : public Ship {
    public:
        Piece(PlayWorld* w, std::vector<int>& log, int n)
            : Ship(w, SHIP_BOSS01GUN01, 12, Vector2{}, 0.0f, 0.0f, 0.0f, 0.0f, 1), m_Log(log),
              m_n(n) {}
        int UpdateBehavior(float) override {
            m_Log.push_back(m_n);
            return 1;
        }
        std::vector<int>& m_Log;
        int m_n;
    };
    class Carrier : public Ship {
    public:
        Carrier(PlayWorld* w, std::vector<int>& log)
            : Ship(w, SHIP_BOSS01, 12, Vector2{}, 0.0f, 0.0f, 0.0f, 0.0f, 1), m_Log(log),
              a(w, log, 1), b(w, log, 2) {}
        int UpdateBehavior(float) override {
            m_Log.push_back(0);
            return 1;
        }
        // The count and GetPart have to agree: indexes 0 and 1 give the two members, and others
        // give null. The pieces live inside the carrier, so their addresses last as long as it
        // does.
        int GetPartCount() const override { return 2; }
        Ship* GetPart(int i) override { return i == 0 ? &a : i == 1 ? &b : nullptr; }
        std::vector<int>& m_Log;
        Piece a, b;
    };
    Carrier boss(&world, order);
    boss.Update(0.01f);
    // The carrier logs 0 and the pieces 1 and 2, so the list shows the ship's own behaviour
    // running before that of its parts.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(boss.HasLivePart(), 1);
    EXPECT_EQ(boss.IsBodyVulnerable(), 0);
    boss.a.Kill(1);
    // One live part is enough to keep the body protected.
    EXPECT_EQ(boss.IsBodyVulnerable(), 0);
    boss.b.Kill(1);
    // No update runs after the kill: the answer comes from the parts' state at the time of the
    // call.
    EXPECT_EQ(boss.IsBodyVulnerable(), 1) << "the last part's death, at once";
}

TEST_F(ShipBaseTest, ATypeOutsideTheTableEndsTheProgram) {
    // Must be in place before the first lookup, since it turns the fatal end into an exception
    // that the test can catch.
    test::FatalTrap trap;
    // 0 and 48 lie just outside the valid types 1 to 47, and -3 checks a negative index.
    for (int type : {0, 48, -3}) {
        // Creating a ship with such a type is allowed; the program ends when the type is looked
        // up, here in Update.
        Ship ship(&world, type, 12, Vector2{}, 0.0f, 0.0f, 0.0f, 0.0f, 1);
        EXPECT_THROW(ship.Update(0.01f), test::FatalEnd) << type;
        EXPECT_THROW(GetShipBodySprite(type, &world), test::FatalEnd) << type;
    }
}

TEST_F(ShipBaseTest, FloorTypesAndBossTypes) {
    // The loop includes 0 and 48, which are not valid types: both functions answer 0 for them and
    // do not end the program.
    for (int type = 0; type <= 48; ++type) {
        // The expected types are written as numbers, so renumbering the enum fails here. 24 and 40
        // belong to both groups, as the boss range 20..47 covers them too.
        const bool floor = type == 4 || type == 8 || type == 9 || type == 13 || type == 18 ||
                           type == 24 || type == 40;
        EXPECT_EQ(IsFloorShipType(type), floor ? 1 : 0) << type;
        EXPECT_EQ(IsBossShipType(type), type >= 20 && type <= 47 ? 1 : 0) << type;
    }
}

} // namespace
