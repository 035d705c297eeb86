#include "engine/gfx/ImageFile.h"

#include "engine/io/FileReader.h"
#include "engine/io/PackedFileReader.h"

namespace gfx {
namespace {

constexpr int kPreload = 1 << 20;

// Everything the reader serves, up to the limit.
bool ReadAll(FileReader& reader, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const int size = reader.GetSize();
    if (size < 0 || static_cast<uint64_t>(size) > kMaxImageFileBytes) return false;
    bytes.resize(static_cast<size_t>(size));
    const int got = size > 0 ? reader.Read(bytes.data(), static_cast<unsigned>(size)) : 0;
    bytes.resize(static_cast<size_t>(got > 0 ? got : 0));
    return true;
}

} // namespace

bool ReadImageFile(const String& path, std::vector<uint8_t>& bytes) {
    FileReader reader(path, kPreload);
    return reader.IsOpen() && ReadAll(reader, bytes);
}

bool ReadBmpFile(const String& path, std::vector<uint8_t>& bytes) {
    // A packed file that does not inflate is read again plainly (and then fails as a BMP).
    PackedFileReader packed(path);
    if (packed.IsOpen()) return ReadAll(packed, bytes);
    FileReader plain(path, kPreload);
    return plain.IsOpen() && ReadAll(plain, bytes);
}

} // namespace gfx
