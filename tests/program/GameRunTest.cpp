// The real program, end to end: the executable with the SDL back end (SDL's dummy video and
// audio drivers) in a copy of the generated game folder, walked by an input script from the
// logo through the title and the main menu's options to exit. It must end by itself, with
// status 0, however slowly the machine runs it: a scripted run steps at a fixed 1/60 s.
#include "platform/VirtualKeys.h"
#include "tests/program/GameWalk.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ClickAt(uint32_t ms, const Point& p) {
    const std::string at = std::to_string(ms) + " mouse ";
    const std::string xy = std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return at + "move " + xy + at + "left down " + xy + at + "left up " + xy;
}

TEST(GameRun, TheRealProgramWalksToExitAndEndsByItself) {
    const fs::path data = walk::GeneratedData("Data/mainmenu.gan");
    if (data.empty()) GTEST_SKIP() << "the data set holds no main menu yet";
    test::ScratchDir dir("gamerun");
    walk::PrepareGameFolder(data, dir.Path());
    fs::copy_file(MAROVANE_GAME_EXE, dir.Path() / "marovane");
    walk::MenuLayout layout;
    {
        dir.Enter();
        ASSERT_TRUE(walk::ReadMenuLayout(layout));
    }

    // Return released during the logo ends the title at its first frame; the menu's clicks come
    // once its fades are over, on the scripted run's own clock (one 1/60 s step a frame).
    const auto ms = [](float seconds) { return static_cast<uint32_t>(seconds * 1000); };
    const uint32_t open = ms(layout.logoSeconds + layout.menuOpens) + 1000;
    std::string script = "# the walk of the end-to-end test\n";
    script += "300 key down " + std::to_string(plat::VK_RETURN) + "\n";
    script += "400 key up " + std::to_string(plat::VK_RETURN) + "\n";
    script += ClickAt(open, layout.options) + ClickAt(open + 500, layout.soundOff) +
              ClickAt(open + 1000, layout.optionBack) + ClickAt(open + 1500, layout.exit) +
              ClickAt(open + 2000, layout.yes);
    const fs::path scriptFile = dir.Write("walk.txt", script);

    const test::ChildResult run = test::RunProgram(
        (dir.Path() / "marovane").string(),
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "MAROVANE_NO_MESSAGE_BOX=1",
         "MAROVANE_INPUT_SCRIPT=" + scriptFile.string()},
        180);
    EXPECT_FALSE(run.timedOut) << "the walk did not reach exit";
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0);
    // The walk went through the options: the switch was stored off.
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\0\0\0\0", 4));
}

} // namespace
