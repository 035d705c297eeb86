/*
 * Serves a file through the FileReader interface from one of two sources, chosen in Open: bytes
 * inflated into memory, or the file itself. ReadPacked tries the packed form first; when it
 * declines, Open goes back to the first byte and leaves m_bPacked at 0. After that the read, seek
 * and query overrides test m_bPacked and either work on m_pUnpacked and m_nReadPos or pass the
 * call to FileReader. Close returns all this state to plain mode, and Open calls it first, so a
 * reader can be opened again.
 */
#include "engine/io/PackedFileReader.h"

#include "engine/core/ByteOrder.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr int kPreload = 1 << 20;

// Targets are summed in 64 bits and limited here: 2147483000 + 1000 becomes 2147483647 instead of
// overflowing.
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

PackedFileReader::PackedFileReader(const String& path) {
    PackedFileReader::Open(path, kPreload);
}

PackedFileReader::~PackedFileReader() {
    PackedFileReader::Close();
}

void PackedFileReader::FreeUnpacked() {
    m_pUnpacked.reset();
    m_nUnpackedSize = 0;
    m_nPackedSize = 0;
}

int PackedFileReader::Close() {
    FreeUnpacked();
    m_bUnpackOk = 0;
    m_nReadPos = 0;
    m_bPacked = 0;
    FileReader::Close();
    return 1;
}

int PackedFileReader::ReadPacked() {
    // Zeroed, so a file too short for the header can never match by chance.
    unsigned char header[kHeaderSize] = {};
    if (FileReader::Read(header, 2) != 2 || std::memcmp(header, "QK", 2) != 0) return 0;
    if (FileReader::Read(header + 2, 10) != 10 || std::memcmp(header + 2, "VERSION1.0", 10) != 0)
        return 0;
    if (FileReader::Read(header + 12, 8) != 8) return 0;
    const uint32_t unpacked = GetLE32(header + 12);
    const uint32_t packed = GetLE32(header + 16);
    // Compared unsigned, so a size above INT_MAX cannot pass as a negative number. In a file of
    // 1000 bytes the packed size may be at most 980.
    if (unpacked > static_cast<uint32_t>(kMaxUnpackedSize) ||
        packed > static_cast<uint32_t>(std::max(0, FileReader::GetSize() - kHeaderSize)))
        return 0;

    // The extra byte keeps both arrays non-empty for size 0 and, since data is zeroed, leaves a 0
    // after the inflated bytes.
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[unpacked + 1]());
    std::unique_ptr<unsigned char[]> source(new (std::nothrow) unsigned char[packed + 1]);
    if (!data || !source) return 0;
    if (FileReader::Read(source.get(), packed) != static_cast<int>(packed)) return 0;
    FileReader::Close();

    // produced goes in as the room in data and comes back as the bytes written; a stream that
    // needs more room makes uncompress fail. ReadPacked returns 1 even then, so Open reports 0
    // instead of serving the packed bytes plainly.
    uLongf produced = unpacked;
    m_bUnpackOk = uncompress(data.get(), &produced, source.get(), packed) == Z_OK ? 1 : 0;
    if (m_bUnpackOk) {
        m_pUnpacked = std::move(data);
        m_nUnpackedSize = static_cast<int>(produced); // a stream that ends early sets the size
        m_nPackedSize = static_cast<int>(packed);
    }
    return 1;
}

int PackedFileReader::Open(const String& path, int preload) {
    PackedFileReader::Close();
    if (!FileReader::Open(path, preload) || !FileReader::IsOpen()) return 0;
    if (ReadPacked()) {
        m_bPacked = 1;
        return m_bUnpackOk;
    }
    // Not packed (or not whole): the file as it is, from its first byte.
    FileReader::SeekSet(0);
    return 1;
}

int PackedFileReader::Read(void* dst, unsigned len) {
    if (!m_bPacked) return FileReader::Read(dst, len);
    // With 100 bytes and the position at 90, a read of 20 copies 10 and ends at 100. A position
    // before the start or past the end gives 0 and stays put.
    const int64_t left =
        m_nReadPos < 0 ? 0 : std::max<int64_t>(0, int64_t{m_nUnpackedSize} - m_nReadPos);
    const size_t n = static_cast<size_t>(std::min<int64_t>(left, len));
    if (n > 0) std::memcpy(dst, m_pUnpacked.get() + m_nReadPos, n);
    m_nReadPos += static_cast<int>(n);
    return static_cast<int>(n);
}

int PackedFileReader::GetSize() const {
    return m_bPacked ? m_nUnpackedSize : FileReader::GetSize();
}

// Packed mode moves the read position anywhere (clamped to int); plain mode seeks the file and
// reports 1 whatever the seek did, as callers expect.
int PackedFileReader::MoveTo(int64_t target) {
    m_nReadPos = ClampToInt(target);
    return 1;
}

int PackedFileReader::SeekSet(int n) {
    return m_bPacked ? MoveTo(n) : (FileReader::SeekSet(n), 1);
}

int PackedFileReader::SeekCur(int n) {
    return m_bPacked ? MoveTo(int64_t{m_nReadPos} + n) : (FileReader::SeekCur(n), 1);
}

int PackedFileReader::SeekEnd(int n) {
    return m_bPacked ? MoveTo(int64_t{m_nUnpackedSize} + n) : (FileReader::SeekEnd(n), 1);
}

// Unlike the seeks, packed mode here keeps the position within the data: a pos past the end stops
// at the end and returns 0.
int PackedFileReader::SetPosition(unsigned pos) {
    if (!m_bPacked) return FileReader::SetPosition(pos);
    if (pos > static_cast<unsigned>(m_nUnpackedSize)) {
        m_nReadPos = m_nUnpackedSize;
        return 0;
    }
    m_nReadPos = static_cast<int>(pos);
    return 1;
}

int PackedFileReader::IsEof() const {
    if (!m_bPacked) return FileReader::IsEof();
    return !m_bUnpackOk || m_nReadPos < 0 || m_nReadPos >= m_nUnpackedSize ? 1 : 0;
}

int PackedFileReader::IsOpen() const {
    return m_bPacked ? m_bUnpackOk : FileReader::IsOpen();
}

int PackedFileReader::Tell() const {
    return m_bPacked ? m_nReadPos : FileReader::Tell();
}
