/*
 * Checks the headers first, then fills a zeroed RGB565 buffer bottom row first through one
 * bounds-checked byte reader, so a truncated file still decodes. Every failure returns before the
 * output is touched.
 */
#include "engine/gfx/BmpDecoder.h"

#include "engine/core/ByteOrder.h"
#include "engine/gfx/ImageLimits.h"

namespace gfx {

bool DecodeBmp(const uint8_t* data, size_t size, Bmp565& out) {
    constexpr size_t kHeaders = 14 + 40;
    if (size < kHeaders) return false;
    if ((data[6] | data[7] | data[8] | data[9]) != 0) return false; // reserved words
    const uint32_t offBits = GetLE32(data + 10);
    const auto width = static_cast<int32_t>(GetLE32(data + 18));
    const auto height = static_cast<int32_t>(GetLE32(data + 22));
    const int bpp = data[28] | data[29] << 8;
    // Must precede the allocation below, which multiplies these file-supplied dimensions.
    if (!ImageSizeOk(width, height)) return false;

    // Rows are padded to four bytes: width 3 at 24 bits gives 9, rounded up to 12.
    const int64_t rowSize = (int64_t{width} * (bpp / 8) + 3) / 4 * 4;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // The byte at offset i of the pixel data, 0 past the end of the file.
    auto at = [&](int64_t i) -> uint8_t {
        const int64_t pos = int64_t{offBits} + i;
        return pos < static_cast<int64_t>(size) ? data[pos] : 0;
    };
    for (int y = 0; y < height; ++y) {
        const int64_t row = rowSize * y; // the file's first row is the picture's last
        // Row offsets only grow, so no later row can have data either.
        if (int64_t{offBits} + row >= static_cast<int64_t>(size)) break; // the rest stays black
        uint16_t* dst = out.pixels.data() + static_cast<size_t>(height - 1 - y) * width;
        if (bpp == 16) {
            for (int x = 0; x < width; ++x)
                dst[x] = static_cast<uint16_t>(at(row + 2 * x) | at(row + 2 * x + 1) << 8);
            continue;
        }
        // At 8 bits and width 8 the row size is 8, so only two triples fit and the other six
        // pixels stay 0.
        for (int x = 0; x < width && 3 * int64_t{x} + 3 <= rowSize; ++x) {
            const int b = at(row + 3 * x);
            const int g = at(row + 3 * x + 1);
            const int r = at(row + 3 * x + 2);
            // For example r=255, g=128, b=8 packs as 31, 32, 1, giving 0xFC01.
            dst[x] = static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
        }
    }
    return true;
}

} // namespace gfx
