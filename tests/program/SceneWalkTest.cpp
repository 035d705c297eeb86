// Walks of the whole scene graph over the generated data set, in this process on the headless
// back end: the game's own scene table, play included, stepped 0.05 s a frame outside play and
// 1/60 s in it, with clicks on the points the generated layouts give, and every scene's Load
// recorded in order. Play is the real scene on the real data, driven by a scripted player
// (tests/program/WalkPlay.h). The walks: a fresh start naming the first player and a new campaign
// through the shop, the map and the help page into play; a saved campaign continued into play
// without the help, and a purchase that continuing again drops; survival, lost, and its result in
// the high scores; the credits and the exit; a campaign won from mission 4 through the story and
// from mission 21 through the ending back to the menu, with what each win writes.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames the walks pass through are written
// there as BMP files, for a person to look at.
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/app/GuiHooks.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Random.h"
#include "engine/gfx/Font.h"
#include "engine/input/KeyTable.h"
#include "frontend/SceneEnding.h"
#include "frontend/SceneSelectedState.h"
#include "frontend/SceneStory.h"
#include "frontend/SceneUpgrade.h"
#include "frontend/ScrollingTextPage.h"
#include "game/play/MissionInfo.h"
#include "game/play/ScenePlay.h"
#include "gui/Dialog.h"
#include "gui/GuiSkin.h"
#include "gui/SpriteDialog.h"
#include "platform/VirtualKeys.h"
#include "tests/program/GameWalk.h"
#include "tests/program/WalkPlay.h"
#include "tests/support/LittleEndian.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScoreFileBytes.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 0.05f;

// What play was entered with.
struct PlayEntry {
    int mode = 0;
    int helpBeforePlay = -1;
    int survivalAfterHelp = -1;
    int mission = 0;
};

// A profile record ("save.dat") as the game writes it: little-endian int32 fields.
std::string SaveRecord(int mission, int score, int money, int spawned, int kills,
                       const std::vector<int>& levels) {
    std::string s;
    for (int field : {mission, score, money, spawned, kills})
        test::PutLittleEndian32(s, static_cast<uint32_t>(field));
    for (int level : levels) test::PutLittleEndian32(s, static_cast<uint32_t>(level));
    return s;
}

using test::ScoreRow;
using test::TimeRow;

