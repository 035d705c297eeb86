// The GUI's set-up and shutdown run at their places in the application's life: set-up in
// GameApp::Init once the shared game object exists, shutdown in the framework's destructor.
#include "engine/app/GuiHooks.h"
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/sprite/SpriteCollection.h"
#include "gui/GuiSkin.h"

#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tools/writers/SpriteWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Calls;
// Lets RecordInit, a plain function without arguments, reach the application under test. It is set
// before Init and cleared once the application is gone, so it never outlives its target within the
// test.
GameApp* g_pWatched = nullptr;

int RecordInit() {
    // The recorded text depends on whether the game object exists at the moment of the call, which
    // is how the test checks the order inside Init.
    g_Calls.push_back(g_pWatched && g_pWatched->GetGameRun() ? "init with game data" : "init");
    return 1;
}
int RecordShutdown() {
    g_Calls.push_back("shutdown");
    return 1;
}

TEST(GuiHooks, RunOnceEachAtInitAndAtTheFrameworksEnd) {
    test::ScratchDir dir("guihooks");
    dir.Enter();
    test::InstallHeadless();
    // The hooks outlive a single test, so each test here saves them and puts them back at its end.
    const GuiHooks saved = GetGuiHooks();
    g_Calls.clear();
    SetGuiHooks({RecordInit, RecordShutdown});
    {
        // The inner block ends the application's life, so its destructor has run before the full
        // list is compared. Comparing whole lists also catches a hook that runs twice.
        GameApp app;
        g_pWatched = &app;
        ASSERT_EQ(app.Init(), 1);
        EXPECT_EQ(g_Calls, (std::vector<std::string>{"init with game data"}));
    }
    g_pWatched = nullptr;
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"init with game data", "shutdown"}));
    SetGuiHooks(saved);
}

TEST(GuiHooks, WithoutARegistrationNothingRuns) {
    const GuiHooks saved = GetGuiHooks();
    SetGuiHooks({});
    // With no hook registered, both calls still report 1, the value the recording hooks return.
    EXPECT_EQ(RunGuiInit(), 1);
    EXPECT_EQ(RunGuiShutdown(), 1);
    SetGuiHooks(saved);
}

TEST(GuiHooks, TheProgramsGuiIsSetUpAtInitAndEmptiedWithTheFramework) {
    test::ScratchDir dir("guiskin");
    dir.Enter();
    test::InstallHeadless();
    writers::GanCollection skin;
    skin.sprites.push_back(writers::SprSprite{"DIALOG_001", {}});
    const writers::Bytes gan = writers::WriteGan(skin);
    dir.Write("gxt/data/gxt.gan", std::string(gan.begin(), gan.end())); // found in any case
    const GuiHooks saved = GetGuiHooks();
    SetGuiHooks({InitGui, ShutdownGui});
    {
        GameApp app;
        ASSERT_EQ(app.Init(), 1);
        EXPECT_NE(GetGuiSkin()->FindSprite("DIALOG_001"), nullptr);
    }
    // The skin can still be reached after the application is destroyed, but holds no sprites.
    EXPECT_EQ(GetGuiSkin()->GetSpriteCount(), 0);
    SetGuiHooks(saved);
}

} // namespace
