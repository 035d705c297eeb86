#include "engine/io/ByteBuffer.h"

#include <cstddef>
#include <new>

int ByteBuffer::Allocate(int n) {
    Free();
    if (n < 0) return 0;
    // Zero-filled, so bytes a short read never reaches cannot carry leftovers into pixels.
    m_pData = new (std::nothrow) char[n > 0 ? static_cast<size_t>(n) : 1]();
    if (!m_pData) return 0;
    m_bOwned = 1;
    m_nSize = n;
    m_nCapacity = n;
    return 1;
}

void ByteBuffer::Free() {
    if (m_bOwned) delete[] m_pData;
    m_bOwned = 0;
    m_pData = nullptr;
    m_nSize = 0;
    m_nCapacity = 0;
}