class SceneWalk : public testing::Test {
protected:
    void SetUp() override {
        const fs::path data = walk::GeneratedData("Data/high.gan");
        if (data.empty()) GTEST_SKIP() << "the data set holds no high-score page yet";
        walk::PrepareGameFolder(data, dir.Path());
        dir.Enter();
        ASSERT_TRUE(walk::ReadMenuLayout(menu));
        ASSERT_TRUE(walk::ReadPageLayout(pages));
        SetGuiHooks({InitGui, ShutdownGui}); // as the program does: the GUI's fonts write texts
    }
    void TearDown() override {
        SetRandomCounter(savedCounter);
        driver.reset();
        runner.reset();
        SetGuiHooks({});
        ShutdownSoundDevice();
    }
    void Start() {
        // Each walk draws the same numbers, whatever ran in the process before it.
        SetRandomCounter(0);
        runner = std::make_unique<test::SceneRunner>(std::make_unique<GameApp>());
        runner->KeepFrames(false);
        Game().SetLoadHook([this](const Scene& s) {
            loads.push_back(s.GetName().GetBuffer());
            const GameRun& g = Game();
            if (loads.back() == "STD_GAMEPLAY")
                plays.push_back({g.m_nPlayMode, g.m_bHelpBeforePlay, g.m_bSurvivalAfterHelp,
                                 g.m_PlayerData.m_nMission});
        });
        driver = std::make_unique<walk::PlayDriver>(
            *runner, [this](float dt, bool drawn) { return Frame(dt, drawn); });
    }
    GameRun& Game() { return runner->GetGameRun(); }
    std::string Current() {
        const Scene* s = Game().GetCurrent();
        return s ? s->GetName().GetBuffer() : "";
    }
    template <class SceneType>
    SceneType* CurrentAs() {
        return dynamic_cast<SceneType*>(Game().GetCurrent());
    }
    // Frames for the time; false once the run has ended.
    bool Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep)
            if (!Frame()) return false;
        return true;
    }
    bool Frame(float dt = kStep, bool drawn = true) {
        if (ended) return false;
        ended = (drawn ? runner->Frame(dt) : runner->Update(dt)) == 0;
        return !ended;
    }
    // Frames until the scene has been entered (within the time); a long wait may draw only one
    // frame in drawEvery.
    bool RunUntil(const std::string& scene, float seconds, int drawEvery = 1) {
        int frame = 0;
        for (float t = 0; t < seconds; t += kStep) {
            if (Current() == scene && !loads.empty() && loads.back() == scene) return true;
            if (!Frame(kStep, ++frame % drawEvery == 0)) return false;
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
    void Shot(const std::string& name) { runner->Shot(name); }
    // Frames until the current scene, of the type, is in the state (within the time).
    template <class SceneType>
    bool UntilState(int state, float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            const auto* scene = CurrentAs<SceneType>();
            if (scene && scene->GetState() == state) return true;
            if (!Frame()) return false;
        }
        return false;
    }
    // In the shop: buys the item's next level through the ask dialog.
    void Buy(int item) {
        SceneUpgrade* shop = CurrentAs<SceneUpgrade>();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->GetMainPage(), nullptr);
        const Window* button = shop->GetMainPage()->GetChild(2 + 2 * (item - 1));
        ASSERT_EQ(button->GetID(), static_cast<int>(SceneUpgrade::ID_FIRST_ITEM) + item - 1);
        Click(walk::MiddleOf(*button));
        ASSERT_TRUE(shop->GetAskDialog()->IsVisible());
        Click(walk::MiddleOf(*shop->GetAskDialog()->GetChild(0)));
        ASSERT_FALSE(shop->GetAskDialog()->IsVisible());
    }
    // From the shop's fade-in through MISSION to the map, and the map's click when it takes one.
    void ThroughShopAndMap() {
        ASSERT_TRUE(UntilState<SceneUpgrade>(SceneUpgrade::STATE_SHOP, 5));
        Shot(std::string("shop-") + std::to_string(loads.size()));
        Click(pages.shopMission);
        ASSERT_TRUE(RunUntil("SCENE_SELECTEDSTATE", 3));
        ASSERT_TRUE(UntilState<SceneSelectedState>(SceneSelectedState::STATE_CLICK, 5));
        Shot(std::string("map-") + std::to_string(Game().m_PlayerData.m_nMission));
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
    // From the main menu's main state through play and new game to continue, into the shop.
    void ContinueTheCampaign() {
        Click(menu.play);
        Run(0.3f);
        Click(menu.newGame);
        Run(0.3f);
        Click(menu.resume);
        ASSERT_TRUE(RunUntil("SCENE_UPGRADE", menu.menuCloses + 1));
    }
    // Play entered and its mission loaded.
    void IntoPlay() {
        ASSERT_TRUE(RunUntil("STD_GAMEPLAY", 3));
        for (int i = 0; i < 3 && !driver->Play(); ++i) Frame(1.0f / 60);
        ASSERT_NE(driver->Play(), nullptr);
        driver->Run(2);
        Shot("play-" + std::to_string(plays.size()));
    }
    fs::path Save() const { return dir.Path() / "profile" / walk::kPlayer / "save.dat"; }
    fs::path Scores() const { return dir.Path() / "Data" / "hscore.dat"; }

    const uint32_t savedCounter = GetRandomCounter();
    test::ScratchDir dir{"scenewalk"};
    walk::MenuLayout menu;
    walk::PageLayout pages;
    std::vector<PlayEntry> plays;
    std::vector<std::string> loads;
    std::unique_ptr<test::SceneRunner> runner;
    std::unique_ptr<walk::PlayDriver> driver;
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
    IntoPlay();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_MISSION);
    EXPECT_EQ(plays[0].mission, 1);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(plays[0].survivalAfterHelp, 0);
    EXPECT_EQ(driver->Play()->GetMission()->m_nState, MSS_INTRO);
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "SCENE_LOGO", "SCENE_TITLE", "SCENE_SELECT_PROFILE", "SCENE_MAIN_MENU",
                         "SCENE_UPGRADE", "SCENE_SELECTEDSTATE", "SCENE_HELP", "STD_GAMEPLAY"}));
    // Nothing is saved before a mission is won, and nothing has made the high scores.
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / "Ace" / "save.dat"), "(none)");
    EXPECT_EQ(walk::Contents(Scores()), "(none)");
}

