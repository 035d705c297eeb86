// The ship list: removal with a kill's booking, text and drop; boss parts; the frame with
// deaths, ramming and the cull; the queries.
#include "engine/app/GameRun.h"
#include "game/world/ItemTypes.h"
#include "tests/game/play/CombatFixture.h"
#include "tests/support/FatalTrap.h"

namespace {

using test::DrawPeek;
using test::kStep;
using test::SimpleBoss;
using test::SimpleEnemy;

// Checks how ships leave the scene's list, what a removal adds to the mission, and how contact and
// the target queries treat the ships still listed. A typical test makes a mission, lists ships
// through the fixture, then calls RemoveShip for one removal or ProcessShip for a whole frame.
// Random draws are part of the result: a DrawPeek started at the same counter replays the expected
// draws, and comparing it with the generator's counter afterwards shows whether the scene drew
// more or fewer. CounterWhereDrop finds starts at which a drop is certain or ruled out.
class CombatShipsTest : public test::CombatTest {
protected:
    // The first counter from `from` at which a campaign kill drops an item (or does not).
    static uint32_t CounterWhereDrop(uint32_t from, bool drops, int odds = 50) {
        // The search has no upper bound and runs until a counter fits, about 50 tries on average
        // for a drop at odds of 50. Each try peeks from its own start, so the generator's counter
        // stays as it was.
        for (uint32_t c = from;; ++c) {
            DrawPeek next(c);
            next.Skip(1); // the money text's heading
            if ((next.Range(1, odds) == 1) == drops) return c;
        }
    }
};

TEST_F(CombatShipsTest, RemovingAShipBooksOnlyAKillByThePlayer) {
    struct Case {
        const char* what;
        int cause;
        int killed;
        int booked;
        int dieSound;
    };
    // Booking needs both cause 1 on the ship and a set `killed` argument to RemoveShip. The second
    // row has just the cause, the fourth just the argument. The sound goes with the argument, so
    // the fourth row still plays it.
    const Case cases[] = {
        {"culled", 0, 0, 0, 0},
        {"cleared while killed by the player", 1, 0, 0, 0},
        {"killed by the player", 1, 1, 1, 1},
        {"killed otherwise", 2, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionInfo& mission = scene.MakeMission(GPLAY_MISSION);
        scene.sounds.clear();
        scene.ClearParticles();
        scene.ClearItems();
        SimpleEnemy* en = Enemy({300, 200});
        en->m_nScore = 250;
        en->m_nMoney = 70;
        if (c.cause) en->Kill(c.cause);
        // A drop is certain at this counter, so the booked row has an item to check.
        SetRandomCounter(CounterWhereDrop(500, true));
        // Must peek after the counter is set and before RemoveShip, in the order of the booking:
        // text heading, drop test, item type.
        DrawPeek next;
        const float heading = next.Float(-20, 20);
        next.Skip(1); // the drop test: 1
        const int item = next.Range(1, 3);
        const uint32_t before = GetRandomCounter();
        ASSERT_EQ(scene.RemoveShip(0, c.killed), 1);
        EXPECT_EQ(scene.m_Ships.GetCount(), 0);
        EXPECT_EQ(scene.CountSounds(SND_ENEMYDIE), c.dieSound);
        EXPECT_EQ(mission.m_nKills, c.booked);
        EXPECT_EQ(mission.m_nScore, 250 * c.booked);
        EXPECT_EQ(mission.m_nMoney, 70 * c.booked);
        if (!c.booked) {
            EXPECT_EQ(GetRandomCounter(), before) << "no text, no drop draw";
            EXPECT_EQ(scene.m_Particles.GetCount(), 0);
            continue;
        }
        // The booking took those three draws and no others.
        EXPECT_EQ(GetRandomCounter(), next.Counter());
        ASSERT_EQ(scene.m_Particles.GetCount(), 1);
        const Particle& text = *scene.m_Particles[0];
        EXPECT_EQ(text.m_nKind, PARTICLE_TEXT);
        EXPECT_EQ(text.m_Text, "$70");
        EXPECT_EQ(text.m_pTextFont, &scene.m_TextFont);
        EXPECT_EQ(text.m_nLayer, 0);
        EXPECT_FLOAT_EQ(text.GetAngle(), heading);
        EXPECT_FLOAT_EQ(text.GetSpeed(), 150.0f);
        // The pull of 300 works against the start speed of 150: a text sent straight along heading
        // 0 stops after 0.5 s and goes back for the other 0.7 s of its life.
        EXPECT_FLOAT_EQ(text.GetAccel(), 300.0f);
        EXPECT_FLOAT_EQ(text.GetAccelAngle(), 180.0f);
        EXPECT_FLOAT_EQ(text.m_fLifetime, 1.2f);
        EXPECT_EQ(scene.CountParticles(SPR_GAGENUM), 1);
        ASSERT_EQ(scene.m_Items.GetCount(), 1);
        EXPECT_EQ(scene.m_Items[0]->m_nType, item);
        EXPECT_EQ(scene.m_Items[0]->m_nLayer, 11);
        EXPECT_FLOAT_EQ(scene.m_Items[0]->GetX(), 300.0f);
    }
}

TEST_F(CombatShipsTest, AKillDropsByTheOddsOfThePlayMode) {
    // Campaign: no drop, then no item draw. Survival at level 13 (6.5 minutes): one in 20, any
    // of the 15 types.
    scene.MakeMission(GPLAY_MISSION);
    SetRandomCounter(CounterWhereDrop(0, false));
    const uint32_t start = GetRandomCounter();
    Enemy({100, 100})->Kill(1);
    scene.RemoveShip(0, 1);
    EXPECT_EQ(scene.m_Items.GetCount(), 0);
    // Two draws: the text's heading and the failed drop test.
    EXPECT_EQ(GetRandomCounter(), start + 2);

    MissionInfo& survival = scene.MakeMission(GPLAY_SURVIVAL);
    // 391 s at 30 s a level, one second past the step to level 13.
    survival.m_fFightTime = 13 * 30.0f + 1.0f;
    ASSERT_EQ(scene.GetSurvivalLevel(), 13);
    // The odds of 20 must be passed here; a start found for odds of 50 need not drop in survival.
    SetRandomCounter(CounterWhereDrop(0, true, 20));
    DrawPeek next;
    next.Skip(2);
    const int item = next.Range(1, 15);
    Enemy({100, 100})->Kill(1);
    scene.RemoveShip(0, 1);
    ASSERT_EQ(scene.m_Items.GetCount(), 1);
    EXPECT_EQ(scene.m_Items[0]->m_nType, item);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
}

TEST_F(CombatShipsTest, ABossTakesItsPartsOutOfTheListFirstAndPlaysNoEnemySound) {
    scene.MakeMission(GPLAY_MISSION);
    Enemy({100, 100});
    SimpleBoss* boss = MakeBoss({300, 200});
    Enemy({500, 100});
    // List order is enemy, boss, its three guns, enemy. The boss is thus at index 1, and the last
    // enemy shows whether its removal takes too many.
    ASSERT_EQ(scene.m_Ships.GetCount(), 6);
    EXPECT_EQ(scene.GetEnemyCount(), 3) << "parts are not counted";
    boss->m_nMoney = 5000;
    boss->Kill(1);
    SetRandomCounter(CounterWhereDrop(0, false));
    scene.RemoveShip(1, 1);
    // One call takes out four entries. The guns are members of the boss object, so an entry left
    // behind would dangle once the boss is deleted.
    ASSERT_EQ(scene.m_Ships.GetCount(), 2);
    EXPECT_EQ(scene.m_Ships[0]->m_Type, test::kEnemy);
    EXPECT_FLOAT_EQ(scene.m_Ships[1]->GetX(), 500.0f);
    EXPECT_EQ(scene.GetMission()->m_nKills, 1) << "the boss books, its parts do not";
    EXPECT_EQ(scene.GetMission()->m_nMoney, 5000);
    EXPECT_EQ(scene.CountSounds(SND_ENEMYDIE), 0);
}

TEST_F(CombatShipsTest, ABossWhosePartLeftEarlierIsRemovedWithTheRest) {
    scene.MakeMission(GPLAY_MISSION);
    SimpleBoss* boss = MakeBoss({300, 200});
    Enemy({500, 100});
    // Its first gun was destroyed and has left the list (after its fall).
    boss->m_Gun0.Kill(1);
    boss->m_Gun0.SetDead();
    scene.ProcessShip(kStep);
    // Left are the boss, two guns and the enemy. Taking a fixed three entries after the boss would
    // now remove the enemy as well.
    ASSERT_EQ(scene.m_Ships.GetCount(), 4);
    EXPECT_EQ(scene.m_Ships[1], &boss->m_Gun1);
    EXPECT_EQ(scene.GetMission()->m_nKills, 0) << "a part books nothing";
    scene.RemoveShip(0, 0);
    ASSERT_EQ(scene.m_Ships.GetCount(), 1);
    EXPECT_FLOAT_EQ(scene.m_Ships[0]->GetX(), 500.0f);
}

TEST_F(CombatShipsTest, ClearingTheListWithADyingBossBooksNothing) {
    scene.MakeMission(GPLAY_MISSION);
    SimpleBoss* boss = MakeBoss({300, 200});
    Enemy({100, 100})->Kill(1); // dead, not yet removed
    boss->Kill(1);
    ASSERT_TRUE(boss->IsDying());
    // Drops whatever the two kills played, so that the check below sees sounds from ClearShips
    // alone.
    scene.sounds.clear();
    const uint32_t start = GetRandomCounter();
    scene.ClearShips();
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    EXPECT_EQ(scene.GetMission()->m_nKills, 0);
    EXPECT_EQ(scene.sounds.size(), 0u);
    EXPECT_EQ(GetRandomCounter(), start);
}

TEST_F(CombatShipsTest, AKilledBossIsRemovedOnlyOnceItsDeathHasPlayedOut) {
    scene.MakeMission(GPLAY_MISSION);
    SimpleBoss* boss = MakeBoss({300, -150});
    boss->Kill(1);
    int frames = 0;
    while (scene.m_Ships.GetCount() > 0 && frames < 400) {
        scene.ProcessShip(kStep);
        ++frames;
    }
    // Sinking from high up it is dead after 3 s (192 frames), and removed in that frame.
    EXPECT_EQ(frames, 192);
    // Tells the death from a cull, which would empty the list too but book nothing.
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
}

TEST_F(CombatShipsTest, ADeadShipExplodesOnceMoreAndIsBooked) {
    scene.MakeMission(GPLAY_MISSION);
    Enemy({200, 200})->Kill(1);
    // The explosion's draws come first: the debris count, the puff count, their particles;
    // then the booking.
    const uint32_t start = 4000;
    SetRandomCounter(start);
    DrawPeek next;
    const int debris = next.Range(20, 30);
    const int puffs = next.Range(6, 9);
    // Five draws a puff and two a piece of debris: 7 puffs and 25 pieces take 85. One draw more or
    // less would shift the heading peeked next.
    next.Skip(static_cast<uint32_t>(5 * puffs + 2 * debris));
    const float heading = next.Float(-20, 20);
    scene.ProcessShip(kStep);
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO01), 1);
    EXPECT_EQ(scene.CountParticles(SPR_DAMAGE), debris);
    ASSERT_EQ(scene.CountParticles(SPR_GAGENUM), 1);
    // The booking follows the explosion, so its text is the last particle in the list.
    EXPECT_FLOAT_EQ(scene.m_Particles[scene.m_Particles.GetCount() - 1]->GetAngle(), heading);
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
    EXPECT_EQ(scene.CountSounds(SND_ENEMYDIE), 1);
}

