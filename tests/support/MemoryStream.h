// In-memory streams for tests of the binary readers and writers.
#pragma once

#include "engine/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace test {

class MemoryIn : public InStream {
public:
    // maxPerRead > 0 delivers at most that many bytes per call, as some streams do.
    explicit MemoryIn(std::string bytes, unsigned maxPerRead = 0)
        : m_Bytes(std::move(bytes)), m_nMaxPerRead(maxPerRead) {}
    int Read(void* dst, unsigned len) override {
        if (m_nMaxPerRead > 0 && len > m_nMaxPerRead) len = m_nMaxPerRead;
        const size_t n = std::min<size_t>(len, m_Bytes.size() - m_Pos);
        std::memcpy(dst, m_Bytes.data() + m_Pos, n);
        m_Pos += n;
        return static_cast<int>(n);
    }
    size_t Position() const { return m_Pos; }

private:
    std::string m_Bytes;
    size_t m_Pos = 0;
    unsigned m_nMaxPerRead = 0;
};

class MemoryOut : public OutStream {
public:
    int Write(const void* src, unsigned len) override {
        m_Bytes.append(static_cast<const char*>(src), len);
        return static_cast<int>(len);
    }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

} // namespace test
