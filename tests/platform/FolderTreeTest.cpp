// Removing a profile's folder tree against a scratch game folder: everything inside goes, nothing
// outside is touched through links, names that are not one entry touch nothing, and what another
// account owns stays as it was. The removals run as a plain account (RunAsPlayer), since the
// superuser may remove anything.
#include "platform/FolderTree.h"

#include "tests/support/PlayerAccount.h"
#include "tests/support/ScratchDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The report squeezed into a child's exit code: bit 0 removed, bit 1 absent, then the failures.
int Encode(const plat::TreeRemoval& r) {
    // Capping at 31 keeps the code at 31 * 4 + 3 = 127 or less, so it fits the eight bits of an
    // exit status; more failures than that read back as 31. One failure with the folder kept
    // encodes as 4, and 4 >> 2 gives the 1 back.
    return (r.removed ? 1 : 0) | (r.absent ? 2 : 0) | (std::min(r.failures, 31) << 2);
}

struct Outcome {
    bool removed;
    bool absent;
    int failures;
};

// The removal runs in the child, so its TreeRemoval is lost with it and only the exit code carries
// the result back. A negative code means there was no result, and its bits must not be read as
// one: -1 would decode as removed and absent at once.
Outcome RemoveAsPlayer(const std::string& parent, const std::string& name) {
    const int code =
        test::RunAsPlayer([&] { return Encode(plat::RemoveFolderTree(parent, name)); });
    EXPECT_GE(code, 0) << "the removal did not run";
    return {(code & 1) != 0, (code & 2) != 0, code >> 2};
}