TEST_F(CombatShipsTest, ShipsFarOffTheScreenLeaveWithoutBooking) {
    scene.MakeMission(GPLAY_MISSION);
    // A 40 x 20 box: its right edge at -301 is beyond the margin, at -299 within it.
    Enemy({-321.0f, 200.0f});
    SimpleEnemy* near = Enemy({-319.0f, 200.0f});
    SimpleBoss* boss = MakeBoss({320, 200});
    boss->m_Gun0.m_bAttached = 0;
    boss->m_Gun0.SetPos(Vector2{-2000.0f, 200.0f}); // a loose part far away is not culled
    scene.ProcessShip(kStep);
    // The near enemy at index 0, the boss at 1 and its three guns from 2 on.
    ASSERT_EQ(scene.m_Ships.GetCount(), 5);
    EXPECT_EQ(scene.m_Ships[0], near);
    EXPECT_EQ(scene.m_Ships[2], &boss->m_Gun0);
    EXPECT_EQ(scene.GetMission()->m_nKills, 0);
    EXPECT_TRUE(scene.sounds.empty());
    EXPECT_EQ(near->m_nFrames, 1) << "managed ships are updated";
}

TEST_F(CombatShipsTest, RammingStrikesTheSubmarinesBlowFirstThenTheShips) {
    scene.MakeMission(GPLAY_MISSION);
    HeroShip& hero = scene.MakeHero({200, 200});
    ASSERT_EQ(hero.GetMaxHP(), 750);
    ASSERT_EQ(hero.m_nRamDamage, 200);
    // A sturdy enemy overlapping the hull: both blows land.
    SimpleEnemy* en = Enemy({230, 200}, 1000);
    SetRandomCounter(300);
    // Each blow draws a debris count, then two values per piece: counts of 10 and 9 take 21 + 19 =
    // 40 draws. Nobody dies, so no explosion or booking adds to them.
    DrawPeek next;
    const int first = next.Range(8, 12);
    next.Skip(static_cast<uint32_t>(2 * first));
    const int second = next.Range(8, 12);
    next.Skip(static_cast<uint32_t>(2 * second));
    scene.ProcessShip(kStep);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    // 1000 less his blow of 200; he in turn loses 40 of his 750.
    EXPECT_EQ(en->GetHP(), 800);
    EXPECT_EQ(en->GetCause(), 0);
    EXPECT_EQ(hero.GetHP(), 710);
    EXPECT_EQ(scene.CountSounds(SND_DAMAGE), 2);
    EXPECT_EQ(scene.CountParticles(SPR_DAMAGE), first + second);
    EXPECT_EQ(hero.m_bRamReady, 0);
    EXPECT_EQ(en->m_bRamReady, 0);
    EXPECT_TRUE(en->IsFlashOn());
    EXPECT_TRUE(hero.IsFlashOn());
    // Both cool down for 0.3 s; the next blow comes once each is ready again.
    int frames = 0;
    while (en->GetHP() == 800 && frames < 100) {
        // The submarine is not in m_Ships, so ProcessShip alone would not run down his cooldown.
        hero.Update(kStep, nullptr);
        scene.ProcessShip(kStep);
        ++frames;
    }
    // 0.3 s is 19.2 steps, so both are ready again on the twentieth.
    EXPECT_EQ(frames, 20);
}

