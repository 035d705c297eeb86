// Walks of the whole scene graph over the generated data set, in this process on the headless
// back end: the game's own scene table, stepped 0.05 s a frame, with clicks on the points the
// generated layouts give, and every scene's Load recorded in order. Play stands in for itself
// while its data set is incomplete: a scene under "STD_GAMEPLAY" that records what it was
// entered with, and leaves as play's own endings do when the walk tells it to. The walks: a
// fresh start naming the first player and a new campaign through the shop, the map and the help
// page into play; a saved campaign continued into play without the help; survival and its result
// in the high scores; the credits and the exit; the chapters of the story and the ending.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames the walks pass through are written
// there as BMP files, for a person to look at.
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/app/GuiHooks.h"
#include "engine/audio/SoundDevice.h"
#include "engine/input/KeyTable.h"
#include "frontend/SceneSelectedState.h"
#include "frontend/SceneStory.h"
#include "frontend/SceneUpgrade.h"
#include "gui/GuiSkin.h"
#include "platform/VirtualKeys.h"
#include "tests/program/GameWalk.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 0.05f;

// What the stand-in for play saw as it was entered.
struct PlayEntry {
    int mode = 0;
    int helpBeforePlay = -1;
    int survivalAfterHelp = -1;
    int mission = 0;
};

// The game's application with play's stand-in registered first (the first registration of a
// key wins).
class WalkApp : public GameApp {
public:
    WalkApp(test::EventLog& log, std::vector<PlayEntry>& plays) : m_Log(log), m_Plays(plays) {}
    int CreateScenes(int) override {
        GameRun* run = GetGameRun();
        auto play = test::MakeScene("STD_GAMEPLAY", m_Log);
        play->onLoad = [run, this](test::RecordingScene&) {
            m_Plays.push_back({run->m_nPlayMode, run->m_bHelpBeforePlay, run->m_bSurvivalAfterHelp,
                               run->m_PlayerData.m_nMission});
        };
        run->AddScene(std::move(play));
        return GameApp::CreateScenes(0);
    }

private:
    test::EventLog& m_Log;
    std::vector<PlayEntry>& m_Plays;
};

