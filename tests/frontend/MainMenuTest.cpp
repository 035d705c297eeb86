// The main menu run frame by frame over a small data set of its four collections: its states and
// fades, the event table with what each row does to the dialogs, the scene it leaves for and the
// game's shared data, the sound switch, and the play modes' balloons.
#include "engine/app/PlayerData.h"
#include "engine/audio/SoundDevice.h"
#include "frontend/SceneMainMenu.h"
#include "gui/Dialog.h"
#include "gui/SpriteCheckBox.h"
#include "gui/StaticText.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/MemoryStream.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using fetest::LayoutAction;

using M = SceneMainMenu;
constexpr float kStep = 1.0f / 32;
constexpr float kFade = 0.25f; // every fade: 8 frames

const writers::Rgba kGrey{90, 90, 110, 255};

// A sprite whose action 0 is a solid w x h picture shown for `seconds` (0: for good).
writers::SprSprite Timed(const test::ScratchDir& dir, const std::string& name, int w, int h,
                         float seconds) {
    writers::SprLayer layer = fetest::SolidLayer(dir, name, w, h, kGrey);
    if (seconds > 0) writers::SetOffsets(layer, {{0, 0}, {0, 0}}, {0.0f, seconds}, false, false);
    return {name, {writers::SingleLayerAction("0", layer)}};
}

void AddLooks(const test::ScratchDir& dir, writers::GanCollection& gan,
              const std::vector<std::string>& names, int w, int h) {
    for (const std::string& n : names)
        gan.sprites.push_back(fetest::SolidSprite(dir, n, w, h, kGrey));
}

