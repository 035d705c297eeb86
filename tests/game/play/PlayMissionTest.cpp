// The mission state machine, its timings and the two spawners, stepped at a fixed time step over
// the real play scene; and completing a mission.
#include "engine/core/Random.h"
#include "game/play/HighScoreTable.h"
#include "game/play/ScenePlay.h"
#include "game/ships/En.h"
#include "game/ships/HeroShip.h"
#include "gui/SpriteDialog.h"
#include "platform/ScanCodes.h"
#include "tests/game/support/PlayRunner.h"
#include "tests/support/FatalTrap.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

namespace {

using test::PlayRunner;

// A step that adds up exactly in binary: 32 steps are 4 s, 24 are 3 s.
constexpr float kStep = 0.125f;

// Steps the mission machine alone (no ships move) until the state changes: the calls made,
// counting the one that changed it; -1 when it did not change within maxCalls.
int CallsInState(ScenePlay& scene, int maxCalls, const std::function<void()>& each = {}) {
    const int state = scene.GetMission()->m_nState;
    for (int i = 1; i <= maxCalls; ++i) {
        scene.ProcessMission(kStep);
        if (each) each();
        if (scene.GetMission()->m_nState != state) return i;
    }
    return -1;
}

TEST(PlayMission, StatesLastTheirTimesAndEachEntryTakesAFrame) {
    PlayRunner play;
    play.StartMission(21); // a second of open water, then the boss
    ScenePlay& scene = play.Scene();
    MissionInfo& m = *scene.GetMission();
    HeroShip& hero = *scene.GetHeroShip();

    // Intro: the entry frame, then 4 s in which the submarine glides from x 500 to x 120.
    scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_bEntered, 1);
    EXPECT_EQ(m.m_fStateTime, 0.0f);
    EXPECT_EQ(scene.m_fBgSpeed, 2.0f);
    EXPECT_EQ(play.PlaysOf(&scene.m_StageMusic), 1);
    scene.ProcessMission(kStep);
    EXPECT_FLOAT_EQ(hero.GetX(), 500.0f - 380.0f * (kStep / 4.0f));
    EXPECT_FLOAT_EQ(scene.m_fBgSpeed, 3.0f - 2.0f * (kStep / 4.0f));
    EXPECT_EQ(CallsInState(scene, 100), 31);
    EXPECT_FLOAT_EQ(hero.GetX(), 120.0f);
    EXPECT_EQ(m.m_nState, MSS_FIGHTENEMY);

    // The enemy phase ends when its time is up and the field is empty.
    EXPECT_EQ(CallsInState(scene, 100), 1 + 8);
    EXPECT_EQ(m.m_nState, MSS_BOSSINTRO);
    EXPECT_FLOAT_EQ(m.m_fFightTime, 1.0f);

    // The warning: 5 s under a flash of mode 1 at 1.5, to the boss music.
    EXPECT_EQ(CallsInState(scene, 100), 1 + 40);
    EXPECT_EQ(scene.m_Flash.m_nMode, 1);
    EXPECT_FLOAT_EQ(scene.m_Flash.m_fDuration, 5.0f);
    EXPECT_FLOAT_EQ(scene.m_Flash.m_fFrequency, 1.5f);
    EXPECT_EQ(play.PlaysOf(&scene.m_BossMusic), 1);
    EXPECT_EQ(m.m_nState, MSS_FIGHTBOSS);

    // The boss enters in the fight's entry frame; the fight lasts while any ship is left.
    scene.ProcessMission(kStep);
    ASSERT_GE(scene.m_Ships.GetCount(), 1);
    EXPECT_EQ(scene.m_Ships[0]->m_Type, SHIP_BOSS11);
    EXPECT_EQ(m.m_nEnemiesSpawned, 1);
    EXPECT_EQ(CallsInState(scene, 5), -1);
    scene.ClearShips();
    EXPECT_EQ(CallsInState(scene, 5), 1);
    EXPECT_EQ(m.m_nState, MSS_SUMMARY);

