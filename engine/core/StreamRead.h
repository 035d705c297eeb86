// Reading fixed-size fields from a stream that may deliver fewer bytes per call than asked.
#pragma once

#include "engine/core/ByteOrder.h"
#include "engine/core/Stream.h"

#include <cstdint>

// Reads until len bytes are delivered or the stream gives nothing more; returns the bytes read.
inline unsigned ReadFully(InStream& in, void* dst, unsigned len) {
    auto* p = static_cast<unsigned char*>(dst);
    unsigned got = 0;
    while (got < len) {
        const int n = in.Read(p + got, len - got);
        if (n <= 0) break;
        got += static_cast<unsigned>(n);
    }
    return got;
}

// A little-endian 32-bit value; false, with v unchanged, when the stream ends first.
inline bool ReadU32(InStream& in, uint32_t& v) {
    unsigned char b[4];
    if (ReadFully(in, b, 4) != 4) return false;
    v = GetLE32(b);
    return true;
}
inline bool ReadI32(InStream& in, int& v) {
    uint32_t u = 0;
    if (!ReadU32(in, u)) return false;
    v = static_cast<int>(u);
    return true;
}
