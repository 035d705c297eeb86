// Builds packed files in memory: "QK", "VERSION1.0", the two sizes and a zlib stream, with any
// field overridable to make damaged ones.
#pragma once

#include "tests/support/LittleEndian.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace test {

struct PackOptions {
    std::string version = "VERSION1.0";
    std::optional<uint32_t> unpackedSize; // default: the real size
    std::optional<uint32_t> packedSize;   // default: the real size
    size_t dropTail = 0;                  // bytes cut off the end of the file

    PackOptions& Version(std::string v) { return version = std::move(v), *this; }
    PackOptions& Unpacked(uint32_t n) { return unpackedSize = n, *this; }
    PackOptions& Packed(uint32_t n) { return packedSize = n, *this; }
    PackOptions& DropTail(size_t n) { return dropTail = n, *this; }
};

inline std::string Deflate(const std::string& plain) {
    uLongf n = compressBound(static_cast<uLong>(plain.size()));
    std::string z(n, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(plain.data()),
              static_cast<uLong>(plain.size()), 9);
    z.resize(n);
    return z;
}

inline std::string PackBytes(const std::string& plain, const PackOptions& o = {}) {
    const std::string z = Deflate(plain);
    std::string file = "QK" + o.version;
    PutLittleEndian32(file, o.unpackedSize.value_or(static_cast<uint32_t>(plain.size())));
    PutLittleEndian32(file, o.packedSize.value_or(static_cast<uint32_t>(z.size())));
    file += z;
    file.resize(file.size() - std::min(o.dropTail, file.size()));
    return file;
}

} // namespace test
