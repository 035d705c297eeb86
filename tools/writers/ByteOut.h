// Little-endian byte building shared by the writers.
#pragma once

#include "tools/writers/Picture.h"

#include <cstring>

namespace writers {

inline void Put8(Bytes& b, int v) {
    b.push_back(static_cast<uint8_t>(v));
}
inline void Put16(Bytes& b, int v) {
    Put8(b, v & 0xFF);
    Put8(b, (v >> 8) & 0xFF);
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, static_cast<int>(v & 0xFFFF));
    Put16(b, static_cast<int>(v >> 16));
}
inline void PutText(Bytes& b, const char* s) {
    // resize and copy rather than insert: GCC 12 at -O3 warns falsely about vector::insert here.
    const size_t n = std::strlen(s);
    const size_t at = b.size();
    b.resize(at + n);
    if (n > 0) std::memcpy(b.data() + at, s, n);
}

} // namespace writers
