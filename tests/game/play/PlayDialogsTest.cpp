// The in-game dialogs: how they are built from their layouts, and where scripted clicks on them
// lead; and the high-score update of a lost or won game.
#include "game/play/HighScoreTable.h"
#include "game/play/ScenePlay.h"
#include "game/ships/HeroShip.h"
#include "gui/SpriteDialog.h"
#include "platform/VirtualKeys.h"
#include "tests/game/support/PlayRunner.h"
#include "tests/support/RecordingScene.h"

#include <gtest/gtest.h>

namespace {

using test::LayoutPoint;
using test::PlayRunner;

// A point inside a button at the place (dialog-local) of a dialog at the origin.
LayoutPoint In(LayoutPoint button, LayoutPoint dialog = {0, 0}) {
    // Buttons are laid out relative to their dialog, so the dialog's own position is added; the 5
    // pixels keep the point off the button's edge.
    return {dialog.x + button.x + 5, dialog.y + button.y + 5};
}

struct PlayDialogs : testing::Test {
    void SetUp() override {
        play = std::make_unique<PlayRunner>();
        // Both are registered under the keys the dialogs ask for, so a requested switch lands in a
        // scene whose name Current() can read.
        for (const char* key : {"SCENE_HIGH_SCORE", "SCENE_MAIN_MENU"})
            play->Runner().Add(std::make_unique<test::RecordingScene>(key, log), key);
        // The score brought into the mission. With the 300 that LoseTheGame() gives the mission,
        // the high-score tests expect 1000.
        play->Run().m_PlayerData.m_nScore = 700;
    }
    ScenePlay& Scene() { return play->Scene(); }
    void Click(LayoutPoint p) { play->Click(p.x, p.y); }
    // The frame runs between press and release, so the scene is stepped while the key is down.
    void Esc() {
        play->Runner().KeyDown(plat::VK_ESCAPE);
        play->Frame();
        play->Runner().KeyUp(plat::VK_ESCAPE);
    }
    // Plays until the game-over dialog shows, the mission having scored 300.
    void LoseTheGame() {
        // Puts the mission straight into a lost fight instead of playing up to it. At 60 frames a
        // second 400 frames are over 6 s, ample for a dialog that shows after about 2 s.
        play->StartMission(2);
        Scene().GetMission()->m_nScore = 300;
        Scene().GetMission()->m_fFightTime = 65.5f;
        Scene().GetHeroShip()->SetDead();
        Scene().GetMission()->m_nState = MSS_FIGHTENEMY;
        // Marks the enemy phase as already entered, so the next frame looks at the dead submarine
        // instead of spending itself on the phase's entry.
        Scene().GetMission()->m_bEntered = 1;
        ASSERT_GT(
            play->FramesUntil([&] { return Scene().GetDialog(DLG_GAMEOVER)->IsVisible(); }, 400),
            0);
    }
    // Needs a running scene, as it dereferences the current one. After "EXIT" there is none, so
    // that test compares the pointer itself.
    std::string Current() {
        return play->Runner().GetGameRun().GetCurrent()->GetName().GetBuffer();
    }

    test::EventLog log;
    std::unique_ptr<PlayRunner> play;
};

TEST_F(PlayDialogs, EachDialogIsBuiltHiddenFromItsLayout) {
    play->StartMission(1);
    struct Case {
        int which, id;
        LayoutPoint pos;
        int w, h;
        std::vector<int> buttons;
        std::vector<LayoutPoint> places;
    };
    // The buttons stand in child order, which need not be id order: in the pause dialog 0x30004
    // comes before 0x30003.
    const Case cases[] = {
        {DLG_GAMEOVER,
         0x10001,
         {0, 0},
         640,
         480,
         {0x10002, 0x10003},
         {test::kGameOverContinue, test::kGameOverExit}},
        {DLG_MISSIONCOMPLETE,
         0x20001,
         {0, 0},
         640,
         480,
         {0x20002},
         {test::kMissionCompleteContinue}},
        {DLG_PAUSE,
         0x30001,
         {0, 0},
         240,
         160,
         {0x30002, 0x30004, 0x30003},
         {test::kPauseContinue, test::kPauseMainMenu, test::kPauseExit}},
        {DLG_CONFIRM_EXIT,
         0x40001,
         test::kConfirmDialog,
         240,
         120,
         {0x40002, 0x40003},
         {test::kConfirmOk, test::kConfirmCancel}},
        {DLG_CONFIRM_MAINMENU,
         0x50001,
         test::kConfirmDialog,
         240,
         120,
         {0x50002, 0x50003},
         {test::kConfirmOk, test::kConfirmCancel}},
    };
    // The dialogs are the scene's only children, so the same number can serve below as dialog
    // index and as child index.
    ASSERT_EQ(Scene().GetChildCount(), kPlayDialogCount);
    for (const Case& c : cases) {
        const SpriteDialog* d = Scene().GetDialog(c.which);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d, Scene().GetChild(c.which)) << c.id; // built in this order
        EXPECT_EQ(d->GetID(), c.id);
        EXPECT_EQ(d->GetPos().x, c.pos.x) << c.id;
        EXPECT_EQ(d->GetPos().y, c.pos.y) << c.id;
        EXPECT_EQ(d->GetWidth(), c.w) << c.id;
        EXPECT_EQ(d->GetHeight(), c.h) << c.id;
        EXPECT_FALSE(d->IsVisible()) << c.id;
        EXPECT_TRUE(d->IsEnabled()) << c.id;
        // Fatal on a mismatch, because the loop below indexes the dialog's children by the
        // expected list.
        ASSERT_EQ(d->GetChildCount(), static_cast<int>(c.buttons.size())) << c.id;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            const Window* b = d->GetChild(static_cast<int>(i));
            EXPECT_EQ(b->GetID(), c.buttons[i]);
            EXPECT_EQ(b->GetPos().x, c.places[i].x) << c.buttons[i];
            EXPECT_EQ(b->GetPos().y, c.places[i].y) << c.buttons[i];
            EXPECT_EQ(b->GetWidth(), test::kLayoutButtonW);
            EXPECT_EQ(b->GetHeight(), test::kLayoutButtonH);
        }
    }
}

