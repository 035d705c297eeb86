/*
 * Checks which declarations a manifest accepts, how it words its faults, and how a job's output is
 * held to the files declared for it. No data is generated: the manifest tests look only at
 * declarations, so their callbacks are empty, and the JobOutput test calls Write itself in the
 * place of a job.
 */
#include "tools/datagen/core/Manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace datagen {
namespace {

using ::testing::HasSubstr;

Bytes Nothing() {
    return {};
}

TEST(Manifest, AWellFormedSetHasNoFaults) {
    Manifest m;
    m.BeginModule("a");
    m.AddFolder("Log");
    m.AddFile("Data\\Music\\Opening.wav", FileKind::Music, &Nothing);
    m.AddFile("data\\hscore.dat", FileKind::Data, &Nothing);
    m.AddJob({{"GXT\\Data\\NewFont.qvf", FileKind::Font},
              {"gxt\\data\\NewFont_Red.gif", FileKind::Picture}},
             [](JobOutput&) {});
    // Data and data, or GXT and gxt, may be mixed as folders; case is a fault only where two whole
    // file paths differ by nothing else.
    EXPECT_TRUE(m.Check().empty());
    EXPECT_EQ(m.FilesOfKind(FileKind::Picture).size(), 1u);
}

TEST(Manifest, FindsEveryKindOfClash) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        const char* fault;
    } cases[] = {
        {{"Data\\x.wav", "Data\\x.wav"}, {}, "declared twice"},
        {{"Data\\x.wav", "data\\X.WAV"}, {}, "differ only by case"},
        {{"Data", "Data\\x.wav"}, {}, "both a file and a folder"},
        {{"Log"}, {"log"}, "both a file and a folder"},
        {{"Data\\..\\x.wav"}, {}, "malformed path"},
    };
    for (const Case& c : cases) {
        // A new manifest for each case keeps clashes apart, and the count of exactly one shows
        // that a clash is not reported from both sides. The file Log and the folder log clash too,
        // so that comparison ignores case.
        Manifest m;
        m.BeginModule("mod");
        for (const std::string& f : c.folders) m.AddFolder(f);
        for (const std::string& f : c.files) m.AddFile(f, FileKind::Data, &Nothing);
        const std::vector<std::string> faults = m.Check();
        ASSERT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_THAT(faults[0], HasSubstr(c.fault));
        EXPECT_THAT(faults[0], HasSubstr("mod: "));
    }
}

TEST(Manifest, AFolderDeclaredByTwoModulesIsNoClash) {
    Manifest m;
    m.AddFolder("profile");
    // Unlike two files, two folders that differ only by case are taken as one.
    m.AddFolder("Profile");
    m.AddFile("profile\\nplay.dat", FileKind::Data, &Nothing);
    EXPECT_TRUE(m.Check().empty());
}

TEST(JobOutput, AcceptsOnlyDeclaredFilesOnceAndReportsWhatIsMissing) {
    const std::vector<DeclaredFile> declared{{"a.gif", FileKind::Picture},
                                             {"b.gif", FileKind::Picture}};
    JobOutput out(declared);
    out.Write("a.gif", {1});
    out.Write("a.gif", {2});
    out.Write("c.gif", {3});
    // A bad Write is recorded and does not throw, so all three calls run.
    ASSERT_EQ(out.Errors().size(), 2u);
    EXPECT_THAT(out.Errors()[0], HasSubstr("twice"));
    EXPECT_THAT(out.Errors()[1], HasSubstr("undeclared"));
    EXPECT_EQ(out.Missing(), std::vector<std::string>{"b.gif"});
    // The second write was dropped: the file still holds 1, not 2.
    EXPECT_EQ(out.Files().at("a.gif"), Bytes{1});
}

} // namespace
} // namespace datagen
