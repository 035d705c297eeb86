/*
 * Checks what GameRun keeps on disk and how it ends. The last player's name goes to
 * profile/nplay.dat when a run is destroyed and is read when the next one is built, so many tests
 * use an inner scope as one run of the game. The player's record goes to save.dat in that player's
 * folder, and only when SavePlayerData is called.
 */
#include "engine/app/GameRun.h"
#include "engine/app/Scene.h"
#include "engine/core/FatalError.h"
#include "engine/input/InputManager.h"
#include "platform/Files.h"

#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch folder as the working directory, since GameRun uses relative
// paths.
class GameRunFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        plat::ForgetListings();
    }
    // The handler is shared by the whole process, so a throwing one set by a test must not stay
    // for the next.
    void TearDown() override { SetFatalEndHandler({}); }

    test::ScratchDir dir{"gamerun"};
};

TEST_F(GameRunFiles, FirstStartHasNoPlayerAndANewRecord) {
    GameRun run;
    EXPECT_TRUE(run.m_PlayerName.IsEmpty());
    EXPECT_EQ(run.m_PlayerData.m_nMission, 1);
    EXPECT_EQ(run.m_PlayerData.m_nMoney, 3500);
    EXPECT_EQ(run.m_nPlayMode, GPLAY_MISSION);
    EXPECT_EQ(run.m_bResultPending, 1);
    EXPECT_TRUE(run.GetProfileFolder().IsEmpty());
}

TEST_F(GameRunFiles, LastPlayerIsWrittenAtShutdownAndReadAtStart) {
    fs::create_directory("profile");
    {
        GameRun run;
        run.m_PlayerName = "Ace";
    }
    // The file is a four-byte little-endian length, 3, and then the name without a terminator. The
    // explicit 7 is needed because the literal holds zero bytes.
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\x03\0\0\0Ace", 7));
    GameRun again;
    EXPECT_TRUE(again.m_PlayerName == "Ace");
    EXPECT_TRUE(again.GetProfileFolder() == "profile\\Ace");
}

// What a scene's destructor found of the run it belonged to.
struct SeenAtSceneEnd {
    // Each default differs from what the test expects, so a destructor that did not run makes the
    // test fail.
    bool inputManager = false;
    std::string player;
    int mission = 0;
    bool lastPlayerSaved = false;
};

// A scene whose destructor uses the run's members, as the play scene's does (it stops sounds
// and reads the player).
class SceneUsingTheRun : public Scene {
public:
    explicit SceneUsingTheRun(SeenAtSceneEnd& seen) : m_rSeen(seen) { m_Name = "SCENE_USER"; }
    ~SceneUsingTheRun() override {
        // The cast holds because this scene is only ever added to a GameRun. GetOwner must still
        // give the run while the scenes are being destroyed.
        auto& run = static_cast<GameRun&>(*GetOwner());
        run.m_UISound[0].Stop();
        run.m_Music[0].Stop();
        m_rSeen.inputManager = run.m_pInputManager != nullptr;
        m_rSeen.player = run.m_PlayerName.GetBuffer();
        m_rSeen.mission = run.m_PlayerData.m_nMission;
        m_rSeen.lastPlayerSaved = fs::exists("profile/nplay.dat");
    }
    int Load() override { return 1; }
    int Unload() override { return 1; }
    int ProcessScene(float, int) override { return 1; }
    int Render() override { return 1; }

private:
    SeenAtSceneEnd& m_rSeen;
};

TEST_F(GameRunFiles, ScenesEndWhileEverythingTheRunOwnsExists) {
    test::InstallHeadless();
    fs::create_directory("profile");
    // Declared outside the block, so the scene's destructor can write to it while the run ends and
    // the test can read it afterwards.
    SeenAtSceneEnd seen;
    {
        GameRun run;
        run.m_pInputManager = std::make_unique<InputManager>();
        run.m_PlayerName = "Ace";
        // Differs from the 1 of a new record, so the scene must have seen this run's own data.
        run.m_PlayerData.m_nMission = 7;
        ASSERT_EQ(run.AddScene(std::make_unique<SceneUsingTheRun>(seen)), 1);
    }
    EXPECT_TRUE(seen.inputManager);
    EXPECT_EQ(seen.player, "Ace");
    EXPECT_EQ(seen.mission, 7);
    EXPECT_TRUE(seen.lastPlayerSaved) << "the last player is saved before the scenes end";
}

TEST_F(GameRunFiles, HostileLastPlayerFilesGiveNoPlayer) {
    // In turn: a name with a path in it, one with a slash, the parent folder, a length of
    // 0x7FFFFFFF over three letters, a zero length, and a file too short to hold a length. "Ace"
    // stands in a literal of its own because A, c and e are hex digits and would be read as part
    // of \x7F.
    const std::string cases[] = {
        std::string("\x04\0\0\0..\\x", 8),
        std::string("\x03\0\0\0a/b", 7),
        std::string("\x02\0\0\0..", 6),
        std::string("\xFF\xFF\xFF\x7F"
                    "Ace",
                    7), // a huge length over a short file: "Ace" is kept
        std::string("\0\0\0\0", 4),
        std::string("\x01\0", 2),
    };
    const char* expected[] = {"", "", "", "Ace", "", ""};
    for (size_t i = 0; i < std::size(cases); ++i) {
        dir.Write("profile/nplay.dat", cases[i]);
        plat::ForgetListings();
        GameRun run;
        EXPECT_TRUE(run.m_PlayerName == expected[i]) << i;
        // The run saves the last player when it ends; clearing the name first keeps "Ace" from
        // being written as that player.
        run.m_PlayerName.Empty();
    }
}

