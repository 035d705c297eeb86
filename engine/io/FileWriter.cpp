/*
 * Writes a byte stream either directly or through one buffer, and remembers the first failure
 * until the next Open. Write fills the buffer and passes full blocks to WriteOut, Flush sends the
 * remainder, and Close flushes before it finishes the file. Appending works on the file itself,
 * while any other open goes through m_Replacement, whose Commit runs only if every write
 * succeeded.
 */
#include "engine/io/FileWriter.h"

#include <climits>
#include <cstring>

FileWriter::~FileWriter() {
    FileWriter::Close();
}

int FileWriter::Open(const String& path, int bufferSize, int append) {
    FileWriter::Close();
    m_pFile =
        append ? plat::OpenFile(path.GetBuffer(), "ab") : m_Replacement.Open(path.GetBuffer());
    if (!m_pFile) return 0;
    std::setvbuf(m_pFile, nullptr, _IONBF, 0); // our buffer is the only one
    // A buffer that cannot be allocated does not fail the open; the writer falls back to direct
    // mode.
    m_bDirect = bufferSize < 1 || !m_Buffer.Allocate(bufferSize) ? 1 : 0;
    m_nBufferSize = m_bDirect ? 0 : bufferSize;
    m_nFill = 0;
    m_bFailed = 0;
    m_bOpen = 1;
    return 1;
}

void FileWriter::WriteOut(const char* p, size_t n) {
    // After one failure nothing more is written, so no later block can land behind a gap.
    if (n == 0 || m_bFailed) return;
    if (std::fwrite(p, 1, n, m_pFile) != n) m_bFailed = 1;
}

int FileWriter::Write(const void* src, unsigned len) {
    if (!m_bOpen || m_bFailed) return 0;
    const char* in = static_cast<const char*>(src);
    if (m_bDirect) {
        WriteOut(in, len);
        return m_bFailed ? 0 : 1;
    }
    const unsigned size = static_cast<unsigned>(m_nBufferSize);
    const unsigned fill = static_cast<unsigned>(m_nFill);
    // The strict comparison keeps m_nFill below the buffer size between calls: a write that
    // exactly fills the buffer goes out at once.
    if (len < size - fill) {
        std::memcpy(m_Buffer.m_pData + fill, in, len);
        m_nFill += static_cast<int>(len);
        return static_cast<int>(len);
    }
    // Complete the buffer and write it, write whole buffers' worth straight through, and keep
    // what is left (less than a buffer) for later.
    const unsigned first = size - fill;
    // With size 8, fill 5 and len 20, first is 3, rest 17, straight 16 and left 1, so 24 bytes go
    // out and one stays buffered.
    std::memcpy(m_Buffer.m_pData + fill, in, first);
    WriteOut(m_Buffer.m_pData, size);
    const unsigned rest = len - first;
    const unsigned straight = rest / size * size;
    WriteOut(in + first, straight);
    const unsigned left = rest - straight;
    std::memcpy(m_Buffer.m_pData, in + first + straight, left);
    m_nFill = static_cast<int>(left);
    if (m_bFailed) return 0;
    return len > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(len);
}

int FileWriter::Flush() {
    if (!m_bOpen) return 0;
    if (!m_bDirect && m_nFill > 0) {
        WriteOut(m_Buffer.m_pData, static_cast<size_t>(m_nFill));
        m_nFill = 0;
    }
    if (std::fflush(m_pFile) != 0) m_bFailed = 1;
    return m_bFailed ? EOF : 0;
}

int FileWriter::Close() {
    if (!m_bOpen) return 1;
    // Flush must run while the file is still open, and its result decides whether the replacement
    // may be committed.
    const bool written = Flush() == 0;
    bool ok;
    if (m_Replacement.IsOpen()) {
        ok = written && m_Replacement.Commit(); // a failed write keeps the old file
        m_Replacement.Abandon();
    } else {
        ok = std::fclose(m_pFile) == 0 && written;
    }
    m_pFile = nullptr;
    m_bOpen = 0;
    m_nFill = 0;
    return ok ? 1 : 0;
}

int FileWriter::SeekCur(int n) {
    // With a buffer the file's own offset lags behind by the pending bytes, so seeking is left to
    // direct mode.
    if (!m_bOpen || !m_bDirect) return 0;
    return std::fseek(m_pFile, n, SEEK_CUR) == 0 ? 1 : 0;
}

int FileWriter::SeekEnd(int n) {
    if (!m_bOpen || !m_bDirect) return 0;
    return std::fseek(m_pFile, n, SEEK_END) == 0 ? 1 : 0;
}

int FileWriter::SeekSet(int n) {
    if (!m_bOpen || !m_bDirect) return 0;
    return std::fseek(m_pFile, n, SEEK_SET) == 0 ? 1 : 0;
}

int FileWriter::SetPosition(unsigned pos) {
    if (!m_bOpen) return 0;
    if (m_bDirect) return std::fseek(m_pFile, static_cast<long>(pos), SEEK_SET) == 0 ? 1 : 0;
    // In buffered mode the position counts within the pending bytes, and moving back drops those
    // after it: with 100 pending, position 40 leaves 40.
    if (pos > static_cast<unsigned>(m_nFill)) return 0;
    m_nFill = static_cast<int>(pos);
    return 1;
}

int FileWriter::Tell() const {
    if (!m_bOpen) return 0;
    if (m_bDirect) return static_cast<int>(std::ftell(m_pFile));
    return m_nFill;
}
