#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "engine/gfx/JpegDecode.h"

#include <cstdlib>
#include <cstring>
#include <memory>

bool DecodeJpeg(const uint8_t* data, size_t size, Image24& out) {
    // Every JPEG starts with its start-of-image marker; anything else (a GIF tried here first)
    // is turned away before the library would report it on the error stream.
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return false;
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    if (!marovane_decode_jpeg(data, size, gfx::kMaxImageSide, gfx::kMaxImagePixels, &pixels, &w,
                              &h))
        return false;
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(pixels, &std::free);
    out.pixels.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    out.width = w;
    out.height = h;
    return true;
}
