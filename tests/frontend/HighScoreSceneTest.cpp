// The high-score page run frame by frame over a small data set: the pending result entered and
// the file written (byte for byte), the cells of each tab in their order and formats, the reset
// of the table shown behind its question, back, and the tables a damaged or missing file gives.
#include "engine/app/GameRun.h"
#include "frontend/SceneHighScore.h"
#include "gui/SpriteDialog.h"
#include "gui/StaticText.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScoreFileBytes.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using H = SceneHighScore;
constexpr float kStep = 1.0f / 32;
const writers::Rgba kGrey{90, 90, 110, 255};

// The page at (40, 30), 500 x 400: back at (20, 350), the tabs at (20, 10) and (200, 10),
// reset at (300, 350); the cells of row r 30 rows apart from y 50. The reset question at
// (200, 160) with ok and cancel at (20, 60) and (120, 60). A fade-in of 0.25 s.
void WriteData(const test::ScratchDir& dir) {
    writers::GanCollection high;
    high.sprites.push_back(fetest::TimedSprite(dir, "FADE_IN", "IN", 640, 480, kGrey, 0.25f));
    writers::SprSprite bg = fetest::SolidSprite(dir, "BACKGROUND", 640, 480, {10, 30, 60, 255});
    bg.actions[0].name = "BG";
    high.sprites.push_back(bg);
    for (const char* page : {"BG_MISSION", "BG1", "BG2"})
        high.sprites.push_back(fetest::SolidSprite(dir, page, 500, 400, kGrey));
    writers::SprAction pos = fetest::LayoutAction(
        dir, "POS", {{20, 350}, {0, 0}, {20, 10}, {200, 10}, {300, 350}}, 100, 30);
    pos.layers.push_back(fetest::SolidLayer(dir, "layout", 500, 400, kGrey, 40, 30));
    high.sprites.push_back(writers::SprSprite{"BUTTON_POS", {pos}});
    for (const char* b : {"BACK", "RESET", "MODE1", "MODE2"})
        for (const char* look : {"_NORMAL", "_OVER", "_CLICK"})
            high.sprites.push_back(
                fetest::SolidSprite(dir, std::string("BUTTON_") + b + look, 100, 30, kGrey));
    std::vector<std::pair<int, int>> names, scores, missions, times;
    for (int r = 0; r < 10; ++r) {
        names.push_back({20, 50 + 30 * r});
        scores.push_back({200, 50 + 30 * r});
        missions.push_back({300, 50 + 30 * r});
        times.push_back({250, 50 + 30 * r});
    }
    writers::SprAction mode1 = fetest::LayoutAction(dir, "SCORE_POS_MODE1", names, 10, 10);
    for (const auto* column : {&scores, &missions})
        for (auto& l : fetest::LayoutAction(dir, "x", *column, 10, 10).layers)
            mode1.layers.push_back(l);
    writers::SprAction mode2 = fetest::LayoutAction(dir, "SCORE_POS_MODE2", names, 10, 10);
    for (auto& l : fetest::LayoutAction(dir, "x", times, 10, 10).layers) mode2.layers.push_back(l);
    high.sprites.push_back(writers::SprSprite{"HIGH_SCORE", {mode1, mode2}});
    fetest::WriteGan(dir, "data/high.gan", high);

    writers::GanCollection confirm;
    confirm.sprites.push_back(fetest::SolidSprite(dir, "RESET", 240, 120, kGrey));
    writers::SprAction at = fetest::LayoutAction(dir, "POS", {{20, 60}, {120, 60}, {0, 0}}, 90, 30);
    at.layers.push_back(fetest::SolidLayer(dir, "layout", 240, 120, kGrey, 200, 160));
    confirm.sprites.push_back(writers::SprSprite{"RESET_POS", {at}});
    for (const char* b : {"OK_RESET", "CANCEL_RESET"})
        for (const char* look : {"_NORMAL", "_ON", "_PRESS"})
            confirm.sprites.push_back(
                fetest::SolidSprite(dir, std::string(b) + look, 90, 30, kGrey));
    fetest::WriteGan(dir, "data/Confirm.gan", confirm);
}

using test::ScoreRow;
using test::TimeRow;