// Walks both confirmations from one pause. They share position and button places, so the same
// coordinates hit whichever of the two is showing, and the visibility checks tell which one that
// is.
TEST_F(PlayDialogs, PauseLeadsToConfirmationsThatCancelBackOrLeave) {
    play->StartMission(1);
    Esc();
    SpriteDialog* pause = Scene().GetDialog(DLG_PAUSE);
    SpriteDialog* exit = Scene().GetDialog(DLG_CONFIRM_EXIT);
    SpriteDialog* menu = Scene().GetDialog(DLG_CONFIRM_MAINMENU);
    ASSERT_TRUE(pause->IsVisible());
    Sound& click = play->Run().m_UISound[UISOUND_CLICK];
    Sound& over = play->Run().m_UISound[UISOUND_MOUSE_OVER];

    Click(In(test::kPauseExit));
    // The pause dialog stays in view under the confirmation but is disabled until Cancel enables
    // it again.
    EXPECT_FALSE(pause->IsEnabled());
    EXPECT_TRUE(pause->IsVisible());
    EXPECT_TRUE(exit->IsVisible());
    EXPECT_EQ(play->PlaysOf(&click), 1);
    EXPECT_EQ(play->PlaysOf(&over), 1); // the pointer came onto the button
    Click(In(test::kConfirmCancel, test::kConfirmDialog));
    EXPECT_FALSE(exit->IsVisible());
    EXPECT_TRUE(pause->IsEnabled());
    // Cancel goes back one step, to the pause dialog, and does not resume the game.
    EXPECT_EQ(Scene().m_bPaused, 1);

    Click(In(test::kPauseMainMenu));
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_FALSE(exit->IsVisible());
    Click(In(test::kConfirmCancel, test::kConfirmDialog));
    EXPECT_FALSE(menu->IsVisible());

    // The exit confirmation's OK ends the run: "EXIT" is no scene.
    Click(In(test::kPauseExit));
    Click(In(test::kConfirmOk, test::kConfirmDialog));
    // The click only names the next scene. The following frame acts on it, finds no scene of that
    // key and returns 0 with no current scene left.
    EXPECT_EQ(Scene().m_NextScene, "EXIT");
    EXPECT_EQ(play->Runner().Frame(), 0);
    EXPECT_EQ(play->Runner().GetGameRun().GetCurrent(), nullptr);
}

TEST_F(PlayDialogs, TheMainMenuConfirmationReturnsToTheMenu) {
    play->StartMission(1);
    Esc();
    Click(In(test::kPauseMainMenu));
    Click(In(test::kConfirmOk, test::kConfirmDialog));
    // The switch happens in the frame after the click; leaving the play scene also drops its
    // mission, though the scene object can still be asked.
    play->Frame();
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
    EXPECT_EQ(Scene().GetMission(), nullptr);
}