// lstat looks at the entry itself, so a link put in a folder's place would not pass for the
// folder. The mask drops the file type and keeps the permission, set-id and sticky bits.
mode_t ModeOf(const fs::path& p) {
    struct stat st;
    EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// A failed ASSERT returns from this helper only; the calling test is marked as failed but goes on.
void Chmod(const fs::path& p, mode_t mode) {
    ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
}

// A game folder whose "outside" folder lies beside "profile": what a link may point at.
class FolderTree : public testing::Test {
protected:
    void SetUp() override {
        dir.Write("outside/sentinel.txt", "keep me");
        dir.Write("outside/inner/deep.txt", "keep me too");
        // Set outright, so that the umask has no say in the exact mode ExpectOutsideIntact
        // compares.
        Chmod(dir.Path() / "outside", 0750);
        fs::create_directories(dir.Path() / "profile");
        dir.Enter();
    }
    fs::path P(const std::string& relative) const { return dir.Path() / relative; }
    // The contents show that nothing was deleted through a link; the mode shows that no
    // permissions were changed through one, which could happen even where the deletion itself
    // failed.
    void ExpectOutsideIntact() {
        EXPECT_EQ(dir.Read("outside/sentinel.txt"), "keep me");
        EXPECT_EQ(dir.Read("outside/inner/deep.txt"), "keep me too");
        EXPECT_EQ(ModeOf(P("outside")), 0750u);
    }

    test::ScratchDir dir{"tree"};
};

TEST_F(FolderTree, RemovesEverythingInsideDepthFirstAndNothingALinkPointsAt) {
    dir.Write("profile/Ace/save.dat", "progress");
    dir.Write("profile/Ace/.hidden", "x");
    dir.Write("profile/Ace/sub/deeper/deepest/x.txt", "x");
    dir.Write("profile/Ace/readonly.txt", "x");
    // Unlinking needs write permission on the containing folder, not on the file, so this mode
    // alone must not stop the removal.
    Chmod(P("profile/Ace/readonly.txt"), 0444);
    dir.Write("profile/Ace/lockedsub/inside.txt", "x");
    // This folder can be listed but not emptied, and "closed" below cannot even be listed. The
    // player owns both, so the removal has to grant itself access before it goes in.
    Chmod(P("profile/Ace/lockedsub"), 0555);
    dir.Write("profile/Ace/closed/inside.txt", "x");
    Chmod(P("profile/Ace/closed"), 0);
    // Opening a pipe to read can block until a writer appears, so this entry has to be unlinked
    // without being opened.
    ASSERT_EQ(mkfifo(P("profile/Ace/pipe").c_str(), 0600), 0);
    // A relative target counts from the link's own folder: two levels up from profile/Ace is the
    // scratch folder, so this link does reach "outside".
    fs::create_directory_symlink("../../outside", P("profile/Ace/to_outside"));
    fs::create_symlink("../../outside/sentinel.txt", P("profile/Ace/to_sentinel"));
    fs::create_symlink("../../nowhere", P("profile/Ace/dangling"));
    fs::create_directory_symlink(fs::absolute(P("outside")), P("profile/Ace/sub/absolute"));
    test::GiveToPlayer(P("profile"));
    Chmod(P("profile/Ace"), 0555); // read-only itself

    // The parent is spelled in another case than on disk, and must still be found.
    const Outcome r = RemoveAsPlayer("PROFILE", "Ace");
    EXPECT_TRUE(r.removed);
    EXPECT_FALSE(r.absent);
    EXPECT_EQ(r.failures, 0);
    // symlink_status does not follow links, so a link left behind under this name would be noticed
    // too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(P("profile/Ace"))));
    EXPECT_TRUE(fs::is_directory(P("profile"))) << "only the named folder goes";
    ExpectOutsideIntact();
}

TEST_F(FolderTree, AnEmptyFolderIsRemoved) {
    fs::create_directories(P("profile/Empty"));
    test::GiveToPlayer(P("profile"));
    const Outcome r = RemoveAsPlayer("profile", "Empty");
    EXPECT_TRUE(r.removed);
    EXPECT_EQ(r.failures, 0);
    EXPECT_FALSE(fs::exists(P("profile/Empty")));
}

TEST_F(FolderTree, WhatIsNoRealFolderOrNoOneEntryIsNotTouched) {
    dir.Write("profile/Ace/save.dat", "progress");
    dir.Write("profile/file.txt", "a file");
    fs::create_directory_symlink("../outside", P("profile/Linked"));
    test::GiveToPlayer(P("profile"));
    // The first three are no real folder: nothing, a file and a link to a folder. The others are
    // not the name of one entry; followed as paths, "Ace/.." would mean the profile itself and
    // "x/../.." something above it. A backslash counts as a separator as well. They all report
    // absent without a failure.
    const char* names[] = {"missing", "file.txt", "Linked",  "",      ".",
                           "..",      "Ace/..",   "x/../..", "..\\x", "Ace\\.."};
    for (const char* name : names) {
        const Outcome r = RemoveAsPlayer("profile", name);
        EXPECT_FALSE(r.removed) << '"' << name << '"';
        EXPECT_TRUE(r.absent) << '"' << name << '"';
        EXPECT_EQ(r.failures, 0) << '"' << name << '"';
    }
    EXPECT_EQ(dir.Read("profile/Ace/save.dat"), "progress");
    EXPECT_EQ(dir.Read("profile/file.txt"), "a file");
    EXPECT_TRUE(fs::is_symlink(P("profile/Linked")));
    ExpectOutsideIntact();

    // A missing parent counts as absent, just like a missing folder.
    const Outcome gone = RemoveAsPlayer("no such folder", "Ace");
    EXPECT_TRUE(gone.absent);
}

TEST_F(FolderTree, WhatAnotherAccountOwnsStaysAsItWas) {
    if (!test::CanMakeForeignEntries()) GTEST_SKIP() << "needs entries owned by another account";
    dir.Write("profile/Ace/save.dat", "progress");
    dir.Write("profile/Ace/theirs/file.txt", "not the player's");
    dir.Write("profile/Ace/mine/file.txt", "x");
    test::GiveToPlayer(P("profile"));
    // Ownership goes back to the superuser after GiveToPlayer, which would otherwise hand these
    // two entries to the player as well.
    ASSERT_EQ(lchown(P("profile/Ace/theirs").c_str(), 0, 0), 0);
    ASSERT_EQ(lchown(P("profile/Ace/theirs/file.txt").c_str(), 0, 0), 0);
    Chmod(P("profile/Ace/theirs"), 0755);
    // Without write permission the player cannot delete in Ace until the removal changes its mode.
    // Since Ace stays in the end, that change has to be undone, which the 0500 below checks.
    Chmod(P("profile/Ace"), 0500);

    const Outcome r = RemoveAsPlayer("profile", "Ace");
    EXPECT_FALSE(r.removed);
    EXPECT_FALSE(r.absent);
    EXPECT_EQ(r.failures, 1) << "one entry failed; the folders above it only stay";
    EXPECT_EQ(dir.Read("profile/Ace/theirs/file.txt"), "not the player's");
    EXPECT_EQ(ModeOf(P("profile/Ace/theirs")), 0755u) << "never changed";
    EXPECT_EQ(ModeOf(P("profile/Ace")), 0500u) << "the player's own mode back";
    // One failing entry does not end the sweep: what the player owns beside it is still removed.
    EXPECT_FALSE(fs::exists(P("profile/Ace/save.dat")));
    EXPECT_FALSE(fs::exists(P("profile/Ace/mine")));
}

TEST_F(FolderTree, AParentThePlayerMayNotWriteKeepsTheFolder) {
    if (!test::CanMakeForeignEntries()) GTEST_SKIP() << "needs entries owned by another account";
    dir.Write("profile/Ace/save.dat", "progress");
    // Only Ace changes hands. Its contents may be deleted, but taking Ace out of "profile" needs
    // write permission on "profile", so that last step is the one failure.
    test::GiveToPlayer(P("profile/Ace"));
    Chmod(P("profile"), 0755); // the superuser's, not writable for the player
    const Outcome r = RemoveAsPlayer("profile", "Ace");
    EXPECT_FALSE(r.removed);
    EXPECT_EQ(r.failures, 1);
    EXPECT_TRUE(fs::is_directory(P("profile/Ace")));
    EXPECT_EQ(ModeOf(P("profile")), 0755u);
}

TEST_F(FolderTree, FoldersBeyondTheDepthLimitAreNotEntered) {
    std::string deep = "profile/Deep";
    // The <= adds one folder more than the limit: with a limit of N, N + 1 folders named "d" lie
    // below Deep.
    for (int i = 0; i <= plat::kMaxTreeDepth; ++i) deep += "/d";
    dir.Write(deep + "/bottom.txt", "x");
    test::GiveToPlayer(P("profile"));
    const Outcome r = RemoveAsPlayer("profile", "Deep");
    EXPECT_FALSE(r.removed);
    // The whole chain counts as one failure, not one for each folder that has to stay.
    EXPECT_EQ(r.failures, 1);
    EXPECT_EQ(dir.Read(deep + "/bottom.txt"), "x");
}

} // namespace
