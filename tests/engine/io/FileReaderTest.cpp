/*
 * Reads known bytes through FileReader in each of its modes and checks that data, counts and
 * positions agree with the file. The preload argument picks the mode: whole file in memory, block
 * by block, or direct. Fixed patterns and a random sequence run the same steps over many preload
 * values while the test tracks the expected position itself. The remaining tests cover positions
 * at the ends, closed or missing files, and names in another case.
 */
#include "engine/io/FileReader.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMiB = 1 << 20;

// Bytes 0, 1, 2, ... of a file, so every delivered byte tells where it came from.
std::string Counting(int n) {
    std::string s;
    // Values run 3, 10, 17 and so on, cut to a byte. As 7 is odd, they repeat only after 256
    // bytes, so data taken from a place fewer than 256 bytes off does not match.
    for (int i = 0; i < n; ++i) s += static_cast<char>(i * 7 + 3);
    return s;
}

// Exposes whether the reader still holds its file, and its mode.
struct ProbeReader : FileReader {
    using FileReader::FileReader;
    bool HoldsFile() const { return m_pFile != nullptr; }
    bool Whole() const { return m_bWhole != 0; }
    bool Direct() const { return m_bDirect != 0; }
};

struct Fixture : ::testing::Test {
    // The order of these members matters: path is initialised by writing bytes into dir, so both
    // must exist before it.
    test::ScratchDir dir{"reader"};
    std::string bytes = Counting(100);
    std::string path = dir.Write("data.bin", bytes).string();
};

using FileReaderTest = Fixture;

TEST_F(FileReaderTest, ModesFollowThePreload) {
    // For this file of 100 bytes, a preload of 100 or more, or a negative one, reads it whole; 1
    // to 99 reads in blocks of that size; 0 reads directly. The pair 99 and 100 pins the boundary.
    const struct {
        int preload;
        bool whole, direct;
    } cases[] = {{kMiB, true, false}, {100, true, false}, {-1, true, false},
                 {16, false, false},  {99, false, false}, {0, false, true}};
    for (const auto& c : cases) {
        ProbeReader r(path.c_str(), c.preload);
        SCOPED_TRACE(c.preload);
        ASSERT_TRUE(r.IsOpen());
        EXPECT_EQ(r.Whole(), c.whole);
        EXPECT_EQ(r.Direct(), c.direct);
        EXPECT_EQ(r.HoldsFile(), !c.whole) << "a file read whole is closed at once";
        EXPECT_EQ(r.GetSize(), 100);
    }
    const std::string empty = dir.Write("empty.bin", "").string();
    // With no bytes to load, -1 gives the mode that preload 0 gives, not the whole mode it selects
    // for a file with content.
    ProbeReader r(empty.c_str(), -1);
    EXPECT_TRUE(r.Direct()) << "a negative preload on an empty file reads directly";
}

// The read patterns of every mode deliver exactly the file's bytes, with counts and positions
// that stop at the end.
TEST_F(FileReaderTest, ReadPatternsAcrossBlockBoundaries) {
    struct Step {
        int seekTo; // -1: no seek
        unsigned len;
    };
    const std::vector<std::vector<Step>> patterns = {
        {{-1, 30}},
        {{-1, 10}, {-1, 40}}, // the second read spans the block end and two whole blocks
        {{90, 20}},           // 10 delivered, position 100
        {{-1, 7}, {-1, 7}, {-1, 33}, {-1, 16}, {-1, 64}},
        {{5, 16}, {3, 50}, {99, 5}, {0, 100}},
    };
    // Every pattern runs in all three modes, with block sizes from 1 byte up to one short of the
    // file, since the mode must not change what a caller gets.
    for (int preload : {kMiB, 16, 0, -1, 1, 3, 64, 99, 100}) {
        for (size_t p = 0; p < patterns.size(); ++p) {
            SCOPED_TRACE("preload " + std::to_string(preload) + " pattern " + std::to_string(p));
            FileReader r(path.c_str(), preload);
            int pos = 0;
            for (const Step& s : patterns[p]) {
                if (s.seekTo >= 0) {
                    ASSERT_EQ(r.SeekSet(s.seekTo), 1);
                    pos = s.seekTo;
                }
                std::string got(s.len, '\0');
                const int n = r.Read(got.data(), s.len);
                // Only the bytes left before the end can be delivered: at position 90 a read of 20
                // gives 10 and leaves Tell at 100.
                const int expected = std::min<int>(static_cast<int>(s.len), 100 - pos);
                ASSERT_EQ(n, expected);
                EXPECT_EQ(got.substr(0, n), bytes.substr(pos, n));
                pos += n;
                EXPECT_EQ(r.Tell(), pos);
            }
        }
    }
}

