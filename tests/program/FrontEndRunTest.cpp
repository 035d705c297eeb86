// The game's own front end run end to end over the generated data set, in this process on the
// headless back end: the logo, the title ended by releasing Return, the main menu, the options
// turning the sound off and on again (the stored switch checked byte for byte as it changes), and
// exit, after which the run ends by itself.
//
// With MAROVANE_SCREENSHOT_DIR set to a folder, the frames the walk passes through (the title,
// the main menu, its dialogs) are also written there as BMP files, for a person to look at.
#include "engine/app/Application.h"
#include "engine/app/GameApp.h"
#include "engine/app/GuiHooks.h"
#include "engine/app/MainLoop.h"
#include "gui/GuiSkin.h"
#include "platform/VirtualKeys.h"
#include "tests/program/GameWalk.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kStepMs = 16;

class Walk {
public:
    explicit Walk(plat::HeadlessBackend& sys) : m_Sys(sys) {}
    void Wait(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds * 1000 / kStepMs));
        for (int i = 0; i < frames; ++i) m_Sys.PushIdle(kStepMs);
        m_nIdles += frames;
    }
    // A press and release in one frame, after moving there.
    void Click(const Point& p) {
        m_Sys.Push(plat::Mouse{plat::MouseButton::None, false, p.x, p.y});
        m_Sys.Push(plat::Mouse{plat::MouseButton::Left, true, p.x, p.y});
        m_Sys.Push(plat::Mouse{plat::MouseButton::Left, false, p.x, p.y});
        Wait(0.25f);
    }
    int Idles() const { return m_nIdles; }
    // A screenshot of the frame the walk has reached by now, under the name.
    void Shot(const std::string& name) { m_Shots.push_back({m_nIdles, name}); }
    const std::vector<std::pair<int, std::string>>& Shots() const { return m_Shots; }

private:
    plat::HeadlessBackend& m_Sys;
    int m_nIdles = 0;
    std::vector<std::pair<int, std::string>> m_Shots;
};

TEST(FrontEndRun, LogoTitleMenuOptionsAndExitEndTheRunByItself) {
    const fs::path data = walk::GeneratedData("Data/mainmenu.gan");
    if (data.empty()) GTEST_SKIP() << "the data set holds no main menu yet";
    test::ScratchDir dir("frontendrun");
    walk::PrepareGameFolder(data, dir.Path());
    dir.Enter();
    walk::MenuLayout layout;
    ASSERT_TRUE(walk::ReadMenuLayout(layout));

    plat::HeadlessBackend& sys = test::InstallHeadless();
    constexpr int kAfterScript = 300; // idle passes once the script is done, then it quits
    sys.SetAutoIdle(kStepMs, kAfterScript);
    Walk w(sys);
    // Some seconds of the title, then Return released ends it.
    w.Wait(layout.logoSeconds + 8.0f);
    w.Shot("title");
    sys.PushKeyDown(plat::VK_RETURN);
    sys.PushKeyUp(plat::VK_RETURN);
    w.Wait(layout.menuOpens + 1.0f);
    w.Shot("menu");
    w.Click(layout.options);
    w.Shot("options");
    w.Click(layout.soundOff);
    w.Click(layout.optionBack);
    w.Click(layout.options);
    w.Click(layout.soundOn);
    w.Click(layout.optionBack);
    w.Click(layout.exit);
    w.Shot("exit");
    w.Click(layout.yes);

    // What the stored switch holds, each time it changes, and the scenes presented.
    const fs::path sound = dir.Path() / "Data" / "Sound.dat";
    std::vector<std::string> stored{walk::Contents(sound)};
    std::vector<std::string> scenes;
    const char* shots = std::getenv("MAROVANE_SCREENSHOT_DIR");
    size_t nextShot = 0;
    sys.SetFrameHook([&](const uint16_t* pixels, int pitch) {
        if (shots && nextShot < w.Shots().size() &&
            sys.IdlePassesTaken() >= w.Shots()[nextShot].first) {
            test::DumpBmp((fs::path(shots) / (w.Shots()[nextShot].second + ".bmp")).string(),
                          pixels, 640, 480, pitch);
            ++nextShot;
        }
        const std::string now = walk::Contents(sound);
        if (now != stored.back()) stored.push_back(now);
        const Scene* current = g_pApp ? g_pApp->GetFramework()->GetCurrent() : nullptr;
        const std::string name = current ? current->GetName().GetBuffer() : "";
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
    });
    SetGuiHooks({InitGui, ShutdownGui}); // as the program does: the GUI's fonts write the name
    EXPECT_EQ(RunGame(CreateApp), 0);
    SetGuiHooks({});
    sys.SetFrameHook(nullptr);

    EXPECT_TRUE(sys.ScriptEmpty());
    // It ended in the main menu's fade-out after the last click, not at the idle cap.
    EXPECT_LT(sys.IdlePassesTaken(), w.Idles() + kAfterScript);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SCENE_LOGO", "SCENE_TITLE", "SCENE_MAIN_MENU"}));
    EXPECT_EQ(stored, (std::vector<std::string>{"(none)", std::string("\0\0\0\0", 4),
                                                std::string("\1\0\0\0", 4)}));
    EXPECT_EQ(walk::Contents(dir.Path() / "profile" / "nplay.dat"),
              std::string("\6\0\0\0", 4) + walk::kPlayer);
}

} // namespace
