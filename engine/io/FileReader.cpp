#include "engine/io/FileReader.h"

#include "platform/Files.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

FileReader::~FileReader() {
    FileReader::Close();
}

int FileReader::Open(const String& path, int preload) {
    FileReader::Close();
    m_pFile = plat::OpenFile(path.GetBuffer(), "rb");
    if (!m_pFile) return 0;
    std::setvbuf(m_pFile, nullptr, _IONBF, 0); // our buffer is the only one
    m_nLength = GetFileLength();
    m_nPos = 0;
    m_nBufferPos = 0;
    m_nBufferCount = 0;
    m_nBlockSize = 0;
    m_bWhole = 0;
    m_bDirect = 0;

    int n = preload < 0 ? m_nLength : std::min(preload, m_nLength);
    if (preload == 0 || (preload < 0 && m_nLength == 0) || !m_Buffer.Allocate(n)) {
        m_bDirect = 1;
    } else {
        m_nBlockSize = n;
        m_nBufferCount =
            static_cast<int>(std::fread(m_Buffer.m_pData, 1, static_cast<size_t>(n), m_pFile));
        if (n == m_nLength) {
            // Read whole: the file is not needed any more. A file that shrank since it was
            // measured ends where the bytes ended.
            std::fclose(m_pFile);
            m_pFile = nullptr;
            m_bWhole = 1;
            m_nLength = m_nBufferCount;
        }
    }
    m_bOpen = 1;
    return 1;
}

int FileReader::Close() {
    if (!m_bOpen) return 1;
    if (m_pFile) {
        // fclose releases the stream even when it reports an error, so the pointer is dropped
        // either way; the failure is still reported.
        std::FILE* f = m_pFile;
        m_pFile = nullptr;
        if (std::fclose(f) != 0) {
            m_bOpen = 0;
            return 0;
        }
    }
    m_nBlockSize = 0;
    m_bWhole = 0;
    m_bOpen = 0;
    return 1;
}

void FileReader::Refill() {
    m_nBufferPos = m_nPos;
    m_nBufferCount = static_cast<int>(
        std::fread(m_Buffer.m_pData, 1, static_cast<size_t>(m_nBlockSize), m_pFile));
}

int FileReader::Read(void* dst, unsigned len) {
    if (!m_bOpen) return 0;
    len = std::min(len, static_cast<unsigned>(INT_MAX));
    char* out = static_cast<char*>(dst);
    if (m_bDirect) return static_cast<int>(std::fread(out, 1, len, m_pFile));

    // The buffer holds the file bytes [m_nBufferPos, m_nBufferPos + m_nBufferCount) and the
    // position lies inside that range or at its end.
    const int64_t bufferEnd = int64_t{m_nBufferPos} + m_nBufferCount;
    const int64_t available = std::max<int64_t>(0, bufferEnd - m_nPos);
    const char* from = m_Buffer.m_pData + (m_nPos - m_nBufferPos);
    if (available >= len) {
        if (len > 0) std::memcpy(out, from, len);
        m_nPos += static_cast<int>(len);
        return static_cast<int>(len);
    }
    int delivered = static_cast<int>(available);
    if (delivered > 0) std::memcpy(out, from, static_cast<size_t>(delivered));
    m_nPos += delivered;
    if (m_bWhole || !m_pFile || m_nBlockSize <= 0) return delivered;

    // Whole blocks go straight from the file into the caller's memory.
    unsigned rest = len - static_cast<unsigned>(delivered);
    const unsigned block = static_cast<unsigned>(m_nBlockSize);
    if (rest >= block) {
        const unsigned whole = rest / block * block;
        const size_t got = std::fread(out + delivered, 1, whole, m_pFile);
        delivered += static_cast<int>(got);
        m_nPos += static_cast<int>(got);
        m_nBufferPos = m_nPos;
        m_nBufferCount = 0;
        if (got < whole) return delivered; // the end of the file
        rest -= whole;
    }
    Refill();
    const int take = std::min(static_cast<int>(rest), m_nBufferCount);
    if (take > 0) std::memcpy(out + delivered, m_Buffer.m_pData, static_cast<size_t>(take));
    m_nPos += take;
    return delivered + take;
}

int FileReader::SetPosition(unsigned pos) {
    if (!m_bOpen) return 0;
    if (m_bDirect) return std::fseek(m_pFile, static_cast<long>(pos), SEEK_SET) == 0 ? 1 : 0;
    if (pos >= static_cast<unsigned>(m_nBufferPos) &&
        pos < static_cast<unsigned>(m_nBufferPos) + static_cast<unsigned>(m_nBufferCount)) {
        m_nPos = static_cast<int>(pos);
        return 1;
    }
    if (m_bWhole) {
        // The end itself is a legal position; past it the reader stops at the end.
        const bool atEnd = pos == static_cast<unsigned>(m_nLength);
        m_nPos = m_nLength;
        return atEnd ? 1 : 0;
    }
    if (pos > static_cast<unsigned>(INT_MAX)) return 0;
    if (std::fseek(m_pFile, static_cast<long>(pos), SEEK_SET) != 0) return 0;
    m_nPos = static_cast<int>(pos);
    Refill();
    return 1;
}

namespace {
// A seek target as a position: negative targets wrap to huge ones, which every mode refuses.
unsigned SeekTarget(int64_t target) {
    return target < 0 || target > INT_MAX ? UINT_MAX : static_cast<unsigned>(target);
}
} // namespace

int FileReader::SeekSet(int n) {
    if (!m_bOpen) return 0;
    if (m_bDirect) return std::fseek(m_pFile, n, SEEK_SET) == 0 ? 1 : 0;
    return SetPosition(SeekTarget(n));
}

int FileReader::SeekCur(int n) {
    if (!m_bOpen) return 0;
    if (m_bDirect) return std::fseek(m_pFile, n, SEEK_CUR) == 0 ? 1 : 0;
    return SetPosition(SeekTarget(int64_t{m_nPos} + n));
}

int FileReader::SeekEnd(int n) {
    if (!m_bOpen) return 0;
    if (m_bDirect) return std::fseek(m_pFile, n, SEEK_END) == 0 ? 1 : 0;
    return SetPosition(SeekTarget(int64_t{m_nLength} + n));
}

int FileReader::IsEof() const {
    if (!m_bOpen) return 1;
    if (m_bDirect) return std::feof(m_pFile) ? 1 : 0;
    return m_nPos >= m_nLength ? 1 : 0;
}

int FileReader::Tell() const {
    if (!m_bOpen) return 0;
    if (m_bDirect) return static_cast<int>(std::ftell(m_pFile));
    return m_nPos;
}

int FileReader::GetFileLength() {
    if (!m_pFile || std::fseek(m_pFile, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(m_pFile);
    std::fseek(m_pFile, 0, SEEK_SET);
    if (end < 0) return 0;
    return end > INT_MAX ? INT_MAX : static_cast<int>(end);
}
