// The in-game dialogs over the generated data set: the play scene runs on the real layouts and
// play data (stand-in ships, so that nothing but the test decides how a game ends), and scripted
// clicks on the buttons where those layouts put them lead where each button leads. The figures play
// writes over the game-over and summary dialogs fall on their panels.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames of each dialog are written there as
// BMP files, for a person to look at.
#include "engine/sprite/SpriteCollection.h"
#include "game/play/HighScoreTable.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "gui/SpriteDialog.h"
#include "platform/VirtualKeys.h"
#include "tests/game/support/PlayRunner.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GeneratedDialogs : testing::Test {
    void SetUp() override {
        const fs::path set = test::GeneratedSet();
        if (set.empty()) GTEST_SKIP() << "no generated data set";
        play = std::make_unique<test::PlayRunner>(set, test::ShipKinds::StandIns);
        play->Runner().KeepFrames(false);
        for (const char* key : {"SCENE_HIGH_SCORE", "SCENE_MAIN_MENU", "SCENE_UPGRADE"})
            play->Runner().Add(std::make_unique<test::RecordingScene>(key, log), key);
    }
    ScenePlay& Scene() { return play->Scene(); }
    SpriteDialog* Dialog(int which) { return Scene().GetDialog(which); }
    // A click on the middle of the dialog's button `index`, where the layouts put it.
    void ClickButton(int which, int index) {
        SpriteDialog* d = Dialog(which);
        ASSERT_NE(d, nullptr);
        ASSERT_LT(index, d->GetChildCount());
        const Window* b = d->GetChild(index);
        const Vector2 p = b->LocalToGlobal(b->GetSize() * 0.5f);
        play->Click(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Esc() {
        play->Runner().KeyDown(plat::VK_ESCAPE);
        play->Frame();
        play->Runner().KeyUp(plat::VK_ESCAPE);
        play->Frame();
    }
    std::string Current() {
        return play->Runner().GetGameRun().GetCurrent()->GetName().GetBuffer();
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("MAROVANE_SCREENSHOT_DIR");
        if (!dir || !*dir || play->Runner().Frames().empty()) return;
        test::DumpBmp((fs::path(dir) / (name + ".bmp")).string(),
                      play->Runner().Frames().back().data(), 640, 480, 640);
    }
    // Plays until the dialog shows, the state set to the one that shows it.
    void ReachDialog(int which, int state) {
        MissionInfo& m = *Scene().GetMission();
        m.m_nScore = 12340;
        m.m_fFightTime = 95.0f;
        if (which == DLG_GAMEOVER) Scene().GetHeroShip()->SetDead();
        m.m_nState = state;
        m.m_bEntered = which == DLG_GAMEOVER ? 1 : 0;
        ASSERT_GT(play->FramesUntil([&] { return Dialog(which)->IsVisible(); }, 600), 0);
    }

    test::EventLog log;
    std::unique_ptr<test::PlayRunner> play;
};

TEST_F(GeneratedDialogs, PauseAndItsConfirmationsRouteEachClick) {
    play->StartMission(1);
    play->Frames(30);
    Shot("play");
    Esc();
    ASSERT_TRUE(Dialog(DLG_PAUSE)->IsVisible());
    EXPECT_EQ(Scene().m_bPaused, 1);
    Shot("pause");
    const struct {
        int button; // of the pause dialog: 0 continue, 1 main menu, 2 exit
        int confirm;
    } rows[] = {{2, DLG_CONFIRM_EXIT}, {1, DLG_CONFIRM_MAINMENU}};
    for (const auto& r : rows) {
        ClickButton(DLG_PAUSE, r.button);
        EXPECT_TRUE(Dialog(r.confirm)->IsVisible()) << r.button;
        EXPECT_FALSE(Dialog(DLG_PAUSE)->IsEnabled()) << r.button;
        Shot(r.confirm == DLG_CONFIRM_EXIT ? "confirm-exit" : "confirm-menu");
        ClickButton(r.confirm, 1); // cancel
        EXPECT_FALSE(Dialog(r.confirm)->IsVisible()) << r.button;
        EXPECT_TRUE(Dialog(DLG_PAUSE)->IsEnabled()) << r.button;
        EXPECT_EQ(Scene().m_NextScene, "") << r.button;
    }
    ClickButton(DLG_PAUSE, 0); // continue
    EXPECT_FALSE(Dialog(DLG_PAUSE)->IsVisible());
    EXPECT_EQ(Scene().m_bPaused, 0);

    // The main menu's OK leaves at once; the exit's OK names no scene, which ends the run.
    Esc();
    ClickButton(DLG_PAUSE, 2);
    ClickButton(DLG_CONFIRM_EXIT, 0);
    EXPECT_EQ(Scene().m_NextScene, "EXIT");
    Scene().m_NextScene = "";
    ClickButton(DLG_CONFIRM_EXIT, 1);
    ClickButton(DLG_PAUSE, 1);
    ClickButton(DLG_CONFIRM_MAINMENU, 0);
    play->Frame();
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
}

TEST_F(GeneratedDialogs, TheLostGamesExitHandsTheResultOn) {
    play->StartMission(3);
    ReachDialog(DLG_GAMEOVER, MSS_FIGHTENEMY);
    play->Frames(10);
    Shot("game-over");
    ClickButton(DLG_GAMEOVER, 1);
    EXPECT_EQ(Scene().m_PendingScene, "SCENE_HIGH_SCORE");
    EXPECT_EQ(play->Run().m_bResultPending, 1);
    EXPECT_EQ(play->Run().m_nResultMission, 3);
}

TEST_F(GeneratedDialogs, TheLostGamesContinueEntersTheScoreAndTriesAgain) {
    play->StartMission(3);
    ReachDialog(DLG_GAMEOVER, MSS_FIGHTENEMY);
    play->Run().m_bResultPending = 0;
    ClickButton(DLG_GAMEOVER, 0);
    EXPECT_EQ(Scene().m_PendingScene, "STD_GAMEPLAY");
    EXPECT_EQ(play->Run().m_bResultPending, 0);
    HighScoreTables t;
    ASSERT_EQ(LoadHighScores(kHighScoreFile, t, HighScoreTables{}).campaignRead, 1);
    EXPECT_EQ(t.campaign[0].name, "Tester");
    EXPECT_EQ(t.campaign[0].mission, 3);
}

TEST_F(GeneratedDialogs, TheSummarysContinueCompletesTheMission) {
    play->StartMission(2);
    ReachDialog(DLG_MISSIONCOMPLETE, MSS_SUMMARY);
    play->Frames(200); // the figures have counted up
    Shot("mission-complete");
    ClickButton(DLG_MISSIONCOMPLETE, 0); // the mission is completed on the way to the shop
    play->Frame();
    EXPECT_EQ(Current(), "SCENE_UPGRADE");
    EXPECT_EQ(play->Run().m_PlayerData.m_nMission, 3);
}

TEST_F(GeneratedDialogs, TheFiguresFallOnTheirPanels) {
    play->StartMission(1);
    // Where the play scene writes (top-left, in its 15-pixel font), and the widest figure each row
    // must take: seven digits.
    const struct {
        int layout;
        const char* frame;
        int x, y;
    } figures[] = {
        {LAYOUT_GAMEOVER, "DIALOG_OVER", 429, 200}, {LAYOUT_GAMEOVER, "DIALOG_OVER", 429, 274},
        {LAYOUT_MISSIONCOMPLETE, "BG", 450, 162},   {LAYOUT_MISSIONCOMPLETE, "BG", 450, 224},
        {LAYOUT_MISSIONCOMPLETE, "BG", 450, 282},   {LAYOUT_MISSIONCOMPLETE, "BG", 450, 345}};
    for (const auto& f : figures) {
        SpriteCollection layout;
        ASSERT_EQ(layout.LoadFromFile(kPlayLayoutFiles[f.layout]), 1);
        const Sprite* frame = layout.FindSprite(f.frame);
        ASSERT_NE(frame, nullptr);
        const SpriteAction* a = frame->GetAction(0);
        ASSERT_NE(a, nullptr);
        // The panel is the frame's last layer (the veil under it covers the screen).
        Rect panel;
        ASSERT_EQ(a->GetLayer(a->GetLayerCount() - 1)->GetBounds(panel, 0), 1);
        EXPECT_LE(panel.left, f.x) << f.frame << " " << f.y;
        EXPECT_LE(panel.top, f.y) << f.frame << " " << f.y;
        EXPECT_GE(panel.right, f.x + 7 * 9) << f.frame << " " << f.y;
        EXPECT_GE(panel.bottom, f.y + 15) << f.frame << " " << f.y;
    }
}

} // namespace
