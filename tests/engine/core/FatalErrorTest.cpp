/*
 * Checks that a fatal error formats its text, writes it to the log, shows it in a message box and
 * never returns to its caller. Two tests set a trap that turns the end of the process into an
 * exception, so the recorded box and the log file can be inspected afterwards. The last one lets
 * the process really end, in a child, and looks at the exit status and the files left behind.
 */
#include "engine/core/FatalError.h"

#include "engine/core/Log.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FatalTrap.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct FatalErrorTest : ::testing::Test {
    test::ScratchDir dir{"fatal"};
    plat::HeadlessBackend& backend = test::InstallHeadless();
    FatalErrorTest() {
        // The folder must exist before anything is logged, since the log does not create it.
        fs::create_directory(dir.Path() / "Log");
        dir.Enter();
        // The date is given as day, month, year, so the entries land in 2007_02_01.txt with the
        // time 01:02:03.
        SetLogClock({[](LocalDate& d) { d = {1, 2, 2007}; }, [](LocalTime& t) { t = {1, 2, 3}; }});
    }
    // The clock is set for the whole process, so it is handed back for the tests that follow.
    ~FatalErrorTest() override { SetLogClock({}); }
};

TEST_F(FatalErrorTest, LogsShowsTheBoxAndEndsWithFailure) {
    // While this object lives, the fatal end arrives as a FatalEnd exception carrying the exit
    // code.
    test::FatalTrap trap;
    try {
        FatalError("Error in GameRun::SavePlayerDataToFile : FileName = \"%s\"",
                   "profile\\Ace\\save.dat");
        FAIL() << "FatalError returned";
    } catch (const test::FatalEnd& end) {
        EXPECT_NE(end.exitCode, 0);
    }
    const std::string text = "Error in GameRun::SavePlayerDataToFile : FileName = "
                             "\"profile\\Ace\\save.dat\"";
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].text, text);
    EXPECT_EQ(backend.MessageBoxes()[0].caption, "Error");
    EXPECT_FALSE(backend.MessageBoxes()[0].withOwner);
    EXPECT_EQ(dir.Read("Log/2007_02_01.txt"), "\r\n01:02:03\t" + text + " ");
}

TEST_F(FatalErrorTest, LongTextsAreCutTo511Characters) {
    test::FatalTrap trap;
    const std::string longText(600, 'x');
    // The 600 characters are cut to 511, dropping the last 89, in the box and in the log alike.
    EXPECT_THROW(FatalError("%s", longText.c_str()), test::FatalEnd);
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].text, std::string(511, 'x'));
    EXPECT_EQ(dir.Read("Log/2007_02_01.txt"), "\r\n01:02:03\t" + std::string(511, 'x') + " ");
}

// Without a handler the process really ends: at once, with a nonzero status, and without running
// destructors (nothing of the application is torn down or saved).
TEST_F(FatalErrorTest, TheRealEndExitsNonZeroWithoutDestructors) {
    const std::string marker = (dir.Path() / "destroyed").string();
    const test::ChildResult child = test::RunInChild([&] {
        struct SavesOnDestruction {
            std::string path;
            ~SavesOnDestruction() { std::fclose(std::fopen(path.c_str(), "w")); }
        };
        // Static on purpose: a normal exit would run its destructor and create the marker file. A
        // local object would prove nothing, because std::exit does not unwind the stack either.
        static SavesOnDestruction object{marker};
        FatalError("Error in ScenePlay::AddShip : ShipType Error");
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.code, kExitFatalError);
    EXPECT_NE(kExitFatalError, 0);
    EXPECT_FALSE(fs::exists(marker));
    // The entry is complete on disk although the process ended without its usual cleanup, so it
    // cannot depend on a flush at exit.
    EXPECT_EQ(dir.Read("Log/2007_02_01.txt"),
              "\r\n01:02:03\tError in ScenePlay::AddShip : ShipType Error ");
}

} // namespace