// The four collections. Main page buttons 100 x 30 at (20, 20 + 40 i); the exit dialog at
// (220, 190) with yes and no at (20, 60) and (120, 60); the option dialog at (200, 150) with
// its boxes and back at (20, 20 + 40 i); the play-mode dialog at (170, 140) with new game,
// survival, help and cancel at (20, 20), (20, 60), (20, 100), (20, 140); the continue dialog at
// (220, 170) with its buttons at (20, 20 + 40 i).
void WriteMenuData(const test::ScratchDir& dir) {
    writers::GanCollection menu;
    for (const char* fade : {"FADE_IN", "FADE_DOWN", "FADE_OUT"})
        menu.sprites.push_back(Timed(dir, fade, 640, 480, kFade));
    menu.sprites.push_back(fetest::SolidSprite(dir, "BG1", 640, 480, {10, 30, 60, 255}));
    writers::SprSprite empty{"DIALOG_EMPTY", {}};
    for (int i = 0; i < 9; ++i) empty.actions.push_back({std::to_string(i), {}});
    menu.sprites.push_back(empty);
    menu.sprites.push_back(writers::SprSprite{
        "MENU",
        {LayoutAction(dir, "POS", {{20, 20}, {20, 60}, {20, 100}, {20, 140}, {20, 180}, {20, 220}},
                      100, 30)}});
    for (const char* b : {"HIGH_SCORE", "OPTION", "CHANGE", "EXIT", "CREDIT", "PLAY_MODE1"})
        AddLooks(dir, menu,
                 {std::string("BUTTON_") + b + "_NORMAL", std::string("BUTTON_") + b + "_OVER",
                  std::string("BUTTON_") + b + "_CLICK"},
                 100, 30);
    menu.sprites.push_back(fetest::SolidSprite(dir, "DIALOG_SMALL", 200, 100, kGrey));
    menu.sprites.push_back(
        writers::SprSprite{"DIALOG_SMALL_POS",
                           {LayoutAction(dir, "DLG_POS", {{220, 190}}, 200, 100),
                            LayoutAction(dir, "POS", {{20, 60}, {120, 60}}, 60, 30)}});
    AddLooks(dir, menu,
             {"BUTTON_YES_NORMAL", "BUTTON_YES_OVER", "BUTTON_YES_CLICK", "BUTTON_NO_NORMAL",
              "BUTTON_NO_OVER", "BUTTON_NO_CLICK"},
             60, 30);
    fetest::WriteGan(dir, "data/mainmenu.gan", menu);

    writers::GanCollection option;
    for (int i = 0; i < 13; ++i)
        option.sprites.push_back(
            fetest::SolidSprite(dir, "FILLER" + std::to_string(i), 2, 2, kGrey));
    writers::SprSprite frame = fetest::SolidSprite(dir, "OPTION_FRAME", 200, 150, kGrey);
    frame.actions.push_back(LayoutAction(dir, "1", {{200, 150}}, 200, 150));
    option.sprites.push_back(frame);
    option.sprites.push_back(writers::SprSprite{
        "POSITION", {LayoutAction(dir, "POS", {{20, 20}, {20, 60}, {20, 100}}, 40, 30)}});
    AddLooks(dir, option,
             {"NORMAL_ON", "HILIGHT_ON", "PRESS_ON", "NORMAL_OFF", "HILIGHT_OFF", "PRESS_OFF",
              "NORMAL_BACK", "HILIGHT_BACK", "PRESS_BACK"},
             40, 30);
    fetest::WriteGan(dir, "data/Option.gan", option);

    writers::GanCollection play;
    play.sprites.push_back(fetest::SolidSprite(dir, "BACKGROUND", 300, 200, kGrey));
    play.sprites.push_back(writers::SprSprite{
        "BG_POS",
        {LayoutAction(dir, "POS", {{20, 20}, {20, 60}, {20, 140}, {20, 100}, {0, 0}, {170, 140}},
                      100, 30)}});
    for (const char* b : {"NEWGAME", "SURVIVAL", "HELP", "CANCEL"})
        AddLooks(dir, play,
                 {std::string(b) + "_NORMAL", std::string(b) + "_ON", std::string(b) + "_PRESS"},
                 100, 30);
    play.sprites.push_back(
        writers::SprSprite{"CLASSIC", {LayoutAction(dir, "BALLON_CLASSIC", {{0, 0}}, 50, 20)}});
    play.sprites.push_back(
        writers::SprSprite{"SURVIVAL", {LayoutAction(dir, "BALLON_SURVIVAL", {{0, 0}}, 50, 20)}});
    fetest::WriteGan(dir, "data/PlayMode.gan", play);

    writers::GanCollection cont;
    writers::SprSprite dialog = fetest::SolidSprite(dir, "DIALOG", 200, 150, kGrey);
    dialog.actions.push_back(LayoutAction(dir, "1", {{0, 0}, {220, 170}}, 200, 150));
    cont.sprites.push_back(dialog);
    cont.sprites.push_back(writers::SprSprite{"POSITION",
                                              {LayoutAction(dir, "0", {{20, 20}}, 100, 30),
                                               LayoutAction(dir, "1", {{20, 60}}, 100, 30),
                                               LayoutAction(dir, "2", {{20, 100}}, 100, 30)}});
    AddLooks(dir, cont,
             {"NORMAL_CONTINUE", "HILIGHT_CONTINUE", "PRESS_CONTINUE", "NORMAL_NEWGAME",
              "HILIGHT_NEWGAME", "PRESS_NEWGAME", "NORMAL_EXIT", "HILIGHT_EXIT", "PRESS_EXIT"},
             100, 30);
    fetest::WriteGan(dir, "data/Continue.gan", cont);
}

// The control of the id anywhere in the tree, or null.
Window* Find(WindowContainer& c, int id) {
    for (int i = 0; i < c.GetChildCount(); ++i) {
        Window* w = c.GetChild(i);
        if (w->GetID() == id) return w;
        if (w->IsContainer())
            if (Window* inner = Find(static_cast<WindowContainer&>(*w), id)) return inner;
    }
    return nullptr;
}

// A save: mission, money and the first level as given, the rest 0; `bytes` of it written.
std::string Save(int mission, int money, int level, size_t bytes = kPlayerDataBytes) {
    PlayerData d;
    d.m_nMission = mission;
    d.m_nMoney = money;
    d.m_UpgradeLevel[0] = level;
    test::MemoryOut out;
    WritePlayerData(out, d);
    return out.Bytes().substr(0, bytes);
}

