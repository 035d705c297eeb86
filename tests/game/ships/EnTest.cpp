// The enemy base: entry sides by predicted draws, the target, the shared sums, the stats tables.
#include "game/ships/En.h"
#include "engine/core/Random.h"
#include "game/ships/EnEntry.h"
#include "game/ships/EnStats.h"
#include "tests/game/support/ShipHarness.h"

#include <gtest/gtest.h>

namespace {

using test::DrawPeek;

// An enemy of one entry kind.
class Entering : public En {
public:
    // The ship type is the same for all kinds, because the entry depends on the kind alone.
    Entering(PlayWorld* world, EntryKind kind, int difficulty = 1)
        : En(world, SHIP_EN04, difficulty, 1), m_Kind(kind) {}
    int SetEntry(int side) override { return EnterFrom(*this, m_Kind, side); }
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    int GetEntrySideCount() const override { return ::GetEntrySideCount(m_Kind); }
    EntryKind m_Kind;
};

class EnTest : public test::ShipTest {};

TEST_F(EnTest, ANewEnemyIsWorthAHundredOnLayerTwelve) {
    En en(&world, SHIP_EN09, 2, 3);
    EXPECT_EQ(en.m_nScore, 100);
    EXPECT_EQ(en.m_nMoney, 100);
    EXPECT_EQ(en.m_nLayer, 12);
    EXPECT_EQ(en.m_Type, SHIP_EN09);
    EXPECT_EQ(en.m_nDifficulty, 2);
    EXPECT_EQ(en.m_nPattern, 3);
    EXPECT_EQ(en.m_nState, 0);
    // A new enemy has not yet entered state 0, so its first EnterState will report an entry.
    EXPECT_EQ(en.m_bStateEntered, 0);
    EXPECT_FLOAT_EQ(en.m_fBulletSpeedScale, 1.0f);
    EXPECT_EQ(en.GetWorld(), &world);
}

TEST_F(EnTest, EachEntryKindPlacesItsSides) {
    // y < 0: drawn by RandomRange between -y's bounds (see below).
    struct Case {
        EntryKind kind;
        int side;
        float x;
        int yLow, yHigh; // equal: a fixed y
        float heading;
        int facing;
        // The number of random draws the entry may use. With 0 the shared counter must not move at
        // all.
        int draws;
    };
    // Side 1 comes in from the right edge heading left, side 2 from x = 0 heading right. The
    // mirrored kind differs from the plain one only in its facing.
    const Case cases[] = {
        {ENTRY_OPEN_WATER, 1, 640.0f, 50, 350, 270.0f, 1, 1},
        {ENTRY_OPEN_WATER, 2, 0.0f, 20, 40, 90.0f, 2, 1},
        {ENTRY_FLOOR_RIGHT, 1, 640.0f, 420, 420, 270.0f, 1, 0},
        {ENTRY_FLOOR_RIGHT_MIRRORED, 1, 640.0f, 420, 420, 270.0f, 2, 0},
        {ENTRY_FLOOR, 1, 640.0f, 420, 420, 270.0f, 1, 0},
        {ENTRY_FLOOR, 2, 0.0f, 420, 420, 90.0f, 2, 0},
    };
    for (const Case& c : cases) {
        for (uint32_t counter : {0u, 9u, 31337u}) {
            Entering en(&world, c.kind);
            // Speed, acceleration and its heading flag are first set to values the entry must
            // replace, so leaving one of them untouched fails the checks below.
            en.SetSpeed(99.0f);
            en.SetAccel(5.0f);
            en.SetAccelFollowsHeading(0);
            SetRandomCounter(counter);
            DrawPeek next;
            // Draws ahead only where the entry does; for a fixed y the lower bound is the value
            // itself.
            const float y =
                c.draws ? static_cast<float>(next.Range(c.yLow, c.yHigh)) : float(c.yLow);
            ASSERT_EQ(en.SetEntry(c.side), 1);
            EXPECT_EQ(GetRandomCounter(), next.Counter())
                << "kind " << c.kind << " side " << c.side;
            EXPECT_EQ(en.m_nEntrySide, c.side);
            EXPECT_FLOAT_EQ(en.GetX(), c.x);
            EXPECT_FLOAT_EQ(en.GetY(), y);
            EXPECT_FLOAT_EQ(en.GetAngle(), c.heading);
            EXPECT_EQ(en.m_nFacing, c.facing);
            EXPECT_FLOAT_EQ(en.GetSpeed(), 20.0f);
            EXPECT_FLOAT_EQ(en.GetAccel(), 0.0f);
            EXPECT_EQ(en.GetAccelFollowsHeading(), 1);
            EXPECT_EQ(en.GetHP(), 500);
            EXPECT_EQ(en.GetMaxHP(), 500);
        }
    }
}

TEST_F(EnTest, ASideWithoutAPlaceOnlyRecordsIt) {
    Entering en(&world, ENTRY_FLOOR_RIGHT);
    en.SetPos(Vector2{7.0f, 8.0f});
    const uint32_t before = GetRandomCounter();
    // This kind has a place for side 1 alone. Asking for side 2 stores the number but neither
    // moves the ship nor draws.
    en.SetEntry(2);
    EXPECT_EQ(en.m_nEntrySide, 2);
    EXPECT_FLOAT_EQ(en.GetX(), 7.0f);
    EXPECT_EQ(GetRandomCounter(), before);
}

TEST_F(EnTest, ChooseEntryDrawsOnceWhenThereAreSides) {
    struct Case {
        EntryKind kind;
        int count;
    };
    for (const Case c : {Case{ENTRY_OPEN_WATER, 2}, Case{ENTRY_FLOOR, 2},
                         Case{ENTRY_FLOOR_RIGHT, 1}, Case{ENTRY_FLOOR_RIGHT_MIRRORED, 1}}) {
        Entering en(&world, c.kind);
        EXPECT_EQ(en.GetEntrySideCount(), c.count);
        for (uint32_t counter : {1u, 2u, 3u, 4u, 5u}) {
            SetRandomCounter(counter);
            DrawPeek next;
            EXPECT_EQ(en.ChooseEntry(), next.Range(1, c.count));
            EXPECT_EQ(GetRandomCounter(), counter + 1) << "one draw even for one side";
        }
    }
    // The plain base has no sides, so the answer is 0 and no draw is spent, unlike the
    // single-sided kinds above.
    En none(&world, SHIP_EN04, 1, 1);
    const uint32_t before = GetRandomCounter();
    EXPECT_EQ(none.ChooseEntry(), 0);
    EXPECT_EQ(GetRandomCounter(), before);
}

TEST_F(EnTest, TheTargetIsTheHero) {
    En en(&world, SHIP_EN01, 1, 1);
    struct Case {
        Vector2 enemy, hero;
        float distance, heading;
    };
    // Heading 0 is up and angles grow clockwise, with y pointing down. For the last case the hero
    // is 3 left and 4 up: the distance is 5 and the heading 360 - 36.87 = 323.13.
    const Case cases[] = {
        {{100, 100}, {100, 100}, 0.0f, 0.0f}, // coincident: both 0
        {{100, 100}, {100, 50}, 50.0f, 0.0f},    {{100, 100}, {130, 100}, 30.0f, 90.0f},
        {{100, 100}, {100, 180}, 80.0f, 180.0f}, {{100, 100}, {97, 96}, 5.0f, 323.1301f},
    };
    for (const Case& c : cases) {
        en.SetPos(c.enemy);
        world.hero.SetPos(c.hero);
        // Start at -1 so that the zeros of the coincident case must really have been written.
        float d = -1.0f, h = -1.0f;
        ASSERT_EQ(en.GetToTargetRZ(&d, &h), 1);
        EXPECT_NEAR(d, c.distance, 1e-4f);
        EXPECT_NEAR(h, c.heading, 1e-3f);
        EXPECT_NEAR(en.GetTargetDistance(), c.distance, 1e-4f);
        // Either result may be left out by passing null.
        EXPECT_EQ(en.GetToTargetRZ(nullptr, nullptr), 1);
        Vector2 t;
        en.GetTargetPos(t);
        EXPECT_EQ(t.x, c.hero.x);
    }
    // Without a hero the target position is set to 0, not left at the caller's 5.
    world.SetHero(nullptr);
    Vector2 t{5, 5};
    en.GetTargetPos(t);
    EXPECT_EQ(t.x, 0.0f);
}

TEST_F(EnTest, SpeedsAndMuzzlesByFacing) {
    En en(&world, SHIP_EN01, 1, 1);
    en.SetPos(Vector2{200.0f, 100.0f});
    world.m_fLayerSpeed = -60.0f;
    struct Case {
        int facing;
        float rel;
        Vector2 front;
    };
    // With the layer at -60, a speed of 50 becomes 50 + 60 = 110 for facing 1 and stays 50 for
    // facing 2, while SpeedMinusLayer ignores the facing. The muzzle is mirrored in x only: 200 -
    // 10 or 200 + 10, with y 3 lower on screen both times.
    for (const Case c : {Case{1, 110.0f, {190.0f, 103.0f}}, Case{2, 50.0f, {210.0f, 103.0f}}}) {
        en.m_nFacing = c.facing;
        EXPECT_FLOAT_EQ(en.SpeedRel(50.0f), c.rel) << "facing " << c.facing;
        EXPECT_FLOAT_EQ(en.SpeedMinusLayer(50.0f), 110.0f);
        EXPECT_FLOAT_EQ(en.FrontPoint(10.0f, 3.0f).x, c.front.x);
        EXPECT_FLOAT_EQ(en.FrontPoint(10.0f, 3.0f).y, c.front.y);
    }
}

TEST_F(EnTest, ActionLengthsComeFromTheBodySprite) {
    world.SetBodySprite(SHIP_EN07,
                        world.sprites.Make({test::Lasting(0.5f, 2), test::Lasting(0.0f, 1),
                                            test::Lasting(1.25f, 5)}));
    En en(&world, SHIP_EN07, 1, 1);
    EXPECT_FLOAT_EQ(en.GetActionLength(0), 0.5f);
    EXPECT_FLOAT_EQ(en.GetActionLength(1), 0.0f);
    EXPECT_FLOAT_EQ(en.GetActionLength(2), 1.25f);
    EXPECT_FLOAT_EQ(en.GetActionLength(3), 0.0f) << "an action the sprite lacks";
}

TEST_F(EnTest, StatsByDifficulty) {
    // Row 0 belongs to difficulty 1, so the index is the difficulty less one.
    const EnStats rows[3] = {{300, 30, 25}, {400, 40, 30}, {500, 50, 35}};
    struct Case {
        int difficulty;
        int hp, score, money;
    };
    const Case cases[] = {
        {1, 300, 30, 25}, {2, 400, 40, 30}, {3, 500, 50, 35}, {0, 77, 100, 100}, {4, 77, 100, 100}};
    for (const Case& c : cases) {
        En en(&world, SHIP_EN02, c.difficulty, 1);
        // A recognisable starting value: for difficulties 0 and 4, which have no row, these 77
        // points and the default 100s must survive.
        en.ResetHP(77);
        ApplyStatsByDifficulty(en, rows);
        EXPECT_EQ(en.GetHP(), c.hp) << c.difficulty;
        EXPECT_EQ(en.GetMaxHP(), c.hp);
        EXPECT_EQ(en.m_nScore, c.score);
        EXPECT_EQ(en.m_nMoney, c.money);
    }
    // Bosses have two sets instead of three rows. Difficulty 1 takes the first, and both 2 and 7
    // take the second, so a high number does not fall back to the defaults here.
    for (const Case c :
         {Case{1, 8000, 5000, 3000}, Case{2, 12000, 9000, 6000}, Case{7, 12000, 9000, 6000}}) {
        En boss(&world, SHIP_BOSS02, c.difficulty, 1);
        ApplyBossStats(boss, {8000, 5000, 3000}, {12000, 9000, 6000});
        EXPECT_EQ(boss.GetHP(), c.hp) << c.difficulty;
        EXPECT_EQ(boss.m_nScore, c.score);
    }
}

TEST_F(EnTest, TheStateMachineRunsEachEntryOnceAndReentersOnRequest) {
    En en(&world, SHIP_EN01, 1, 1);
    // EnterState answers 1 once and then 0 until SetState is called again, so a state's setup can
    // hang on it without a flag of its own.
    EXPECT_EQ(en.EnterState(), 1);
    EXPECT_EQ(en.EnterState(), 0);
    en.SetState(3);
    EXPECT_EQ(en.m_nState, 3);
    EXPECT_EQ(en.EnterState(), 1);
    en.SetState(3); // the same state again: its entry runs once more
    EXPECT_EQ(en.EnterState(), 1);
    EXPECT_EQ(en.EnterState(), 0);
}

TEST(TickTest, FiresOncePerPeriodWithTheRemainderKept) {
    float t = 0.0f;
    std::vector<int> fired;
    // Frame 4 brings the timer to 0.12, which fires and keeps 0.02; three more frames make 0.11,
    // so frame 7 fires and not frame 8.
    for (int frame = 1; frame <= 9; ++frame)
        if (Tick(t, 0.1f, 0.03f)) fired.push_back(frame);
    EXPECT_EQ(fired, (std::vector<int>{4, 7}));
    float long_ = 0.0f;
    // A long frame of 0.35 s fires once and leaves 0.25. That is still more than a period, so the
    // missed ones are caught up by later calls, one at a time.
    EXPECT_EQ(Tick(long_, 0.1f, 0.35f), 1);
    EXPECT_FLOAT_EQ(long_, 0.25f) << "one period per call";
}

} // namespace
