// The BMP loader's reading on arbitrary file content, plain or packed: the file goes through the
// packed-file reader (and the plain reader when it does not inflate), then the BMP reader.
// Whatever the header says, no read leaves the file's bytes and the picture stays in bounds.
#include "engine/gfx/BmpDecoder.h"
#include "engine/gfx/ImageFile.h"
#include "engine/gfx/ImageLimits.h"
#include "fuzz/ImageFuzzCheck.h"
#include "fuzz/MemoryFile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryFile file;
    file.Set(data, size);
    std::vector<uint8_t> bytes;
    if (!gfx::ReadBmpFile(String(file.Path().c_str()), bytes)) return 0;
    gfx::Bmp565 bmp;
    if (!gfx::DecodeBmp(bytes.data(), bytes.size(), bmp)) return 0;
    fuzz::Check(gfx::ImageSizeOk(bmp.width, bmp.height));
    fuzz::Check(bmp.pixels.size() ==
                static_cast<size_t>(bmp.width) * static_cast<size_t>(bmp.height));
    return 0;
}
