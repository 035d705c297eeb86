// Every scene of the game's scene table, loaded and drawn once over the generated data set:
// nothing any of them loads may be missing or unreadable. The loaders say so in the log (and
// the picture loader in a message box), so the test reads both.
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/core/Log.h"
#include "platform/Files.h"
#include "tests/support/GeneratedSet.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool SaysAFileFailed(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* sign : {"can't open", "cannot open", "can't load", "not a readable", "missing",
                             "invalid", "failed", "notready"})
        if (line.find(sign) != std::string::npos) return true;
    return false;
}

TEST(SceneLoad, EverySceneOfTheTableFindsAllItsFilesInTheGeneratedSet) {
    const fs::path data = test::GeneratedSet();
    if (data.empty()) GTEST_SKIP() << "no generated data set";
    test::ScratchDir dir("sceneload");
    test::Mirror(data, dir.Path());
    dir.Enter();
    plat::HeadlessBackend& sys = test::InstallHeadlessWindow();
    std::string where = "start-up";
    std::vector<std::string> failures;
    SetLogSink([&](const String& line) {
        if (SaysAFileFailed(line.GetBuffer())) failures.push_back(where + ": " + line.GetBuffer());
    });
    {
        GameApp app;
        ASSERT_EQ(app.Init(), 1);
        app.CreateGraphics(0);
        app.CreateScenes(0);
        ASSERT_EQ(app.InitInputAndSound(0), 1);
        GameRun* run = app.GetGameRun();
        ASSERT_GT(run->GetSceneCount(), 0);
        for (int i = 0; i < run->GetSceneCount(); ++i) {
            const String name = run->GetSceneName(i);
            where = name.GetBuffer();
            run->ChangeScene(name);
            run->Update(0.016f, 0);
            run->Render();
            if (Scene* current = run->GetCurrent()) current->Unload();
        }
        where = "shutdown";
    }
    SetLogSink(nullptr);
    for (const std::string& f : failures) ADD_FAILURE() << f;
    EXPECT_TRUE(sys.MessageBoxes().empty());
}

} // namespace