class HighScores : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        WriteData(dir);
    }
    // Enters the page with the play mode and, when pending, a result.
    void Open(int mode, bool pending, int score = 0, float time = 0, int mission = 0) {
        run.reset(); // one runner at a time: each sets up the game's shared services
        run = std::make_unique<test::SceneRunner>();
        GameRun& g = run->GetGameRun();
        g.m_PlayerName = "Ace";
        g.m_nPlayMode = mode;
        g.m_bResultPending = pending ? 1 : 0;
        g.m_nResultScore = score;
        g.m_fResultTime = time;
        g.m_nResultMission = mission;
        page = run->Add(std::make_unique<H>(), "SCENE_HIGH_SCORE");
        run->Add(test::MakeScene("SCENE_MAIN_MENU", log), "SCENE_MAIN_MENU");
        run->Start("SCENE_HIGH_SCORE");
        run->Frame(kStep);
    }
    // The cells in the order the page holds them, after its four controls.
    std::vector<StaticText*> Cells() {
        std::vector<StaticText*> cells;
        auto* dialog = static_cast<WindowContainer*>(page->GetChild(0));
        for (int i = 4; i < dialog->GetChildCount(); ++i)
            cells.push_back(dynamic_cast<StaticText*>(dialog->GetChild(i)));
        return cells;
    }
    std::vector<std::string> Texts(int from, int to) {
        std::vector<std::string> texts;
        const std::vector<StaticText*> cells = Cells();
        for (int i = from; i < to; ++i) texts.push_back(cells.at(i)->GetText().GetBuffer());
        return texts;
    }
    void Click(int x, int y) {
        run->Press(x, y);
        run->Release(x, y);
        run->Frame(kStep);
    }
    std::string Current() { return run->GetGameRun().GetCurrent()->GetName().GetBuffer(); }

    test::ScratchDir dir{"highscores"};
    test::EventLog log;
    std::unique_ptr<test::SceneRunner> run;
    H* page = nullptr;
};

TEST_F(HighScores, APendingResultIsEnteredUnderThePlayerAndTheFileWrittenAtOnce) {
    // 30000 ties the fifth row: it goes below it, and the old tenth row drops out.
    Open(GPLAY_MISSION, true, 30000, 12.5f, 7);
    std::vector<ScoreRow> campaign = test::PageScoreRows();
    campaign.insert(campaign.begin() + 5, ScoreRow{"Ace", 30000, 7});
    campaign.pop_back();
    const std::string expected = test::ScoreFileBytes(campaign, test::PageTimeRows());
    EXPECT_EQ(dir.Read("data/hscore.dat"), expected);
    EXPECT_EQ(page->GetTab(), H::TAB_CAMPAIGN);
    EXPECT_EQ(run->GetGameRun().m_bResultPending, 1); // until back

    // Back leaves at once, without a fade, and clears the pending flag; the file is the same.
    Click(60 + 50, 380 + 15);
    EXPECT_STREQ(page->GetNextScene().GetBuffer(), "SCENE_MAIN_MENU");
    EXPECT_EQ(run->GetGameRun().m_bResultPending, 0);
    run->Frame(kStep);
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
    EXPECT_EQ(dir.Read("data/hscore.dat"), expected);

    // Entered again (from the main menu, which clears the flag): nothing more is entered.
    run->GetGameRun().GetCurrent()->m_NextScene = "SCENE_HIGH_SCORE";
    run->Frame(kStep);
    run->GetGameRun().GetCurrent()->m_NextScene = "SCENE_MAIN_MENU";
    run->Frame(kStep);
    EXPECT_EQ(dir.Read("data/hscore.dat"), expected);
}

