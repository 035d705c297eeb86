/*
 * Copies the first `width` pixels of each row into a packed buffer for the BMP writer, so padding
 * between rows never reaches the file. The surface form takes its rows as already packed.
 */
#include "tests/support/DumpBmp.h"

#include "tools/writers/BmpWriter.h"

#include <vector>

namespace test {

bool DumpBmp(const std::string& path, const uint16_t* pixels, int width, int height, int pitch) {
    // A surface without pixels ends here too, before any file is written.
    if (!pixels || width <= 0 || height <= 0) return false;
    std::vector<uint16_t> packed;
    packed.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        packed.insert(packed.end(), pixels + static_cast<ptrdiff_t>(y) * pitch,
                      pixels + static_cast<ptrdiff_t>(y) * pitch + width);
    return writers::SaveFile(path, writers::WriteBmp16Raw(width, height, packed.data()));
}

bool DumpBmp(const std::string& path, const DDSurface& surface) {
    return DumpBmp(path, surface.GetPixels(), surface.GetWidth(), surface.GetHeight(),
                   surface.GetWidth());
}

} // namespace test
