// Little-endian fields appended to a file's bytes, for tests that spell a file out themselves.
#pragma once

#include <cstdint>
#include <string>

namespace test {

inline void PutLittleEndian32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace test