    // The summary dialog shows strictly after 3 s, with the looping score sound, which stops
    // after 6 s.
    Sound* score = scene.GetSound(SND_SCORE);
    scene.ProcessMission(kStep); // the entry
    EXPECT_EQ(play.PlaysOf(&scene.m_MissionCompleteMusic), 1);
    EXPECT_EQ(scene.m_Flash.m_nMode, 0);
    EXPECT_FLOAT_EQ(scene.m_Flash.m_fDuration, 6.0f);
    for (int i = 0; i < 24; ++i) scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_fStateTime, 3.0f);
    EXPECT_EQ(m.m_bSummaryDialogShown, 0);
    EXPECT_FALSE(scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible());
    scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_bSummaryDialogShown, 1);
    EXPECT_TRUE(scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible());
    EXPECT_EQ(play.PlaysOf(score), 1);
    EXPECT_TRUE(score->IsPlaying());
    EXPECT_FLOAT_EQ(m.m_fSummaryCountTime, kStep);
    for (int i = 0; i < 23; ++i) scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_fStateTime, 6.0f);
    EXPECT_FLOAT_EQ(m.m_fSummaryCountTime, 3.0f); // capped by the count's length
    EXPECT_TRUE(score->IsPlaying());
    scene.ProcessMission(kStep);
    EXPECT_FALSE(score->IsPlaying());
    EXPECT_EQ(play.PlaysOf(score), 1);
}

TEST(PlayMission, TheGameIsOverWhenTheSubmarineIsDeadAndItsDialogShowsAfterTwoSeconds) {
    PlayRunner play;
    play.StartMission(21);
    ScenePlay& scene = play.Scene();
    MissionInfo& m = *scene.GetMission();
    // Death is not looked at in the intro, the warning and the summary.
    CallsInState(scene, 100); // intro
    CallsInState(scene, 100); // enemy phase
    ASSERT_EQ(m.m_nState, MSS_BOSSINTRO);
    scene.GetHeroShip()->SetDead();
    EXPECT_EQ(CallsInState(scene, 100), 41);
    EXPECT_EQ(m.m_nState, MSS_FIGHTBOSS);
    EXPECT_EQ(CallsInState(scene, 5), 2); // the entry brings the boss in, then the check
    EXPECT_EQ(m.m_nState, MSS_GAMEOVER);

    scene.ProcessMission(kStep);
    EXPECT_EQ(play.PlaysOf(&scene.m_GameOverMusic), 1);
    for (int i = 0; i < 16; ++i) scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_fStateTime, 2.0f);
    EXPECT_FALSE(scene.GetDialog(DLG_GAMEOVER)->IsVisible());
    scene.ProcessMission(kStep);
    EXPECT_TRUE(scene.GetDialog(DLG_GAMEOVER)->IsVisible());
    EXPECT_EQ(m.m_bGameOverDialogShown, 1);
    // A game-over button's request is taken by the machine.
    scene.m_bSwitchPending = 1;
    scene.m_PendingScene = "SCENE_HIGH_SCORE";
    scene.ProcessMission(kStep);
    EXPECT_EQ(scene.m_bSwitchPending, 0);
    EXPECT_EQ(scene.m_NextScene, "SCENE_HIGH_SCORE");
}

