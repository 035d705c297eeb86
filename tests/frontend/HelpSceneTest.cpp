// The help page run frame by frame: where back leads by the two flags of the game's shared data
// (and that it clears them), in the frame of the click, and the background's clock.
#include "engine/app/GameRun.h"
#include "frontend/SceneHelp.h"
#include "tests/frontend/FrontendData.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kStep = 1.0f / 32;
const writers::Rgba kPage{90, 90, 110, 255};
const writers::Rgba kEarly{200, 40, 40, 255};
const writers::Rgba kLate{40, 40, 200, 255};

using fetest::Pixel;

// The page 300 x 200 at (170, 140) with back 100 x 30 at (20, 150) on it; the background ("BG"
// of the page's sprite) red for its first half second, then blue.
void WriteHelp(const test::ScratchDir& dir) {
    writers::SprSprite page = fetest::SolidSprite(dir, "BACKGROUD", 300, 200, kPage);
    writers::SprLayer early = fetest::SolidLayer(dir, "early", 640, 480, kEarly);
    writers::SprLayer late = fetest::SolidLayer(dir, "late", 640, 480, kLate);
    early.pictures.push_back(late.pictures[0]);
    early.pictureTimes = {0.0f, 0.5f};
    page.actions.push_back(writers::SingleLayerAction("BG", early));
    writers::GanCollection gan;
    gan.sprites.push_back(page);
    writers::SprAction pos{"POS", {}};
    pos.layers.push_back(fetest::SolidLayer(dir, "layout", 100, 30, kPage, 20, 150));
    pos.layers.push_back(fetest::SolidLayer(dir, "layout", 300, 200, kPage, 170, 140));
    gan.sprites.push_back(writers::SprSprite{"BG_POS", {pos}});
    for (const char* look : {"BACK_NORMAL", "BACK_ON", "BACK_PRESS"})
        gan.sprites.push_back(fetest::SolidSprite(dir, look, 100, 30, kPage));
    fetest::WriteGan(dir, "data/Help.gan", gan);
}

class Help : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        WriteHelp(dir);
        help = run.Add(std::make_unique<SceneHelp>(), "SCENE_HELP");
        run.Add(test::MakeScene("SCENE_MAIN_MENU", log), "SCENE_MAIN_MENU");
        run.Add(test::MakeScene("STD_GAMEPLAY", log), "STD_GAMEPLAY");
    }
    void ClickBack() {
        run.Press(170 + 20 + 50, 140 + 150 + 15);
        run.Release(170 + 20 + 50, 140 + 150 + 15);
        run.Frame(kStep);
    }
    std::string Current() { return run.GetGameRun().GetCurrent()->GetName().GetBuffer(); }
    uint16_t Corner() const { return run.Frames().back()[0]; }

    test::ScratchDir dir{"help"};
    test::EventLog log;
    test::SceneRunner run;
    SceneHelp* help = nullptr;
};

TEST_F(Help, BackLeadsToPlayWhenAFlagAsksForItAndClearsBothElseToTheMenu) {
    const struct {
        const char* came;
        int helpBeforePlay, survivalAfterHelp;
        const char* leads;
    } rows[] = {
        {"the menu's help button", 0, 0, "SCENE_MAIN_MENU"},
        {"the menu's survival button", 0, 1, "STD_GAMEPLAY"},
        {"a new campaign on the map", 1, 0, "STD_GAMEPLAY"},
        {"both", 1, 1, "STD_GAMEPLAY"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.came);
        GameRun& g = run.GetGameRun();
        g.m_bHelpBeforePlay = r.helpBeforePlay;
        g.m_bSurvivalAfterHelp = r.survivalAfterHelp;
        run.Start("SCENE_HELP");
        for (int i = 0; i < 4; ++i) run.Frame(kStep);
        ASSERT_EQ(Current(), "SCENE_HELP");
        EXPECT_EQ(help->GetState(), SceneHelp::STATE_READING);
        // The click is handled while the controls process, so the same frame asks for the scene.
        ClickBack();
        EXPECT_EQ(help->GetState(), SceneHelp::STATE_LEAVING);
        EXPECT_STREQ(help->GetNextScene().GetBuffer(), r.leads);
        EXPECT_EQ(g.m_bHelpBeforePlay, 0);
        EXPECT_EQ(g.m_bSurvivalAfterHelp, 0);
        run.Frame(kStep);
        EXPECT_EQ(Current(), r.leads);
    }
}

TEST_F(Help, TheBackgroundRunsOnTheScenesClockFromEachEntry) {
    run.Start("SCENE_HELP");
    for (int i = 0; i < 8; ++i) run.Frame(kStep); // 0.25 s
    EXPECT_EQ(Corner(), Pixel(kEarly));
    EXPECT_EQ(run.Frames().back()[static_cast<size_t>(240 * 640 + 320)], Pixel(kPage));
    for (int i = 0; i < 12; ++i) run.Frame(kStep); // 0.625 s
    EXPECT_EQ(Corner(), Pixel(kLate));
    EXPECT_FLOAT_EQ(help->GetStateTime(), 20 * kStep);

    // Entered again, both clocks start from 0.
    ClickBack();
    run.Frame(kStep);
    ASSERT_EQ(Current(), "SCENE_MAIN_MENU");
    run.GetGameRun().GetCurrent()->m_NextScene = "SCENE_HELP";
    run.Frame(kStep);
    EXPECT_EQ(Corner(), Pixel(kEarly));
    EXPECT_EQ(help->GetStateTime(), 0.0f); // the frame of a switch has no time step
}

} // namespace
