/*
 * Flattens RGBA pixels to tightly packed one- or three-byte samples, dropping alpha, and has the C
 * encoder compress them. The encoder's malloc'ed result is copied into Bytes, and a failure
 * becomes an exception.
 */
#include "tools/writers/JpegWriter.h"

#include "tools/writers/JpegEncode.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace writers {

Bytes WriteJpeg(const RgbaImage& image, const JpegOptions& o) {
    const int components = o.grey ? 1 : 3;
    std::vector<unsigned char> raw;
    raw.reserve(image.pixels.size() * static_cast<size_t>(components));
    for (const Rgba& p : image.pixels) {
        raw.push_back(p.r);
        if (!o.grey) {
            raw.push_back(p.g);
            raw.push_back(p.b);
        }
    }
    unsigned char* out = nullptr;
    unsigned long size = 0;
    if (!marovane_encode_jpeg(raw.data(), image.width, image.height, components, o.quality, &out,
                              &size))
        throw std::runtime_error("JPEG encoding failed");
    // Taking ownership before the copy frees the buffer even if building the Bytes throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, &std::free);
    return Bytes(out, out + size);
}

} // namespace writers
