// The profiles on disk against a scratch game folder: what the list shows, and creation, rename
// and deletion with their refusals and failures.
#include "engine/app/ProfileFolders.h"

#include "engine/core/Log.h"
#include "tests/support/PlayerAccount.h"
#include "tests/support/ScratchDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names ListProfiles gives, as standard strings for comparison. Its result is dropped here, so
// a missing folder and an empty one look the same.
std::vector<std::string> Listed() {
    Array<String> names;
    ListProfiles(names);
    std::vector<std::string> out;
    for (const String& n : names) out.emplace_back(n.GetBuffer());
    return out;
}

// Collects the log lines while it lives.
class LogLines {
public:
    LogLines() {
        // The sink keeps a pointer to this object, so the destructor must take it out before the
        // lines are gone.
        SetLogSink([this](const String& m) { lines.emplace_back(m.GetBuffer()); });
    }
    ~LogLines() { SetLogSink({}); }
    std::vector<std::string> lines;
};

class Profiles : public testing::Test {
protected:
    void SetUp() override { dir.Enter(); }
    // A path inside the scratch folder, for preparing and checking entries directly through the
    // file system.
    fs::path P(const std::string& relative) const { return dir.Path() / relative; }
    test::ScratchDir dir{"profiles"};
};

TEST_F(Profiles, TheListHoldsRealFoldersWithUsableNamesInAStableOrder) {
    for (const char* name : {"bob", "Ace", "ace", "Zed", "\xCA\xC1", "x-1_2"})
        fs::create_directories(P("profile") / name);
    dir.Write("profile/nplay.dat", "\3\0\0\0Ace");
    dir.Write("profile/file", "a file is no profile");
    // Real folders, but their names break the rule for player names: a leading dot, a trailing
    // space or dot, a backslash, a control byte, and the last-player file's name in other case.
    for (const char* name : {".hidden", "Trailing ", "Dot.", "x\\..\\..", "ctl\x01", "nplay.DAT"})
        fs::create_directories(P("profile") / name);
    fs::create_directories(P("profile/locked"));
    // Mode 0555 lacks write permission, and a folder without it is not offered as a profile.
    ASSERT_EQ(chmod(P("profile/locked").c_str(), 0555), 0);
    fs::create_directories(P("elsewhere"));
    // The target is resolved from the folder holding the link, so this points at the real folder
    // made above. It is still left out, because a link is no profile.
    fs::create_directory_symlink("../elsewhere", P("profile/Linked"));
    fs::create_symlink("../elsewhere", P("profile/linkfile"));

    // Letters are compared without case, which puts "x-1_2" before "Zed". Names equal in that
    // sense are ordered by their bytes, so "Ace" comes before "ace".
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"Ace", "ace", "bob", "x-1_2", "Zed", "\xCA\xC1"}));
    EXPECT_TRUE(IsListedProfile("ace"));
    EXPECT_FALSE(IsListedProfile("ACE")) << "listed means exactly this name";
    EXPECT_FALSE(IsListedProfile("Linked"));
    EXPECT_FALSE(IsListedProfile("locked"));
}

TEST_F(Profiles, NoProfileFolderListsNothingAndSaysSo) {
    LogLines log;
    Array<String> names;
    // An old entry shows that the array is emptied even when there is no folder to read.
    names.Add("stale");
    EXPECT_FALSE(ListProfiles(names));
    EXPECT_EQ(names.GetCount(), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Can't Find Save Data Directory"});
}

TEST_F(Profiles, CreationMakesTheFolderOnlyForAFreeNameTheRuleAllows) {
    EXPECT_EQ(CreateProfileFolder("Ace"), ProfileResult::Done) << "\"profile\" is made first";
    EXPECT_TRUE(fs::is_directory(P("profile/Ace")));
    EXPECT_EQ(CreateProfileFolder("Ace"), ProfileResult::Exists);
    EXPECT_EQ(CreateProfileFolder("ACE"), ProfileResult::Exists) << "one profile in any case";
    dir.Write("profile/Taken", "a file holds the name");
    EXPECT_EQ(CreateProfileFolder("taken"), ProfileResult::Exists);
    // Nothing named "elsewhere" exists in this test, so a check that followed the link would find
    // nothing and take the name for free.
    fs::create_directory_symlink("../elsewhere", P("profile/Link"));
    EXPECT_EQ(CreateProfileFolder("Link"), ProfileResult::Exists) << "a dangling link too";

    for (const char* name :
         {"", ".", "..", "a/b", "..\\..\\x", ".hidden", "Ace ", "nplay.dat", "tab\t"}) {
        EXPECT_EQ(CreateProfileFolder(name), ProfileResult::Refused) << '"' << name << '"';
    }
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(P("profile")))
        entries.push_back(e.path().filename().string());
    // A directory iterator gives entries in no fixed order.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Ace", "Link", "Taken"}));
    EXPECT_FALSE(fs::exists(P("a"))) << "nothing made outside";
}

TEST_F(Profiles, CreationFailuresAreReportedNotListed) {
    // The parent folder cannot be made while a file holds its name. That is Failed with a log
    // line, not Exists, since the name "Ace" itself is free.
    dir.Write("profile", "a file where the folder belongs");
    LogLines log;
    EXPECT_EQ(CreateProfileFolder("Ace"), ProfileResult::Failed);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"Ace\""), std::string::npos) << log.lines[0];
    EXPECT_TRUE(Listed().empty());
}

