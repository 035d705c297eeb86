#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "engine/gfx/JpegDecode.h"

#include <cstdlib>
#include <cstring>
#include <memory>

bool DecodeJpeg(const uint8_t* data, size_t size, Image24& out) {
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