class MainMenu : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        WriteMenuData(dir);
        dir.Write("profile/Ace/readme", "x");
    }
    void TearDown() override { ShutdownSoundDevice(); }
    // Loads the menu and waits for its main state (fade-in, then fade-down).
    void Open() {
        run.reset();
        run = std::make_unique<test::SceneRunner>();
        run->GetGameRun().m_PlayerName = "Ace";
        menu = run->Add(std::make_unique<SceneMainMenu>(), "SCENE_MAIN_MENU");
        run->Start("SCENE_MAIN_MENU");
        for (int i = 0; i < 40 && menu->GetState() != M::STATE_MAIN; ++i) run->Frame(kStep);
        ASSERT_EQ(menu->GetState(), M::STATE_MAIN);
    }
    Window* Control(int id) { return Find(*menu, id); }
    // A press and release in one frame on the middle of the control.
    void Click(int id) {
        Window* w = Control(id);
        ASSERT_NE(w, nullptr) << std::hex << id;
        const Vector2 p = w->LocalToGlobal(w->GetSize() * 0.5f);
        run->Press(static_cast<int>(p.x), static_cast<int>(p.y));
        run->Release(static_cast<int>(p.x), static_cast<int>(p.y));
        run->Frame(kStep);
    }
    bool Shown(int id) { return Control(id) && Control(id)->IsVisible(); }
    bool Enabled(int id) { return Control(id) && Control(id)->IsEnabled(); }
    GameRun& Game() { return run->GetGameRun(); }

    test::ScratchDir dir{"mainmenu"};
    std::unique_ptr<test::SceneRunner> run;
    SceneMainMenu* menu = nullptr;
};

TEST_F(MainMenu, FadesInAndDownBeforeItsControlsReactAndFadesOutBeforeLeaving) {
    run = std::make_unique<test::SceneRunner>();
    menu = run->Add(std::make_unique<SceneMainMenu>(), "SCENE_MAIN_MENU");
    run->Start("SCENE_MAIN_MENU");
    std::vector<int> states;
    for (int i = 0; i < 17; ++i) {
        if (i == 3) { // a click during the fade-in on the high-score button does nothing
            run->Press(70, 35);
            run->Release(70, 35);
        }
        run->Frame(kStep);
        states.push_back(menu->GetState());
    }
    // 8 frames of fade-in, 8 of fade-down, then the main state.
    EXPECT_EQ(states, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1}));
    EXPECT_EQ(menu->GetPendingScene().GetLength(), 0);
    EXPECT_EQ(menu->GetCursor().m_vMousePos, Vector2(0, 0)); // the cursor did not move
    // The order of the container's children: the last is drawn on top and hit first.
    ASSERT_EQ(menu->GetChildCount(), 5);
    const int order[] = {M::ID_MAIN_PAGE, M::ID_OPTION_DIALOG, M::ID_PLAY_MODE_DIALOG,
                         M::ID_EXIT_DIALOG, M::ID_CONTINUE_DIALOG};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->GetChild(i)->GetID(), order[i]) << i;
    // Where the layouts put the dialogs: an action's corner, a sprite found by index, the last
    // layer of an action.
    EXPECT_EQ(Control(M::ID_EXIT_DIALOG)->GetPos(), Vector2(220, 190));
    EXPECT_EQ(Control(M::ID_OPTION_DIALOG)->GetPos(), Vector2(200, 150));
    EXPECT_EQ(Control(M::ID_CONTINUE_DIALOG)->GetPos(), Vector2(220, 170));
    EXPECT_EQ(Control(M::ID_PLAY_MODE_DIALOG)->GetPos(), Vector2(170, 140));
    EXPECT_EQ(Control(M::ID_NAME)->GetPos(), Vector2(227, 408));

    run->Press(70, 35);
    run->Release(70, 35);
    run->Frame(kStep);
    EXPECT_EQ(menu->GetState(), M::STATE_FADE_OUT);
    int frames = 0;
    while (menu->GetNextScene().IsEmpty() && frames < 20) {
        run->Frame(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 7); // the click's own frame already counts its step
    EXPECT_STREQ(menu->GetNextScene().GetBuffer(), "SCENE_HIGH_SCORE");
}