TEST_F(HighScores, EachTabShowsItsTableInOrderWithTimesInMinutesAndSeconds) {
    // A survival game of 125 s beats every default time and becomes row 0.
    Open(GPLAY_SURVIVAL, true, 900, 125.0f, 3);
    ASSERT_EQ(Cells().size(), 50u);
    EXPECT_EQ(page->GetTab(), H::TAB_SURVIVAL);
    run->Frame(kStep);
    const std::vector<StaticText*> cells = Cells();
    // Survival names and times shown, the campaign's cells hidden.
    EXPECT_EQ(Texts(30, 33), (std::vector<std::string>{"Ace", "Vandrel", "Vandrel"}));
    EXPECT_EQ(Texts(40, 50), (std::vector<std::string>{"2:5", "0:1", "0:1", "0:1", "0:1", "0:1",
                                                       "0:1", "0:0", "0:0", "0:0"}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(cells[i]->IsVisible(), i >= 30 ? 1 : 0) << i;

    // The campaign tab: names, scores and missions, best first.
    Click(60 + 50, 40 + 15);
    EXPECT_EQ(page->GetTab(), H::TAB_CAMPAIGN);
    run->Frame(kStep);
    EXPECT_EQ(Texts(0, 2), (std::vector<std::string>{"Vandrel", "Vandrel"}));
    EXPECT_EQ(Texts(10, 20),
              (std::vector<std::string>{"46000", "42000", "38000", "34000", "30000", "26000",
                                        "22000", "18000", "14000", "10000"}));
    EXPECT_EQ(Texts(20, 30),
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Cells()[i]->IsVisible(), i < 30 ? 1 : 0) << i;
    // Where the layout put them, and their fixed sizes.
    EXPECT_EQ(cells[0]->GetPos(), Vector2(20, 50));
    EXPECT_EQ(cells[0]->GetSize(), Vector2(150, 20));
    EXPECT_EQ(cells[19]->GetPos(), Vector2(200, 320));
    EXPECT_EQ(cells[19]->GetSize(), Vector2(80, 20));
    EXPECT_EQ(cells[29]->GetSize(), Vector2(20, 15));
    EXPECT_EQ(cells[49]->GetPos(), Vector2(250, 320));
    EXPECT_EQ(cells[49]->GetSize(), Vector2(50, 15));
}

TEST(HighScoreTimes, AreWholeMinutesAndTheWholeSecondsLeftWithoutLeadingZeros) {
    const struct {
        float seconds;
        const char* shown;
    } rows[] = {{125.0f, "2:5"}, {59.9f, "0:59"},  {65.5f, "1:5"},    {0.5f, "0:0"},
                {1.85f, "0:1"},  {600.0f, "10:0"}, {3599.0f, "59:59"}};
    for (const auto& r : rows)
        EXPECT_STREQ(H::FormatTime(r.seconds).GetBuffer(), r.shown) << r.seconds;
}

TEST_F(HighScores, ResetAsksFirstAndRestoresOnlyTheTableShown) {
    // A file whose two tables are both someone else's.
    std::vector<ScoreRow> campaign(10, ScoreRow{"Bob", 500, 2});
    std::vector<TimeRow> survival(10, TimeRow{"Bob", 300.0f, 4});
    dir.Write("data/hscore.dat", test::ScoreFileBytes(campaign, survival));
    Open(GPLAY_SURVIVAL, false);
    SpriteDialog* question = dynamic_cast<SpriteDialog*>(page->GetChild(1));
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->IsVisible());

    Click(40 + 300 + 50, 30 + 350 + 15); // reset
    EXPECT_TRUE(question->IsVisible());
    EXPECT_FALSE(page->GetChild(0)->IsEnabled()); // the page waits under the question
    Click(40 + 20 + 50, 30 + 350 + 15);           // back, under it: nothing
    EXPECT_STREQ(page->GetNextScene().GetBuffer(), "");
    Click(200 + 120 + 45, 160 + 60 + 15); // cancel
    EXPECT_FALSE(question->IsVisible());
    EXPECT_TRUE(page->GetChild(0)->IsEnabled());

    Click(40 + 300 + 50, 30 + 350 + 15); // reset, then ok
    Click(200 + 20 + 45, 160 + 60 + 15);
    EXPECT_FALSE(question->IsVisible());
    // The reset is stored as the page is left.
    EXPECT_EQ(dir.Read("data/hscore.dat"), test::ScoreFileBytes(campaign, survival));
    Click(40 + 20 + 50, 30 + 350 + 15);
    run->Frame(kStep);
    EXPECT_EQ(dir.Read("data/hscore.dat"), test::ScoreFileBytes(campaign, test::PageTimeRows()));
}

TEST_F(HighScores, AMissingOrDamagedFileShowsTheDefaultsAndIsWrittenWholeOnLeaving) {
    // No file: both tables are the defaults, written as the page is left.
    Open(GPLAY_MISSION, false);
    EXPECT_EQ(dir.Read("data/hscore.dat"), "");
    page->m_NextScene = "SCENE_MAIN_MENU";
    run->Frame(kStep);
    EXPECT_EQ(dir.Read("data/hscore.dat"),
              test::ScoreFileBytes(test::PageScoreRows(), test::PageTimeRows()));

    // A campaign table claiming eleven rows takes the defaults (never more than the ten cells);
    // the intact survival table is kept.
    std::vector<ScoreRow> eleven(11, ScoreRow{"Bob", 500, 2});
    std::vector<TimeRow> survival(10, TimeRow{"Bob", 300.0f, 4});
    dir.Write("data/hscore.dat", test::ScoreFileBytes(eleven, survival));
    Open(GPLAY_MISSION, false);
    ASSERT_EQ(Cells().size(), 50u);
    run->Frame(kStep);
    EXPECT_EQ(Texts(10, 11), (std::vector<std::string>{"46000"}));
    EXPECT_EQ(page->GetTables().campaign.size(), 10u);
    page->m_NextScene = "SCENE_MAIN_MENU";
    run->Frame(kStep);
    EXPECT_EQ(dir.Read("data/hscore.dat"), test::ScoreFileBytes(test::PageScoreRows(), survival));

    // Cut short in the middle of the survival table: that table takes the defaults.
    dir.Write("data/hscore.dat",
              test::ScoreFileBytes(test::PageScoreRows(), survival).substr(0, 200));
    Open(GPLAY_SURVIVAL, false);
    EXPECT_FLOAT_EQ(page->GetTables().survival[0].time, test::PageTimeRows()[0].time);
}

TEST_F(HighScores, TheFadeInCoversThePageUntilItHasRunThenTheCursorIsDrawn) {
    Open(GPLAY_MISSION, false);
    // The fade-in lasts 0.25 s: 8 frames of 1/32 s, the first already run by Open.
    for (int i = 1; i < 7; ++i) {
        run->Frame(kStep);
        EXPECT_EQ(page->IsFadedIn(), 0) << i;
    }
    run->Frame(kStep);
    EXPECT_EQ(page->IsFadedIn(), 1);
    EXPECT_EQ(page->GetStateTime(), 0.0f);
    // The clock keeps restarting with the fade-in's length.
    for (int i = 0; i < 7; ++i) run->Frame(kStep);
    EXPECT_FLOAT_EQ(page->GetStateTime(), 7 * kStep);
    run->Frame(kStep);
    EXPECT_EQ(page->GetStateTime(), 0.0f);
    EXPECT_EQ(page->IsFadedIn(), 1);
}

} // namespace
