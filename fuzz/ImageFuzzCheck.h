// The promises the picture decoders keep; a broken one aborts (a finding).
#pragma once

#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/ImageLimits.h"
#include "fuzz/Check.h"

namespace fuzz {

// A 24-bit picture within the limits, with a buffer of exactly width x height x 3 bytes.
inline void CheckImage24(const Image24& image) {
    if (!gfx::ImageSizeOk(image.width, image.height) ||
        image.pixels.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
        __builtin_trap();
}

} // namespace fuzz