// Little-endian fields of an expected file.
struct Bytes {
    std::string s;
    Bytes& Word(uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Int(int v) { return Word(static_cast<uint32_t>(v)); }
    Bytes& Float(float v) { return Word(std::bit_cast<uint32_t>(v)); }
    Bytes& Name(const std::string& n) {
        Word(static_cast<uint32_t>(n.size()));
        s += n;
        return *this;
    }
};

class SceneWalk : public testing::Test {
protected:
    void SetUp() override {
        data = walk::GeneratedData("Data/high.gan");
        if (data.empty()) GTEST_SKIP() << "the data set holds no high-score page yet";
        walk::PrepareGameFolder(data, dir.Path());
        dir.Enter();
        ASSERT_TRUE(walk::ReadMenuLayout(menu));
        ASSERT_TRUE(walk::ReadPageLayout(pages));
        SetGuiHooks({InitGui, ShutdownGui}); // as the program does: the GUI's fonts write texts
    }
    void TearDown() override {
        runner.reset();
        SetGuiHooks({});
        ShutdownSoundDevice();
    }
    void Start() {
        runner = std::make_unique<test::SceneRunner>(std::make_unique<WalkApp>(log, plays));
        runner->KeepFrames(false);
        Game().SetLoadHook([this](const Scene& s) { loads.push_back(s.GetName().GetBuffer()); });
    }
    GameRun& Game() { return runner->GetGameRun(); }
    std::string Current() {
        const Scene* s = Game().GetCurrent();
        return s ? s->GetName().GetBuffer() : "";
    }
    // Frames for the time; false once the run has ended.
    bool Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep)
            if (!Frame()) return false;
        return true;
    }
    bool Frame() {
        if (ended) return false;
        ended = runner->Frame(kStep) == 0;
        return !ended;
    }
    // Frames until the scene has been entered (within the time).
    bool RunUntil(const std::string& scene, float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            if (Current() == scene && !loads.empty() && loads.back() == scene) return true;
            if (!Frame()) return false;
        }
        return Current() == scene;
    }
    // A click: the move, the press and the release in one frame.
    void Click(const Point& p) {
        runner->Move(p.x, p.y);
        runner->Press(p.x, p.y);
        runner->Release(p.x, p.y);
        Frame();
    }
    void Shot(const std::string& name) {
        const char* shots = std::getenv("MAROVANE_SCREENSHOT_DIR");
        if (!shots || runner->Frames().empty()) return;
        const std::vector<uint16_t>& f = runner->Frames().back();
        test::DumpBmp((fs::path(shots) / (name + ".bmp")).string(), f.data(), 640, 480, 640);
    }
    // Frames until the current scene, of the type, is in the state (within the time).
    template <class SceneType>
    bool UntilState(int state, float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            const auto* scene = dynamic_cast<const SceneType*>(Game().GetCurrent());
            if (scene && scene->GetState() == state) return true;
            if (!Frame()) return false;
        }
        return false;
    }
    // From the shop's fade-in through MISSION to the map, and the map's click when it takes one.
    void ThroughShopAndMap() {
        ASSERT_TRUE(UntilState<SceneUpgrade>(SceneUpgrade::STATE_SHOP, 5));
        Shot(std::string("shop-") + std::to_string(loads.size()));
        Click(pages.shopMission);
        ASSERT_TRUE(RunUntil("SCENE_SELECTEDSTATE", 3));
        ASSERT_TRUE(UntilState<SceneSelectedState>(SceneSelectedState::STATE_CLICK, 5));
        Click({320, 240});
    }
    // From the title's first frames into the main menu's main state.
    void IntoMainMenu() {
        ASSERT_TRUE(RunUntil("SCENE_TITLE", menu.logoSeconds + 1));
        Run(1);
        runner->KeyDown(plat::VK_RETURN);
        runner->KeyUp(plat::VK_RETURN);
        ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 2));
        Run(menu.menuOpens + 0.2f);
    }

    fs::path data;
    test::ScratchDir dir{"scenewalk"};
    walk::MenuLayout menu;
    walk::PageLayout pages;
    test::EventLog log;
    std::vector<PlayEntry> plays;
    std::vector<std::string> loads;
    std::unique_ptr<test::SceneRunner> runner;
    bool ended = false;
};

TEST_F(SceneWalk, AFreshStartNamesTheFirstPlayerAndANewCampaignGoesThroughTheHelpIntoPlay) {
    fs::remove_all(dir.Path() / "profile"); // not even the folder
    Start();
    ASSERT_TRUE(RunUntil("SCENE_TITLE", menu.logoSeconds + 1));
    Run(1);
    const Point anywhere{320, 300};
    runner->Press(anywhere.x, anywhere.y); // one left press ends the title
    Frame();
    ASSERT_TRUE(RunUntil("SCENE_SELECT_PROFILE", 2));
    Run(1.5f);
    Click(pages.nameField);
    runner->Type("Ace");
    Frame();
    Shot("first-player");
    Click(pages.nameYes);
    ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 2));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "profile" / "Ace"));
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / "nplay.dat"), std::string("\3\0\0\0Ace", 7));
    Run(menu.menuOpens + 0.2f);
    Click(menu.play);
    Run(0.3f);
    Click(menu.newGame);
    Run(0.3f);
    Click(menu.newCampaign);
    ASSERT_TRUE(RunUntil("SCENE_UPGRADE", menu.menuCloses + 1));
    EXPECT_EQ(Game().m_bHelpBeforePlay, 1);
    ThroughShopAndMap();
    ASSERT_TRUE(RunUntil("SCENE_HELP", 3));
    Run(0.5f);
    Click(pages.helpBack);
    ASSERT_TRUE(RunUntil("STD_GAMEPLAY", 1));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_MISSION);
    EXPECT_EQ(plays[0].mission, 1);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(plays[0].survivalAfterHelp, 0);
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "SCENE_LOGO", "SCENE_TITLE", "SCENE_SELECT_PROFILE", "SCENE_MAIN_MENU",
                         "SCENE_UPGRADE", "SCENE_SELECTEDSTATE", "SCENE_HELP", "STD_GAMEPLAY"}));
    // Nothing is saved before a mission is won.
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / "Ace" / "save.dat"), "(none)");
}

