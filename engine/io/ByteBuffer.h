// The memory block of a stream: owned or borrowed bytes with their size and capacity.
#pragma once

class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer() { Free(); }
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // Frees the old block, then takes a new zero-filled block of n bytes. 1 on success; 0 (and
    // an empty buffer) when n is negative or the memory is not there.
    int Allocate(int n);
    // Deletes the block when it is owned; every field becomes 0.
    void Free();

    int m_bOwned = 0;
    char* m_pData = nullptr;
    int m_nSize = 0;
    int m_nCapacity = 0;
};
