#include "engine/gfx/ImageFile.h"

#include "engine/io/FileReader.h"

namespace gfx {

bool ReadImageFile(const String& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FileReader reader(path, 1 << 20);
    if (!reader.IsOpen()) return false;
    constexpr unsigned kChunk = 1 << 16;
    for (;;) {
        const size_t at = bytes.size();
        if (at + kChunk > kMaxImageFileBytes + 1) {
            bytes.clear();
            return false;
        }
        bytes.resize(at + kChunk);
        const int got = reader.Read(bytes.data() + at, kChunk);
        bytes.resize(at + static_cast<size_t>(got > 0 ? got : 0));
        if (got < static_cast<int>(kChunk)) break;
    }
    return true;
}

bool ReadBmpFile(const String& path, std::vector<uint8_t>& bytes) {
    return ReadImageFile(path, bytes);
}

} // namespace gfx
