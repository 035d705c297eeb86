/*
 * Writes a byte buffer to disk; a failed close counts too, since buffered data may be flushed
 * there.
 */
#include "tools/writers/Picture.h"

#include <cstdio>

namespace writers {

bool SaveFile(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace writers
