// A stream over a fuzz input that delivers its bytes at most `chunk` at a time, as a slow or
// partial source would.
#pragma once

#include "engine/core/Stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz {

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

} // namespace fuzz