TEST_F(MainMenu, EachEventChangesTheDialogsTheSharedDataAndTheSceneItLeavesFor) {
    struct Expect {
        std::vector<int> shown, hidden, enabled, disabled;
    };
    const struct {
        const char* name;
        std::vector<int> clicks;
        const char* leaves; // "" when it stays
        Expect dialogs;
        std::function<void(GameRun&)> check;
    } rows[] = {
        {"high scores",
         {M::ID_HIGH_SCORES},
         "SCENE_HIGH_SCORE",
         {},
         [](GameRun& g) { EXPECT_EQ(g.m_bResultPending, 0); }},
        {"options",
         {M::ID_OPTIONS},
         "",
         {{M::ID_OPTION_DIALOG}, {}, {M::ID_SOUND_ON}, {M::ID_MAIN_PAGE}},
         {}},
        {"change player", {M::ID_CHANGE_PLAYER}, "SCENE_SELECT_PROFILE", {}, {}},
        {"credits", {M::ID_CREDITS}, "SCENE_CREDIT", {}, {}},
        {"exit",
         {M::ID_EXIT},
         "",
         {{M::ID_EXIT_DIALOG}, {}, {M::ID_EXIT_YES}, {M::ID_MAIN_PAGE}},
         {}},
        {"exit, no",
         {M::ID_EXIT, M::ID_EXIT_NO},
         "",
         {{}, {M::ID_EXIT_DIALOG}, {M::ID_MAIN_PAGE, M::ID_PLAY}, {}},
         {}},
        {"exit, yes", {M::ID_EXIT, M::ID_EXIT_YES}, "Exit", {{}, {M::ID_EXIT_DIALOG}, {}, {}}, {}},
        {"play",
         {M::ID_PLAY},
         "",
         {{M::ID_PLAY_MODE_DIALOG}, {}, {M::ID_NEW_GAME}, {M::ID_MAIN_PAGE, M::ID_PLAY}},
         [](GameRun& g) { EXPECT_EQ(g.m_nPlayMode, GPLAY_MISSION); }},
        {"play, cancel",
         {M::ID_PLAY, M::ID_CANCEL},
         "",
         {{}, {M::ID_PLAY_MODE_DIALOG}, {M::ID_MAIN_PAGE, M::ID_PLAY}, {}},
         {}},
        {"play, help",
         {M::ID_PLAY, M::ID_HELP},
         "SCENE_HELP",
         {},
         [](GameRun& g) {
             EXPECT_EQ(g.m_bHelpBeforePlay, 0); // no flag: the help page returns to the menu
             EXPECT_EQ(g.m_bSurvivalAfterHelp, 0);
             EXPECT_EQ(g.m_PlayerData.m_nMoney, 777); // untouched
         }},
        {"play, survival",
         {M::ID_PLAY, M::ID_SURVIVAL},
         "SCENE_HELP",
         {},
         [](GameRun& g) {
             EXPECT_EQ(g.m_nPlayMode, GPLAY_SURVIVAL);
             EXPECT_EQ(g.m_PlayerData.m_nMoney, kNewPlayerMoney);
             EXPECT_EQ(g.m_PlayerData.m_nMission, 1);
             EXPECT_EQ(g.m_bSurvivalAfterHelp, 1);
             EXPECT_EQ(g.m_bHelpBeforePlay, 0);
         }},
        {"play, new game",
         {M::ID_PLAY, M::ID_NEW_GAME},
         "",
         {{M::ID_CONTINUE_DIALOG, M::ID_PLAY_MODE_DIALOG},
          {},
          {M::ID_CONTINUE},
          {M::ID_PLAY_MODE_DIALOG}},
         {}},
        {"play, new game, back",
         {M::ID_PLAY, M::ID_NEW_GAME, M::ID_CONTINUE_BACK},
         "",
         {{M::ID_PLAY_MODE_DIALOG}, {M::ID_CONTINUE_DIALOG}, {M::ID_NEW_GAME}, {}},
         {}},
        {"new campaign",
         {M::ID_PLAY, M::ID_NEW_GAME, M::ID_NEW_CAMPAIGN},
         "SCENE_UPGRADE",
         {},
         [](GameRun& g) {
             EXPECT_EQ(g.m_nPlayMode, GPLAY_MISSION);
             EXPECT_EQ(g.m_PlayerData.m_nMoney, kNewPlayerMoney);
             EXPECT_EQ(g.m_bHelpBeforePlay, 1);
             EXPECT_EQ(g.m_bSurvivalAfterHelp, 0);
         }},
        {"continue without a save",
         {M::ID_PLAY, M::ID_NEW_GAME, M::ID_CONTINUE},
         "SCENE_UPGRADE",
         {},
         [](GameRun& g) {
             EXPECT_EQ(g.m_PlayerData.m_nMoney, kNewPlayerMoney);
             EXPECT_EQ(g.m_bHelpBeforePlay, 1);
         }},
    };
    for (const auto& row : rows) {
        Open();
        GameRun& game = Game();
        game.m_bResultPending = 1;
        game.m_nPlayMode = 0;
        game.m_PlayerData.m_nMoney = 777;
        for (int id : row.clicks) Click(id);
        const char* pending = menu->GetPendingScene().GetBuffer();
        EXPECT_STREQ(pending, row.leaves) << row.name;
        EXPECT_EQ(menu->GetState(), *row.leaves ? M::STATE_FADE_OUT : M::STATE_MAIN) << row.name;
        for (int id : row.dialogs.shown) EXPECT_TRUE(Shown(id)) << row.name << std::hex << id;
        for (int id : row.dialogs.hidden) EXPECT_FALSE(Shown(id)) << row.name << std::hex << id;
        for (int id : row.dialogs.enabled) EXPECT_TRUE(Enabled(id)) << row.name << std::hex << id;
        for (int id : row.dialogs.disabled) EXPECT_FALSE(Enabled(id)) << row.name << std::hex << id;
        if (row.check) {
            SCOPED_TRACE(row.name);
            row.check(game);
        }
    }
}