TEST_F(CombatShipsTest, AShipKilledByRammingStrikesBackAndIsBookedAsShotDown) {
    scene.MakeMission(GPLAY_MISSION);
    HeroShip& hero = scene.MakeHero({200, 200});
    // 100 HP against a blow of 200: the enemy is already killed when its own blow of 40 is dealt.
    Enemy({230, 200}, 100);
    scene.ProcessShip(kStep);
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
    EXPECT_EQ(hero.GetHP(), 710) << "its blow lands though its hull is gone";
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
    EXPECT_EQ(scene.CountSounds(SND_ENEMYDIE), 1);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO01), 1);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO02), 1);
    // A dying boss is not removed by a ram: it sinks first.
    SimpleBoss* boss = MakeBoss({200, 200}, 100, 50);
    // The first ram used up his blow; readying him by hand skips the cooldown.
    hero.m_bRamReady = 1;
    scene.ProcessShip(kStep);
    EXPECT_TRUE(boss->IsDying()) << "ramming ignores the guns that shield it from bullets";
    EXPECT_EQ(scene.m_Ships.GetCount(), 4);
}

TEST_F(CombatShipsTest, RammingThatKillsTheSubmarineExplodesAtHimAndAtTheContact) {
    scene.MakeMission(GPLAY_MISSION);
    HeroShip& hero = scene.MakeHero({200, 200});
    hero.m_nHP = 30;
    // Outlasts his blow of 200, so the single SPR_EXPLO01 below is the submarine's.
    SimpleEnemy* en = Enemy({230, 200}, 1000);
    // Lets the layer check below tell whose layer the contact explosion takes, as long as his own
    // is not 5.
    en->m_nLayer = 5;
    scene.ProcessShip(kStep);
    EXPECT_TRUE(hero.IsDying());
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO01), 1);
    EXPECT_EQ(scene.CountParticles(SPR_EXPLO02), 1);
    for (const Particle* p : scene.m_Particles) {
        if (p->m_pSprite != scene.GetSprite(SPR_EXPLO02)) continue;
        EXPECT_FLOAT_EQ(p->GetX(), 215.0f) << "the midpoint";
        EXPECT_EQ(p->m_nLayer, hero.m_nLayer);
    }
    // No further contact once he is not alive.
    en->m_bRamReady = 1;
    const int hp = hero.GetHP();
    scene.ProcessShip(kStep);
    EXPECT_EQ(hero.GetHP(), hp);
}

