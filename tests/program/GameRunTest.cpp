// The real program, end to end: the executable with the SDL back end (SDL's dummy video and
// audio drivers) in a copy of the generated game folder, walked by an input script from the
// logo through the title and the main menu to exit. It must end by itself, with status 0.
#include "platform/VirtualKeys.h"
#include "tests/program/GameWalk.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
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
    // well after its fades, as real time runs the same in the program's frames.
    const auto ms = [](float seconds) { return static_cast<uint32_t>(seconds * 1000); };
    const uint32_t exitAt = ms(layout.logoSeconds + layout.menuOpens) + 2500;
    const uint32_t yesAt = exitAt + 1500;
    std::string script = "# the walk of the end-to-end test\n";
    script += "300 key down " + std::to_string(plat::VK_RETURN) + "\n";
    script += "400 key up " + std::to_string(plat::VK_RETURN) + "\n";
    script += ClickAt(exitAt, layout.exit) + ClickAt(yesAt, layout.yes);
    const fs::path scriptFile = dir.Write("walk.txt", script);

    const auto start = std::chrono::steady_clock::now();
    const test::ChildResult run = test::RunProgram(
        (dir.Path() / "marovane").string(),
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "MAROVANE_NO_MESSAGE_BOX=1",
         "MAROVANE_INPUT_SCRIPT=" + scriptFile.string()},
        120);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(run.timedOut) << "the walk did not reach exit";
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0);
    // It ended after the last click and its fade-out, not before.
    EXPECT_GE(took, std::chrono::milliseconds(yesAt));
}

} // namespace