TEST_F(SceneWalk, ASavedCampaignContinuesThroughTheShopAndTheMapStraightIntoPlay) {
    Bytes save;
    save.Int(5).Int(12000).Int(4200).Int(90).Int(60);
    for (int i = 0; i < 12; ++i) save.Int(i % 3);
    dir.Write(std::string("profile/") + walk::kPlayer + "/save.dat", save.s);
    Start();
    IntoMainMenu();
    Click(menu.play);
    Run(0.3f);
    Click(menu.newGame);
    Run(0.3f);
    Click(menu.resume);
    ASSERT_TRUE(RunUntil("SCENE_UPGRADE", menu.menuCloses + 1));
    EXPECT_EQ(Game().m_PlayerData.m_nMission, 5);
    EXPECT_EQ(Game().m_PlayerData.m_nMoney, 4200);
    ThroughShopAndMap();
    ASSERT_TRUE(RunUntil("STD_GAMEPLAY", 3));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_MISSION);
    EXPECT_EQ(plays[0].mission, 5);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(loads,
              (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU",
                                        "SCENE_UPGRADE", "SCENE_SELECTEDSTATE", "STD_GAMEPLAY"}));
    // The save is read, never written on the way.
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / walk::kPlayer / "save.dat"), save.s);
}

TEST_F(SceneWalk, CreditsLeaveOnAHeldReturnAndExitEndsTheRunAfterTheFadeOut) {
    Start();
    IntoMainMenu();
    Click(menu.credits);
    ASSERT_TRUE(RunUntil("SCENE_CREDIT", menu.menuCloses + 1));
    Run(4);
    Shot("credits");
    runner->KeyDown(plat::VK_RETURN); // held, not released
    Frame();
    Frame();
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
    // The menu does not see the Return that ended the credits.
    EXPECT_EQ(Game().m_Input.m_KeyHeld[KEY_PAD_SELECT], 0);
    EXPECT_EQ(Game().m_Input.m_KeyReleased[KEY_PAD_SELECT], 0);
    runner->KeyUp(plat::VK_RETURN);
    Run(menu.menuOpens + 0.2f);
    Click(menu.exit);
    Run(0.3f);
    Click(menu.yes);
    int frames = 0;
    while (Frame() && frames < 200) ++frames;
    EXPECT_TRUE(ended);
    EXPECT_LE(frames, static_cast<int>(menu.menuCloses / kStep) + 2);
    EXPECT_EQ(loads, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU",
                                               "SCENE_CREDIT", "SCENE_MAIN_MENU"}));
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / "nplay.dat"),
              std::string("\6\0\0\0", 4) + walk::kPlayer);
    EXPECT_EQ(walk::Contents(dir.Path() / "Data" / "hscore.dat"), "(none)");
}

TEST_F(SceneWalk, SurvivalGoesThroughHelpIntoPlayAndItsResultIntoTheHighScores) {
    Start();
    IntoMainMenu();
    Click(menu.play);
    Run(0.3f);
    Click(menu.survival);
    ASSERT_TRUE(RunUntil("SCENE_HELP", menu.menuCloses + 1));
    Run(1);
    Shot("help");
    Click(pages.helpBack);
    ASSERT_TRUE(RunUntil("STD_GAMEPLAY", 1));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_SURVIVAL);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(plays[0].survivalAfterHelp, 0); // cleared by the help page on the way

    // The game is lost after 95.5 s and left through the game-over dialog's exit, as play does.
    Run(0.5f);
    GameRun& g = Game();
    g.m_nResultScore = 4321;
    g.m_fResultTime = 95.5f;
    g.m_nResultMission = 1;
    g.m_bResultPending = 1;
    g.GetCurrent()->m_NextScene = "SCENE_HIGH_SCORE";
    ASSERT_TRUE(RunUntil("SCENE_HIGH_SCORE", 1));
    // Entered once, under the player's name, and written at once: the campaign table's defaults,
    // then the new row first in survival, above the nine best of the defaults.
    Bytes expected;
    expected.Int(10);
    for (int k = 1; k <= 10; ++k) expected.Name("Vandrel").Int(50000 - 4000 * k).Int(11 - k);
    expected.Int(10).Name(walk::kPlayer).Float(95.5f).Int(1);
    float time = 2.0f;
    for (int k = 1; k <= 9; ++k) {
        time -= 0.15f;
        expected.Name("Vandrel").Float(time).Int(11 - k);
    }
    const fs::path scores = dir.Path() / "Data" / "hscore.dat";
    EXPECT_EQ(walk::Contents(scores), expected.s);
    Run(1.5f);
    Shot("high-scores-survival");
    Click(pages.campaignTab);
    Run(0.2f);
    Shot("high-scores-campaign");
    // Reset, asked and answered on the campaign tab, restores only that table (here its
    // defaults already): the survival row stays.
    Click(pages.reset);
    Run(0.2f);
    Shot("high-scores-reset");
    Click(pages.resetOk);
    Run(0.2f);
    Click(pages.scoresBack);
    Frame();
    EXPECT_EQ(Current(), "SCENE_MAIN_MENU");
    EXPECT_EQ(g.m_bResultPending, 0);
    EXPECT_EQ(walk::Contents(scores), expected.s); // saved again as it was left: once entered
    EXPECT_EQ(loads, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU",
                                               "SCENE_HELP", "STD_GAMEPLAY", "SCENE_HIGH_SCORE",
                                               "SCENE_MAIN_MENU"}));
}

