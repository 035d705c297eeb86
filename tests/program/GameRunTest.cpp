// The real program, end to end: the executable with the SDL back end (SDL's dummy video and
// audio drivers) in a copy of the generated game folder, walked by input scripts from the logo
// through the title and the main menu's options to exit, and along the main road into a mission
// of play and out through its pause dialog. Each must end by itself, with status 0, however
// slowly the machine runs it: a scripted run steps at a fixed 1/60 s.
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

// A copy of the set with the player "Tester" and the executable, entered, with the points of
// the menu and the pages read from its layouts.
class GameRun : public testing::Test {
protected:
    void SetUp() override {
        const fs::path data = walk::GeneratedData("Data/mainmenu.gan");
        if (data.empty()) GTEST_SKIP() << "the data set holds no main menu yet";
        walk::PrepareGameFolder(data, dir.Path());
        fs::copy_file(MAROVANE_GAME_EXE, dir.Path() / "marovane");
        dir.Enter();
        ASSERT_TRUE(walk::ReadMenuLayout(layout));
        ASSERT_TRUE(walk::ReadPageLayout(pages));
    }
    // Runs the executable with the script until it ends by itself (at most 180 s); what keeps
    // it from ending is told as `what`.
    void ExpectTheWalkEnds(const std::string& script, const char* what) {
        const fs::path scriptFile = dir.Write("walk.txt", script);
        const test::ChildResult run = test::RunProgram(
            (dir.Path() / "marovane").string(),
            {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "MAROVANE_NO_MESSAGE_BOX=1",
             "MAROVANE_INPUT_SCRIPT=" + scriptFile.string()},
            180);
        EXPECT_FALSE(run.timedOut) << "the walk did not reach " << what;
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.code, 0);
    }

    test::ScratchDir dir{"gamerun"};
    walk::MenuLayout layout;
    walk::PageLayout pages;
};

TEST_F(GameRun, TheRealProgramWalksToExitAndEndsByItself) {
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
    ExpectTheWalkEnds(script, "exit");
    // The walk went through the options: the switch was stored off.
    EXPECT_EQ(dir.Read("Data/Sound.dat"), std::string("\0\0\0\0", 4));
}

TEST_F(GameRun, TheRealProgramPlaysTheFirstMissionFromTheMenuAndLeavesThroughThePause) {
    // A new campaign, through the shop, the map and the help page into mission 1; a fight of a
    // few seconds, firing and climbing; then the pause dialog's exit and its question's OK. The
    // pages' fades take their time, so each step waits well past them: a click that came too
    // early would leave the run hanging, and the test would say so.
    const auto ms = [](float seconds) { return static_cast<uint32_t>(seconds * 1000); };
    uint32_t t = ms(layout.logoSeconds + layout.menuOpens) + 1000;
    std::string script = "# the main road into play\n";
    script += "300 key down " + std::to_string(plat::VK_RETURN) + "\n";
    script += "400 key up " + std::to_string(plat::VK_RETURN) + "\n";
    script += ClickAt(t, layout.play) + ClickAt(t + 500, layout.newGame) +
              ClickAt(t + 1000, layout.newCampaign);
    t += 1000 + ms(layout.menuCloses) + 4000;
    script += ClickAt(t, pages.shopMission) + ClickAt(t + 5000, Point(320, 240));
    t += 8000;
    script += ClickAt(t, pages.helpBack);
    t += 9000; // the mission's load and its intro
    script += std::to_string(t) + " key down " + std::to_string(plat::VK_SPACE) + " 57\n";
    script += std::to_string(t) + " key down " + std::to_string(plat::VK_UP) + " 200\n";
    t += 3000;
    script += std::to_string(t) + " key up " + std::to_string(plat::VK_UP) + " 200\n";
    script += std::to_string(t) + " key up " + std::to_string(plat::VK_SPACE) + " 57\n";
    script += std::to_string(t + 100) + " key down " + std::to_string(plat::VK_ESCAPE) + "\n";
    script += std::to_string(t + 200) + " key up " + std::to_string(plat::VK_ESCAPE) + "\n";
    script += ClickAt(t + 1000, pages.pauseExit) + ClickAt(t + 2000, pages.exitOk);
    ExpectTheWalkEnds(script, "play's pause dialog");
}

} // namespace
