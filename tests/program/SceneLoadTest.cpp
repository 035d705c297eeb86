// Every scene of the game's scene table, loaded and drawn once over the generated data set:
// nothing any of them loads may be missing or unreadable. The loaders say so in the log (and
// the picture loader in a message box), so the test reads both.
#include "engine/app/GameApp.h"
#include "engine/app/GameRun.h"
#include "engine/core/Log.h"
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

// The generated set of this build (MAROVANE_TEST_DATA_DIR), when there is a complete one.
fs::path GeneratedSet() {
    const char* dir = std::getenv("MAROVANE_TEST_DATA_DIR");
    if (!dir || !*dir || !fs::exists(fs::path(dir) / "datagen.stamp")) return {};
    return dir;
}

// The set's files linked (or copied) into a scratch game folder, so what the scenes write
// (log, profiles, scores) stays out of the shared set.
void Mirror(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        std::error_code ec;
        fs::create_hard_link(e.path(), target, ec);
        if (ec) fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

// Files that scenes of the table load and the data set does not make yet; each goes when the
// module that makes it lands.
const char* const kNotYetGenerated[] = {
    "data\\SelectProfile.gan",
    "data\\SelectProfileList.gan",
};

bool SaysAFileFailed(std::string line) {
    for (const char* file : kNotYetGenerated)
        if (line.ends_with(file)) return false;
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* sign : {"can't open", "cannot open", "can't load", "not a readable", "missing",
                             "invalid", "failed", "notready"})
        if (line.find(sign) != std::string::npos) return true;
    return false;
}

TEST(SceneLoad, EverySceneOfTheTableFindsAllItsFilesInTheGeneratedSet) {
    const fs::path data = GeneratedSet();
    if (data.empty()) GTEST_SKIP() << "no generated data set";
    test::ScratchDir dir("sceneload");
    Mirror(data, dir.Path());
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