TEST(PlayMission, SpawningStopsAtTheEnemyTimeAndTheBossWaitsForAnEmptyField) {
    {
        PlayRunner play;
        play.StartMission(1);
        ScenePlay& scene = play.Scene();
        MissionInfo& m = *scene.GetMission();
        CallsInState(scene, 100);
        ASSERT_EQ(m.m_nState, MSS_FIGHTENEMY);
        scene.ProcessMission(kStep); // the entry
        // One enemy a second (8 steps) while fewer than three are about: the fourth waits.
        for (int i = 1; i <= 40; ++i) scene.ProcessMission(kStep);
        EXPECT_EQ(m.m_nEnemiesSpawned, 3);
        EXPECT_EQ(scene.GetEnemyCount(), 3);
        // With the field emptied after every step: one at once (the timer ran on), then one
        // each 8 steps while under 240 s (step 1919 at most), 235 in all; at 240 s the warning.
        const int calls = CallsInState(scene, 3000, [&] { scene.ClearShips(); });
        EXPECT_EQ(calls, 1920 - 40);
        EXPECT_EQ(m.m_nEnemiesSpawned, 3 + 235);
        EXPECT_FLOAT_EQ(m.m_fFightTime, 240.0f);
        EXPECT_EQ(m.m_nState, MSS_BOSSINTRO);
    }
    // With a ship left when the time is up, the warning waits for it.
    PlayRunner again;
    again.StartMission(1);
    ScenePlay& s = again.Scene();
    CallsInState(s, 100);
    s.GetMission()->m_fStateTime = 239.5f;
    s.GetMission()->m_bEntered = 1;
    s.GetMission()->m_fSpawnTimer = 5.0f;
    EXPECT_EQ(CallsInState(s, 40), -1);
    EXPECT_EQ(s.GetMission()->m_nEnemiesSpawned, 1); // only while the time was not up
    s.ClearShips();
    EXPECT_EQ(CallsInState(s, 2), 1);
    EXPECT_EQ(s.GetMission()->m_nState, MSS_BOSSINTRO);
}

TEST(PlayMission, TheMissionSpawnerDrawsTheEntryThenThePattern) {
    PlayRunner play;
    play.StartMission(1); // entries 7, 11 x 4, 16
    ScenePlay& scene = play.Scene();
    const MissionTableRow* row = GetMissionTableRow(1);
    // A counter where drawing the pattern first would pick another kind.
    uint32_t counter = 1000;
    int index = 0;
    int pattern = 0;
    for (;; ++counter) {
        SetRandomCounter(counter);
        index = RandomRange(0, row->m_nEntryCount - 1);
        pattern = RandomRange(1, 3);
        SetRandomCounter(counter + 1);
        const int swapped = RandomRange(0, row->m_nEntryCount - 1);
        if (row->m_pEntries[index].m_nShipType != row->m_pEntries[swapped].m_nShipType) break;
    }
    SetRandomCounter(counter);
    scene.SpawnMissionEnemy();
    ASSERT_EQ(scene.m_Ships.GetCount(), 1);
    auto* en = dynamic_cast<En*>(scene.m_Ships[0]);
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->m_Type, row->m_pEntries[index].m_nShipType);
    EXPECT_EQ(en->m_nPattern, pattern);
    EXPECT_EQ(en->m_nDifficulty, row->m_pEntries[index].m_nVariant);
    EXPECT_GE(GetRandomCounter(), counter + 2);
    EXPECT_EQ(scene.GetMission()->m_nEnemiesSpawned, 1);
}

TEST(PlayMission, TheSurvivalSpawnerDrawsPatternVariantThenKindAndFollowsItsLevel) {
    PlayRunner play;
    play.StartSurvival();
    ScenePlay& scene = play.Scene();
    MissionInfo& m = *scene.GetMission();
    m.m_fFightTime = 400.0f; // level 13: variants 1 to 3
    SetRandomCounter(777);
    const int pattern = RandomRange(1, 3);
    const int variant = RandomRange(1, 3);
    const int type = RandomRange(SHIP_EN01, SHIP_EN17);
    SetRandomCounter(777);
    scene.SpawnSurvivalEnemy();
    ASSERT_EQ(scene.m_Ships.GetCount(), 1);
    auto* en = dynamic_cast<En*>(scene.m_Ships[0]);
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->m_Type, type);
    EXPECT_EQ(en->m_nPattern, pattern);
    EXPECT_EQ(en->m_nDifficulty, variant);
    scene.ClearShips();

    // The enemy phase takes its limits from the level every frame and never ends by itself.
    m.m_nState = MSS_FIGHTENEMY;
    m.m_bEntered = 1;
    m.m_fFightTime = 120.0f;
    m.m_fSpawnTimer = 0.0f;
    scene.ProcessMission(kStep);
    EXPECT_EQ(m.m_nMaxAlive, 7);
    EXPECT_FLOAT_EQ(m.m_fSpawnInterval, 0.2f);
    EXPECT_EQ(CallsInState(scene, 4000, [&] { scene.ClearShips(); }), -1);
    EXPECT_GT(m.m_fFightTime, 600.0f); // no cap in survival
    EXPECT_EQ(m.m_nMaxAlive, 13);
}

