/*
 * Checks a reader that serves a packed file as its inflated bytes and a file without a usable
 * packed header as its raw bytes. Each test writes the bytes it needs into a scratch directory
 * through the fixture's Put and opens a reader on the path that comes back. The tests go from
 * reading and seeking in good data, through positions outside it, to damaged headers and a damaged
 * stream. The packed inputs are built from one text of 100 bytes, so the sizes and positions
 * expected of good data are counted against 100.
 */
#include "engine/io/PackedFileReader.h"

#include "tests/support/PackedBytes.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Neighbouring bytes differ, so a read from a wrong position shows up in the comparison unless it
// is off by a multiple of 26.
std::string Hundred() {
    std::string s;
    for (int i = 0; i < 100; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}

struct PackedFileReaderTest : ::testing::Test {
    test::ScratchDir dir{"packed"};
    const std::string plain = Hundred();

    String Put(const std::string& name, const std::string& bytes) {
        return dir.Write(name, bytes).c_str();
    }
};

TEST_F(PackedFileReaderTest, PackedFileReadsBackInflated) {
    PackedFileReader r(Put("sub.bmp", test::PackBytes(plain)));
    ASSERT_EQ(r.IsOpen(), 1);
    EXPECT_EQ(r.IsPacked(), 1);
    EXPECT_EQ(r.GetSize(), 100);
    // The buffer is 50 bytes larger than the data, so the request runs past the end and has to be
    // cut to 100.
    std::string got(150, '\0');
    EXPECT_EQ(r.Read(got.data(), 150), 100) << "a short read returns the bytes copied";
    EXPECT_EQ(got.substr(0, 100), plain);
    EXPECT_EQ(r.Tell(), 100);
    EXPECT_EQ(r.IsEof(), 1);

    // 100 - 4 = 96. The end state follows the position, so moving back clears it.
    EXPECT_EQ(r.SeekEnd(-4), 1);
    EXPECT_EQ(r.Tell(), 96);
    EXPECT_EQ(r.IsEof(), 0);
    char tail[4];
    EXPECT_EQ(r.Read(tail, 4), 4);
    EXPECT_EQ(std::string(tail, 4), plain.substr(96));
    EXPECT_EQ(r.SetPosition(10), 1);
    EXPECT_EQ(r.Read(tail, 2), 2);
    EXPECT_EQ(std::string(tail, 2), plain.substr(10, 2));
}

// Positions set from file data may lie anywhere: reads there deliver nothing and touch nothing.
TEST_F(PackedFileReaderTest, PositionsOutsideTheDataDeliverNothing) {
    PackedFileReader r(Put("sub.bmp", test::PackBytes(plain)));
    ASSERT_EQ(r.IsOpen(), 1);
    char buf[10] = {};
    // 100 is the nearest position past the last byte (index 99) and -1 the nearest before the
    // first. SeekSet keeps each value as given, and a negative position counts as the end too.
    for (int pos : {1000, 100, -1, -5000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(r.SeekSet(pos), 1);
        EXPECT_EQ(r.Read(buf, 10), 0);
        EXPECT_EQ(r.Tell(), pos);
        EXPECT_EQ(r.IsEof(), 1);
    }
    r.SeekSet(INT_MAX);
    EXPECT_EQ(r.SeekCur(INT_MAX), 1);
    EXPECT_EQ(r.Tell(), INT_MAX) << "clamped, no overflow";
    // 100 + INT_MIN still fits an int, so this lands far before the data and the read delivers
    // nothing.
    EXPECT_EQ(r.SeekEnd(INT_MIN), 1);
    EXPECT_EQ(r.Read(buf, 10), 0);
    // Unlike SeekSet, SetPosition reports a target past the data as a failure, and it leaves the
    // position at the end, 100, not at 500.
    EXPECT_EQ(r.SetPosition(500), 0);
    EXPECT_EQ(r.Tell(), 100);
}

// Damaged or foreign headers: served plainly from the first byte, or refused when the packed
// data itself is bad.
TEST_F(PackedFileReaderTest, DamagedHeaders) {
    const std::string packed = test::PackBytes(plain);
    const struct {
        const char* what;
        std::string file;
        int isOpen;
        // Can be 1 while isOpen is 0: the header was accepted as packed, but the data behind it
        // did not inflate, as with a stored size of 99 for 100 bytes.
        int isPacked;
        // Compared only for packed cases. The plain ones hold 0 here and are checked against the
        // length of file instead.
        int size; // GetSize: the inflated size when packed, else the file's
    } cases[] = {
        {"another version", test::PackBytes(plain, test::PackOptions().Version("VERSION2.0")), 1, 0,
         0},
        {"plain file", "BM" + plain, 1, 0, 0},
        {"magic only", "QK", 1, 0, 0},
        {"short header", packed.substr(0, 15), 1, 0, 0},
        {"empty", "", 1, 0, 0},
        {"packed data cut short", test::PackBytes(plain, test::PackOptions().DropTail(3)), 1, 0, 0},
        {"packed size past the file",
         test::PackBytes(plain, test::PackOptions().Packed(0xFFFFFFF0u)), 1, 0, 0},
        {"huge unpacked size", test::PackBytes(plain, test::PackOptions().Unpacked(0x80000000u)), 1,
         0, 0},
        {"unpacked size over the cap",
         test::PackBytes(plain,
                         test::PackOptions().Unpacked(PackedFileReader::kMaxUnpackedSize + 1u)),
         1, 0, 0},
        {"stored size smaller than the data",
         test::PackBytes(plain, test::PackOptions().Unpacked(99)), 0, 1, 0},
        {"stored size larger than the data",
         test::PackBytes(plain, test::PackOptions().Unpacked(500)), 1, 1, 100},
        {"zero packed bytes", test::PackBytes(plain, test::PackOptions().Packed(0)), 0, 1, 0},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "f";
        name += std::to_string(i++);
        name += ".bmp";
        PackedFileReader r(Put(name, c.file));
        EXPECT_EQ(r.IsOpen(), c.isOpen);
        EXPECT_EQ(r.IsPacked(), c.isPacked);
        // Room for the raw file and for the 100 inflated bytes with space to spare, so a read that
        // delivers too much is seen in n.
        std::string got(c.file.size() + 200, '\0');
        const int n = r.Read(got.data(), static_cast<unsigned>(got.size()));
        if (!c.isPacked) {
            EXPECT_EQ(r.GetSize(), static_cast<int>(c.file.size()));
            // Fatal, because the next line compares n bytes of the buffer.
            ASSERT_EQ(n, static_cast<int>(c.file.size())) << "read plainly from the first byte";
            EXPECT_EQ(got.substr(0, n), c.file);
        } else {
            EXPECT_EQ(r.GetSize(), c.size);
            // Covers refused files too: the read on a reader that is not open returns 0, which is
            // the size listed for them.
            EXPECT_EQ(n, c.size);
            if (n > 0) {
                EXPECT_EQ(got.substr(0, n), plain);
            }
        }
    }
}

TEST_F(PackedFileReaderTest, DamagedStreamIsRefused) {
    std::string file = test::PackBytes(plain);
    // An XOR with a nonzero value is sure to change the byte.
    file[file.size() - 6] ^= 0x5A; // inside the deflate data or its checksum
    PackedFileReader r(Put("bad.bmp", file));
    EXPECT_EQ(r.IsOpen(), 0);
    char c;
    EXPECT_EQ(r.Read(&c, 1), 0);

    PackedFileReader missing(String("no-such.bmp"));
    EXPECT_EQ(missing.IsOpen(), 0);

    // The reader is reusable: a good file after a bad one.
    EXPECT_EQ(r.Open(Put("good.bmp", test::PackBytes(plain)), 1 << 20), 1);
    EXPECT_EQ(r.GetSize(), 100);
    // Close leaves the reader in the same not-open state as a failed open.
    EXPECT_EQ(r.Close(), 1);
    EXPECT_EQ(r.IsOpen(), 0);
}

} // namespace