TEST_F(MainMenu, ContinueStartsFromAFreshRecordAndTakesOnlyAWholeSave) {
    const struct {
        const char* name;
        std::string save; // "" : none
        int mission, money, level, helpFirst;
    } cases[] = {
        {"a whole save", Save(5, 1200, 2), 5, 1200, 2, 0},
        {"a save cut short", Save(5, 1200, 2, 67), 1, kNewPlayerMoney, 0, 1},
        {"values past their ranges", Save(40, -5, 9), 21, 0, 3, 0},
        {"a won campaign's mission", Save(22, 100, 1), 21, 100, 1, 0},
        {"no save", "", 1, kNewPlayerMoney, 0, 1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir.Path() / "profile" / "Ace" / "save.dat");
        if (!c.save.empty()) dir.Write("profile/Ace/save.dat", c.save);
        Open();
        // The previous player's progress must not survive into this one's.
        GameRun& game = Game();
        game.m_PlayerData.m_nMoney = 99999;
        game.m_PlayerData.m_UpgradeLevel[5] = 3;
        for (int id : {M::ID_PLAY, M::ID_NEW_GAME, M::ID_CONTINUE}) Click(id);
        EXPECT_STREQ(menu->GetPendingScene().GetBuffer(), "SCENE_UPGRADE") << c.name;
        EXPECT_EQ(game.m_PlayerData.m_nMission, c.mission) << c.name;
        EXPECT_EQ(game.m_PlayerData.m_nMoney, c.money) << c.name;
        EXPECT_EQ(game.m_PlayerData.m_UpgradeLevel[0], c.level) << c.name;
        EXPECT_EQ(game.m_PlayerData.m_UpgradeLevel[5], 0) << c.name;
        EXPECT_EQ(game.m_bHelpBeforePlay, c.helpFirst) << c.name;
    }
}

TEST_F(MainMenu, ExitWritesTheLastPlayerAndEndsTheRunAfterTheFade) {
    Open();
    Click(M::ID_EXIT);
    Click(M::ID_EXIT_YES);
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\3\0\0\0Ace", 7));
    int frames = 0;
    while (run->Frame(kStep) && frames < 20) ++frames;
    EXPECT_EQ(frames, 7); // the rest of the fade-out, then the update that finds no "Exit"
}