TEST_F(Profiles, RenameNeverReplacesAnotherEntry) {
    dir.Write("profile/Ace/save.dat", "ace's");
    dir.Write("profile/Bob/save.dat", "bob's");
    fs::create_directories(P("profile/empty"));
    ASSERT_EQ(chmod(P("profile/empty").c_str(), 0555), 0); // not listed, but there

    EXPECT_EQ(RenameProfileFolder("Ace", "Bob"), ProfileResult::Exists);
    EXPECT_EQ(RenameProfileFolder("Ace", "bob"), ProfileResult::Exists);
    // The name is compared without case against what is on disk, not against the list, so the
    // unlisted "empty" still blocks "Empty".
    EXPECT_EQ(RenameProfileFolder("Ace", "Empty"), ProfileResult::Exists);
    EXPECT_EQ(dir.Read("profile/Ace/save.dat"), "ace's");
    EXPECT_EQ(dir.Read("profile/Bob/save.dat"), "bob's");
    EXPECT_TRUE(fs::is_directory(P("profile/empty")));

    EXPECT_EQ(RenameProfileFolder("Ace", "Ace"), ProfileResult::Done);
    // The entry found under the new name is the profile itself, so the check for taken names must
    // let it pass.
    EXPECT_EQ(RenameProfileFolder("Ace", "ACE"), ProfileResult::Done) << "a change of case only";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ACE", "Bob"}));
    EXPECT_EQ(RenameProfileFolder("ACE", "Captain Nemo"), ProfileResult::Done);
    EXPECT_EQ(dir.Read("profile/Captain Nemo/save.dat"), "ace's");

    for (const char* to : {"", "..", "x/y", "..\\Bob", ".Ace", "Ace."})
        EXPECT_EQ(RenameProfileFolder("Captain Nemo", to), ProfileResult::Refused) << to;
    // The old name is held to the rule as well, or ".." would move a folder outside "profile".
    EXPECT_EQ(RenameProfileFolder("..", "x"), ProfileResult::Refused);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob", "Captain Nemo"}));

    LogLines log;
    // A valid name with no folder behind it is a failure and is logged, unlike a name the rule
    // refuses.
    EXPECT_EQ(RenameProfileFolder("Vanished", "Other"), ProfileResult::Failed);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(fs::exists(P("profile/Other")));
}

TEST_F(Profiles, DeletionRemovesTheTreeAndTellsWhatStayedInOneLine) {
    dir.Write("profile/Ace/save.dat", "ace's");
    dir.Write("profile/Bob/save.dat", "bob's");
    dir.Write("outside/sentinel.txt", "keep");
    // Seen from profile/Ace the link leads to the "outside" folder. Deletion must remove the link
    // and not go through it, or the sentinel would be lost.
    fs::create_directory_symlink("../../outside", P("profile/Ace/link"));
    EXPECT_EQ(DeleteProfileFolder("Ace"), 1);
    EXPECT_EQ(dir.Read("outside/sentinel.txt"), "keep");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Bob"});
    EXPECT_EQ(DeleteProfileFolder("Ace"), 0) << "missing: nothing to do";
    EXPECT_EQ(DeleteProfileFolder(".."), 0);
    EXPECT_EQ(DeleteProfileFolder(""), 0);
    EXPECT_EQ(dir.Read("profile/Bob/save.dat"), "bob's");

    // The rest needs entries owned by another user; where the test cannot make them, it ends here.
    if (!test::CanMakeForeignEntries()) return;
    for (int i = 0; i < 3; ++i)
        dir.Write("profile/Bob/theirs/f" + std::to_string(i), "not the player's");
    test::GiveToPlayer(P("profile"));
    // Done after GiveToPlayer, which would otherwise take this folder over too. Removing a file
    // needs write permission on its folder, so the player cannot delete the three files inside.
    ASSERT_EQ(lchown(P("profile/Bob/theirs").c_str(), 0, 0), 0);
    std::vector<std::string> lines;
    const int removed = test::RunAsPlayer([&] {
        LogLines log;
        const int r = DeleteProfileFolder("Bob");
        // One int comes back from the run, so it carries both values: the result times 16 plus the
        // number of lines. The expected 1 means result 0 and one line; 17 would mean removed with
        // one line.
        return r * 16 + static_cast<int>(log.lines.size());
    });
    EXPECT_EQ(removed, 1) << "not removed, one log line for three failures";
    EXPECT_EQ(Listed(), std::vector<std::string>{"Bob"}) << "the list shows what is left";
}

TEST_F(Profiles, TheFailureLineShowsNamesFoundOnDiskWithoutTheirControlBytes) {
    std::string deep = "profile/Deep";
    // Forty nested folders make the deletion fail, and their names put line breaks into the path
    // that is reported.
    for (int i = 0; i < 40; ++i) deep += "/line\nbreak\r";
    dir.Write(deep + "/x", "x");
    LogLines log;
    EXPECT_EQ(DeleteProfileFolder("Deep"), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find_first_of("\r\n"), std::string::npos);
    // A control byte becomes one '?', so "line\nbreak\r" reads "line?break?" and the message stays
    // on a single line.
    EXPECT_NE(log.lines[0].find("line?break?"), std::string::npos) << log.lines[0];
}

TEST_F(Profiles, TheLastPlayerFileIsDeletedOrWasNotThere) {
    dir.Write("profile/nplay.dat", "\3\0\0\0Ace");
    EXPECT_TRUE(DeleteLastPlayerFile());
    EXPECT_FALSE(fs::exists(P("profile/nplay.dat")));
    // The file is already gone, which counts as success because the wanted state is reached.
    EXPECT_TRUE(DeleteLastPlayerFile());
}

} // namespace