// Random reads and seeks against a model of the file, over block sizes that make every
// boundary case happen.
TEST_F(FileReaderTest, RandomReadsAndSeeksMatchTheFile) {
    const std::string big = Counting(1000);
    const std::string bigPath = dir.Write("big.bin", big).string();
    // The fixed seed makes each run draw the same operations, so the op number in a failure
    // message can be reproduced.
    std::mt19937 rng(12345);
    for (int preload : {1, 2, 7, 16, 100, 999, 1000, kMiB, 0, -1}) {
        SCOPED_TRACE(preload);
        FileReader r(bigPath.c_str(), preload);
        // The same rule as in ModesFollowThePreload, for 1000 bytes. It is needed because the
        // modes treat a seek past the end differently.
        const bool whole = preload < 0 || preload >= 1000;
        int pos = 0;
        for (int op = 0; op < 400; ++op) {
            const int kind = static_cast<int>(rng() % 4);
            if (kind == 0) {
                const unsigned target = static_cast<unsigned>(rng() % 1100);
                const int ok = r.SetPosition(target);
                if (whole && target > 1000) {
                    EXPECT_EQ(ok, 0);
                    // A whole file refuses a target such as 1050 but still moves to its end, while
                    // the other modes accept it and report 1050 from Tell.
                    pos = 1000;
                } else {
                    EXPECT_EQ(ok, 1);
                    pos = static_cast<int>(target);
                }
            } else if (kind == 1 && pos > 0 && pos <= 1000) {
                // The step back lies between 0 and pos, so it never goes before the start. At
                // position 0 or past the end this branch is skipped and a read is done instead.
                const int back = -static_cast<int>(rng() % static_cast<unsigned>(pos + 1));
                EXPECT_EQ(r.SeekCur(back), 1);
                pos += back;
            } else {
                const unsigned len = static_cast<unsigned>(rng() % 300);
                std::string got(len, '\0');
                const int n = r.Read(got.data(), len);
                // Past the end the difference is negative and is clamped to 0: position 1050
                // expects no bytes, while position 990 with length 30 expects 10.
                const int expected = std::clamp(1000 - pos, 0, static_cast<int>(len));
                ASSERT_EQ(n, expected) << "op " << op << " at " << pos << " len " << len;
                // The start is limited to 1000 because substr throws when it begins beyond the end
                // of the string, even for a length of 0.
                ASSERT_EQ(got.substr(0, n), big.substr(std::min(pos, 1000), n));
                pos += n;
            }
            ASSERT_EQ(r.Tell(), pos) << "op " << op;
        }
    }
}

TEST_F(FileReaderTest, PositionsAtAndPastTheEndOfAWholeFile) {
    FileReader r(path.c_str(), kMiB);
    EXPECT_EQ(r.IsEof(), 0);
    EXPECT_EQ(r.SetPosition(200), 0);
    // The refused seek still has an effect: the position is now the end, not where it was before
    // the call.
    EXPECT_EQ(r.Tell(), 100);
    EXPECT_EQ(r.IsEof(), 1);
    EXPECT_EQ(r.SetPosition(100), 1) << "the end itself is a legal position";
    EXPECT_EQ(r.SeekEnd(-4), 1);
    // SeekEnd(-4) stands at 96, so only 4 of the 8 bytes asked for exist, and the read leaves the
    // position at 100 for the seek below.
    char tail[8] = {};
    EXPECT_EQ(r.Read(tail, 8), 4);
    EXPECT_EQ(std::string(tail, 4), bytes.substr(96));
    EXPECT_EQ(r.SeekCur(-200), 0) << "before the start";
    EXPECT_EQ(r.Tell(), 100);
}

TEST_F(FileReaderTest, ClosedAndMissingFiles) {
    FileReader r;
    EXPECT_EQ(r.Open("no-such-file.bin", kMiB), 0);
    char c;
    // After a failed Open the reader acts as closed: reads give 0, seeks are refused, IsEof
    // answers 1, and Close still succeeds.
    EXPECT_EQ(r.IsOpen(), 0);
    EXPECT_EQ(r.Read(&c, 1), 0);
    EXPECT_EQ(r.IsEof(), 1);
    EXPECT_EQ(r.SeekSet(0), 0);
    EXPECT_EQ(r.Close(), 1);
    EXPECT_EQ(r.Open(dir.Path().c_str(), kMiB), 0) << "a folder is not a file";

    // Open on an open reader closes it first, and the reader is reusable after Close.
    ASSERT_EQ(r.Open(path.c_str(), 16), 1);
    // No Close stands between the two calls, and the mode changes from blocks of 16 to the whole
    // file.
    ASSERT_EQ(r.Open(path.c_str(), kMiB), 1);
    EXPECT_EQ(r.Read(&c, 1), 1);
    EXPECT_EQ(r.Close(), 1);
    EXPECT_EQ(r.Read(&c, 1), 0);
}

TEST_F(FileReaderTest, GamePathsOpenWithAnyCase) {
    dir.Write("Data/Img/Sub01.tga", "pixels");
    dir.Enter();
    // The file was written as Data/Img/Sub01.tga, so opening it takes both the backslashes and the
    // capitals being matched to the real name. Size 6 is the length of "pixels".
    FileReader r(String("DATA\\IMG\\SUB01.TGA"), kMiB);
    ASSERT_TRUE(r.IsOpen());
    EXPECT_EQ(r.GetSize(), 6);
}

} // namespace