TEST_F(CombatShipsTest, TheQueriesSkipWhatCannotBeHitAndNeverDrawForNothing) {
    // Starts at a value other than -1, so the query has to write its "none" itself.
    int index = 7;
    EXPECT_EQ(scene.FindNearestShip({0, 0}, &index), nullptr);
    EXPECT_EQ(index, -1);
    const uint32_t start = GetRandomCounter();
    EXPECT_EQ(scene.FindRandomShip(0, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(GetRandomCounter(), start) << "no candidate, no draw";

    // List indices from here on: a 0, the dead ship 1, the boss 2, its guns 3 to 5, b 6.
    SimpleEnemy* a = Enemy({100, 100});
    SimpleEnemy* dead = Enemy({101, 100});
    dead->Kill(1);
    SimpleBoss* boss = MakeBoss({102, 100}); // its body is shielded by its live parts
    SimpleEnemy* b = Enemy({100, 100});      // as near as a: a is earlier
    EXPECT_EQ(scene.FindNearestShip({100, 100}, &index), a);
    EXPECT_EQ(index, 0);
    // The body is 68 away and the dead ship 69, both nearer than a at 70, yet neither may be
    // returned.
    EXPECT_EQ(scene.FindNearestShip({170, 100}, &index), &boss->m_Gun1);
    int at = -1;
    EXPECT_EQ(scene.FindShipById(b->m_nUniqueId, &at), b);
    EXPECT_EQ(at, 6);
    EXPECT_EQ(scene.FindShipById(-5, &at), nullptr);
    EXPECT_EQ(at, -1);

    // Candidates: a, the three guns, b (not the dead one, not the body); without a they are 4.
    SetRandomCounter(1000);
    DrawPeek next;
    // Next(3) yields 0 to 3: it takes the highest index, not the number of candidates.
    const uint32_t k = next.Next(3);
    Ship* const expected[] = {&boss->m_Gun0, &boss->m_Gun1, &boss->m_Gun2, b};
    EXPECT_EQ(scene.FindRandomShip(a->m_nUniqueId, &index), expected[k]);
    EXPECT_EQ(GetRandomCounter(), next.Counter());
    // The index handed back is the place in the ship list, not among the candidates: k = 0 is the
    // first gun at 3, k = 3 is b at 6.
    EXPECT_EQ(scene.m_Ships[index], expected[k]);
}

TEST_F(CombatShipsTest, AnUnknownShipTypeIsFatal) {
    test::FatalTrap trap;
    // A type can exist and still be refused: the submarine comes from MakeHero and a gun with its
    // boss, so AddShip builds neither.
    for (int type : {SHIP_NULL, SHIP_HERO, SHIP_NEEDLEBALL, SHIP_BOSS05GUN01, kShipTypeCount})
        EXPECT_THROW(scene.AddShip(type, 1, 1), test::FatalEnd) << type;
    // A refused type must leave no entry behind.
    EXPECT_EQ(scene.m_Ships.GetCount(), 0);
}

} // namespace