TEST_F(SceneWalk, TheChaptersTellTheStoryOnTheWayToTheShopAndTheEndingReturnsToTheMenu) {
    Start();
    GameRun& g = Game();
    // Mission 4 has just been won: play moves the player on to mission 5 and tells the story.
    g.m_nPlayMode = GPLAY_MISSION;
    g.m_PlayerData.m_nMission = 5;
    g.ChangeScene("SCENE_STORY");
    ASSERT_TRUE(RunUntil("SCENE_STORY", 1));
    Run(4);
    Shot("story-1");
    ASSERT_TRUE(RunUntil("SCENE_UPGRADE", 16));

    // The final mission won: the ending, and back to the main menu.
    g.m_PlayerData.m_nMission = 22;
    g.GetCurrent()->m_NextScene = "SCENE_ENDING";
    ASSERT_TRUE(RunUntil("SCENE_ENDING", 1));
    Run(12);
    Shot("ending");
    ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 100));
    EXPECT_EQ(loads, (std::vector<std::string>{"SCENE_STORY", "SCENE_UPGRADE", "SCENE_ENDING",
                                               "SCENE_MAIN_MENU"}));
}

TEST_F(SceneWalk, EveryChapterShowsItsPictureAndWritesItsLinesOnTheSlate) {
    Start();
    GameRun& g = Game();
    g.m_nPlayMode = GPLAY_MISSION;
    // Red glyph pixels in the rows of one line of the text.
    const auto redIn = [&](int top) {
        const std::vector<uint16_t>& f = runner->Frames().back();
        int n = 0;
        for (int y = top; y < top + 12; ++y)
            for (int x = 30; x < 610; ++x) n += f[static_cast<size_t>(y * 640 + x)] == 0xF800;
        return n;
    };
    for (int k = 0; k < kStoryChapterCount; ++k) {
        const StoryChapter& chapter = kStoryChapters[k];
        g.m_PlayerData.m_nMission = chapter.mission;
        if (k == 0)
            g.ChangeScene("SCENE_STORY");
        else
            g.GetCurrent()->m_NextScene = "SCENE_STORY";
        ASSERT_TRUE(RunUntil("SCENE_STORY", 1));
        Run(3.5f); // the fade-in, then the lines fully faded in
        Shot("story-" + std::to_string(k + 1));
        for (int line = 0; line < StoryChapter::kMaxLines; ++line) {
            const int top = line == 0 ? 380 : 380 + 20 * line;
            if (line < chapter.lineCount)
                EXPECT_GT(redIn(top), 40) << "mission " << chapter.mission << " line " << line;
            else
                EXPECT_EQ(redIn(top), 0) << "mission " << chapter.mission << " line " << line;
        }
        ASSERT_TRUE(RunUntil("SCENE_UPGRADE", 16)) << chapter.mission;
    }
}

} // namespace
