// The high-score file: its exact bytes, insertion with ties, damaged files, and the file on disk.
#include "game/play/HighScoreTable.h"

#include "engine/core/Log.h"
#include "tests/support/Headless.h"
#include "tests/support/PackedBytes.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The iterator pair copies every byte, zeros included, so a whole binary file can be compared with
// expected text built by the helpers below.
std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A stored row as the file holds it.
std::string Row(const std::string& name, uint32_t value, int mission) {
    // The order is name length, name bytes without a terminator, value, mission, with each number
    // in four bytes. A "Vandrel" row therefore takes 4 + 7 + 4 + 4 = 19 bytes.
    std::string s;
    test::PutLittleEndian32(s, static_cast<uint32_t>(name.size()));
    s += name;
    test::PutLittleEndian32(s, value);
    test::PutLittleEndian32(s, static_cast<uint32_t>(mission));
    return s;
}
// The bit pattern lets a survival time go through Row's integer value field, and lets two floats
// be compared exactly rather than within a tolerance.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
// Takes an unsigned number so that a test can also store a count such as 0xFFFFFFFF, which reads
// as -1 when taken as signed.
std::string Count(uint32_t n) {
    std::string s;
    test::PutLittleEndian32(s, n);
    return s;
}
// Gives the rows only; the caller puts the count in front. The value 0 has the same four bytes as
// a score and as the float 0.0, so these rows serve both tables.
std::string Vandrels(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Row("Vandrel", 0, 8);
    return s;
}

// Collects the log lines while it lives.
struct LogLines {
    LogLines() {
        // The sink keeps a pointer to this object, so a LogLines must stay where it was built; a
        // copy would not receive the lines.
        SetLogSink([this](const String& m) { lines.push_back(m.GetBuffer()); });
    }
    // An empty sink takes over here, before `lines` is destroyed, so a later log call cannot write
    // into a dead vector.
    ~LogLines() { SetLogSink({}); }
    std::vector<std::string> lines;
};

HighScoreReadResult Parse(const std::string& bytes, HighScoreTables& t,
                          const HighScoreTables& defaults = PlayDefaultHighScores()) {
    return ParseHighScores(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), t,
                           defaults);
}

TEST(HighScoreFile, TheDefaultFileIsTheKnown388Bytes) {
    // One table is 4 + 10 * 19 = 194 bytes. The campaign table comes first and the survival table
    // follows with nothing between them, which makes 388.
    const std::string table = Count(10) + Vandrels(10);
    const std::string bytes = Str(HighScoreBytes(PlayDefaultHighScores()));
    EXPECT_EQ(bytes.size(), 388u);
    EXPECT_EQ(bytes, table + table);
}

TEST(HighScoreFile, AnInsertedScoreStandsFirstAndPushesTheLastRowOut) {
    HighScoreTables t = PlayDefaultHighScores();
    EXPECT_EQ(InsertCampaignScore(t.campaign, {"Ace", 500, 3}), 0);
    // Nine default rows remain, because the table keeps its ten rows and the last one drops out.
    // The second table must come out untouched.
    const std::string expected =
        Count(10) + Row("Ace", 500, 3) + Vandrels(9) + Count(10) + Vandrels(10);
    EXPECT_EQ(Str(HighScoreBytes(t)), expected);
}