TEST_F(SceneWalk, ASavedCampaignContinuesStraightIntoPlayAndAPurchaseLeftUnwonIsDropped) {
    const std::vector<int> levels = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const std::string save = SaveRecord(5, 12000, 4200, 90, 60, levels);
    dir.Write(std::string("profile/") + walk::kPlayer + "/save.dat", save);
    Start();
    IntoMainMenu();
    ContinueTheCampaign();
    EXPECT_EQ(Game().m_PlayerData.m_nMission, 5);
    EXPECT_EQ(Game().m_PlayerData.m_nMoney, 4200);

    // A homing missile bought (2500), then back to the menu: continuing reads the save again.
    ASSERT_TRUE(UntilState<SceneUpgrade>(SceneUpgrade::STATE_SHOP, 5));
    Buy(UPG_HOMINGMISSILE);
    EXPECT_EQ(Game().m_PlayerData.m_nMoney, 1700);
    EXPECT_EQ(Game().m_PlayerData.m_UpgradeLevel[UPG_HOMINGMISSILE - 1], 1);
    const Window* exitButton = CurrentAs<SceneUpgrade>()->GetMainPage()->GetChild(1);
    ASSERT_EQ(exitButton->GetID(), static_cast<int>(SceneUpgrade::ID_EXIT));
    Click(walk::MiddleOf(*exitButton));
    ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 3));
    EXPECT_EQ(walk::Contents(Save()), save);
    Run(menu.menuOpens + 0.2f);
    ContinueTheCampaign();
    EXPECT_EQ(Game().m_PlayerData.m_nMoney, 4200);
    EXPECT_EQ(Game().m_PlayerData.m_UpgradeLevel[UPG_HOMINGMISSILE - 1], 0);

    ThroughShopAndMap();
    IntoPlay();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_MISSION);
    EXPECT_EQ(plays[0].mission, 5);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(loads, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU",
                                               "SCENE_UPGRADE", "SCENE_MAIN_MENU", "SCENE_UPGRADE",
                                               "SCENE_SELECTEDSTATE", "STD_GAMEPLAY"}));
    // The save is read, never written on the way.
    EXPECT_EQ(walk::Contents(Save()), save);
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
    EXPECT_EQ(walk::Contents(Scores()), "(none)");
    EXPECT_EQ(walk::Contents(Save()), "(none)");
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
    IntoPlay();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mode, GPLAY_SURVIVAL);
    EXPECT_EQ(plays[0].helpBeforePlay, 0);
    EXPECT_EQ(plays[0].survivalAfterHelp, 0); // cleared by the help page on the way

    // Half a minute of survival, then the game is lost and left through the game-over exit.
    ASSERT_TRUE(driver->Run(30));
    ASSERT_TRUE(driver->LoseAndExit()) << driver->Failure();
    GameRun& g = Game();
    EXPECT_EQ(g.m_bResultPending, 1);
    const float time = g.m_fResultTime;
    EXPECT_GT(time, 20.0f); // the fight's time, after the intro
    ASSERT_TRUE(RunUntil("SCENE_HIGH_SCORE", 1));
    // Entered once, under the player's name, and written at once: the campaign table's defaults,
    // then the new row first in survival, above the nine best of the defaults.
    std::vector<TimeRow> survival = test::PageTimeRows();
    survival.insert(survival.begin(), TimeRow{walk::kPlayer, time, g.m_nResultMission});
    survival.pop_back();
    const std::string expected = test::ScoreFileBytes(test::PageScoreRows(), survival);
    EXPECT_EQ(g.m_nResultMission, 1);
    EXPECT_EQ(walk::Contents(Scores()), expected);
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
    EXPECT_EQ(walk::Contents(Scores()), expected); // saved again as it was left: once entered
    EXPECT_EQ(loads, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU",
                                               "SCENE_HELP", "STD_GAMEPLAY", "SCENE_HIGH_SCORE",
                                               "SCENE_MAIN_MENU"}));
    EXPECT_EQ(walk::Contents(Save()), "(none)"); // survival keeps no profile record
}