struct Completion {
    int mission;
    const char* next;
    bool saved;
};

TEST(PlayMission, CompletingAMissionBooksItAndLeadsOnByItsNumber) {
    const Completion cases[] = {
        {1, "SCENE_UPGRADE", true},  {4, "SCENE_STORY", true},  {5, "SCENE_UPGRADE", true},
        {8, "SCENE_STORY", true},    {12, "SCENE_STORY", true}, {16, "SCENE_STORY", true},
        {19, "SCENE_UPGRADE", true}, {20, "SCENE_STORY", true}, {21, "SCENE_ENDING", false},
    };
    for (const Completion& c : cases) {
        PlayRunner play;
        play.StartMission(c.mission);
        ScenePlay& scene = play.Scene();
        PlayerData& profile = play.Run().m_PlayerData;
        profile.m_nScore = 10000;
        profile.m_nMoney = 200;
        profile.m_nKills = 40;
        profile.m_nEnemiesSpawned = 50;
        MissionInfo& m = *scene.GetMission();
        m.m_nScore = 2500;
        m.m_nMoney = 300;
        m.m_nKills = 7;
        m.m_nEnemiesSpawned = 9;
        m.m_fFightTime = 1.0f;
        scene.CompleteMission();
        EXPECT_EQ(scene.m_NextScene, c.next) << c.mission;
        EXPECT_EQ(scene.m_PendingScene, c.next) << c.mission;
        EXPECT_EQ(profile.m_nMission, c.mission + 1);
        EXPECT_EQ(profile.m_nScore, 12500);
        EXPECT_EQ(profile.m_nMoney, 500);
        EXPECT_EQ(profile.m_nKills, 47);
        EXPECT_EQ(profile.m_nEnemiesSpawned, 59);
        const auto save = play.Folder() / "profile" / "Tester" / "save.dat";
        EXPECT_EQ(std::filesystem::exists(save), c.saved) << c.mission;
        if (c.saved) {
            PlayerData stored;
            ASSERT_EQ(play.Run().LoadPlayerDataFromFile(stored), 1);
            EXPECT_EQ(stored.m_nMission, c.mission + 1);
            EXPECT_EQ(stored.m_nScore, 12500);
        } else {
            // The final mission's score enters the high scores once: the profile's new total.
            HighScoreTables t;
            ASSERT_EQ(LoadHighScores(kHighScoreFile, t, HighScoreTables{}).campaignRead, 1);
            EXPECT_EQ(t.campaign[0].name, "Tester");
            EXPECT_EQ(t.campaign[0].score, 12500);
            EXPECT_EQ(t.campaign[0].mission, 21);
            EXPECT_EQ(t.campaign[1].name, "Vandrel");
        }
    }
}

TEST(PlayMission, TheSummarysContinueCompletesTheMissionThroughTheMachine) {
    PlayRunner play;
    play.StartMission(3);
    ScenePlay& scene = play.Scene();
    MissionInfo& m = *scene.GetMission();
    m.m_nState = MSS_SUMMARY;
    m.m_bEntered = 0;
    play.FramesUntil([&] { return scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible(); }, 400);
    play.Click(test::kMissionCompleteContinue.x + 3, test::kMissionCompleteContinue.y + 3);
    EXPECT_EQ(play.Run().m_PlayerData.m_nMission, 4);
    EXPECT_EQ(scene.m_NextScene, "SCENE_UPGRADE");
    play.Frame();
    EXPECT_EQ(play.Runner().GetGameRun().GetCurrent(), nullptr); // not registered here
    EXPECT_EQ(scene.GetMission(), nullptr);
}

