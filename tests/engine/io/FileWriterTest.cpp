#include "engine/io/FileWriter.h"

#include "platform/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kMiB = 1 << 20;

// The names in a folder, to see that no temporary file is left behind.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct FileWriterTest : ::testing::Test {
    test::ScratchDir dir{"writer"};
};

TEST_F(FileWriterTest, BufferIsWrittenWhenItWouldFill) {
    dir.Write("log.txt", "");
    const std::string path = (dir.Path() / "log.txt").string();
    FileWriter w(path.c_str(), 4, 1);
    ASSERT_TRUE(w.IsOpen());
    EXPECT_EQ(w.Write("0123456789", 10), 10);
    EXPECT_EQ(dir.Read("log.txt"), "01234567") << "two whole buffers at once, 2 bytes waiting";
    EXPECT_EQ(w.Tell(), 2);
    EXPECT_EQ(w.Write("ab", 1), 1);
    EXPECT_EQ(w.Write("cd", 2), 2);
    EXPECT_EQ(dir.Read("log.txt"), "0123456789ac");
    EXPECT_EQ(w.SeekSet(0), 0) << "seeks are refused while buffered";
    EXPECT_EQ(w.Close(), 1);
    EXPECT_EQ(dir.Read("log.txt"), "0123456789acd");
    EXPECT_EQ(w.Close(), 1);
    EXPECT_EQ(w.Write("x", 1), 0) << "closed";
}

TEST_F(FileWriterTest, AppendKeepsAndCreateReplaces) {
    dir.Write("a.txt", "old ");
    dir.Enter();
    {
        FileWriter w(String("A.TXT"), kMiB, 1);
        ASSERT_TRUE(w.IsOpen());
        w.Write("more", 4);
    }
    EXPECT_EQ(dir.Read("a.txt"), "old more");
    {
        FileWriter w(String("a.txt"), kMiB, 0);
        ASSERT_TRUE(w.IsOpen());
        w.Write("new", 3);
        EXPECT_EQ(dir.Read("a.txt"), "old more") << "the old file stays until Close";
        EXPECT_EQ(w.Close(), 1);
    }
    EXPECT_EQ(dir.Read("a.txt"), "new");
    {
        FileWriter w(String("fresh.txt"), 0, 1); // direct mode appending creates the file
        EXPECT_EQ(w.Write("abc", 3), 1) << "direct mode counts one block";
        EXPECT_EQ(dir.Read("fresh.txt"), "abc") << "direct mode writes at once";
        EXPECT_EQ(w.Tell(), 3);
    }
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"a.txt", "fresh.txt"}));
    FileWriter none;
    EXPECT_EQ(none.Open("missing/x.txt", kMiB, 0), 0);
    EXPECT_EQ(none.Open("missing/x.txt", kMiB, 1), 0);
}

// Every mode reports a write to a full device as a failure: at the write that reaches the device
// (direct, or a buffer that fills) or at Close (bytes still buffered).
TEST_F(FileWriterTest, FullDeviceIsReportedAsFailure) {
    for (int append : {0, 1}) {
        SCOPED_TRACE(append);
        FileWriter buffered("/dev/full", kMiB, append);
        ASSERT_TRUE(buffered.IsOpen());
        EXPECT_EQ(buffered.Write("save data", 9), 9) << "still in the buffer";
        EXPECT_NE(buffered.Flush(), 0);
        EXPECT_EQ(buffered.Write("more", 4), 0) << "nothing is written after a failure";
        EXPECT_EQ(buffered.Close(), 0);

        FileWriter closing("/dev/full", kMiB, append);
        closing.Write("x", 1);
        EXPECT_EQ(closing.Close(), 0);

        FileWriter small("/dev/full", 4, append);
        EXPECT_EQ(small.Write("0123456789", 10), 0) << "the full buffer could not be written";
        EXPECT_EQ(small.Close(), 0);

        FileWriter direct("/dev/full", 0, append);
        EXPECT_EQ(direct.Write("abc", 3), 0);
        EXPECT_EQ(direct.Close(), 0);
    }
}

// A save whose write fails (here: the file-size limit of the process) leaves the old file whole.
TEST_F(FileWriterTest, FailedSaveKeepsThePreviousFile) {
    dir.Write("profile/Ace/save.dat", "previous progress");
    dir.Enter();
    const test::ChildResult child = test::RunInChild([] {
        signal(SIGXFSZ, SIG_IGN); // an over-long write then fails with EFBIG instead
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        FileWriter w(String("PROFILE\\ACE\\SAVE.DAT"), kMiB, 0);
        if (!w.IsOpen()) _exit(2);
        w.Write(std::string(68, 'N').data(), 68);
        _exit(w.Close() == 0 ? 0 : 1); // 0: the failure was reported
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.code, 0) << "Close must report the failed save";
    EXPECT_EQ(dir.Read("profile/Ace/save.dat"), "previous progress");
    EXPECT_EQ(Listing(dir.Path() / "profile" / "Ace"), std::vector<std::string>{"save.dat"});
}

// A save interrupted at any point leaves either the old file or the new one, never a part.
TEST_F(FileWriterTest, InterruptedSaveLeavesOldOrNewFile) {
    const std::string oldContent(68, 'o');
    const std::string newContent(68, 'n');
    static plat::ReplaceStep s_KillAt;
    const plat::ReplaceStep steps[] = {plat::ReplaceStep::Flush, plat::ReplaceStep::Sync,
                                       plat::ReplaceStep::Close, plat::ReplaceStep::Rename,
                                       plat::ReplaceStep::Done};
    for (plat::ReplaceStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        dir.Write("save.dat", oldContent);
        const std::string path = (dir.Path() / "save.dat").string();
        s_KillAt = step;
        const test::ChildResult child = test::RunInChild([&] {
            plat::SetReplaceFaultHook([](plat::ReplaceStep at) {
                if (at == s_KillAt) raise(SIGKILL);
            });
            FileWriter w(path.c_str(), kMiB, 0);
            w.Write(newContent.data(), 68);
            w.Close();
        });
        ASSERT_TRUE(child.signalled);
        const std::string now = dir.Read("save.dat");
        EXPECT_EQ(now, step == plat::ReplaceStep::Done ? newContent : oldContent);
    }

    // Killed in the middle of writing: part of the bytes reached the temporary file only.
    dir.Write("save.dat", oldContent);
    const std::string path = (dir.Path() / "save.dat").string();
    const test::ChildResult child = test::RunInChild([&] {
        FileWriter w(path.c_str(), 8, 0);
        w.Write(newContent.data(), 30);
        raise(SIGKILL);
    });
    ASSERT_TRUE(child.signalled);
    EXPECT_EQ(dir.Read("save.dat"), oldContent);
}

} // namespace
