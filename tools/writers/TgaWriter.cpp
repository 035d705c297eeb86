/*
 * Writes an uncompressed or run-length TGA. The header comes first, then the pixels are gathered
 * bottom row first into one stream, and PutPixel stores them in the chosen depth, directly or
 * packet by packet.
 */
#include "tools/writers/TgaWriter.h"

#include "tools/writers/ByteOut.h"

namespace writers {
namespace {

// Depth 8 keeps only the red byte. Depth 16 packs 5 bits per colour under a one-bit alpha: (255,
// 128, 0) with alpha 255 becomes 0xFE00.
void PutPixel(Bytes& b, const Rgba& p, int bpp) {
    switch (bpp) {
    case 8:
        Put8(b, p.r);
        break;
    case 16:
        Put16(b, (p.r >> 3) << 10 | (p.g >> 3) << 5 | p.b >> 3 | (p.a >= 128 ? 0x8000 : 0));
        break;
    case 24:
        Put8(b, p.b);
        Put8(b, p.g);
        Put8(b, p.r);
        break;
    default:
        Put8(b, p.b);
        Put8(b, p.g);
        Put8(b, p.r);
        Put8(b, p.a);
        break;
    }
}

bool Same(const Rgba& a, const Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

Bytes WriteTga(const RgbaImage& image, const TgaOptions& o) {
    Bytes b;
    // The length field is one byte, so the id may have at most 255 characters.
    Put8(b, static_cast<int>(o.id.size()));
    Put8(b, 0); // no colour map
    // Gives 2 or 3 for plain colour or grey, 10 or 11 with run lengths.
    Put8(b, (o.grey ? 3 : 2) + (o.rle ? 8 : 0));
    for (int i = 0; i < 5; ++i) Put8(b, 0);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, image.width);
    Put16(b, image.height);
    Put8(b, o.bpp);
    const int alphaBits = o.alphaBits >= 0 ? o.alphaBits : (o.bpp == 32 ? 8 : 0);
    // descriptorOr changes only this byte; the rows below are stored bottom-up whatever it sets.
    Put8(b, alphaBits | o.descriptorOr);
    PutText(b, o.id.c_str());

    // The pixel stream, bottom row first.
    std::vector<Rgba> stream;
    stream.reserve(image.pixels.size());
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) stream.push_back(image.At(x, y));
    if (!o.rle) {
        for (const Rgba& p : stream) PutPixel(b, p, o.bpp);
        return b;
    }
    // Runs of equal pixels become repeat packets, everything else literal packets; packets may
    // cross rows.
    size_t i = 0;
    while (i < stream.size()) {
        size_t run = 1;
        while (i + run < stream.size() && run < 128 && Same(stream[i + run], stream[i])) ++run;
        if (run >= 2) {
            // The low seven bits hold the count less one, which is why packets stop at 128 pixels.
            Put8(b, 0x80 | static_cast<int>(run - 1));
            PutPixel(b, stream[i], o.bpp);
            i += run;
            continue;
        }
        size_t n = 1;
        // A literal packet ends before the next equal pair. A B C C gives byte 1 with A and B,
        // then byte 0x81 with C.
        while (i + n < stream.size() && n < 128 &&
               !(i + n + 1 < stream.size() && Same(stream[i + n], stream[i + n + 1])))
            ++n;
        Put8(b, static_cast<int>(n - 1));
        for (size_t k = 0; k < n; ++k) PutPixel(b, stream[i + k], o.bpp);
        i += n;
    }
    return b;
}

} // namespace writers
