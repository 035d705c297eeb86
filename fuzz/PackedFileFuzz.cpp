// The packed-file reader on arbitrary file content, used the way the bitmap loader uses it:
// open, size, reads of every size, and seeks to positions read from the file itself.
#include "engine/io/PackedFileReader.h"
#include "fuzz/MemoryFile.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Aborts (a finding) when the reader breaks a promise.
void Check(bool promise) {
    if (!promise) __builtin_trap();
}

uint32_t LittleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryFile file;
    file.Set(data, size);
    PackedFileReader reader{String(file.Path().c_str())};
    if (!reader.IsOpen()) return 0;

    const int total = reader.GetSize();
    Check(total >= 0);
    std::vector<char> buf(8192);
    int delivered = 0;
    for (unsigned chunk = 1;; chunk = chunk * 3 + 1) {
        if (chunk > buf.size()) chunk = static_cast<unsigned>(buf.size());
        const int n = reader.Read(buf.data(), chunk);
        Check(n >= 0 && n <= static_cast<int>(chunk));
        if (n == 0) break;
        delivered += n;
    }
    Check(delivered == total);

    // A BMP names its pixel offset at byte 10; the loader seeks there, whatever it says.
    const int packed = reader.IsPacked();
    for (size_t at = 2; at + 4 <= size && at <= 34; at += 8) {
        const auto offset = static_cast<int>(LittleEndian32(data + at));
        reader.SeekSet(offset);
        const int n = reader.Read(buf.data(), 64);
        Check(n >= 0 && n <= 64);
        if (packed && (offset < 0 || offset >= total)) Check(n == 0);
    }
    reader.SeekEnd(-4);
    Check(reader.Read(buf.data(), 16) == (total >= 4 ? 4 : 0));
    reader.SeekCur(INT_MIN);
    Check(reader.Read(buf.data(), 16) >= 0);
    reader.SetPosition(UINT_MAX);
    reader.IsEof();
    reader.Tell();
    return 0;
}