TEST_F(MainMenu, TheOptionsStoreTheSwitchStopOrRestartTheMusicAndClickOnlyWhenOn) {
    dir.Write("Data/Music/Main Menu.wav", test::MakeWav(2000));
    dir.Write("Data/Sound/Other/Mouse Click.wav", test::MakeWav(50));
    run = std::make_unique<test::SceneRunner>();
    ASSERT_EQ(InitSoundDevice(), 1);
    GameRun& game = Game();
    Sound& music = game.m_Music[MUSIC_MAIN_MENU];
    Sound& click = game.m_UISound[UISOUND_CLICK];
    ASSERT_EQ(music.Load("Data\\Music\\Main Menu.wav"), 1);
    ASSERT_EQ(click.Load("Data\\Sound\\Other\\Mouse Click.wav"), 1);
    menu = run->Add(std::make_unique<SceneMainMenu>(), "SCENE_MAIN_MENU");
    run->Start("SCENE_MAIN_MENU");
    for (int i = 0; i < 17; ++i) run->Frame(kStep);
    ASSERT_EQ(menu->GetState(), M::STATE_MAIN);
    EXPECT_EQ(music.IsPlaying(), 1);
    auto box = [&](int id) { return static_cast<SpriteCheckBox*>(Control(id))->m_bChecked; };
    EXPECT_EQ(box(M::ID_SOUND_ON), 1);
    EXPECT_EQ(box(M::ID_SOUND_OFF), 0);

    // Off: a tick alone changes nothing yet, and the boxes act as one choice.
    Click(M::ID_OPTIONS);
    Click(M::ID_SOUND_OFF);
    EXPECT_EQ(box(M::ID_SOUND_ON), 0);
    EXPECT_EQ(box(M::ID_SOUND_OFF), 1);
    Click(M::ID_SOUND_OFF); // ticking the ticked one keeps it
    EXPECT_EQ(box(M::ID_SOUND_OFF), 1);
    EXPECT_EQ(game.m_bSoundOn, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Data" / "Sound.dat"));
    const size_t before = run->System().Audio().Plays().size();
    Click(M::ID_OPTION_BACK);
    EXPECT_EQ(game.m_bSoundOn, 0);
    EXPECT_EQ(music.IsPlaying(), 0);
    EXPECT_EQ(run->System().Audio().Plays().size(), before); // no click
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\0\0\0\0", 4));
    EXPECT_FALSE(Shown(M::ID_OPTION_DIALOG));
    EXPECT_TRUE(Enabled(M::ID_MAIN_PAGE));
    EXPECT_TRUE(Enabled(M::ID_PLAY));

    // On again: the music starts over and the click plays.
    Click(M::ID_OPTIONS);
    EXPECT_EQ(run->System().Audio().Plays().size(), before); // the switch is off: no click
    Click(M::ID_SOUND_ON);
    Click(M::ID_OPTION_BACK);
    EXPECT_EQ(game.m_bSoundOn, 1);
    EXPECT_EQ(music.IsPlaying(), 1);
    EXPECT_EQ(click.IsPlaying(), 1);
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\1\0\0\0", 4));
    ASSERT_EQ(run->System().Audio().Plays().size(), before + 2);
    EXPECT_TRUE(run->System().Audio().Plays()[before].loop); // the music first, then the click
    EXPECT_FALSE(run->System().Audio().Plays()[before + 1].loop);
}

TEST_F(MainMenu, ABalloonHangsOverItsButtonAndOnlyItsOwnLeaveTakesItAway) {
    Open();
    Click(M::ID_PLAY);
    // New game at (190, 160), survival at (190, 200), 30 rows apart: one move from one to the
    // other brings the entering button's ENTER and the left one's LEAVE in one frame.
    run->Move(240, 175);
    run->Frame(kStep);
    EXPECT_EQ(menu->GetBalloon(), M::BALLOON_CAMPAIGN);
    run->Move(240, 215);
    run->Frame(kStep);
    EXPECT_EQ(menu->GetBalloon(), M::BALLOON_SURVIVAL);
    run->Move(240, 175);
    run->Frame(kStep);
    EXPECT_EQ(menu->GetBalloon(), M::BALLOON_CAMPAIGN);
    // Drawn at the cursor less its 50 x 20 size: its bottom-right corner at (239, 174).
    const std::vector<uint16_t>& frame = run->Frames().back();
    const uint16_t grey = Color(kGrey.r, kGrey.g, kGrey.b).ToRGB565();
    EXPECT_EQ(frame[174 * 640 + 239], grey);
    EXPECT_EQ(frame[155 * 640 + 190], grey);
    run->Move(600, 400); // off both
    run->Frame(kStep);
    EXPECT_EQ(menu->GetBalloon(), M::BALLOON_NONE);
    // The player's name is the text the page shows.
    EXPECT_STREQ(static_cast<StaticText*>(Control(M::ID_NAME))->GetText().GetBuffer(), "Ace");
}

} // namespace