TEST(HighScoreFile, InsertionPutsTiesBelowAndIgnoresResultsThatBeatNoRow) {
    std::vector<CampaignScore> campaign = DefaultCampaignScores(); // 46000 down to 10000
    // Equal to the fifth row (30000): sixth; the old tenth row drops out.
    EXPECT_EQ(InsertCampaignScore(campaign, {"Tie", 30000, 4}), 5);
    // The size is asserted before the indexing below, and shows that insertion replaces a row
    // instead of adding an eleventh.
    ASSERT_EQ(campaign.size(), 10u);
    EXPECT_EQ(campaign[4].name, "Vandrel");
    EXPECT_EQ(campaign[5].name, "Tie");
    EXPECT_EQ(campaign[9].score, 14000);
    // The table now ends at 14000, and a tie with the last row has no row below it to take, so the
    // result is -1 and the table stays as it was.
    EXPECT_EQ(InsertCampaignScore(campaign, {"Low", 14000, 1}), -1);
    // Taken as unsigned, -5 would be 4294967291 and would land in first place.
    EXPECT_EQ(InsertCampaignScore(campaign, {"Neg", -5, 1}), -1);
    EXPECT_EQ(campaign[9].name, "Vandrel");
    // A negative score compares as signed: it beats nothing, and a row of -10 loses to it.
    std::vector<CampaignScore> negative(10, CampaignScore{"N", -10, 1});
    EXPECT_EQ(InsertCampaignScore(negative, {"Neg", -5, 1}), 0);

    // Survival compares seconds as float: 1.85 equals the first default row and goes below it.
    std::vector<SurvivalScore> survival = DefaultSurvivalScores();
    EXPECT_EQ(InsertSurvivalScore(survival, {"Tie", 1.85f, 2}), 1);
    EXPECT_EQ(InsertSurvivalScore(survival, {"Best", 125.0f, 2}), 0);
    EXPECT_EQ(InsertSurvivalScore(survival, {"Slow", 0.5f, 2}), -1);
    std::vector<SurvivalScore> empty;
    // With no rows there is nothing to beat, so even a good time is refused; insertion does not
    // fill up a short table.
    EXPECT_EQ(InsertSurvivalScore(empty, {"Any", 9.0f, 2}), -1);
}

TEST(HighScoreFile, TheHighScoreScenesDefaultsDescend) {
    const std::vector<CampaignScore> campaign = DefaultCampaignScores();
    const std::vector<SurvivalScore> survival = DefaultSurvivalScores();
    ASSERT_EQ(campaign.size(), 10u);
    ASSERT_EQ(survival.size(), 10u);
    EXPECT_EQ(campaign[0].score, 46000);
    EXPECT_EQ(campaign[0].mission, 10);
    EXPECT_EQ(campaign[9].score, 10000);
    EXPECT_EQ(campaign[9].mission, 1);
    // Repeated single-precision steps, not the decimal values.
    EXPECT_EQ(Bits(survival[0].time), Bits(1.85000002f));
    // This value lies four float steps above 0.5. Computing the times in another way, or in double
    // precision, could round to other bits, so the comparison with plain 0.5f must fail.
    EXPECT_EQ(Bits(survival[9].time), Bits(0.50000024f));
    EXPECT_NE(Bits(survival[9].time), Bits(0.5f));
    EXPECT_EQ(survival[3].mission, 7);
}

TEST(HighScoreFile, AReadFileWritesBackByteForByte) {
    // Each empty name follows a filled one, so a name left over from the previous row would show.
    // The row counts add up to ten: four named here and six defaults.
    std::string file = Count(10) + Row("Ace", 900, 21) + Row("", 800, 5) + Row("B", 700, 4) +
                       Row("", 600, 3) + Vandrels(6) + Count(10);
    for (int i = 0; i < 10; ++i)
        file += Row(i == 2 ? "" : "Pilot", Bits(100.5f - static_cast<float>(i)), i);
    HighScoreTables t;
    const HighScoreReadResult r = Parse(file, t);
    EXPECT_EQ(r.campaignRead, 1);
    EXPECT_EQ(r.survivalRead, 1);
    // A stored empty name reads as empty, not as the row before it.
    EXPECT_EQ(t.campaign[1].name, "");
    EXPECT_EQ(t.campaign[3].name, "");
    EXPECT_EQ(t.survival[2].name, "");
    EXPECT_EQ(t.survival[3].name, "Pilot");
    EXPECT_EQ(Str(HighScoreBytes(t)), file);
}