// Whole games through the real frame at 60 frames a second with scripted input: the final
// mission from its intro to the ending, and a survival game to its game over and the scores.
TEST(PlayMission, TheFinalMissionRunsFromItsIntroToTheEnding) {
    test::EventLog log; // outlives the scenes, which write to it when they end
    PlayRunner play;
    play.Runner().Add(std::make_unique<test::RecordingScene>("SCENE_ENDING", log), "SCENE_ENDING");
    play.Run().m_PlayerData.m_nScore = 5000;
    play.StartMission(21);
    ScenePlay& scene = play.Scene();
    const auto in = [&](int state) { return scene.GetMission()->m_nState == state; };
    play.Hold(plat::DIK_SPACE); // fire all along: the bits act only while fighting
    EXPECT_GT(play.FramesUntil([&] { return in(MSS_FIGHTENEMY); }, 300), 230);
    EXPECT_GT(play.FramesUntil([&] { return in(MSS_BOSSINTRO); }, 300), 55);
    EXPECT_GT(play.FramesUntil([&] { return in(MSS_FIGHTBOSS); }, 400), 295);
    play.Frame();
    ASSERT_EQ(scene.m_Ships.GetCount(), 1);
    scene.m_Ships[0]->Kill(1); // the player destroys the boss
    EXPECT_GT(play.FramesUntil([&] { return in(MSS_SUMMARY); }, 10), 0);
    EXPECT_EQ(scene.GetMission()->m_nKills, 1);
    EXPECT_GT(
        play.FramesUntil([&] { return scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible(); }, 400),
        180);
    play.Frames(200); // the figures count up
    play.Let(plat::DIK_SPACE);
    play.Click(test::kMissionCompleteContinue.x + 5, test::kMissionCompleteContinue.y + 5);
    play.Frame();
    EXPECT_EQ(play.Runner().GetGameRun().GetCurrent()->GetName(), "SCENE_ENDING");
    HighScoreTables t;
    LoadHighScores(kHighScoreFile, t, HighScoreTables{});
    ASSERT_FALSE(t.campaign.empty());
    EXPECT_EQ(t.campaign[0].score, 5000 + 100); // the boss's reward, once
}

TEST(PlayMission, ASurvivalGameRunsToItsGameOverAndTheScores) {
    test::EventLog log;
    PlayRunner play;
    play.Runner().Add(std::make_unique<test::RecordingScene>("SCENE_HIGH_SCORE", log),
                      "SCENE_HIGH_SCORE");
    play.StartSurvival();
    ScenePlay& scene = play.Scene();
    const auto in = [&](int state) { return scene.GetMission()->m_nState == state; };
    play.Hold(plat::DIK_UP);
    ASSERT_GT(play.FramesUntil([&] { return in(MSS_FIGHTENEMY); }, 300), 0);
    play.Frames(600);
    EXPECT_EQ(scene.GetEnemyCount(), 3); // 10 s in: three at most, the stand-ins never leave
    EXPECT_GE(scene.GetMission()->m_nEnemiesSpawned, 3);
    scene.GetHeroShip()->SetDead();
    ASSERT_GT(play.FramesUntil([&] { return in(MSS_GAMEOVER); }, 5), 0);
    ASSERT_GT(play.FramesUntil([&] { return scene.GetDialog(DLG_GAMEOVER)->IsVisible(); }, 200),
              120);
    const float fought = scene.GetMission()->m_fFightTime;
    play.Let(plat::DIK_UP);
    play.Click(test::kGameOverExit.x + 5, test::kGameOverExit.y + 5);
    play.Frame();
    EXPECT_EQ(play.Runner().GetGameRun().GetCurrent()->GetName(), "SCENE_HIGH_SCORE");
    EXPECT_EQ(play.Run().m_bResultPending, 1);
    EXPECT_FLOAT_EQ(play.Run().m_fResultTime, fought);
    EXPECT_GT(fought, 10.0f);
}

TEST(PlayMission, ASurvivalGameCannotBeCompleted) {
    PlayRunner play;
    play.StartSurvival();
    test::FatalTrap trap;
    EXPECT_THROW(play.Scene().CompleteMission(), test::FatalEnd);
    EXPECT_EQ(play.Runner().System().MessageBoxes().back().text, "Error : Survival Can't Complete");
}

} // namespace
