// The string reader on arbitrary bytes, delivered in short reads whose sizes the input chooses:
// whatever the stored length says, reading stops at the end of the stream, and what was read
// writes back and reads again as the same string.
#include "engine/core/Stream.h"
#include "engine/core/String.h"
#include "tests/support/MemoryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void Check(bool promise) {
    if (!promise) __builtin_trap();
}

// Delivers its bytes at most `chunk` at a time, as a slow or partial source would.
class ChunkedIn : public InStream {
public:
    ChunkedIn(const uint8_t* data, size_t size, unsigned chunk)
        : m_pData(data), m_nSize(size), m_nChunk(chunk) {}
    int Read(void* dst, unsigned len) override {
        const size_t n = std::min<size_t>({len, m_nChunk, m_nSize - m_nPos});
        if (n > 0) std::memcpy(dst, m_pData + m_nPos, n);
        m_nPos += n;
        return static_cast<int>(n);
    }
    size_t Left() const { return m_nSize - m_nPos; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
    unsigned m_nChunk;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned chunk = data[0] == 0 ? 4096u : data[0];
    ChunkedIn in(data + 1, size - 1, chunk);
    while (in.Left() > 0) {
        const size_t before = in.Left();
        String s("unchanged");
        ReadString(in, s);
        Check(s.GetLength() <= static_cast<int>(before) || s == "unchanged");
        Check(static_cast<int>(std::strlen(s.GetBuffer())) == s.GetLength());

        test::MemoryOut out;
        WriteString(out, s);
        // The length is read in one call, so the second reading delivers at least 4 at a time.
        ChunkedIn again(reinterpret_cast<const uint8_t*>(out.Bytes().data()), out.Bytes().size(),
                        std::max(chunk, 4u));
        String t;
        ReadString(again, t);
        Check(t == s || (s.IsEmpty() && t.IsEmpty()));
        if (in.Left() == before) break; // nothing consumed: too short for a length
    }
    return 0;
}
