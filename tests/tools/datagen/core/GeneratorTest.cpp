/*
 * Runs the generator on small data sets in a scratch folder and checks the files, the stamp and
 * the errors that result. SmallSet supplies the manifest that several tests use as it is or extend
 * with a faulty entry. The fixture's Run generates it into the folder game, with a dummy file as
 * the generator, because staleness is judged by comparing that file's time with the stamp's. The
 * staleness test sets this time by hand instead of waiting for the clock.
 */
#include "tools/datagen/core/Generator.h"

#include "tests/support/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace datagen {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A small data set: two spellings of one folder, a job that makes two files, a folder.
Manifest SmallSet() {
    Manifest m;
    m.BeginModule("small");
    m.AddFolder("Log");
    m.AddFile("Data\\one.dat", FileKind::Data, [] { return Bytes{1, 2, 3}; });
    m.AddFile(
        "data\\Two.dat", FileKind::Data, [] { return Bytes{4}; }, 5);
    m.AddJob({{"GXT\\Data\\a.gif", FileKind::Picture}, {"gxt\\data\\b.gif", FileKind::Picture}},
             [](JobOutput& out) {
                 // The files are written in the reverse of their declared order, so the generator
                 // cannot match them by position.
                 out.Write("gxt\\data\\b.gif", Bytes(1000, 7));
                 out.Write("GXT\\Data\\a.gif", Bytes{9});
             });
    return m;
}

// A file that cannot be opened reads as empty, so two equal reads alone do not prove that the
// files exist.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GeneratorTest : public ::testing::Test {
protected:
    test::ScratchDir m_Dir{"datagen"};
    // Has to stay below m_Dir, which must be constructed before a file can be written into it.
    fs::path m_Generator = m_Dir.Write("bin/datagen", "x");

    GenerateResult Run(const Manifest& m, bool bIfStale = false, unsigned threads = 4) {
        GenerateOptions o;
        // The folder is not created here, so a test can tell whether Generate made it.
        o.out = m_Dir.Path() / "game";
        o.threads = threads;
        o.bOnlyIfStale = bIfStale;
        o.generator = m_Generator;
        return Generate(m, o);
    }
    fs::path Game(const std::string& rel) const { return m_Dir.Path() / "game" / rel; }
};

TEST_F(GeneratorTest, WritesEveryFileUnderOneFolderSpellingAndAStamp) {
    const GenerateResult r = Run(SmallSet());
    ASSERT_TRUE(r.bOk) << (r.errors.empty() ? "" : r.errors[0]);
    // The two data files and the job's two pictures make 4; the folder Log and the stamp are not
    // counted.
    EXPECT_EQ(r.filesWritten, 4);
    EXPECT_EQ(Read(Game("Data/one.dat")), std::string("\1\2\3"));
    EXPECT_EQ(Read(Game("Data/Two.dat")), std::string("\4"));
    EXPECT_EQ(Read(Game("GXT/Data/b.gif")), std::string(1000, '\7'));
    EXPECT_TRUE(fs::is_directory(Game("Log")));
    // These two checks need a file system that tells case apart; elsewhere data would find the
    // folder Data.
    EXPECT_FALSE(fs::exists(Game("data")));
    EXPECT_FALSE(fs::exists(Game("gxt")));
    EXPECT_EQ(Read(Game(kStampName)).find("Data/Two.dat") != std::string::npos, true);
    for (const auto& e : fs::recursive_directory_iterator(Game("")))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
}

TEST_F(GeneratorTest, TheSameBytesWhateverTheNumberOfThreads) {
    ASSERT_TRUE(Run(SmallSet(), false, 1).bOk);
    const std::string one =
        Read(Game("GXT/Data/b.gif")) + Read(Game("Data/one.dat")) + Read(Game(kStampName));
    // This run is not limited to stale data, so it generates again over the first set. The stamp
    // is compared as well, so its content may not depend on the time or on the order in which
    // threads finish.
    ASSERT_TRUE(Run(SmallSet(), false, 16).bOk);
    EXPECT_EQ(Read(Game("GXT/Data/b.gif")) + Read(Game("Data/one.dat")) + Read(Game(kStampName)),
              one);
}

TEST_F(GeneratorTest, SkipsOnlyWhenTheFolderIsCompleteAndNewerThanTheGenerator) {
    const Manifest m = SmallSet();
    ASSERT_TRUE(Run(m).bOk);
    GenerateResult again = Run(m, true);
    EXPECT_TRUE(again.bOk && again.bUpToDate);

    // The stamp stays in place and stays newer than the generator, so only the missing file can
    // make the folder stale.
    fs::remove(Game("Data/one.dat"));
    again = Run(m, true);
    EXPECT_TRUE(again.bOk && !again.bUpToDate);
    EXPECT_TRUE(fs::exists(Game("Data/one.dat")));

    // A generator built after the data makes the data stale.
    fs::last_write_time(m_Generator,
                        fs::last_write_time(Game(kStampName)) + std::chrono::seconds(5));
    again = Run(m, true);
    EXPECT_TRUE(again.bOk && !again.bUpToDate);

    // A data set that lists other files than the stamp is stale too.
    fs::last_write_time(m_Generator,
                        fs::last_write_time(Game(kStampName)) - std::chrono::seconds(5));
    // Shows the folder to be current again after the generator is set back, so the refusal below
    // can come only from the longer file list.
    EXPECT_TRUE(IsUpToDate(m, Game(""), m_Generator));
    Manifest bigger = SmallSet();
    bigger.AddFile("Data\\three.dat", FileKind::Data, [] { return Bytes{}; });
    EXPECT_FALSE(IsUpToDate(bigger, Game(""), m_Generator));
}

