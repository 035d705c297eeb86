/*
 * Checks the file layer against real folders on disk: paths with backslashes and any letter case
 * are resolved to the names that exist, and opening, listing, renaming, removing and replacing all
 * go through that resolution. Each test fills a scratch folder and enters it, so the relative
 * paths start there. Results are then compared with the disk through the standard library or the
 * scratch folder, or with what the resolver answers next. The resolver keeps folder listings
 * between calls, so two tests are about when such a listing must be renewed.
 */
#include "platform/Files.h"

#include "tests/support/ScratchDir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets a folder's modification time to one fixed moment long past: its cached listing then
// counts as settled, and a change followed by this looks to the changed-time check as if
// nothing happened, so only the resolver's own bookkeeping can keep the cache true.
void AgeFolder(const std::string& path) {
    // The first entry is the access time and the second the modification time. The path goes
    // straight to the system without the resolver, so it must be spelled as on disk and is
    // relative to the current folder.
    struct timespec times[2];
    times[0].tv_sec = 1000000000;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Keeps the listing's order, so a comparison checks both which names are there and how they are
// sorted.
std::vector<std::string> Names(const std::vector<plat::DirEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    return names;
}

TEST(Files, GamePathsResolveWithoutRegardToCase) {
    // The folders mix and Mix can exist side by side only where the file system tells letter case
    // apart.
    test::ScratchDir dir("resolve");
    dir.Write("Data/img/sub01.tga", "tga");
    dir.Write("GXT/Data/NewFont.qvf", "font");
    dir.Write("mix/b.txt", "lower");
    dir.Write("Mix/a.txt", "upper");
    dir.Enter();
    // Each part of a path is matched in turn. Once a part is not found, it and the rest are kept
    // as given with forward slashes: "data\\Missing\\Deeper\\x.bin" finds Data and keeps the other
    // three parts.
    const struct {
        const char* game;
        const char* real;
    } cases[] = {
        {"DATA\\IMG\\SUB01.TGA", "Data/img/sub01.tga"},
        {"gxt\\data\\NewFont.qvf", "GXT/Data/NewFont.qvf"},
        {"GXT\\Data\\NewFont.qvf", "GXT/Data/NewFont.qvf"},
        {"Data/img/sub01.tga", "Data/img/sub01.tga"},   // exact: as it is
        {"mix/b.txt", "mix/b.txt"},                     // an exact match wins over others
        {"DATA\\IMG\\NEW01.TGA", "Data/img/NEW01.TGA"}, // a new name is kept as given
        {"data\\Missing\\Deeper\\x.bin", "Data/Missing/Deeper/x.bin"},
        {".\\DATA\\img", "./Data/img"},
        {"data\\", "Data/"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ResolvePath(c.game), c.real) << c.game;
    // The scratch folder's own path is already spelled as on disk; only the three parts added here
    // need correcting.
    const std::string absolute = (dir.Path() / "DATA" / "IMG" / "SUB01.TGA").string();
    EXPECT_EQ(plat::ResolvePath(absolute), (dir.Path() / "Data/img/sub01.tga").string());
}

TEST(Files, OpenFileReadsAndCreatesThroughTheResolver) {
    test::ScratchDir dir("open");
    dir.Write("Data/Sound.dat", "1234");
    dir.Enter();
    std::FILE* f = plat::OpenFile("DATA\\SOUND.DAT", "rb");
    ASSERT_NE(f, nullptr);
    // Five zeroed bytes for four read, so the text stays terminated for the string comparison.
    char buf[5] = {};
    EXPECT_EQ(std::fread(buf, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_STREQ(buf, "1234");

    f = plat::OpenFile("data\\hscore.dat", "wb"); // created in the existing folder "Data"
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(fs::exists(dir.Path() / "Data" / "hscore.dat"));

    // On Linux a plain fopen of a folder for reading succeeds, so the refusal has to come from
    // OpenFile itself.
    EXPECT_EQ(plat::OpenFile("data", "rb"), nullptr) << "a folder is not a file";
    EXPECT_EQ(plat::OpenFile("nofolder\\x.dat", "wb"), nullptr) << "folders are not created";
}

TEST(Files, ListingGivesNamesAndPlainFacts) {
    test::ScratchDir dir("list");
    dir.Write("profile/bob/save.dat", "x");
    dir.Write("profile/Ace/save.dat", "x");
    dir.Write("profile/locked/save.dat", "x");
    dir.Write("profile/.hidden/save.dat", "x");
    dir.Write("profile/nplay.dat", "x");
    dir.Write("profile/readonly.txt", "x");
    dir.Enter();
    // A link's target is relative to the folder holding the link, so "bob" means profile/bob.
    fs::create_directory_symlink("bob", "profile/linked");
    fs::create_symlink("nplay.dat", "profile/link.dat");
    fs::create_symlink("gone", "profile/dangling");
    ASSERT_TRUE(plat::SetOwnerWritable("PROFILE\\LOCKED", false));
    ASSERT_TRUE(plat::SetOwnerWritable("profile\\readonly.txt", false));

    std::vector<plat::DirEntry> entries;
    ASSERT_TRUE(plat::ListDirectory("Profile", entries));
    // The rows are in the order the listing must have, by byte value: the dot, then capitals, then
    // small letters, so Ace comes before bob. For a link, the folder and writable facts are those
    // of its target, and both are false when the target is gone.
    struct Row {
        const char* name;
        bool directory, symbolicLink, hidden, ownerWritable;
    } expected[] = {
        {".hidden", true, false, true, true},
        {"Ace", true, false, false, true},
        {"bob", true, false, false, true},
        {"dangling", false, true, false, false},
        {"link.dat", false, true, false, true},
        {"linked", true, true, false, true},
        {"locked", true, false, false, false},
        {"nplay.dat", false, false, false, true},
        {"readonly.txt", false, false, false, false},
    };
    // Stops the test on a wrong count, since the loop indexes both lists together.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Row& r = expected[i];
        EXPECT_EQ(entries[i],
                  (plat::DirEntry{r.name, r.directory, r.symbolicLink, r.hidden, r.ownerWritable}))
            << r.name;
    }

    plat::DirEntry entry;
    // Besides checking the way back, this lets the folder's contents be deleted again, which an
    // ordinary user cannot do while it is not writable.
    ASSERT_TRUE(plat::SetOwnerWritable("profile\\locked", true));
    // The entry carries the name as it is on disk, not as it was asked for.
    ASSERT_TRUE(plat::GetEntry("PROFILE\\LOCKED", entry));
    EXPECT_EQ(entry, (plat::DirEntry{"locked", true, false, false, true}));
    ASSERT_TRUE(plat::GetEntry("profile\\DANGLING", entry)) << "a dangling link is an entry";
    EXPECT_EQ(entry, (plat::DirEntry{"dangling", false, true, false, false}));
    EXPECT_FALSE(plat::GetEntry("profile\\nobody", entry));
    EXPECT_FALSE(plat::SetOwnerWritable("profile\\nobody", true));
    // The list is still full from the earlier call, so this also shows that a failure empties it.
    EXPECT_FALSE(plat::ListDirectory("nothing", entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(plat::ListDirectory("profile\\nplay.dat", entries)) << "a file is no folder";
}

TEST(Files, FoldersAreMadeRenamedAndRemovedLikeTheGameExpects) {
    test::ScratchDir dir("folders");
    dir.Write("profile/bob/save.dat", "bob's");
    dir.Write("profile/Eve/save.dat", "eve's");
    dir.Enter();

    // The existing parent is found in any case, while the new folder keeps the spelling given.
    EXPECT_TRUE(plat::MakeDirectory("PROFILE\\Ace"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "profile" / "Ace"));
    EXPECT_FALSE(plat::MakeDirectory("profile\\ACE")) << "exists in another case";
    EXPECT_FALSE(plat::MakeDirectory("missing\\Ace")) << "parents are not made";

    EXPECT_FALSE(plat::RenamePath("profile\\bob", "profile\\EVE")) << "would replace Eve";
    EXPECT_EQ(dir.Read("profile/Eve/save.dat"), "eve's");
    // Here the new name resolves to the very folder being renamed, which must not count as a name
    // already taken, unlike Eve above.
    EXPECT_TRUE(plat::RenamePath("PROFILE\\BOB", "profile\\Bob")) << "a change of case only";
    EXPECT_TRUE(fs::exists(dir.Path() / "profile" / "Bob" / "save.dat"));
    EXPECT_TRUE(plat::RenamePath("profile\\bob", "profile\\Robert"));
    EXPECT_EQ(dir.Read("profile/Robert/save.dat"), "bob's");
    EXPECT_FALSE(plat::RenamePath("profile\\nobody", "profile\\x"));

    EXPECT_FALSE(plat::RemoveDirectory("profile\\robert")) << "not empty";
    EXPECT_FALSE(plat::RemoveFile("profile\\robert")) << "a folder is not a file";
    // The file has to go first, because a folder is removed only when empty.
    EXPECT_TRUE(plat::RemoveFile("PROFILE\\ROBERT\\SAVE.DAT"));
    EXPECT_TRUE(plat::RemoveDirectory("profile\\robert"));
    EXPECT_FALSE(fs::exists(dir.Path() / "profile" / "Robert"));
}

TEST(Files, CachedListingsFollowTheGamesOwnChanges) {
    test::ScratchDir dir("cache");
    dir.Write("Profile/keep.txt", "x");
    dir.Enter();
    // Each step ages the folder again after the change, so a stale cached listing would go
    // unnoticed by the changed-time check: only the resolver's own bookkeeping keeps it true.
    AgeFolder("Profile");
    // A name that is not found comes back in the spelling asked for, a found one in the spelling
    // on disk. The steps below therefore ask in another case than the one created: "ACE" giving
    // "Ace" proves that the listing knows the folder.
    EXPECT_EQ(plat::ResolvePath("PROFILE\\ACE"), "Profile/ACE"); // caches Profile's listing

    ASSERT_TRUE(plat::MakeDirectory("PROFILE\\Ace"));
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("profile\\ACE"), "Profile/Ace");

    // A rename changes the listing twice: the new name must be found and the old one forgotten, so
    // both are asked for.
    ASSERT_TRUE(plat::RenamePath("PROFILE\\ACE", "profile\\Bob"));
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("PROFILE\\BOB"), "Profile/Bob");
    EXPECT_EQ(plat::ResolvePath("profile\\ace"), "Profile/ace");

    ASSERT_TRUE(plat::RemoveDirectory("profile\\bob"));
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("PROFILE\\BOB"), "Profile/BOB");

    // Opening for writing can create a file, so it too must renew the listing.
    std::FILE* f = plat::OpenFile("PROFILE\\nplay.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("profile\\NPLAY.DAT"), "Profile/nplay.dat");

    // The name Save.dat first appears in the folder with Commit, so the listing must be right
    // after that step.
    plat::FileReplacement save;
    ASSERT_NE(save.Open("profile\\Save.dat"), nullptr);
    ASSERT_TRUE(save.Commit());
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("PROFILE\\SAVE.DAT"), "Profile/Save.dat");

    ASSERT_TRUE(plat::RemoveFile("profile\\save.dat"));
    AgeFolder("Profile");
    EXPECT_EQ(plat::ResolvePath("PROFILE\\SAVE.DAT"), "Profile/SAVE.DAT");
}

TEST(Files, ChangesMadeOutsideTheGameAreSeen) {
    test::ScratchDir dir("outside");
    dir.Write("Data/a.txt", "x");
    dir.Enter();
    // Leaves a listing without b.txt behind. The folder is not aged here: it has only just
    // changed, so its listing must not yet count as settled, even if the next write leaves the
    // same modification time.
    EXPECT_EQ(plat::ResolvePath("DATA\\B.TXT"), "Data/B.TXT");
    dir.Write("Data/b.txt", "x"); // behind the resolver's back, at once
    EXPECT_EQ(plat::ResolvePath("DATA\\B.TXT"), "Data/b.txt");
}

TEST(Files, ReplacementCommitsWholeOrNotAtAll) {
    test::ScratchDir dir("replace");
    dir.Write("data/hscore.dat", "old");
    dir.Enter();
    // A mode set by hand, so that finding it again after the commit shows it was carried over from
    // the old file.
    chmod("data/hscore.dat", 0640);

    {
        // The inner block ends the object's life without a Commit, which must drop what was
        // written and leave the old file in place.
        plat::FileReplacement r;
        std::FILE* f = r.Open("DATA\\HSCORE.DAT");
        ASSERT_NE(f, nullptr);
        std::fputs("half", f);
    } // abandoned: never committed
    EXPECT_EQ(dir.Read("data/hscore.dat"), "old");

    plat::FileReplacement r;
    std::FILE* f = r.Open("DATA\\HSCORE.DAT");
    ASSERT_NE(f, nullptr);
    // The stream belongs to the replacement, so the test does not close it, unlike those from
    // OpenFile.
    std::fputs("new content", f);
    EXPECT_EQ(dir.Read("data/hscore.dat"), "old") << "nothing changes before Commit";
    ASSERT_TRUE(r.Commit());
    EXPECT_EQ(dir.Read("data/hscore.dat"), "new content");
    struct stat st;
    ASSERT_EQ(stat("data/hscore.dat", &st), 0);
    // The mask leaves the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    std::vector<plat::DirEntry> entries;
    ASSERT_TRUE(plat::ListDirectory("data", entries));
    // Covers the abandoned attempt as well as the committed one, as both wrote in this folder.
    EXPECT_EQ(Names(entries), std::vector<std::string>{"hscore.dat"}) << "no temporary left";
    // A commit ends the replacement; a second one needs a new Open first.
    EXPECT_FALSE(r.Commit()) << "nothing open";
    EXPECT_EQ(r.Open("missing\\hscore.dat"), nullptr);
    EXPECT_EQ(r.Open("data"), nullptr) << "a folder cannot be replaced";
}

} // namespace
