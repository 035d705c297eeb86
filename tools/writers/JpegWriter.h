// JPEG files through libjpeg: R, G, B scanlines top-down, or one grey component.
#pragma once

#include "tools/writers/Picture.h"

namespace writers {

struct JpegOptions {
    int quality = 90;
    bool grey = false; // one component: the red byte of each pixel
};

Bytes WriteJpeg(const RgbaImage& image, const JpegOptions& options = {});

} // namespace writers