TEST_F(GameRunFiles, PlayerRecordIsSavedAsSixtyEightBytesInThePlayersFolder) {
    fs::create_directories("profile/Ace");
    GameRun run;
    run.m_PlayerName = "Ace";
    run.m_PlayerData.m_nMission = 4;
    // Upgrade numbers start at 1 and the array at 0.
    run.m_PlayerData.m_UpgradeLevel[UPG_SPEED - 1] = 2;
    ASSERT_EQ(run.SavePlayerData(), 1);
    const std::string bytes = dir.Read("profile/Ace/save.dat");
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\0\0\0", 4));
    // 0x0DAC is 3500, the money of a new record, lowest byte first. The mission is at offset 0 and
    // the speed level fills the last four bytes, 64 to 67.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\xAC\x0D\0\0", 4)); // 3500
    EXPECT_EQ(bytes.substr(64, 4), std::string("\x02\0\0\0", 4));

    PlayerData loaded;
    // Differs from the saved 4, so the check below passes only if the load replaces it.
    loaded.m_nMission = 9;
    ASSERT_EQ(run.LoadPlayerDataFromFile(loaded), 1);
    EXPECT_EQ(loaded.m_nMission, 4);
    EXPECT_EQ(loaded.m_UpgradeLevel[UPG_SPEED - 1], 2);
}

// The run asks for profile\Ace while the disk has Profile/ace. The save must land in the existing
// folder, even on a file system that tells the cases apart.
TEST_F(GameRunFiles, FolderNamesMatchWithoutRegardToCase) {
    fs::create_directories("Profile/ace");
    GameRun run;
    run.m_PlayerName = "Ace";
    ASSERT_EQ(run.SavePlayerData(), 1);
    EXPECT_TRUE(fs::exists("Profile/ace/save.dat"));
    run.m_PlayerName.Empty();
}

TEST_F(GameRunFiles, SavingWithoutAPlayerIsRefused) {
    GameRun run;
    EXPECT_EQ(run.SavePlayerData(), 0);
    run.m_PlayerName = "..";
    EXPECT_EQ(run.SavePlayerData(), 0);
    run.m_PlayerName.Empty();
    // With ".." as the player, profile/../save.dat would be this very file in the working
    // directory.
    EXPECT_FALSE(fs::exists("save.dat"));
    PlayerData d;
    EXPECT_EQ(run.LoadPlayerDataFromFile(d), 0);
}

TEST_F(GameRunFiles, RecordThatCannotBeWrittenIsFatal) {
    // Throwing leaves SavePlayerData and lets the test catch the fatal end in place of ending the
    // process.
    SetFatalEndHandler([](int) { throw std::runtime_error("fatal"); });
    GameRun run;
    run.m_PlayerName = "Ghost"; // no folder for this player
    EXPECT_THROW(run.SavePlayerData(), std::runtime_error);
    run.m_PlayerName.Empty();
}

TEST_F(GameRunFiles, ShortOrMissingRecordLeavesTheDataAlone) {
    fs::create_directories("profile/Ace");
    // Ten bytes of a 68-byte record, beginning with mission 7. The mission must stay 3, so a short
    // file may not be loaded even in part.
    dir.Write("profile/Ace/save.dat", std::string("\x07\0\0\0\x01\0\0\0ab", 10));
    GameRun run;
    run.m_PlayerName = "Ace";
    PlayerData d;
    d.m_nMission = 3;
    EXPECT_EQ(run.LoadPlayerDataFromFile(d), 0);
    EXPECT_EQ(d.m_nMission, 3);
    run.m_PlayerName = "Nobody";
    EXPECT_EQ(run.LoadPlayerDataFromFile(d), 0);
    run.m_PlayerName.Empty();
}

TEST_F(GameRunFiles, InterruptedSaveKeepsThePreviousRecord) {
    fs::create_directories("profile/Ace");
    const std::string previous(68, '\x01');
    dir.Write("profile/Ace/save.dat", previous);
    // Ends the process at each step of the save in turn; the record on disk must always be the
    // old one or the complete new one.
    for (int step = 0; step <= static_cast<int>(plat::ReplaceStep::Rename); ++step) {
        // Static, so the hook's lambda can read it without a capture. It is set on a line of its
        // own because a static initialiser would run only on the first pass.
        static int s_step;
        s_step = step;
        // The save runs in a child process, so neither the hook nor the exit touches this one.
        // _exit skips destructors, like a sudden kill. A child that gets through the save exits
        // with 0 and fails the test, which proves that each step is reached.
        EXPECT_EXIT(
            {
                plat::SetReplaceFaultHook([](plat::ReplaceStep at) {
                    if (static_cast<int>(at) == s_step) _exit(7);
                });
                GameRun run;
                run.m_PlayerName = "Ace";
                run.SavePlayerData();
                _exit(0);
            },
            ::testing::ExitedWithCode(7), "");
        plat::ForgetListings();
        const std::string now = dir.Read("profile/Ace/save.dat");
        // The hook runs before its step, so even at Rename the new record has not yet taken the
        // old one's place.
        EXPECT_EQ(now, previous) << "interrupted before step " << step;
    }
}

} // namespace