TEST_F(GeneratorTest, AFailingJobFailsTheRunAndLeavesNoStamp) {
    Manifest m = SmallSet();
    m.AddFile("Data\\bad.dat", FileKind::Data,
              []() -> Bytes { throw std::invalid_argument("bad note"); });
    m.AddJob({{"Data\\half.dat", FileKind::Data}, {"Data\\other.dat", FileKind::Data}},
             [](JobOutput& out) { out.Write("Data\\half.dat", {}); });
    const GenerateResult r = Run(m);
    EXPECT_FALSE(r.bOk);
    // One job throws and the other leaves out a file it declared. Both errors are kept, in the
    // order of declaration, although the jobs run on several threads.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_THAT(r.errors[0], HasSubstr("Data\\bad.dat: bad note"));
    EXPECT_THAT(r.errors[1], HasSubstr("did not make Data\\other.dat"));
    EXPECT_FALSE(fs::exists(Game(kStampName)));
    // Without a stamp the next run may not take the folder for current, whatever files the failed
    // run left there.
    EXPECT_FALSE(Run(m, true).bUpToDate);
}

TEST_F(GeneratorTest, FilesMadeTogetherShareOneRunOfTheirWorkPerGeneration) {
    Manifest m;
    m.BeginModule("together");
    // The count is atomic because the work may run on a worker thread.
    auto runs = std::make_shared<std::atomic<int>>(0);
    m.AddTogether<std::string>(
        [runs] {
            ++*runs;
            return std::string("shared");
        },
        {{"Data\\a.dat", FileKind::Data,
          [](const std::string& w) { return Bytes(w.begin(), w.end()); }},
         {"Data\\b.dat", FileKind::Data, [](const std::string& w) { return Bytes(w.size(), 1); }}},
        3);
    // Both files belong to one job, so the weight of 3 is for the pair and not for each file.
    ASSERT_EQ(m.Jobs().size(), 1u);
    EXPECT_EQ(m.Jobs()[0].weight, 3);
    EXPECT_EQ(m.FilesOfKind(FileKind::Data).size(), 2u);
    ASSERT_TRUE(Run(m).bOk);
    EXPECT_EQ(Read(Game("Data/a.dat")), "shared");
    // The shared string has 6 characters, which gives six bytes of value 1.
    EXPECT_EQ(Read(Game("Data/b.dat")), std::string(6, '\1'));
    ASSERT_TRUE(Run(m).bOk); // a second generation makes the work again
    // Two generations give 2: work done per file would give 4, and work kept from the first
    // generation would give 1.
    EXPECT_EQ(runs->load(), 2);
}

TEST_F(GeneratorTest, DigestsTheSetInMemoryAsItWouldBeWritten) {
    const Manifest m = SmallSet();
    std::vector<std::string> errors;
    // Taken before anything is generated, so the digests cannot come from files on disk.
    const auto digests = DigestDataSet(m, 3, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(Run(m).bOk);
    ASSERT_EQ(digests.size(), 4u);
    for (const auto& [path, digest] : digests) {
        const std::string bytes = Read(Game(path)); // under the disk spelling
        EXPECT_EQ(digest, Digest(Bytes(bytes.begin(), bytes.end()))) << path;
    }
    // Both have the sum 3, so a digest that ignored the order of bytes would fail here.
    EXPECT_NE(Digest(Bytes{1, 2}), Digest(Bytes{2, 1}));

    Manifest bad = SmallSet();
    bad.AddFile("Data\\bad.dat", FileKind::Data, []() -> Bytes { throw std::runtime_error("no"); });
    DigestDataSet(bad, 2, errors);
    // The good files add no errors, so the single entry belongs to the job that throws.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("bad.dat: no"));
}

TEST_F(GeneratorTest, ADeclarationFaultStopsBeforeAnythingIsWritten) {
    Manifest m = SmallSet();
    // Differs from Data\one.dat only by case, which is a fault of the declarations, so no job may
    // start and not even the output folder may appear.
    m.AddFile("DATA\\ONE.DAT", FileKind::Data, [] { return Bytes{}; });
    const GenerateResult r = Run(m);
    EXPECT_FALSE(r.bOk);
    EXPECT_FALSE(fs::exists(Game("")));
}

} // namespace
} // namespace datagen
