/*
 * Checks the exact bytes, file names and destinations of log entries. Each test enters a scratch
 * folder and stops the log's clock at a chosen moment, so both the file name, taken from the date,
 * and the time in the entry are known in advance. A sink, when set, receives the messages in place
 * of the file.
 */
#include "engine/core/Log.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A log clock that stands still at a set moment.
struct FixedClock {
    LocalDate date{5, 3, 2006};
    LocalTime time{9, 5, 3};
    FixedClock() {
        // The hooks read the members at each call, so a test can change date or time between two
        // entries.
        SetLogClock({[this](LocalDate& d) { d = date; }, [this](LocalTime& t) { t = time; }});
    }
    // The hooks hold a pointer to this object, so they must be removed before it goes away.
    ~FixedClock() { SetLogClock({}); }
};

TEST(Log, EntriesAreAppendedWithTheirExactBytes) {
    test::ScratchDir dir("log");
    fs::create_directory(dir.Path() / "Log");
    dir.Enter();
    FixedClock clock;
    WriteLog("Error : Create back buffer failed at Gf2D::Create");
    clock.time = {23, 59, 58};
    WriteLog("second");
    // Each entry opens with its own line break and closes with a space, so the file begins with an
    // empty line and does not end with a line break.
    EXPECT_EQ(dir.Read("Log/2006_03_05.txt"),
              "\r\n09:05:03\tError : Create back buffer failed at Gf2D::Create "
              "\r\n23:59:58\tsecond ");

    // A new date opens another file. Day and month are padded to two digits, as in 2006_03_05, but
    // the year is written as it is.
    clock.date = {31, 12, 999};
    WriteLog("");
    EXPECT_EQ(dir.Read("Log/999_12_31.txt"), "\r\n23:59:58\t ") << "the year is not padded";
}

TEST(Log, NothingHappensWithoutTheLogFolder) {
    test::ScratchDir dir("nolog");
    dir.Enter();
    FixedClock clock;
    WriteLog("lost");
    EXPECT_TRUE(fs::is_empty(dir.Path())) << "the folder is never created";
}

TEST(Log, TheFolderIsFoundInAnyCase) {
    test::ScratchDir dir("logcase");
    // Created in lower case, while the other tests use "Log"; on a case-sensitive file system a
    // plain open of that name would miss it.
    fs::create_directory(dir.Path() / "log");
    dir.Enter();
    FixedClock clock;
    WriteLog("found");
    EXPECT_EQ(dir.Read("log/2006_03_05.txt"), "\r\n09:05:03\tfound ");
}

TEST(Log, ASinkTakesTheMessagesInsteadOfTheFile) {
    test::ScratchDir dir("logsink");
    fs::create_directory(dir.Path() / "Log");
    dir.Enter();
    FixedClock clock;
    std::string seen;
    SetLogSink([&](const String& m) { seen += std::string(m.GetBuffer()) + ";"; });
    WriteLog("one");
    WriteLog("two");
    // An empty sink brings the file back, as the third message shows. It also drops the lambda,
    // which refers to a local of this test.
    SetLogSink({});
    EXPECT_EQ(seen, "one;two;");
    EXPECT_TRUE(fs::is_empty(dir.Path() / "Log"));
    WriteLog("three");
    EXPECT_EQ(dir.Read("Log/2006_03_05.txt"), "\r\n09:05:03\tthree ");
}

} // namespace
