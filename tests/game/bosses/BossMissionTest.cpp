// Missions that end with these bosses, played whole through the real play scene: the open water
// with its enemy kinds, the warning, the boss, which the player fights until it is destroyed
// (its hit points cut down after a while, so that the test stays short), and the summary, whose
// button leads on. Minutes of play each, they are soaks: they run in processes of their own.
#include "game/play/HighScoreTable.h"
#include "game/play/MissionInfo.h"
#include "game/ships/En.h"
#include "gui/SpriteDialog.h"
#include "platform/ScanCodes.h"
#include "tests/game/bosses/BossFight.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

namespace {

// Fights for the seconds, then leaves the boss and its parts a few hit points each for the
// player's shots to take: the frames until the fight is over (the summary), or -1.
int FightToTheEnd(test::BossFight& fight, En& boss, int seconds) {
    fight.Frames(seconds * 60);
    EXPECT_TRUE(boss.IsAlive());
    for (int i = 0; i < boss.GetPartCount(); ++i)
        if (boss.GetPart(i)->IsAlive()) boss.GetPart(i)->ResetHP(30);
    boss.ResetHP(60);
    fight.Drawn(true); // the end of the fight and the death on the screen
    MissionInfo& m = *fight.Scene().GetMission();
    for (int frames = 1; frames <= 60 * 60; ++frames) {
        fight.Frames(1);
        if (m.m_nState == MSS_SUMMARY) return frames;
    }
    return -1;
}

// From the summary to its dialog, the figures counted up, and its button.
void ContinueFromTheSummary(test::BossFight& fight) {
    ScenePlay& scene = fight.Scene();
    test::PlayRunner& play = fight.Play();
    ASSERT_GT(
        play.FramesUntil([&] { return scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible(); }, 400),
        0);
    play.Frames(200);
    play.Let(plat::DIK_SPACE);
    play.Click(test::kMissionCompleteContinue.x + 5, test::kMissionCompleteContinue.y + 5);
}

TEST(BossMissionSoak, MissionOneRunsFromItsOpenWaterThroughItsBossToTheUpgrades) {
    test::EventLog log;
    test::BossFight fight(1, true);
    fight.Play().Runner().Add(std::make_unique<test::RecordingScene>("SCENE_UPGRADE", log),
                              "SCENE_UPGRADE");
    MissionInfo& m = *fight.Scene().GetMission();
    En* boss = fight.Arrive(2024);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_Type, SHIP_BOSS09);
    EXPECT_EQ(boss->m_nDifficulty, 1);
    EXPECT_GT(m.m_nEnemiesSpawned, 50) << "four minutes of open water";
    const int kills = m.m_nKills;
    const int score = m.m_nScore;
    ASSERT_GT(FightToTheEnd(fight, *boss, 10), 0) << "the player destroys it";
    EXPECT_EQ(m.m_nKills, kills + 1);
    EXPECT_EQ(m.m_nScore, score + 950);
    ContinueFromTheSummary(fight);
    fight.Play().Frame();
    EXPECT_EQ(fight.Play().Runner().GetGameRun().GetCurrent()->GetName(), "SCENE_UPGRADE");
    EXPECT_EQ(fight.Play().Run().m_PlayerData.m_nMission, 2);
    EXPECT_EQ(fight.Play().Run().m_PlayerData.m_nScore, score + 950);
}

TEST(BossMissionSoak, TheFinalMissionRunsFromItsIntroThroughTheLastBossToTheEnding) {
    test::EventLog log;
    test::BossFight fight(21, true);
    fight.Play().Runner().Add(std::make_unique<test::RecordingScene>("SCENE_ENDING", log),
                              "SCENE_ENDING");
    fight.Play().Run().m_PlayerData.m_nScore = 5000;
    En* boss = fight.Arrive(77);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_Type, SHIP_BOSS11);
    ASSERT_GT(FightToTheEnd(fight, *boss, 15), 0);
    EXPECT_EQ(fight.Scene().GetMission()->m_nScore, 100);
    EXPECT_EQ(fight.Scene().GetMission()->m_nMoney, 100);
    ContinueFromTheSummary(fight);
    fight.Play().Frame();
    EXPECT_EQ(fight.Play().Runner().GetGameRun().GetCurrent()->GetName(), "SCENE_ENDING");
    HighScoreTables t;
    LoadHighScores(kHighScoreFile, t, HighScoreTables{});
    ASSERT_FALSE(t.campaign.empty());
    EXPECT_EQ(t.campaign[0].score, 5000 + 100);
}

} // namespace