TEST(HighScoreFile, ADamagedTableTakesTheCallersDefaultAndTheFileIsLoggedOnce) {
    // The first rows, Ace with 900 and Fin with 61 seconds, differ from the defaults used below,
    // so row 0 alone tells whether a table was read or replaced.
    const std::string campaign = Count(10) + Row("Ace", 900, 21) + Vandrels(9);
    const std::string survival = Count(10) + Row("Fin", Bits(61.0f), 2) + Vandrels(9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::string longName = Count(10) + Row(std::string(65, 'x'), 1, 1) + Vandrels(9);
    // The explicit length 3 keeps the bytes after the NUL; built from the literal alone, the
    // string would end at "a".
    std::string nulName = Count(10) + Row(std::string("a\0b", 3), 1, 1) + Vandrels(9);
    // The length field claims 4294967280 bytes while only three follow, so the reader has no way
    // to find where the next row starts.
    std::string hugeName = Count(10) + Count(0xFFFFFFF0u) + "abc";
    struct Case {
        const char* what;
        std::string bytes;
        int campaignRead, survivalRead;
    };
    // Damage falls into two kinds. A cut, an absurd count or a name running past the end loses the
    // place in the file, so a campaign table damaged that way takes the survival table with it (0,
    // 0). Nine rows, a 65-byte name or a NUL in a name can still be stepped over, so the survival
    // table behind them is read (0, 1). Bytes after the second table are no damage. Here substr(4)
    // drops a table's own count so that another can stand in its place.
    const Case cases[] = {
        {"intact", campaign + survival, 1, 1},
        {"trailing bytes", campaign + survival + "junk", 1, 1},
        {"empty file", "", 0, 0},
        {"cut in a count", campaign.substr(0, 2), 0, 0},
        {"cut in the campaign rows", campaign.substr(0, 40), 0, 0},
        {"cut in the survival rows", campaign + survival.substr(0, 30), 1, 0},
        {"no survival table", campaign, 1, 0},
        {"huge campaign count", Count(0x7FFFFFFF) + campaign.substr(4) + survival, 0, 0},
        {"negative count", Count(0xFFFFFFFFu) + campaign.substr(4) + survival, 0, 0},
        {"nine campaign rows", Count(9) + Row("Ace", 900, 21) + Vandrels(8) + survival, 0, 1},
        {"eleven survival rows", campaign + Count(11) + survival.substr(4) + Vandrels(1), 1, 0},
        {"name past the end", hugeName, 0, 0},
        {"name of 65 bytes", longName + survival, 0, 1},
        {"name with a NUL", nulName + survival, 0, 1},
        {"NaN time", campaign + Count(10) + Row("N", Bits(nan), 1) + Vandrels(9), 1, 0},
        {"infinite time", campaign + Count(10) + Row("N", Bits(inf), 1) + Vandrels(9), 1, 0},
        {"negative time", campaign + Count(10) + Row("N", Bits(-1.0f), 1) + Vandrels(9), 1, 0},
        {"time past 1e7", campaign + Count(10) + Row("N", Bits(2e7f), 1) + Vandrels(9), 1, 0},
    };
    // These differ from the play defaults, whose scores are all 0, so a top score of 46000 proves
    // that the caller's tables were used.
    HighScoreTables defaults;
    defaults.campaign = DefaultCampaignScores();
    defaults.survival = DefaultSurvivalScores();
    for (const Case& c : cases) {
        // A new collector for each case starts the line count at zero.
        LogLines log;
        HighScoreTables t;
        const HighScoreReadResult r = Parse(c.bytes, t, defaults);
        // Bytes handed over in memory count as opened even when there are none; damage shows in
        // the two read flags instead.
        EXPECT_EQ(r.opened, 1) << c.what;
        EXPECT_EQ(r.campaignRead, c.campaignRead) << c.what;
        EXPECT_EQ(r.survivalRead, c.survivalRead) << c.what;
        ASSERT_EQ(t.campaign.size(), 10u) << c.what;
        ASSERT_EQ(t.survival.size(), 10u) << c.what;
        EXPECT_EQ(t.campaign[0].name, c.campaignRead ? "Ace" : "Vandrel") << c.what;
        EXPECT_EQ(t.campaign[0].score, c.campaignRead ? 900 : 46000) << c.what;
        EXPECT_EQ(t.survival[0].time, c.survivalRead ? 61.0f : defaults.survival[0].time) << c.what;
        // One line is expected for a damaged file even when both tables are lost.
        const size_t damaged = c.campaignRead && c.survivalRead ? 0 : 1;
        EXPECT_EQ(log.lines.size(), damaged) << c.what;
        if (damaged) {
            EXPECT_EQ(log.lines[0], "hscore.dat damaged") << c.what;
        }
    }
}

TEST(HighScoreFile, AFileCutAnywhereKeepsOnlyTheTablesThatCameWhole) {
    const std::string campaign = Count(10) + Row("Ace", 900, 21) + Vandrels(9);
    const std::string survival = Count(10) + Row("Fin", Bits(61.0f), 2) + Vandrels(9);
    const std::string file = campaign + survival;
    HighScoreTables defaults;
    defaults.campaign = DefaultCampaignScores();
    defaults.survival = DefaultSurvivalScores();
    // Each table is 4 + 15 + 9 * 19 = 190 bytes, so n runs from 0 to 380. From 190 on the campaign
    // table is whole; the survival table is whole only at 380, the one length that logs nothing.
    for (size_t n = 0; n <= file.size(); ++n) {
        LogLines log;
        HighScoreTables t;
        const HighScoreReadResult r = Parse(file.substr(0, n), t, defaults);
        ASSERT_EQ(t.campaign.size(), 10u) << n;
        ASSERT_EQ(t.survival.size(), 10u) << n;
        EXPECT_EQ(r.campaignRead, n >= campaign.size() ? 1 : 0) << n;
        EXPECT_EQ(r.survivalRead, n == file.size() ? 1 : 0) << n;
        EXPECT_EQ(t.campaign[0].score, r.campaignRead ? 900 : 46000) << n;
        EXPECT_EQ(t.survival[0].time, r.survivalRead ? 61.0f : defaults.survival[0].time) << n;
        EXPECT_EQ(log.lines.size(), n == file.size() ? 0u : 1u) << n;
    }
}

TEST(HighScoreFile, OnDiskTheFileIsFoundInTheGamesDataFolderAndWrittenWhole) {
    test::InstallHeadless();
    test::ScratchDir dir("hscore");
    dir.Enter();
    std::filesystem::create_directory(dir.Path() / "Data");

    HighScoreTables t;
    // Filled with other scores first, so that the comparison below shows a missing file replacing
    // what the tables held.
    t.campaign = DefaultCampaignScores();
    const HighScoreReadResult missing = LoadHighScores(kHighScoreFile, t, PlayDefaultHighScores());
    EXPECT_EQ(missing.opened, 0);
    EXPECT_EQ(Str(HighScoreBytes(t)), Str(HighScoreBytes(PlayDefaultHighScores())));

    // Every default time is 0, so 42.5 seconds goes to the first row, where it is looked for after
    // loading.
    InsertSurvivalScore(t.survival, {"Runner", 42.5f, 22});
    ASSERT_EQ(SaveHighScores(kHighScoreFile, t), 1);
    // "data" is the existing "Data" folder; nothing but the file is left beside it.
    EXPECT_EQ(dir.Read("Data/hscore.dat"), Str(HighScoreBytes(t)));
    // The distance to the end iterator is the number of entries in the folder, so a leftover
    // temporary file would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "Data"),
                            std::filesystem::directory_iterator()),
              1);
    HighScoreTables back;
    // The defaults passed here are empty tables, so the rows checked below can only have come from
    // the file.
    const HighScoreReadResult read = LoadHighScores(kHighScoreFile, back, HighScoreTables{});
    EXPECT_EQ(read.opened, 1);
    EXPECT_EQ(read.survivalRead, 1);
    EXPECT_EQ(back.survival[0].name, "Runner");
    EXPECT_EQ(back.survival[0].mission, 22);

    // Without the folder the file cannot be made: nothing is written, and nothing fails loudly.
    std::filesystem::remove_all(dir.Path() / "Data");
    EXPECT_EQ(SaveHighScores(kHighScoreFile, t), 0);
    // A failed save must not create the folder under its lower-case spelling either.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data"));
}

} // namespace
