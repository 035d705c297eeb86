/*
 * Forwards reads to the wrapped stream and sets m_bExhausted when one comes up short; nothing here
 * clears it again.
 */
#include "engine/io/RecordReader.h"

#include "engine/core/StreamRead.h"

#include <bit>

int RecordReader::Read(void* dst, unsigned len) {
    const unsigned got = ReadFully(m_In, dst, len);
    if (got < len) m_bExhausted = true;
    return static_cast<int>(got);
}

uint32_t RecordReader::ReadU32() {
    uint32_t v = 0;
    // The :: is needed because the member ReadU32 hides the free function.
    if (!::ReadU32(m_In, v)) {
        m_bExhausted = true;
        return 0;
    }
    return v;
}

float RecordReader::ReadF32() {
    return std::bit_cast<float>(ReadU32());
}