TEST_F(SceneWalk, ACampaignWonTellsTheChaptersAfterTheirMissionsAndEndsWithTheEnding) {
    const std::vector<int> levels(12, 0);
    const std::string save = SaveRecord(4, 12000, 9000, 90, 60, levels);
    dir.Write(std::string("profile/") + walk::kPlayer + "/save.dat", save);
    Start();
    IntoMainMenu();
    ContinueTheCampaign();

    // A torpedo (2200) bought: it stays in memory until mission 4 is won.
    ASSERT_TRUE(UntilState<SceneUpgrade>(SceneUpgrade::STATE_SHOP, 5));
    Buy(UPG_TORPEDO);
    ThroughShopAndMap();
    IntoPlay();
    EXPECT_EQ(walk::Contents(Save()), save);
    ASSERT_TRUE(driver->WinMission()) << driver->Failure();
    // The won mission is written with the purchase and what the mission brought.
    walk::PlayResult won = driver->Result();
    EXPECT_GT(won.score, 0);
    EXPECT_GT(won.money, 0);
    std::vector<int> bought = levels;
    bought[UPG_TORPEDO - 1] = 1;
    std::string saved = SaveRecord(5, 12000 + won.score, 9000 - 2200 + won.money, 90 + won.spawned,
                                   60 + won.kills, bought);
    EXPECT_EQ(walk::Contents(Save()), saved);

    // Mission 4 leads to the first chapter, then the shop.
    ASSERT_TRUE(RunUntil("SCENE_STORY", 1));
    ASSERT_NE(CurrentAs<SceneStory>()->GetChapter(), nullptr);
    EXPECT_EQ(CurrentAs<SceneStory>()->GetChapter()->mission, 5);
    Run(4);
    Shot("story-after-mission-4");
    ASSERT_TRUE(RunUntil("SCENE_UPGRADE", 16, 10));

    // Mission 5 has no chapter after it: the shop follows at once.
    ThroughShopAndMap();
    IntoPlay();
    ASSERT_TRUE(driver->WinMission()) << driver->Failure();
    const int score = 12000 + won.score + driver->Result().score;
    saved = SaveRecord(6, score, 9000 - 2200 + won.money + driver->Result().money,
                       90 + won.spawned + driver->Result().spawned,
                       60 + won.kills + driver->Result().kills, bought);
    EXPECT_EQ(walk::Contents(Save()), saved);
    ASSERT_TRUE(RunUntil("SCENE_UPGRADE", 1));

    // Missions 6 to 20 won as far as the record knows; the final mission through the map.
    PlayerData& profile = Game().m_PlayerData;
    profile.m_nMission = 21;
    ThroughShopAndMap();
    IntoPlay();
    ASSERT_TRUE(driver->WinMission()) << driver->Failure();
    const int total = score + driver->Result().score;
    ASSERT_TRUE(RunUntil("SCENE_ENDING", 1));
    // The final win is not written to the record (continuing plays the final mission again);
    // its total enters the campaign's high scores, which play made from its own first rows.
    EXPECT_EQ(walk::Contents(Save()), saved);
    std::vector<ScoreRow> campaign(10, ScoreRow{"Vandrel", 0, 8});
    campaign.insert(campaign.begin(), ScoreRow{walk::kPlayer, total, 21});
    campaign.pop_back();
    const std::string scores =
        test::ScoreFileBytes(campaign, std::vector<TimeRow>(10, {"Vandrel", 0, 8}));
    EXPECT_EQ(walk::Contents(Scores()), scores);

    // The ending, at half speed, back to the menu; the credits from there, and back.
    ASSERT_TRUE(UntilState<SceneEnding>(SceneEnding::STATE_PICTURE, 10));
    Run(8);
    Shot("ending");
    ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 100, 10));
    Run(menu.menuOpens + 0.2f);
    Click(menu.credits);
    ASSERT_TRUE(RunUntil("SCENE_CREDIT", menu.menuCloses + 1));
    Run(1);
    Click({320, 240});
    ASSERT_TRUE(RunUntil("SCENE_MAIN_MENU", 1));
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU", "SCENE_UPGRADE",
                         "SCENE_SELECTEDSTATE", "STD_GAMEPLAY", "SCENE_STORY", "SCENE_UPGRADE",
                         "SCENE_SELECTEDSTATE", "STD_GAMEPLAY", "SCENE_UPGRADE",
                         "SCENE_SELECTEDSTATE", "STD_GAMEPLAY", "SCENE_ENDING", "SCENE_MAIN_MENU",
                         "SCENE_CREDIT", "SCENE_MAIN_MENU"}));
    EXPECT_EQ(walk::Contents(Save()), saved);
    EXPECT_EQ(walk::Contents(Scores()), scores);
}