TEST_F(PlayDialogs, ContinueAfterALostGameEntersTheScoreOnceAndPlaysTheMissionAgain) {
    LoseTheGame();
    // Cleared first, so that the 0 checked after the clicks shows that the exit button handed over
    // no result.
    play->Run().m_bResultPending = 0;
    // Paused over the game-over dialog, its buttons still take clicks; the switch waits.
    Esc();
    const LayoutPoint cont = In(test::kGameOverContinue);
    Click(cont);
    Click(cont);
    Click(In(test::kGameOverExit));
    // The first click's request holds against the two later ones. It stays pending because the
    // mission machine, which would take it, stands still during the pause.
    EXPECT_EQ(Scene().m_bSwitchPending, 1);
    EXPECT_EQ(Scene().m_PendingScene, "STD_GAMEPLAY");
    EXPECT_EQ(play->Run().m_bResultPending, 0); // the exit button came too late
    EXPECT_EQ(play->Run().m_nResultScore, 0);
    Click(In(test::kPauseContinue));
    play->Frames(2);
    // The scene was left and entered again: the mission starts over, the profile unchanged.
    EXPECT_EQ(Current(), "STD_GAMEPLAY");
    ASSERT_NE(Scene().GetMission(), nullptr);
    EXPECT_EQ(Scene().GetMission()->m_nState, MSS_INTRO);
    EXPECT_EQ(Scene().GetMission()->m_nScore, 0);
    EXPECT_EQ(play->Run().m_PlayerData.m_nMission, 2);
    // The lost mission's 300 points are not booked into the profile; they count only for the
    // high-score entry, 700 + 300 = 1000.
    EXPECT_EQ(play->Run().m_PlayerData.m_nScore, 700);

    HighScoreTables t;
    ASSERT_EQ(LoadHighScores(kHighScoreFile, t, HighScoreTables{}).campaignRead, 1);
    EXPECT_EQ(t.campaign[0].name, "Tester");
    EXPECT_EQ(t.campaign[0].score, 1000);
    EXPECT_EQ(t.campaign[0].mission, 2);
    // A default row right below the new one shows that two clicks on Continue entered the score
    // once.
    EXPECT_EQ(t.campaign[1].name, "Vandrel");
    EXPECT_EQ(t.campaign[1].score, 0);
    EXPECT_EQ(t.campaign[1].mission, 8);
    EXPECT_EQ(t.survival[0].name, "Vandrel");
}

// Unlike Continue, Exit writes no high-score file itself: it leaves score, mission and time in the
// run's result fields, flagged as pending, for the next scene.
TEST_F(PlayDialogs, ExitAfterALostGameHandsTheResultToTheHighScores) {
    LoseTheGame();
    play->Run().m_bResultPending = 0;
    // Copied before the click, since the mission is gone once the scene has been left.
    const float fought = Scene().GetMission()->m_fFightTime; // 65.5 and the frame that lost it
    Click(In(test::kGameOverExit));
    play->Frame();
    EXPECT_EQ(Current(), "SCENE_HIGH_SCORE");
    EXPECT_EQ(play->Run().m_nResultScore, 1000);
    EXPECT_EQ(play->Run().m_nResultMission, 2);
    EXPECT_FLOAT_EQ(play->Run().m_fResultTime, fought);
    EXPECT_EQ(play->Run().m_bResultPending, 1);
    EXPECT_FALSE(std::filesystem::exists(play->Folder() / "Data" / "hscore.dat"));
}

TEST_F(PlayDialogs, ASurvivalGameEntersItsTimeIntoTheSurvivalTable) {
    play->StartSurvival();
    Scene().GetMission()->m_fFightTime = 12.5f;
    // The entry carries both a score and a time. A survival game keeps name, time and mission, and
    // the 4321 reaches neither table.
    Scene().UpdateHighScore(HighScoreEntry{4321, 12.5f, 22, "Runner"});
    HighScoreTables t;
    LoadHighScores(kHighScoreFile, t, HighScoreTables{});
    EXPECT_EQ(t.survival[0].name, "Runner");
    EXPECT_EQ(t.survival[0].time, 12.5f);
    EXPECT_EQ(t.survival[0].mission, 22);
    EXPECT_EQ(t.campaign[0].score, 0); // untouched defaults
    const auto bytes = HighScoreBytes(t);
    // Builds the expected tables independently by one insertion into the defaults; comparing the
    // bytes then covers the rows not checked singly above.
    HighScoreTables expected = PlayDefaultHighScores();
    InsertSurvivalScore(expected.survival, SurvivalScore{"Runner", 12.5f, 22});
    EXPECT_EQ(bytes, HighScoreBytes(expected));
}

TEST_F(PlayDialogs, TheSummarysContinueDoesNothingOnceTheCampaignIsWon) {
    play->StartMission(21);
    MissionInfo& m = *Scene().GetMission();
    m.m_nState = MSS_SUMMARY;
    // Lets the summary run its own entry first, so its dialog appears by the normal timing of 3 s.
    m.m_bEntered = 0;
    play->FramesUntil([&] { return Scene().GetDialog(DLG_MISSIONCOMPLETE)->IsVisible(); }, 400);
    // 22 is what completing mission 21 leaves in the profile, so the dialog now stands over a
    // campaign already won.
    play->Run().m_PlayerData.m_nMission = 22;
    // Taken just before the click, so the later comparison is about this click alone.
    const int clicks = play->PlaysOf(&play->Run().m_UISound[UISOUND_CLICK]);
    Click(In(test::kMissionCompleteContinue));
    // Gives the machine a few frames in which it would have taken a pending switch.
    play->Frames(3);
    EXPECT_EQ(Scene().m_bSwitchPending, 0);
    EXPECT_EQ(Scene().m_NextScene, "");
    EXPECT_EQ(play->PlaysOf(&play->Run().m_UISound[UISOUND_CLICK]), clicks);
}

} // namespace
