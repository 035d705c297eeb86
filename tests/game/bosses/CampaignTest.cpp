// Every mission of the campaign played whole through the real play scene over the generated data
// set as it stands (nothing filled in for it, so a play file it lacks fails the mission): the open
// water with its enemy kinds, the warning, the mission's boss, which the player fights until it is
// destroyed (its hit points and its parts' cut down after a while, so that the test stays
// short), and the summary, whose button leads to the upgrades or the story, or after the final
// mission to the ending with the score entered in the high scores. The player cannot die: the
// harness refills his hit points every frame.
//
// Each mission is a test of its own, so that ctest runs them side by side; the suite is a soak,
// kept out of the one shuffled process of the game tests.
#include "game/play/HighScoreTable.h"
#include "game/play/MissionInfo.h"
#include "game/ships/En.h"
#include "gui/SpriteDialog.h"
#include "platform/ScanCodes.h"
#include "tests/game/bosses/BossFight.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFinalMission = 21;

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
    // Undrawn but for the last frame: what the frames draw is the replays' to show.
    int frames = 0;
    while (!scene.GetDialog(DLG_MISSIONCOMPLETE)->IsVisible() && frames < 400) {
        play.Runner().Update();
        ++frames;
    }
    ASSERT_LT(frames, 400);
    for (int i = 0; i < 199; ++i) play.Runner().Update();
    play.Frame();
    play.Let(plat::DIK_SPACE);
    // Where the set's own layout puts the button.
    const SpriteDialog* dialog = scene.GetDialog(DLG_MISSIONCOMPLETE);
    ASSERT_GT(dialog->GetChildCount(), 0);
    const Window* button = dialog->GetChild(0);
    const Vector2 p = button->LocalToGlobal(button->GetSize() * 0.5f);
    play.Click(static_cast<int>(p.x), static_cast<int>(p.y));
}

class CampaignSoak : public testing::TestWithParam<int> {};

TEST_P(CampaignSoak, TheMissionRunsFromItsOpenWaterThroughItsBossToWhatComesNext) {
    const int mission = GetParam();
    const bool final = mission == kFinalMission;
    const MissionTableRow& row = *GetMissionTableRow(mission);
    // Missions 4, 8, 12, 16 and 20 lead to the story before the next.
    const char* next = final ? "SCENE_ENDING" : mission % 4 == 0 ? "SCENE_STORY" : "SCENE_UPGRADE";
    const std::filesystem::path set = test::GeneratedSet();
    if (set.empty()) GTEST_SKIP() << "no generated data set";
    test::EventLog log;
    test::BossFight fight(set, mission, true);
    fight.Play().Runner().Add(std::make_unique<test::RecordingScene>(next, log), next);
    constexpr int kStartScore = 5000;
    fight.Play().Run().m_PlayerData.m_nScore = kStartScore;
    MissionInfo& m = *fight.Scene().GetMission();

    En* boss = fight.Arrive(1000u + static_cast<uint32_t>(mission));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_Type, row.m_nBossShipType);
    EXPECT_EQ(boss->m_nDifficulty, row.m_nBossVariant);
    // Four minutes of open water; the final mission has a second of it.
    if (!final) {
        EXPECT_GT(m.m_nEnemiesSpawned, 50);
    }
    const int kills = m.m_nKills;
    const int score = m.m_nScore;
    const int bossScore = boss->m_nScore;
    ASSERT_GT(FightToTheEnd(fight, *boss, 10), 0) << "the player destroys it";
    EXPECT_EQ(m.m_nKills, kills + 1);
    EXPECT_EQ(m.m_nScore, score + bossScore);

    // The mission's record goes with the scene once the summary is left.
    const int missionScore = m.m_nScore;
    ASSERT_NO_FATAL_FAILURE(ContinueFromTheSummary(fight));
    fight.Play().Frame();
    const Scene* now = fight.Play().Runner().GetGameRun().GetCurrent();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetName(), next);
    EXPECT_EQ(fight.Play().Run().m_PlayerData.m_nScore, kStartScore + missionScore);
    if (!final) {
        EXPECT_EQ(fight.Play().Run().m_PlayerData.m_nMission, mission + 1);
        return;
    }
    HighScoreTables t;
    LoadHighScores(kHighScoreFile, t, HighScoreTables{});
    ASSERT_FALSE(t.campaign.empty());
    EXPECT_EQ(t.campaign[0].score, kStartScore + missionScore);
}

std::string MissionName(const testing::TestParamInfo<int>& mission) {
    return "Mission" + std::to_string(mission.param);
}

INSTANTIATE_TEST_SUITE_P(Missions, CampaignSoak, testing::Range(1, kFinalMission + 1), MissionName);

} // namespace