TEST_F(SceneWalk, EveryChapterShowsItsPictureAndWritesItsLinesOnTheSlate) {
    Start();
    GameRun& g = Game();
    g.m_nPlayMode = GPLAY_MISSION;
    Font font; // the story's, to know where its lines reach
    LoadPageFont(font, SceneStory::kFontFile, SceneStory::kFontPicture);
    const int rows = font.GetH(0);
    ASSERT_GT(rows, 0);
    constexpr uint16_t kRed = 0xF800;
    // In the rows of one line over its width: the red glyph pixels, and the pixels that are
    // neither glyph nor the slate's pale glass (a rim or frame under the text).
    struct Under {
        int red = 0, off = 0;
    };
    const auto under = [&](int x, int top, int width) {
        const std::vector<uint16_t>& f = runner->Frames().back();
        Under u;
        for (int y = top; y < top + rows && y < 480; ++y)
            for (int px = x; px < x + width; ++px) {
                const uint16_t c = f[static_cast<size_t>(y * 640 + px)];
                u.red += c == kRed;
                u.off += c != kRed && (c & 0x1F) < 24; // the glass is blue above 190 of 255
            }
        return u;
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
            const int x = line == 0 ? 40 : 30;
            const int top = line == 0 ? 380 : 380 + 20 * line;
            const bool shown = line < chapter.lineCount;
            const Under u = under(x, top, shown ? font.GetTextWidth(chapter.lines[line]) : 560);
            if (shown) {
                EXPECT_GT(u.red, 40) << "mission " << chapter.mission << " line " << line;
                // Each line stands whole on the glass, the last one too.
                EXPECT_LE(top + rows, 480) << "mission " << chapter.mission << " line " << line;
                EXPECT_EQ(u.off, 0) << "mission " << chapter.mission << " line " << line;
            } else {
                EXPECT_EQ(u.red, 0) << "mission " << chapter.mission << " line " << line;
            }
        }
        ASSERT_TRUE(RunUntil("SCENE_UPGRADE", 16, 10)) << chapter.mission;
    }
}

} // namespace
