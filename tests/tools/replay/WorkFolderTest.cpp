// The replay's work folder: a fresh copy of the game folder, and never one whose emptying would
// delete the game's own files.
#include "tools/replay/WorkFolder.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that only the work folder holds stands there before the first call, which tells emptying
// the folder apart from copying over it.
TEST(ReplayWorkFolder, IsAFreshCopyOfTheGameFolder) {
    test::ScratchDir dir("replaywork");
    dir.Write("game/Data/Mission.dat", "mission");
    dir.Write("game/profile/nplay.dat", "player");
    dir.Write("work/stale.txt", "left by the run before");
    const fs::path game = dir.Path() / "game", work = dir.Path() / "work";
    std::string error;
    ASSERT_TRUE(replay::MakeWorkFolder(game, work, error)) << error;
    EXPECT_EQ(dir.Read("work/Data/Mission.dat"), "mission");
    EXPECT_EQ(dir.Read("work/profile/nplay.dat"), "player");
    EXPECT_FALSE(fs::exists(work / "stale.txt"));
    // Made again over the copy of the run before.
    ASSERT_TRUE(replay::MakeWorkFolder(game, work, error)) << error;
    EXPECT_EQ(dir.Read("work/Data/Mission.dat"), "mission");
    // The second call had a full copy to clear away, so this shows that the clearing reached the
    // copy and not the source.
    EXPECT_EQ(dir.Read("game/Data/Mission.dat"), "mission");
}

TEST(ReplayWorkFolder, ThatIsOrHoldsOrLiesInTheGameFolderIsRefusedAndTheGameStays) {
    test::ScratchDir dir("replaywork");
    dir.Write("game/Data/Mission.dat", "mission");
    const fs::path game = dir.Path() / "game";
    // The link gives the game folder a second name that shares no text with the first, so
    // comparing the paths as text would not catch it.
    fs::create_directory_symlink(game, dir.Path() / "link");
    for (const fs::path& work :
         {game, game / "", game / "replay-work", game / "Data" / ".." / "Data", dir.Path(),
          dir.Path() / "game" / ".." / "game", dir.Path() / "link", dir.Path() / "link" / "work"}) {
        std::string error;
        EXPECT_FALSE(replay::MakeWorkFolder(game, work, error)) << work;
        EXPECT_NE(error.find("apart from the game folder"), std::string::npos) << error;
        // Stops at the first loss, since every later case needs the game's file still in place.
        ASSERT_EQ(dir.Read("game/Data/Mission.dat"), "mission") << work;
    }
    // The refusal has to come before any folder is made: the case inside the game folder must
    // leave no trace there.
    EXPECT_FALSE(fs::exists(game / "replay-work"));
}

TEST(ReplayWorkFolder, AMissingGameFolderIsTold) {
    test::ScratchDir dir("replaywork");
    std::string error;
    EXPECT_FALSE(replay::MakeWorkFolder(dir.Path() / "none", dir.Path() / "work", error));
    EXPECT_NE(error.find("no game folder"), std::string::npos) << error;
    // The missing source is noticed before the work folder is created.
    EXPECT_FALSE(fs::exists(dir.Path() / "work"));
}

} // namespace
