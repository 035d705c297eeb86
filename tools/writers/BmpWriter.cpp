/*
 * Builds BMP files in memory. One shared routine writes the 54 bytes of headers, and each pixel
 * writer then appends its rows, last row first. An RgbaImage bound for 16 bits is converted and
 * handed to the raw writer, while PackBmp wraps an already finished file.
 */
#include "tools/writers/BmpWriter.h"

#include "tools/writers/ByteOut.h"

#include <stdexcept>
#include <zlib.h>

namespace writers {
namespace {

// offBits is where the pixels start and must count everything before them: 54 for the headers
// alone, 66 when 12 bytes of masks follow. The positive height marks the rows as bottom-up.
void PutHeaders(Bytes& b, int w, int h, int bpp, uint32_t compression, uint32_t offBits,
                uint32_t imageBytes) {
    PutText(b, "BM");
    Put32(b, offBits + imageBytes);
    Put16(b, 0);
    Put16(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(w));
    Put32(b, static_cast<uint32_t>(h));
    Put16(b, 1);
    Put16(b, bpp);
    Put32(b, compression);
    Put32(b, imageBytes);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
}

uint16_t To565(const Rgba& p) {
    // The low bits are cut off, not rounded: 255, 255, 255 gives 0xFFFF, while 7, 3, 7 gives 0,
    // the same as black.
    return static_cast<uint16_t>((p.r >> 3) << 11 | (p.g >> 2) << 5 | p.b >> 3);
}

} // namespace

Bytes WriteBmp24(const RgbaImage& image) {
    // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes, which become 16 with one byte
    // of padding.
    const uint32_t row = (static_cast<uint32_t>(image.width) * 3 + 3) / 4 * 4;
    Bytes b;
    PutHeaders(b, image.width, image.height, 24, 0, 54, row * static_cast<uint32_t>(image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            Put8(b, p.b);
            Put8(b, p.g);
            Put8(b, p.r);
        }
        while (b.size() - start < row) Put8(b, 0);
    }
    return b;
}

Bytes WriteBmp16Raw(int width, int height, const uint16_t* pixels) {
    const uint32_t row = (static_cast<uint32_t>(width) * 2 + 3) / 4 * 4;
    Bytes b;
    // Compression 3 announces bit-field masks, which must follow the headers directly, in the
    // order red, green, blue.
    PutHeaders(b, width, height, 16, 3, 66, row * static_cast<uint32_t>(height));
    Put32(b, 0xF800);
    Put32(b, 0x07E0);
    Put32(b, 0x001F);
    for (int y = height - 1; y >= 0; --y) {
        const size_t start = b.size();
        for (int x = 0; x < width; ++x) Put16(b, pixels[size_t(y) * width + x]);
        while (b.size() - start < row) Put8(b, 0);
    }
    return b;
}

Bytes WriteBmp16(const RgbaImage& image) {
    std::vector<uint16_t> px(image.pixels.size());
    for (size_t i = 0; i < px.size(); ++i) px[i] = To565(image.pixels[i]);
    return WriteBmp16Raw(image.width, image.height, px.data());
}

Bytes PackBmp(const Bytes& bmp) {
    // compressBound gives the worst-case size, so the buffer is large enough; compress2 then
    // replaces packedSize with the real length, and only that many bytes are appended.
    uLongf packedSize = compressBound(static_cast<uLong>(bmp.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, bmp.data(), static_cast<uLong>(bmp.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compress2 failed");
    Bytes b;
    PutText(b, "QK");
    PutText(b, "VERSION1.0");
    Put32(b, static_cast<uint32_t>(bmp.size()));
    Put32(b, static_cast<uint32_t>(packedSize));
    b.insert(b.end(), packed.begin(), packed.begin() + static_cast<ptrdiff_t>(packedSize));
    return b;
}

} // namespace writers
